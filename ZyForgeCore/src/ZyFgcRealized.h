#pragma once

#include <vector>

class ZyClassifier;

// What a class promises by its realizations: the classes and interfaces it
// realizes, each followed by the interfaces that an interface among them
// generalizes, directly or further up. A stub is owed for every operation
// of these that the class does not implement, so an interface's own bases
// count as much as the interface. Each once, never the owner itself, and a
// cycle of generalizations read from a file ends.
namespace ZyFgcRealized {

std::vector<ZyClassifier*> Of(const ZyClassifier& owner);

} // namespace ZyFgcRealized
