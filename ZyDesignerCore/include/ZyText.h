#pragma once

#include <string>

#include "ZyFontFormat.h"
#include "ZyFormat.h"
#include "ZyShapeKind.h"
#include "ZyTextMetric.h"

// A text box: the text, its font and colour, and the metrics of the font it
// was last drawn with, in a box given by two opposite corners.
class ZyText final : public ZyShapeKind<ZyText>
{
public:
    static constexpr int kTypeCode = 9;
    static constexpr const char* kElementName = "Text";

    explicit ZyText(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyText(const ZyText& other) = default;
    ZyText& operator=(const ZyText& other) = default;
    ~ZyText() override = default;

    void SetFontFormat(const ZyFontFormat& format) override { m_FontFormat = format; }
    void GetFontFormat(ZyFontFormat& format) override { format = m_FontFormat; }
    void SetFormat(const ZyFormat& format) override;
    void GetFormat(ZyFormat& format) override;

    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;
    std::string m_strText;
    ZyTextMetric m_TextMetric;
    ZyFontFormat m_FontFormat;
    // On until the drawing side clears it, as a file without the attribute reads.
    int m_bAutoAdjust = 1;

private:
    friend class ZyShapeKind<ZyText>;
    void SaveFigure(xercesc::DOMElement* element) const;
    void ReadFigureAttributes(const xercesc::DOMElement* element);
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

extern template class ZyShapeKind<ZyText>;
