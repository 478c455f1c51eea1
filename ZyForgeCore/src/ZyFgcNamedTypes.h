#pragma once

#include <string>
#include <vector>

class ZyClassifier;
class ZyFgcTypeNames;
class ZyMethod;

// The classes and interfaces of a model that the member types of a class
// name ("Shape&", "const geo::Shape*", "std::vector<Shape>"): generated C++
// must declare them before use, and a stub that returns one must know
// whether it can be made at all. A type names a classifier as `names` finds
// it: by the classifier's whole code name, blanks and all.
namespace ZyFgcNamedTypes {

// The classifiers of the owner's model (or library) named by the types of
// its operations' results and parameters and of its attributes, and of the
// operations of the interfaces it realizes (the class's stubs), each once,
// in the order first named. The owner itself and the bases it names in its
// generalizations and realizations are left out: their headers come first.
std::vector<ZyClassifier*> NamedBy(const ZyClassifier& owner, ZyFgcTypeNames& names);

// Whether the owner's header needs the whole of `named`, not only its name:
// an attribute holds it by value (a type naming it without "*" or "&"), or
// an operation whose body stands in the header names it (a class
// template's, or the stub of a realized interface's operation). An
// enumeration or a union (by its stereotype) always needs its definition.
bool NeedsDefinition(const ZyClassifier& owner, const ZyClassifier& named, ZyFgcTypeNames& names);

// Whether the operation returns an lvalue reference: a value-initialized
// result would bind it to a temporary; an rvalue reference ("&&") can bind it.
bool ReturnsLvalueReference(const ZyMethod& method);

// Whether the operation's result names a classifier of the owner's model
// that cannot be made: an interface, or a class marked abstract or with an
// abstract operation of its own.
bool ResultNamesAbstract(const ZyClassifier& owner, const ZyMethod& method, ZyFgcTypeNames& names);

// Whether an operation without a body returns an lvalue reference of such a
// result, among those whose bodies stand in the owner's header (`inHeader`)
// or in its source file.
bool StubCannotReturn(const ZyClassifier& owner, bool inHeader, ZyFgcTypeNames& names);

} // namespace ZyFgcNamedTypes
