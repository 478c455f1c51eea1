/*
 * Holds a text shape: its string, two points, font, text metrics and auto-adjust flag. SaveFigure
 * puts the font colour and the flag in attributes and the rest in child elements, which
 * ReadFigureChild picks out by name, so their order in the file does not matter.
 */
#include "ZyText.h"

using namespace xercesc;

template class ZyShapeKind<ZyText>;

void ZyText::SetFormat(const ZyFormat& format)
{
    ZyGraphObjectRoot::SetFormat(format);
    // The font is kept in this class, so it is copied here beside what the base class takes.
    m_FontFormat = format.m_FontFormat;
}

void ZyText::GetFormat(ZyFormat& format)
{
    ZyGraphObjectRoot::GetFormat(format);
    format.m_FontFormat = m_FontFormat;
}

void ZyText::SaveFigure(DOMElement* element) const
{
    DOMDocument* doc = element->getOwnerDocument();
    ZyValueIO::WriteWord(element, "ColorFont", m_FontFormat.m_ulColor);
    ZyXml::SetBoolAttribute(element, "AutoAdjust", m_bAutoAdjust != 0);
    ZyValueIO::AppendIfAny(element, m_TextMetric.Save(doc));
    ZyValueIO::AppendIfAny(element, m_FontFormat.m_LogFont.Save(doc));
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
    ZyXml::AppendTextElement(element, "strText", m_strText);
}

void ZyText::ReadFigureAttributes(const DOMElement* element)
{
    ZyValueIO::ReadWord(element, "ColorFont", m_FontFormat.m_ulColor);
    // Only an explicit "false" clears auto-adjust.
    std::string autoAdjust;
    // The && binds before the ?:, so a missing attribute gives 1, as does "False" in other letter
    // case.
    m_bAutoAdjust = ZyXml::GetAttribute(element, "AutoAdjust", autoAdjust) && autoAdjust == "false" ? 0 : 1;
}

void ZyText::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
    else if (name == "strText")
        ZyXml::GetFirstText(child, m_strText);
    else if (name == "TEXTMETRIC")
        ZyTextMetric::Read(child, m_TextMetric);
    else if (name == "LOGFONT")
        ZyLogFont::Read(child, m_FontFormat.m_LogFont);
}
