#pragma once

#include "ZyDrawSize.h"
#include "ZyFormat.h"

class ZyDrawRoot;

// What every concrete node kind has alike, on top of its base: the size new
// graphs of the kind take (the kind's statics m_iNormalWidth and
// m_iNormalHeight), a copy of the kind's own class, and the initial kind
// code, size and formats.
template <class Kind, class Base>
class ZyNodeKindGraph : public Base
{
public:
    using Base::Base;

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
    // The kind code, the normal size and the kind's default formats.
    void InitKind(int graphType, const ZyFormat& format)
    {
        this->m_iType = graphType;
        this->m_iWidth = Kind::m_iNormalWidth;
        this->m_iHeight = Kind::m_iNormalHeight;
        this->ZyGraphRoot::SetFormat(format);
    }
};
