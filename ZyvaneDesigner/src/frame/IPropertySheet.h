#pragma once

#include "PropertySheetKind.h"

class ZyRoot;

// A modeless property sheet of one model object, as the frame's switchboard
// sees it.
class IPropertySheet
{
public:
    virtual ~IPropertySheet() = default;

    virtual PropertySheetKind GetKind() const = 0;
    virtual ZyRoot* GetObject() const = 0;
    // Closes; the sheet tells the switchboard it closed before this returns.
    virtual void CloseSheet() = 0;
    // Re-reads whether the object may change and rebuilds the caption; the
    // pages keep what they show.
    virtual void RefreshContent() = 0;
    // Some object was renamed: the pages read again the names they show of
    // objects other than the sheet's own.
    virtual void NamesChanged() {}
    // A grid cell being edited is taken as Enter takes it.
    virtual void TakeEditInProgress() {}
    // Before the sheet is closed for its document's sake: with changes not
    // applied the sheet asks whether to apply them, and applies them when
    // told to. False when the user cancels, or the pages refuse what was
    // typed: the sheet then stays open with it, and whatever was closing
    // must not go on.
    virtual bool SettleUnappliedChanges() { return true; }
    // Whether its object may now be changed where the sheet was opened
    // read-only, or the other way round: the sheet's fields no longer fit.
    virtual bool AccessChanged() const { return false; }
    virtual void ShowSheet() = 0;
    virtual void ActivateSheet() = 0;
    // Whether the user works in this sheet now.
    virtual bool IsActiveSheet() const { return false; }
    // Before it is first shown: placed down and right of the sheet in front,
    // so that it does not hide it.
    virtual void CascadeFrom(const IPropertySheet& /*front*/) {}
};
