#pragma once

#include <cstdint>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ZyFontFormat.h"
#include "ZyFormat.h"
#include "ZyGraphObjectRoot.h"
#include "ZyGuid.h"
#include "ZyPoint.h"
#include "ZySize.h"
#include "ZyTextMetric.h"

class ZyObjectRoot;

// The placement of one model element on a diagram, written as a
// "GraphObject" element. The element keeps a list of the graphic objects
// that show it; SetObject keeps both sides in step.
class ZyGraphObject : public ZyGraphObjectRoot
{
public:
    explicit ZyGraphObject(ZyDiagram* diagram = nullptr, ZyObjectRoot* object = nullptr);
    // Draws a new identifier; the copy is unbound, no shortcut and on no diagram.
    ZyGraphObject(const ZyGraphObject& other);
    // Copies the geometry and formats, not the identifier, element,
    // shortcut flag or object name.
    ZyGraphObject& operator=(const ZyGraphObject& other);
    ~ZyGraphObject() override;

    // A new unbound graphic object that remembers the name of this one's element.
    ZyGraphObjectRoot* Copy() override;
    using ZyGraphObjectRoot::Save;
    // Null for a graphic object that shows no element: such a record could
    // not be read back.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    // The record as if it showed the element of that identifier, whatever
    // it shows: a graphic object held aside unbound is written back so.
    xercesc::DOMElement* SaveShowing(xercesc::DOMDocument* doc, const ZyGuid& shown);
    void SetFontFormat(const ZyFontFormat& format) override { m_FontFormat = format; }
    void GetFontFormat(ZyFontFormat& format) override { format = m_FontFormat; }
    void SetFormat(const ZyFormat& format) override;
    void GetFormat(ZyFormat& format) override;
    void SetSize(int width, int height) override;
    void SetSize(const ZySize& size) override;

    ZyObjectRoot* GetObject() const { return m_pObject; }
    // Binds another element (or none) and keeps both back lists in step;
    // returns the previous element.
    ZyObjectRoot* SetObject(ZyObjectRoot* object);
    // Whether a graphic object may show this item: model elements, packages
    // and relations, but not diagrams.
    static bool CanShow(const ZyObjectRoot* object);

    std::uint32_t GetID() const { return m_lID; }
    std::uint32_t SetID(std::uint32_t id);
    static unsigned long GetIDCount() { return m_lGraphObjIDCount; }
    static int SetIDCount(unsigned long count)
    {
        m_lGraphObjIDCount = static_cast<std::uint32_t>(count);
        return 1;
    }

    int GetShortcut() const { return m_bShortcut; }
    void SetShortcut(int shortcut) { m_bShortcut = shortcut; }
    int AutoAdjust();
    ZyPoint GetStartPoint() const { return m_StartPoint; }
    int SetStartPoint(const ZyPoint& point);
    int SetStartPoint(int x, int y);
    const std::string& GetObjectName() const { return m_strObjectName; }
    void SetObjectName(const std::string& name) { m_strObjectName = name; }

    static int GetNodeNameIndex(const std::string& name);
    static int GetNodeNameIndex(const XMLCh* name);
    static ZyGraphObject* Read(const xercesc::DOMNode* node);
    using ZyGraphObjectRoot::Read;

    static const char* const m_strNodeNameList[10];

    std::uint32_t m_lID = 0;

private:
    // Changed only through SetObject, which keeps the element's list in step.
    ZyObjectRoot* m_pObject = nullptr;

public:
    int m_bShortcut = 0;
    int m_bAutoAdjust = 1;
    ZyPoint m_StartPoint;
    std::int32_t m_iWidth = 0;
    std::int32_t m_iHeight = 0;
    ZyTextMetric m_TextMetric;
    ZyFontFormat m_FontFormat;
    // Layout values of the graph kinds (compartment heights, lifeline
    // length, message placement), stored without interpretation.
    std::int32_t m_iHeightLayer[3] = {0, 0, 0};
    // The element name of the graphic object this one was copied from; not saved.
    std::string m_strObjectName;

private:
    int CreateGraphObject(ZyDiagram* diagram, ZyObjectRoot* object);
    void ReadChildren(const xercesc::DOMElement* element, ZyGuid& objectGuid);

    static std::uint32_t m_lGraphObjIDCount;
};
