#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>

#include "ElementTypeCode.h"
#include "ZyGuid.h"
#include "ZyObjectRoot.h"
#include "ZySize.h"

class ZyGraphObject;
class ZyGraphObjectRoot;

// The model side of a diagram: owns the graphic objects that place model
// elements on it and its free shapes and sequence marks, and keeps its
// package's element registers in step as graphic objects come and go.
// The nine diagram kinds derive from it; only they write and read a whole
// diagram element.
class ZyDiagram : public ZyObjectRoot
{
public:
    ZyDiagram();
    ZyDiagram(const std::string& name, ZyPackage* package, int diagramTypeCode);
    // A diagram owns what lies on it: copying is Copy.
    ZyDiagram(const ZyDiagram&) = delete;
    // The common element part only.
    ZyDiagram& operator=(const ZyDiagram& other);
    ~ZyDiagram() override;

    // Same texts and type code, a new identifier, no package, nothing on it
    // and the default page size.
    ZyObjectRoot* Copy() override;
    xercesc::DOMElement* Save(xercesc::DOMDocument*) override { return nullptr; }
    // Writes the body: common part, "Size", the graphic objects, the shapes.
    void Save(xercesc::DOMElement* element) override;

    // 0, and nothing changes, when a dimension is below 1.
    int SetPageSize(const ZySize& size);
    const ZySize& GetPageSize() const { return m_PageSize; }

    // With the register flag, the element that the graphic object shows is
    // entered in the diagram's package (renamed "_Copy" on a clash).
    virtual int AddGraphObject(ZyGraphObject* graph, bool registerElement);
    // With the delete flag, an element of the diagram's package that no
    // graphic object shows any more is deleted. The caller owns the result.
    virtual ZyGraphObject* CutGraphObject(ZyGraphObject* graph, bool deleteElement);
    virtual int DelGraphObject(ZyGraphObject* graph, bool deleteElement);
    virtual int AddOtherGraphObject(ZyGraphObjectRoot* shape);
    virtual ZyGraphObjectRoot* CutOtherGraphObject(ZyGraphObjectRoot* shape);
    virtual int DelOtherGraphObject(ZyGraphObjectRoot* shape);

    ZyGraphObject* SearchGraphObject(ZyGraphObject* graph) const;
    ZyGraphObjectRoot* SearchOtherGraphObject(ZyGraphObjectRoot* shape) const;
    // The earliest graphic object that shows the element (null: one that shows none).
    ZyGraphObject* GetGraphObjectFromObjectRoot(ZyObjectRoot* element) const;

    // Takes a graphic object off the diagram, unbound, and keeps it to be
    // written back where it stood, showing `element` (the identifier of an
    // element that a library read could not reach). Nothing shows or edits
    // it meanwhile. 0 when the graphic object is not on the diagram.
    int HoldGraphObjectAside(ZyGraphObject* graph, const ZyGuid& element);
    std::size_t GetHeldAsideCount() const { return m_vecHeldAside.size(); }

    static ZyDiagram* Read(const xercesc::DOMNode*) { return nullptr; }
    // Reads the body into a diagram that a kind has made.
    static void Read(ZyDiagram* diagram, const xercesc::DOMElement* element);
    static int GetNodeNameIndex(const std::string& name);
    static int GetNodeNameIndex(const XMLCh* name);

    static const char* const m_strNodeNameList[15];

    // Read directly by the main program and the drawing library; list order
    // is drawing order and file order.
    std::list<ZyGraphObject*> m_listGraphObject;
    std::list<ZyGraphObjectRoot*> m_listOtherGraphObject;
    ZySize m_PageSize;

protected:
    int CreateDiagram(const std::string& name, ZyPackage* package, int diagramTypeCode);

private:
    struct HeldGraphObject
    {
        // Its place among all the graphic objects, the held ones included.
        std::size_t position;
        ZyGraphObject* graph;
        ZyGuid element;
    };
    // Ordered by position.
    std::vector<HeldGraphObject> m_vecHeldAside;
};
