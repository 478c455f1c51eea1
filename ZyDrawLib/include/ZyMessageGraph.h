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
    int GetSelf() const { return m_iSelf; }
    void SetSelf(int self) { m_iSelf = self; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }
    int GetPosInLifeLine() const { return m_iPosInLifeLine; }
    void SetPosInLifeLine(int pos) { m_iPosInLifeLine = pos; }
    double GetMessageLineLen() const { return m_dMessageLineLen; }
    void SetMessageLineLen(double length) { m_dMessageLineLen = length; }

protected:
    // The connector base lays out a dropped message (GetDefaultPosOfMessage)
    // and writes its extent and distance from the link directly.
    friend class ZyRelationGraph;

    ZyInteractiveObjectGraph* m_pSource = nullptr;
    ZyInteractiveObjectGraph* m_pDest = nullptr;
    std::int32_t m_iSelf = 0;
    std::int32_t m_iWidth = 0;
    std::int32_t m_iHeight = 0;
    std::int32_t m_iDiagramType = 0;
    std::int32_t m_iPosInLifeLine = 0;
    std::int32_t m_iLinkSegment = 0;
    std::int32_t m_iDistanceToLink = 0;
    std::int32_t m_iHeightLayer2 = 0;
    double m_dMessageLineLen = 0.0;
};
