/*
 * Applies a format's pen, brush, font and text colour to a drawing context for as long as a scope
 * object lives: the constructor saves the state before its first change and the destructor
 * restores it, so nested scopes must end in reverse order.
 */
#include "ZyFormatScope.h"

#include "ZyDrawContext.h"
#include "ZyFormat.h"

ZyFormatScope::ZyFormatScope(ZyDrawContext& dc, const ZyFormat& format)
    : m_dc(dc)
{
    m_dc.SaveState();
    m_dc.SetBkMode(ZyDrawContext::Transparent);
    m_dc.SelectPen(ZyPen::Make(static_cast<int>(format.m_LineFormat.m_uiStyle), format.m_LineFormat.m_iWidth,
                               format.m_LineFormat.m_ulColor));
    m_dc.SelectBrush(format.m_FillFormat.m_iHollow != 0
                         ? ZyBrush::Null()
                         : ZyBrush::FromFillStyle(static_cast<int>(format.m_FillFormat.m_uiStyle),
                                                  format.m_FillFormat.m_ulColor));
    m_dc.SelectFont(format.m_FontFormat.m_LogFont);
    m_dc.SetTextColor(format.m_FontFormat.m_ulColor);
}

ZyFormatScope::~ZyFormatScope()
{
    m_dc.RestoreState();
}
