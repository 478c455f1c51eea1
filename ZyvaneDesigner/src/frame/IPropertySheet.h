#pragma once

class ZyRoot;

// A modeless property sheet of one model object, as the frame's switchboard
// sees it.
class IPropertySheet
{
public:
    // The low word of the sheet's creation value.
    enum Kind { kModel = 1, kPackage = 2, kDiagram = 3, kElement = 4, kLibrary = 5 };

    virtual ~IPropertySheet() = default;

    virtual int GetKind() const = 0;
    virtual ZyRoot* GetObject() const = 0;
    // Closes; the sheet tells the switchboard it closed before this returns.
    virtual void CloseSheet() = 0;
    // Reloads every page from the object.
    virtual void RefreshContent() = 0;
    virtual void ShowSheet() = 0;
    virtual void ActivateSheet() = 0;
};
