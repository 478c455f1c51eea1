#pragma once

struct ZyDrawPoint;
class DiagramEditContext;
class GraphClipboard;
class ZyDrawRoot;
class ZyGraphObject;

// Delete, Cut, Copy and Paste of the graphs selected in an open diagram.
// Deleting takes graphs off the diagram with the graphs that cannot stand
// without them; the elements they showed stay in the model. Copies go to
// the program's one graph clipboard; a paste makes new graphs, each with a
// new element that copies the one copied, its name and members.
class DiagramGraphEditor
{
public:
    DiagramGraphEditor(DiagramEditContext& context, GraphClipboard& clipboard)
        : m_context(context), m_clipboard(clipboard)
    {
    }

    // Takes graph and its dependants off the view, the select tool and the
    // diagram and releases them: 1. 0 when refused (an object link that
    // still carries messages), nothing changed then.
    int DeleteGraph(ZyDrawRoot* graph);

    void OnEditDelete();
    void OnEditCut();
    void OnEditCopy();
    // contextPoint: the logical point of the right click that opened the
    // context menu, for a paste chosen there; null for the Edit menu and
    // the keyboard, whose pastes step 15 units right and down each time.
    void OnEditPaste(const ZyDrawPoint* contextPoint);

    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanDelete() const;
    // Nothing is ever recorded in a diagram's edit history.
    bool CanUndo() const { return false; }
    bool CanRedo() const { return false; }

    // Connectors, sequence marks, object links and lanes cannot stand alone.
    static bool IsCopyable(ZyDrawRoot* graph);

private:
    // Deletes the selection from its first graph on, up to the first
    // refusal; true when anything was deleted.
    bool DeleteSelection();
    void FillClipboard();
    void UnhookDependants(ZyDrawRoot* graph);
    // Makes, registers and adds the pasted copy of clip; null when its kind
    // could not make its element.
    ZyDrawRoot* PasteCopy(ZyDrawRoot* clip);
    // Puts a copy of the element copied with clip, named after it and with
    // its members, in place of the new element the pasted graph was made with.
    void TakeCopiedElement(ZyDrawRoot* clip, ZyGraphObject& record);

    DiagramEditContext& m_context;
    GraphClipboard& m_clipboard;
};
