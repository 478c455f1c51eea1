#pragma once

// A window the Edit commands can go to: the diagram view or the model tree.
// It registers itself with the switchboard when it gets the focus, and the
// frame hands it the window's own command id for each Edit command.
class IEditWindow
{
public:
    enum class Kind { DiagramView, ModelTree, Other };

    virtual ~IEditWindow() = default;

    virtual Kind GetEditKind() const = 0;
    virtual bool CanCut() const = 0;
    virtual bool CanCopy() const = 0;
    virtual bool CanPaste() const = 0;
    virtual bool CanDelete() const = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // The window's own command id (for example ID_VIEW_CUT on a diagram view),
    // or kEditUndo / kEditRedo.
    virtual void OnEditCommand(int commandId) = 0;

    // The private undo and redo requests both windows answer.
    static constexpr int kEditUndo = 0xbdb;
    static constexpr int kEditRedo = 0xbdc;
};
