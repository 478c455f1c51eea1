#pragma once

#include <cstdint>

class IDiagramWindow;
class IPropertySheet;
class ZyDiagram;
class ZyRoot;

// What the switchboard needs of the window that hosts it: new diagram
// windows and property sheets, and the UML bar.
class IFrameHost
{
public:
    virtual ~IFrameHost() = default;

    // A new, not yet shown diagram window; null when it cannot be made.
    virtual IDiagramWindow* CreateDiagramWindow() = 0;
    // A new, not yet shown sheet for the object; `value` holds the sheet kind
    // in its low word and 1 in its high word for a read-only object. Null
    // when the sheet cannot be made.
    virtual IPropertySheet* CreatePropertySheet(ZyRoot* object, std::uint32_t value) = 0;
    // Puts the palette toolbar with that resource id into the UML bar.
    virtual void LoadUmlPalette(int paletteId) = 0;
    // A new diagram of the kind in the workspace document's current package,
    // shown in the model tree; null when there is no package or it refuses.
    virtual ZyDiagram* MakeNewDiagram(int /*diagramType*/) { return nullptr; }
};
