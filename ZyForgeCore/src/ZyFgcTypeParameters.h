#pragma once

#include <vector>

class ZyClass;
class ZyPara;

// The template parameters that stand for a type: those whose kind (the
// type the Template Parameters page keeps) is empty, "class" or
// "typename". Java's and C#'s type parameters can only be such; a
// parameter of a value ("int N") has no counterpart there.
namespace ZyFgcTypeParameters {

bool StandsForType(const ZyPara& para);
// The class's template parameters that stand for a type, in their order.
std::vector<const ZyPara*> Of(const ZyClass& cls);

} // namespace ZyFgcTypeParameters
