#pragma once

#include "ZyDrawPoint.h"
#include "ZyDrawSize.h"
#include "ZyFormat.h"
#include "ZyNodeBinding.h"

class ZyDrawRoot;

// What every concrete node kind has alike, on top of its base: the size new
// graphs of the kind take, a copy of the kind's own class, the initial kind
// code, size and formats, and the binding to an element of its own type.
//
// Kind describes itself with statics: m_iNormalWidth and m_iNormalHeight,
// kGraphType (its GraphTypeCode), kElementType (the element type it shows),
// kElementMaker (the factory's produce/destroy pair for that element) and
// DefaultFormat() (its formats in the configuration).
//
// The constructors here give a graph of the kind as Init leaves it. They
// cannot call the kind's Init, which would run before the kind's own
// members exist; a kind that sets more in Init starts those members at the
// same values.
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

protected:
    int GetElementType() const override { return Kind::kElementType; }
    int BindNewElement() override { return ZyNodeBinding::BindNew(*this, Kind::kElementMaker); }

private:
    // The kind code, the normal size and the kind's default formats; the
    // base's own state is left as its Init set it.
    void InitKind()
    {
        this->m_iType = Kind::kGraphType;
        this->m_iWidth = Kind::m_iNormalWidth;
        this->m_iHeight = Kind::m_iNormalHeight;
        this->ZyGraphRoot::SetFormat(Kind::DefaultFormat());
    }
};
