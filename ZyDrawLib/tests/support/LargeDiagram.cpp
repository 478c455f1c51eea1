/*
 * Generates a class diagram of a chosen size whose content depends only on the two counts. The
 * first loop lays boxes out row by row and keeps their elements by index; the second picks pairs
 * of indices, relates those elements and works out the connector's end points from the same grid
 * formula.
 */
#include "LargeDiagram.h"

#include <string>
#include <vector>

#include "ClassDiagram.h"
#include "GraphTypeCode.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"

std::unique_ptr<ZyDiagram> MakeLargeClassDiagram(int nodes, int connectors)
{
    auto diagram = std::make_unique<ClassDiagram>("Large", nullptr);
    std::vector<ZyClass*> classes;
    for (int i = 0; i < nodes; ++i)
    {
        auto* element = new ZyClass("Class" + std::to_string(i), nullptr);
        auto* record = new ZyGraphObject(nullptr, element);
        record->m_iType = GraphTypeClass;
        record->m_bAutoAdjust = 0;
        // Node 41 is in column 1 of row 1, so it starts at (130, 130).
        record->SetStartPoint(20 + (i % kLargeDiagramColumns) * kLargeDiagramPitch,
                              20 + (i / kLargeDiagramColumns) * kLargeDiagramPitch);
        record->m_iWidth = kLargeDiagramBoxWidth;
        record->m_iHeight = kLargeDiagramBoxHeight;
        diagram->AddGraphObject(record, false);
        classes.push_back(element);
    }
    // With no nodes the modulo below would divide by zero, and with one node each connector would
    // join the box to itself.
    if (nodes < 2)
        return diagram;
    static const int kinds[] = {GraphTypeAggregationRelation,    GraphTypeAssociationRelation,
                                GraphTypeCompositionRelation,    GraphTypeGeneralizationRelation,
                                GraphTypeRealizeRelation,        GraphTypeDependencyRelation};
    for (int k = 0; k < connectors; ++k)
    {
        const int from = k % nodes;
        // Each full round over the nodes switches direction: with 100 nodes, k = 0 to 99 go to the
        // next box and k = 100 to 199 go one row down, so k = 100 joins box 0 to box 40.
        const bool across = (k / nodes) % 2 == 0;
        const int to = (from + (across ? 1 : kLargeDiagramColumns)) % nodes;
        auto* relation = new ZyAssociationRelation("r" + std::to_string(k), nullptr);
        relation->SetSource(classes[static_cast<std::size_t>(from)]);
        relation->SetDest(classes[static_cast<std::size_t>(to)]);
        auto* record = new ZyGraphObject(nullptr, relation);
        // The element is an association for all six kinds; only the record's type code varies.
        record->m_iType = kinds[k % 6];
        const auto centre = [](int i) {
            return ZyPoint(20 + (i % kLargeDiagramColumns) * kLargeDiagramPitch + kLargeDiagramBoxWidth / 2,
                           20 + (i / kLargeDiagramColumns) * kLargeDiagramPitch + kLargeDiagramBoxHeight / 2);
        };
        ZyPoint a = centre(from);
        ZyPoint b = centre(to);
        // From the source's edge to the destination's edge facing it.
        if (across)
        {
            // From box 0 to box 1 the centres (65, 55) and (175, 55) become (110, 55) and (130,
            // 55), spanning the 20 pixel gap between the boxes.
            a.x += kLargeDiagramBoxWidth / 2;
            b.x -= kLargeDiagramBoxWidth / 2;
        }
        else
        {
            a.y += kLargeDiagramBoxHeight / 2;
            b.y -= kLargeDiagramBoxHeight / 2;
        }
        record->m_vecCtrlPoint = {a, b};
        record->m_iCtrlPointCount = 2;
        diagram->AddGraphObject(record, false);
    }
    return diagram;
}
