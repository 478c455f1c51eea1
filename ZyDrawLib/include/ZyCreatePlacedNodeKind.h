#pragma once

#include "ZyCreateNodeKind.h"
#include "ZyToolGraphs.h"

// A node tool that works with the diagram's select tool: the lane, lifeline
// and start tools place their node among, or check it against, the graphs
// present. The select tool is not owned; set it before the first event.
template <class Graph, int ToolType>
class ZyCreatePlacedNodeKind : public ZyCreateNodeKind<Graph, ToolType>
{
public:
    // Returns the select tool held before.
    ZyToolGraphs* SetModifyCmd(ZyToolGraphs* modifyCmd)
    {
        ZyToolGraphs* previous = m_pModifyCmd;
        m_pModifyCmd = modifyCmd;
        return previous;
    }

protected:
    ZyToolGraphs* m_pModifyCmd = nullptr;
};
