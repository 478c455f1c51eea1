#pragma once

#include "ZyDrawRoot.h"

class ZyGraphObjectRoot;

// The base of the graphs that show no model element: the free shapes and
// the sequence marks (activation bar, destruction marker, object link).
// Each is bound to one graphic object of the model, which the diagram owns;
// the base copies the part all kinds share to and from it, draws the
// handles and the XOR echo through the control points.
class ZyOtherGraphRoot : public ZyDrawRoot
{
public:
    ZyOtherGraphRoot();
    // The copy is unbound.
    ZyOtherGraphRoot(const ZyOtherGraphRoot& other);
    // Keeps the target's own graphic object.
    ZyOtherGraphRoot& operator=(const ZyOtherGraphRoot& other);
    // Leaves the graphic object alone.
    ~ZyOtherGraphRoot() override;

    void SetUMLOtherGraphObj(ZyGraphObjectRoot* object) override;
    ZyGraphObjectRoot* GetUMLOtherGraphObj() override;
    void Init() override;
    // Copy the shared part (layer, type, formats, shadow, count, centre and
    // points) into the bound object or out of it; 0, changing nothing, when
    // the graph is unbound. The kinds copy their own points after this.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    void DrawCtrlPoint(ZyDrawContext* dc, int mode, int useOffset) override;
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;

protected:
    // Not owned: the diagram owns it once the view has added it.
    ZyGraphObjectRoot* m_pUMLOtherGraphObj = nullptr;
};
