#pragma once

#include "ZyChartNodeGraph.h"
#include "ZyFactory.h"
#include "ZyFormat.h"

// What each statechart and activity node kind does alike, spelled once:
// the class-wide normal size, copying, the kind code, size and default
// format of a new graph, and binding to an element of the kind. Kind names
// its GraphTypeCode (kGraphType), its element type (kElementType), its
// statics m_iNormalWidth and m_iNormalHeight, ProduceElement (a new element
// from the factory) and DefaultFormat (its format in the configuration).
template <class Kind>
class ZyChartNodeKind : public ZyChartNodeGraph
{
public:
    ZyDrawSize GetNormalSize() override { return ZyDrawSize(Kind::m_iNormalWidth, Kind::m_iNormalHeight); }
    void SetNormalSize(const ZyDrawSize& size) override
    {
        Kind::m_iNormalWidth = size.cx;
        Kind::m_iNormalHeight = size.cy;
    }
    // A new graph of the kind, assigned from this one.
    ZyDrawRoot* Copy() override
    {
        auto* copy = new Kind();
        *copy = static_cast<const Kind&>(*this);
        return copy;
    }
    // 0 when already bound; otherwise binds a new graphic object showing a
    // new element of the kind.
    int GenerateUMLGraphObj() override
    {
        if (m_pGraphObj != nullptr)
            return 0;
        ZyFactory factory;
        return BindNew(factory.ProduceGraphObject(), Kind::ProduceElement(factory));
    }
    // 0, reading nothing, unless the graphic object shows an element of the kind.
    int ReadFromUMLGraphObj() override
    {
        if (!IsBoundTo(Kind::kElementType))
            return 0;
        return ZyChartNodeGraph::ReadFromUMLGraphObj();
    }

protected:
    // The kind's part of Init: code, normal size and default format.
    void InitKind()
    {
        m_iType = Kind::kGraphType;
        m_iWidth = Kind::m_iNormalWidth;
        m_iHeight = Kind::m_iNormalHeight;
        TakeFormat(Kind::DefaultFormat());
    }
};
