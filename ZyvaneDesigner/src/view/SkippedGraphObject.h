#pragma once

#include <string>

class ZyGraphObject;
class ZyGraphObjectRoot;

// A stored record the diagram view does not show. The record stays on the
// diagram untouched, so the next save writes it back as it was read.
struct SkippedGraphObject
{
    // The element placement; null when the record is a free shape, a
    // sequence mark or an object link.
    ZyGraphObject* object;
    std::string reason;
    // The record whatever its kind (equal to object for a placement).
    ZyGraphObjectRoot* record = nullptr;
};
