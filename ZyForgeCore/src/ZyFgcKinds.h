#pragma once

#include <type_traits>
#include <typeinfo>

#include "ZyRoot.h"

// `object` as a `Kind`, or null: its type code must be the kind's and its
// class the kind's own. Type codes come from files and may lie, so the class
// is checked too; for a final class that is one comparison of type
// identities, where a dynamic_cast walks the class tree and compares type
// names at each step (the engine asks this for almost every node).
template <class Kind>
Kind* As(ZyRoot* object)
{
    if (!object || object->GetType() != Kind::kTypeCode)
        return nullptr;
    if constexpr (std::is_final_v<Kind>)
        return typeid(*object) == typeid(Kind) ? static_cast<Kind*>(object) : nullptr;
    else
        return dynamic_cast<Kind*>(object);
}
