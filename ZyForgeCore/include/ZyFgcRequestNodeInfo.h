#pragma once

#include "ZyGuid.h"

class ZyFgcNode;

// A link met in a template file before the node it refers to.
struct ZyFgcRequestNodeInfo
{
    // The node whose element holds the link.
    ZyFgcNode* m_pParent = nullptr;
    // The link's 1-based place among the children the parent had when the
    // link was met.
    int m_iPosition = 0;
    ZyGuid m_guidTarget;
};
