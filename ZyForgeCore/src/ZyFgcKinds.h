#pragma once

#include <type_traits>
#include <typeinfo>

#include "ZyRoot.h"

// `object` as the final class `Kind`, or null. Type codes come from files
// and may lie, so the object's class is checked itself: one comparison of
// type identities, where a dynamic_cast walks the class tree and compares
// type names at each step (the engine asks this for almost every node).
template <class Kind>
Kind* AsExactly(ZyRoot* object)
{
    static_assert(std::is_final_v<Kind>);
    return object && typeid(*object) == typeid(Kind) ? static_cast<Kind*>(object) : nullptr;
}

template <class Kind>
const Kind* AsExactly(const ZyRoot* object)
{
    static_assert(std::is_final_v<Kind>);
    return object && typeid(*object) == typeid(Kind) ? static_cast<const Kind*>(object) : nullptr;
}
