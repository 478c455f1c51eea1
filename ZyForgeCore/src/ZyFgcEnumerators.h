#pragma once

class ZyAttribute;
class ZyClass;
class ZyFgcIdentifierRules;

// A plain C++ enumeration puts its enumerators into the namespace around
// it: two enumerations of one namespace that name one enumerator alike do
// not compile together, so the later one's is renamed.
namespace ZyFgcEnumerators {

// Whether an enumeration (a class with the stereotype "enum") declared
// before `enumeration` in its namespace has an enumerator that `rules`
// write as they write `enumerator`. The namespace is the package's when the
// package is one, else the one of every package of the model that is none,
// in the model's order.
bool TakenBefore(const ZyClass& enumeration, const ZyAttribute& enumerator, const ZyFgcIdentifierRules* rules);

} // namespace ZyFgcEnumerators
