#pragma once

#include <string>
#include <vector>

class ZyClassifier;
class ZyMethod;

// The classes and interfaces of a model that the member types of a class
// name ("Shape&", "const geo::Shape*", "std::vector<Shape>"): generated C++
// must declare them before use, and a stub that returns one must know
// whether it can be made at all. A type names a classifier when one of its
// identifiers is the classifier's code name.
namespace ZyFgcNamedTypes {

// The classifiers of the owner's model (or library) named by the types of
// its operations' results and parameters and of its attributes, each once,
// in the order first named. The owner itself and the bases it names in its
// generalizations and realizations are left out: their headers come first.
std::vector<ZyClassifier*> NamedBy(const ZyClassifier& owner);

// Whether the class's attributes hold `named` by value (a type naming it
// without "*" or "&"): only then does its definition need the whole class.
bool HeldByValue(const ZyClassifier& owner, ZyClassifier& named);

// Whether the operation's result names a classifier of the owner's model
// that cannot be made: an interface, or a class marked abstract or with an
// abstract operation of its own.
bool ResultNamesAbstract(const ZyClassifier& owner, const ZyMethod& method);

} // namespace ZyFgcNamedTypes
