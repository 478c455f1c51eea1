#pragma once

#include "ZyCreateRelationCmd.h"

// A relation tool with its scratch connector of the tool's own kind, so that
// the connector it hands over has that kind's formats.
template <class Connector, int ToolType>
class ZyCreateRelationKind : public ZyCreateRelationCmd
{
public:
    int GetType() override { return ToolType; }

protected:
    ZyRelationGraph& Scratch() override { return m_relationGraph; }
    ZyRelationGraph* MakeConnector() override
    {
        auto* connector = new Connector();
        *connector = m_relationGraph;
        return connector;
    }

    Connector m_relationGraph;
};
