#pragma once

#include <string_view>
#include <vector>

class ZyClassifier;

// The C++ standard headers that declare the standard types a type text
// names ("std::vector<int>", "const std::map<std::string, Shape*>&",
// "std::chrono::seconds", "size_t"): a generated header must include them
// to compile on its own, and a modeller types the member types freely.
// A standard name counts when it is qualified by "std::" (or "::std::"),
// as a header must write it; the C integer types (size_t, int32_t, ...)
// count without it too, since C code names them so.
namespace ZyFgcStandardHeaders {

// The headers that `type` needs ("vector", "map"), each once, in the order
// first named.
std::vector<std::string_view> Of(std::string_view type);

// Every header that some standard type of the table needs, each once,
// sorted.
std::vector<std::string_view> All();

// The headers that the texts of the owner's header need, each once, in the
// order first named: the types of its attributes, operations' results and
// parameters, the attributes' initial values and the parameters' default
// values, and the same of the operations of the interfaces it realizes
// (their stubs stand in its header).
std::vector<std::string_view> NeededBy(const ZyClassifier& owner);

} // namespace ZyFgcStandardHeaders
