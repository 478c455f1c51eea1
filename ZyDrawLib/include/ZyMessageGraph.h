#pragma once

#include <cstdint>

#include "ZyRelationGraph.h"

class ZyInteractiveObjectGraph;

// A message between two lifeline nodes, or from one to itself. It keeps its
// own sender and receiver (the connector's two nodes are not used); both
// list it among their messages. Not owned by either.
class ZyMessageGraph : public ZyRelationGraph
{
public:
    ZyMessageGraph();
    ZyMessageGraph(const ZyMessageGraph& other) = default;
    ZyMessageGraph& operator=(const ZyMessageGraph& other) = default;
    ~ZyMessageGraph() override;

    void Init() override;

    ZyInteractiveObjectGraph* GetSource() const { return m_pSource; }
    ZyInteractiveObjectGraph* GetDest() const { return m_pDest; }
    void SetSource(ZyInteractiveObjectGraph* source) { m_pSource = source; }
    void SetDest(ZyInteractiveObjectGraph* dest) { m_pDest = dest; }
    // 1 for a message from a lifeline to itself.
    int GetSelf() const { return m_iSelf; }
    void SetSelf(int self) { m_iSelf = self; }
    // On a sequence diagram: how far below the top of the sender's lifeline the message runs.
    int GetPosInLifeLine() const { return m_iPosInLifeLine; }
    void SetPosInLifeLine(int pos) { m_iPosInLifeLine = pos; }

protected:
    ZyInteractiveObjectGraph* m_pSource = nullptr;
    ZyInteractiveObjectGraph* m_pDest = nullptr;
    std::int32_t m_iPosInLifeLine = 0;
    std::int32_t m_iSelf = 0;
};
