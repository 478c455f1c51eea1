#pragma once

#include "ZyDrawPoint.h"
#include "ZyDrawSize.h"
#include "ZyNodeKindDescription.h"

class ZyDrawRoot;

// What every concrete node kind has alike, on top of its base: the size new
// graphs of the kind take, a copy of the kind's own class, the initial kind
// code, size and formats, the binding to an element of its own type and the
// format sample.
//
// Kind gives: kKind (its description), its statics m_iNormalWidth and
// m_iNormalHeight, and DrawSampleFigure (what its format sample draws on a
// box of the normal size).
//
// The constructors here give a graph of the kind as Init leaves it. They
// cannot call the kind's Init, which would run before the kind's own
// members exist; a kind that sets more in Init starts those members at the
// same values, by their initialisers or in constructors of its own.
template <class Kind, class Base>
class ZyNodeKindGraph : public Base
{
public:
    ZyNodeKindGraph() { InitKind(); }
    explicit ZyNodeKindGraph(const ZyDrawPoint& start)
    {
        InitKind();
        this->m_ptStart = start;
    }

    void Init() override
    {
        Base::Init();
        InitKind();
    }
    ZyDrawSize GetNormalSize() override { return ZyDrawSize(Kind::m_iNormalWidth, Kind::m_iNormalHeight); }
    // For graphs made afterwards; existing graphs keep their size.
    void SetNormalSize(const ZyDrawSize& size) override
    {
        Kind::m_iNormalWidth = size.cx;
        Kind::m_iNormalHeight = size.cy;
    }
    // Unbound and without connectors, with this graph's geometry and formats.
    ZyDrawRoot* Copy() override
    {
        auto* copy = new Kind();
        *copy = static_cast<const Kind&>(*this);
        return copy;
    }

    // The kind's format sample: DrawSampleFigure on a box of the normal size,
    // centred in area where the area is larger, in the kind's default formats.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
    {
        Base::DrawKindSample(dc, area, Kind::kKind.defaultFormat,
                             ZyDrawSize(Kind::m_iNormalWidth, Kind::m_iNormalHeight), &Kind::DrawSampleFigure);
    }

protected:
    int GetElementType() const override { return Kind::kKind.elementType; }
    int BindNewElement() override { return Kind::kKind.bindNewElement(*this); }

private:
    // The kind code, the normal size and the kind's default formats; the
    // base's own state is left as its Init set it.
    void InitKind()
    {
        this->m_iType = Kind::kKind.graphType;
        this->m_iWidth = Kind::m_iNormalWidth;
        this->m_iHeight = Kind::m_iNormalHeight;
        this->ZyGraphRoot::SetFormat(Kind::kKind.defaultFormat());
    }
};
