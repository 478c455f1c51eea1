#pragma once

// The condition of a case node (its EPara). Every condition is false while
// the case node has no current object.
enum FgcCaseParaCode : int
{
    FgcCaseAlways = 1,
    FgcCaseNever = 2,
    FgcCaseClassHasBase = 3,
    FgcCaseClassHasBaseClass = 4,
    FgcCaseClassHasBaseInterface = 5,
    FgcCaseInterfaceHasBase = 6,
    // 7 to 11, 13, 15 to 22, 30 to 35, 40, 43 to 45, 49 and 50 keep their sense only with EOP 1; any other
    // EOP inverts them.
    FgcCaseMethodFlags = 7,
    FgcCaseAttributeFlags = 8,
    FgcCaseClassFlags = 9,
    FgcCaseAttributeHasInitialValue = 10,
    FgcCaseParaHasDefaultValue = 11,
    FgcCaseUsesNamespace = 12,
    FgcCaseStereoTypeIs = 13,
    FgcCaseClassHasTemplateParas = 14,
    FgcCaseParaHasType = 15,
    FgcCaseMethodHasParas = 16,
    // The method's return type names a value: neither empty nor "void".
    // Lets a template give a method without a body a return that compiles.
    FgcCaseMethodReturnsValue = 17,
    // The method's stored body holds more than blanks.
    FgcCaseMethodHasBody = 18,
    // The class reached as the superior object (the class whose realized
    // interfaces a loop walks) already has the method: an operation of the
    // same signature of its own, or a non-abstract one of a base class.
    // Lets a template write stubs only for what the class leaves out.
    FgcCaseClassHasMethod = 19,
    // The current object is a class with an operation that passes TestAttr
    // with iValue: a class with an abstract operation must be declared
    // abstract in most languages, whether or not the model marks it so.
    FgcCaseClassHasMethodWithFlags = 20,
    // A base class of the current class, or one of its bases, declares an
    // operation of the method's signature virtual or abstract: only then
    // does C# allow "override" (an interface's operation is implemented,
    // not overridden).
    FgcCaseBaseClassDeclaresVirtual = 21,
    // The method returns an lvalue reference: a value-initialized result would bind
    // it to a temporary, so a body needs an object that outlives the call.
    FgcCaseMethodReturnsReference = 22,
    // The method's return type, blanks around it ignored, is one of the
    // comma-separated words of strValue, ASCII case ignored (iValue 1: case
    // counts, as a language whose wrapper classes differ from its basic
    // types only by a capital needs): a template gives each kind of type
    // the default value its language has.
    FgcCaseReturnTypeIsOneOf = 30,
    // The method's return type names a class or interface of the model that
    // cannot be made (an interface, or a class that is abstract or has an
    // abstract operation): a stub has no object of it to return. Without a
    // current method: an operation of the current class without a body
    // returns an lvalue reference of such a result, among those defined in
    // its header (iValue 1: a class template's, the stubs of its realized
    // interfaces) or in its source file (any other iValue).
    FgcCaseResultNamesAbstract = 31,
    // Inside a loop over the classifiers a class names (316): the class's
    // header needs the whole of the current one, not only its name: an
    // attribute holds it by value, or a body in the header names it.
    FgcCaseNeedsDefinition = 32,
    // The current class names other classifiers of the model in its member
    // types (see 316): iValue 1, one whose definition its header needs; 2,
    // one whose name is enough there; 3, one of another package; 4, one of
    // another package that is a namespace.
    FgcCaseClassNamesClassifiers = 33,
    // Inside a loop over the classifiers a class names (316): the current
    // one belongs to another package than the class (iValue 1: to another
    // package that is a namespace), so that the class's code must bring its
    // name in.
    FgcCaseInOtherPackage = 34,
    // What the current class's or interface's header writes (see
    // ZyFgcStandardHeaders::NeededBy) names a C++ standard type that the
    // standard header strValue ("vector", "memory") declares: the header
    // must include it to compile on its own.
    FgcCaseNeedsStandardHeader = 35,
    // The current class has an attribute (iValue 1: an operation): an
    // enumeration's body is not left empty where the language refuses an
    // empty one, and members a kind of class does not write are noted.
    FgcCaseClassHasMembers = 40,
    // Always true (with a current object), and the engine notes strValue
    // for the current class: a template says where it wrote a class
    // otherwise than its kind asks (ZyFgcore::GetKindNoteList).
    FgcCaseNote = 41,
    // The current action of a state runs at the trigger iValue (1 entry, 2
    // do, 3 exit).
    FgcCaseActionTrigger = 43,
    // The current object is a start state: where a machine begins, not a
    // state of it.
    FgcCaseIsStartState = 44,
    // The current object is a package whose statechart makes a machine: it
    // has a state the machine can be in.
    FgcCasePackageHasStates = 45,
    // The current element's stereotype is one of the comma-separated words
    // of strValue, with case: a template notes at once every kind it writes
    // as a class.
    FgcCaseStereoTypeIsOneOf = 46,
    // The current attribute's name as the language writes it (?12) is one
    // of the comma-separated words of strValue, with case: a name that the
    // code gives to something else of the class.
    FgcCaseAttributeNameIsOneOf = 47,
    // The current enumerator is named as one of an enumeration declared
    // before the current class in its namespace (ZyFgcEnumerators): a plain
    // C++ enumeration renames it (?45).
    FgcCaseEnumeratorTakenBefore = 48,
    // The current attribute's name as an enumerator of the language (?41)
    // is not its name as it stands (?12): a Ruby constant must begin with a
    // capital, so "value" is written "Value" and "_x" "C_x".
    FgcCaseEnumeratorRenamed = 49,
    // With a current parameter: it stands for a type (its kind empty,
    // "class" or "typename"; ZyFgcTypeParameters), as the type parameters
    // of Java and C# must. Without one: the current class has a template
    // parameter that does (?46 lists them).
    FgcCaseTypeParameter = 50,
    // Always true; as the last child of a case node it is the else branch.
    FgcCaseElse = 101,
};
