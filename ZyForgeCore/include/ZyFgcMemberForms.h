#pragma once

#include <string>

#include "ZyFgcIdentifierRules.h"

class ZyMethod;

// Which operations a template's language cannot have. A model keeps the
// members of the language it was drawn in when its code language changes
// (an assignment operator, a destructor, a const reference), so that
// switching back writes them again; generated as they are in another
// language they would not compile or would break the class. Members that
// merely mean nothing there (a Python __del__ in Ruby) are written as they
// are.
class ZyFgcMemberForms
{
public:
    enum class Reason
    {
        // The language has the operation.
        None,
        // An operator function ("operator=") the language cannot declare.
        Operator,
        // A destructor ("~Name") outside C++.
        Destructor,
        // A result or parameter type that is a C++ reference ("const Name&").
        ReferenceType,
        // Another language's special member without a result type
        // (__construct, initialize_copy, DESTROY), which would be a
        // declaration without a type.
        OtherLanguageSpecialMember,
        // A constructor that takes its own class by value (the Java and C#
        // copy constructor), which C++ refuses.
        CopyConstructorByValue,
        // A constructor as C++, Java and C# write it (named after its class,
        // without a result type) in a language whose code makes its own
        // constructor.
        TypedLanguageConstructor,
    };

    // Why `method` of the class or interface named `classifierName` (both
    // as the model holds them) is left out of code in `language`. Names
    // and types are compared as the language writes them, so that a member
    // made in another language ("Sleeper_Car" for "Sleeper Car") is known.
    static Reason LeftOut(ZyFgcIdentifierRules::Language language, const ZyMethod& method,
                          const std::string& classifierName);
};
