#pragma once

#include <cstdint>
#include <vector>

#include <xercesc/dom/DOM.hpp>

#include "ZyFillFormat.h"
#include "ZyFontFormat.h"
#include "ZyFormat.h"
#include "ZyLineFormat.h"
#include "ZyPoint.h"
#include "ZySize.h"

class ZyDiagram;

// Base of everything a diagram stores about a drawn shape: layer, type
// code, outline and fill, shadow, centre and control points. The drawing
// layer copies these fields to and from its graphs directly.
class ZyGraphObjectRoot
{
public:
    explicit ZyGraphObjectRoot(ZyDiagram* diagram = nullptr);
    // The copy is on no diagram.
    ZyGraphObjectRoot(const ZyGraphObjectRoot& other);
    // Copies everything but the diagram.
    ZyGraphObjectRoot& operator=(const ZyGraphObjectRoot& other);
    virtual ~ZyGraphObjectRoot();

    // A new shape of the same kind, on no diagram; the caller owns it.
    virtual ZyGraphObjectRoot* Copy() { return nullptr; }
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument*) { return nullptr; }
    // Writes the part every shape shares into the kind's element.
    virtual void Save(xercesc::DOMElement* element);
    virtual void SetFontFormat(const ZyFontFormat&) {}
    virtual void GetFontFormat(ZyFontFormat&) {}
    // The line and fill parts only; the base holds no font.
    virtual void SetFormat(const ZyFormat& format);
    virtual void GetFormat(ZyFormat& format);
    virtual ZySize GetSize() { return ZySize(0, 0); }
    virtual void SetSize(int, int) {}
    virtual void SetSize(const ZySize&) {}
    virtual ZySize GetNormalSize() { return ZySize(0, 0); }
    virtual void SetNormalSize(const ZySize&) {}
    virtual int GetHollow() { return m_FillFormat.m_iHollow; }
    virtual void SetHollow(int hollow) { m_FillFormat.m_iHollow = hollow; }
    // Moving and resizing are the drawing layer's work.
    virtual void ChangeSize(int, const ZyPoint&) {}
    virtual void Move(const ZyPoint&, const ZyPoint&) {}

    // Set by the diagram that holds the shape; returns the previous one.
    ZyDiagram* GetDiagram() const { return m_pDiagram; }
    ZyDiagram* SetDiagram(ZyDiagram* diagram);
    int GetLayer() const { return m_iLayer; }
    int SetLayer(int layer);
    int GetType() const { return m_iType; }
    unsigned long GetColor() const { return m_LineFormat.m_ulColor; }
    void SetColor(unsigned long color) { m_LineFormat.m_ulColor = static_cast<std::uint32_t>(color); }
    unsigned long GetColorFill() const { return m_FillFormat.m_ulColor; }
    void SetColorFill(unsigned long color) { m_FillFormat.m_ulColor = static_cast<std::uint32_t>(color); }
    unsigned int GetLineStyle() const { return m_LineFormat.m_uiStyle; }
    void SetLineStyle(unsigned int style) { m_LineFormat.m_uiStyle = style; }
    unsigned int GetFillStyle() const { return m_FillFormat.m_uiStyle; }
    void SetFillStyle(unsigned int style) { m_FillFormat.m_uiStyle = style; }
    int GetLineWidth() const { return m_LineFormat.m_iWidth; }
    void SetLineWidth(int width) { m_LineFormat.m_iWidth = width; }
    int GetShadowType() const { return m_iShadowType; }
    void SetShadowType(int shadowType) { m_iShadowType = shadowType; }
    void GetLineFormat(ZyLineFormat& format) const { format = m_LineFormat; }
    void SetLineFormat(const ZyLineFormat& format) { m_LineFormat = format; }
    void GetFillFormat(ZyFillFormat& format) const { format = m_FillFormat; }
    void SetFillFormat(const ZyFillFormat& format) { m_FillFormat = format; }

    // Passes the flag to the diagram that holds the shape, if any.
    void SetModifyFlag(bool modified);

    // Reads the shared part from a kind's element into an existing shape.
    static void Read(ZyGraphObjectRoot* shape, const xercesc::DOMElement* element);

    ZyDiagram* m_pDiagram = nullptr;
    std::int32_t m_iLayer = 100;
    std::int32_t m_iType = 0;
    ZyLineFormat m_LineFormat;
    ZyFillFormat m_FillFormat;
    std::int32_t m_iShadowType = 0;
    std::vector<ZyPoint> m_vecCtrlPoint;
    ZyPoint m_CenterPoint;
    // As recorded by the drawing layer; never derived from m_vecCtrlPoint.
    std::int32_t m_iCtrlPointCount = 0;
    // Where the shape stands in the diagram's drawing order among the shapes
    // of its layer, for a drawing whose order the layers and the file's
    // lists alone do not give; -1 when they do (and in files written before).
    std::int32_t m_iDrawOrder = -1;

protected:
    int CreateGraphObjectRoot(ZyDiagram* diagram);
};
