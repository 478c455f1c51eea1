/*
 * Ties a drawn node to the element its record holds, for two node base classes. Creation binds a
 * new element and then saves, while reading goes on only if the record shows the expected element
 * type. Drawing selects pen, brush and font first, then measures and adjusts, and only then draws
 * the body at the offset origin.
 */
#include "ZyBoundNodeGraph.h"

#include "ZyInteractiveObjectGraph.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

template <class Base>
int ZyBoundNodeGraph<Base>::GenerateUMLGraphObj()
{
    if (BindNewElement() == 0)
        return 0;
    this->SaveToUMLGraphObj();
    return 1;
}

template <class Base>
int ZyBoundNodeGraph<Base>::GenerateGraphFromUMLGraphObj()
{
    return this->ReadFromUMLGraphObj();
}

template <class Base>
int ZyBoundNodeGraph<Base>::ReadFromUMLGraphObj()
{
    if (!ZyNodeBinding::Shows(this->m_pGraphObj, GetElementType()))
        return 0;
    return Base::ReadFromUMLGraphObj();
}

template <class Base>
void ZyBoundNodeGraph<Base>::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    typename Base::DrawScope scope(*this, *dc, mode, &this->m_fmtFont);
    this->ReadTextMetrics(dc);
    if (this->m_iAutoAdjust != 0)
        this->AutoAdjustIn(*dc);
    // Taken after the adjustment, so the body and the shortcut marker use the position and height
    // it leaves.
    const ZyDrawPoint origin = this->ApplyOffset(this->m_ptStart, useOffset);
    DrawBody(dc, origin);
    if (this->m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, origin.x, origin.y + this->m_iHeight);
}

template <class Base>
void ZyBoundNodeGraph<Base>::DrawKindSample(ZyDrawContext* dc, const ZyDrawSize& area, const ZyFormat& (*format)(),
                                            const ZyDrawSize& size, SampleFigure figure)
{
    if (dc == nullptr)
        return;
    const ZyNodeDrawing::SampleScope scope(*dc, format());
    const ZyDrawPoint o = ZyNodeDrawing::SampleOrigin(area, size.cx, size.cy);
    figure(dc, ZyDrawRect(o.x, o.y, o.x + size.cx, o.y + size.cy));
}

// The member definitions live in this source file, so another base class needs its own
// instantiation here to link.
template class ZyBoundNodeGraph<ZyStaticObjectGraph>;
template class ZyBoundNodeGraph<ZyInteractiveObjectGraph>;
