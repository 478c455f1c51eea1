#pragma once

#include "ZyGuid.h"

// End identifiers queued for a relation or object link read before its ends.
struct RelationObjectIDPair
{
    ZyGuid m_SourceID;
    ZyGuid m_DestID;
};
