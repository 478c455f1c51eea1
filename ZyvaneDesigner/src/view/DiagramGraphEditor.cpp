/*
 * Removes, copies and pastes the selected graphs of an open diagram while keeping the select tool,
 * the list of graph and record pairs, the diagram's records and the links between graphs in step.
 * Deleting goes through DeleteGraph, which calls UnhookDependants, which calls DeleteGraph again
 * for whatever hangs on the graph, so dependants go before the graph they point to. Copying puts
 * detached graphs and duplicates of their elements on the clipboard; a paste duplicates both once
 * more, so one copy can be pasted several times. Delete and Cut ask the user first.
 */
#include "DiagramGraphEditor.h"

#include <algorithm>
#include <climits>

#include "DiagramEditContext.h"
#include "GraphClipboard.h"
#include "GraphTypeCode.h"
#include "IDiagramEditHost.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPackage.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"

namespace
{
// Each Edit-menu paste lands this far right and down of the previous one.
constexpr int kPasteStep = 15;
} // namespace

// Connectors are recognised by class, the other dependent kinds by type code. Null counts as not
// copyable.
bool DiagramGraphEditor::IsCopyable(ZyDrawRoot* graph)
{
    if (graph == nullptr || dynamic_cast<ZyRelationGraph*>(graph) != nullptr)
        return false;
    const int type = graph->GetType();
    return type != GraphTypeActivation && type != GraphTypeDestructionMarker && type != GraphTypeObjectLink &&
           type != GraphTypeSwimlane;
}

bool DiagramGraphEditor::CanDelete() const
{
    return !m_context.IsReadOnly() && !m_context.selectTool.GetAllHotObjs().empty();
}

bool DiagramGraphEditor::CanCopy() const
{
    if (m_context.IsReadOnly())
        return false;
    // The test for an empty selection is needed because all_of is true for an empty range. A
    // single graph that cannot be copied turns the command off: two classes selected together with
    // the connector between them give false.
    const auto selection = m_context.selectTool.GetAllHotObjs();
    return !selection.empty() && std::all_of(selection.begin(), selection.end(), IsCopyable);
}

bool DiagramGraphEditor::CanCut() const
{
    return CanCopy();
}

bool DiagramGraphEditor::CanPaste() const
{
    // Copies go back only into the type of diagram FillClipboard recorded: graphs copied from a
    // class diagram leave Paste off in a sequence diagram.
    return !m_context.IsReadOnly() && !m_clipboard.IsEmpty() &&
           m_clipboard.GetDiagramType() == m_context.DiagramType();
}

// Takes a mark, message or connector out of the lists of the graphs it hangs on; for a node,
// deletes everything that hangs on it. The recursion with DeleteGraph ends because the dependants
// only unhook themselves. An end may be null, so each is checked on its own.
void DiagramGraphEditor::UnhookDependants(ZyDrawRoot* graph)
{
    if (auto* marker = dynamic_cast<ZyDestructionMarkerGraph*>(graph))
    {
        if (marker->GetObjectGraph() != nullptr)
            marker->GetObjectGraph()->RemoveDestructionMarker();
    }
    else if (auto* bar = dynamic_cast<ZyActivationGraph*>(graph))
    {
        if (bar->GetObjectGraph() != nullptr)
            bar->GetObjectGraph()->RemoveActivation(bar);
    }
    else if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
    {
        if (message->GetSource() != nullptr)
            message->GetSource()->RemoveMessageGraph(message);
        if (message->GetDest() != nullptr)
            message->GetDest()->RemoveMessageGraph(message);
    }
    else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
    {
        if (connector->GetBaseObj() != nullptr)
            connector->GetBaseObj()->RemoveRelation(connector);
        if (connector->GetDesObj() != nullptr)
            connector->GetDesObj()->RemoveRelation(connector);
    }
    else if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph))
    {
        // Each list is copied first: every deletion edits the node's lists.
        if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(node))
        {
            // Messages go before the object links, since DeleteGraph refuses a link that still
            // counts messages. Each deletion also unhooks the message from the lifeline at its
            // other end, which would otherwise keep a pointer to a released graph.
            for (ZyMessageGraph* each : lifeline->GetAllMessageGraphs())
                DeleteGraph(each);
            for (ZyObjectLinkGraph* each : lifeline->GetAllObjectLinkGraphs())
                DeleteGraph(each);
            if (auto* object = dynamic_cast<ZyObjectGraph*>(lifeline))
            {
                if (object->GetDestructionMarkerGraph() != nullptr)
                    DeleteGraph(object->GetDestructionMarkerGraph());
                for (ZyActivationGraph* each : object->GetAllActivationGraphs())
                    DeleteGraph(each);
            }
        }
        for (ZyRelationGraph* each : node->GetAllRelationGraphs())
            DeleteGraph(each);
    }
}

int DiagramGraphEditor::DeleteGraph(ZyDrawRoot* graph)
{
    if (graph == nullptr)
        return 0;
    if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(graph))
    {
        // Tested before anything is touched, so a refusal leaves every list as it was. One base
        // message and no dest message already make the sum 1 and keep the link.
        if (link->GetBaseMessageCount() + link->GetDestMessageCount() > 0)
        {
            m_context.ui.ShowMessage(StringTable::kMessagesOnObjectLink);
            return 0;
        }
        if (link->GetBaseObj() != nullptr)
            link->GetBaseObj()->RemoveObjectLink(link);
        if (link->GetDesObj() != nullptr)
            link->GetDesObj()->RemoveObjectLink(link);
    }
    else
    {
        UnhookDependants(graph);
    }
    if (auto* lane = dynamic_cast<ZySwimlaneGraph*>(graph))
        m_context.selectTool.RemoveSwimlane(lane);
    // From here the graph is ours again, whoever held it.
    m_context.selectTool.RemoveObj(graph);

    // Looked up only now: deleting the dependants erased their pairs from the same list, and an
    // iterator taken earlier would no longer be valid.
    const auto pair = m_context.FindPair(graph);
    if (pair != m_context.graphs.end())
    {
        if (auto* record = dynamic_cast<ZyGraphObject*>(pair->object))
            m_context.diagram.DelGraphObject(record, false);
        else if (pair->object != nullptr)
            m_context.diagram.DelOtherGraphObject(pair->object);
        m_context.graphs.erase(pair);
    }
    // Released last, since the steps above still need the graph. After a return of 1 the caller
    // must not use the pointer again.
    graph->ZyRelease();
    return 1;
}

bool DiagramGraphEditor::DeleteSelection()
{
    bool deleted = false;
    // The selection is read again after each deletion because one call can remove several selected
    // graphs. With an object and its message selected, deleting the object releases the message
    // too, and a list taken once would still hold it. A refused graph stays selected, so without
    // the break the loop would meet it forever.
    for (auto selection = m_context.selectTool.GetAllHotObjs(); !selection.empty();
         selection = m_context.selectTool.GetAllHotObjs())
    {
        if (DeleteGraph(selection.front()) == 0)
            break;
        deleted = true;
    }
    return deleted;
}

void DiagramGraphEditor::OnEditDelete()
{
    if (!CanDelete())
        return;
    if (m_context.ui.AskIrreversible(StringTable::kConfirmRemoveDrawings) != IUiServices::Answer::Ok)
        return;
    if (DeleteSelection())
        m_context.MarkModified();
    m_context.host.RedrawDiagram();
}

void DiagramGraphEditor::FillClipboard()
{
    m_clipboard.Clear();
    m_clipboard.SetDiagramType(m_context.DiagramType());
    for (ZyDrawRoot* graph : m_context.selectTool.GetAllHotObjs())
        if (IsCopyable(graph))
        {
            // The element as it is now, members included: a paste gives a
            // copy of it, not an empty element of the same kind.
            ZyGraphObject* record = graph->GetUMLGraphObj();
            ZyObjectRoot* element = record != nullptr ? record->GetObject() : nullptr;
            m_clipboard.Add(graph->Copy(), element != nullptr ? element->Duplicate() : nullptr);
        }
}

void DiagramGraphEditor::OnEditCopy()
{
    FillClipboard();
}

void DiagramGraphEditor::OnEditCut()
{
    if (m_context.IsReadOnly())
        return;
    if (m_context.ui.AskOkCancel(StringTable::kConfirmCutDrawings) != IUiServices::Answer::Ok)
        return;
    // The clipboard is filled before the deletion, which releases the graphs being copied.
    FillClipboard();
    if (m_context.selectTool.GetAllHotObjs().empty())
        return;
    if (DeleteSelection())
        m_context.MarkModified();
    m_context.host.RedrawDiagram();
}

void DiagramGraphEditor::TakeCopiedElement(ZyDrawRoot* clip, ZyGraphObject& record)
{
    ZyObjectRoot* source = m_clipboard.ElementOf(clip);
    ZyObjectRoot* made = record.GetObject();
    // Without a copied element of the same kind the pasted graph keeps the new element it was made
    // with.
    if (source == nullptr || made == nullptr || source->GetType() != made->GetType())
        return;
    // Duplicated again, so that the clipboard keeps its own element for the next paste. The record
    // is switched to the copy before the replaced element is released.
    ZyObjectRoot* copy = source->Duplicate();
    if (copy == nullptr)
        return;
    record.SetObject(copy);
    made->ZyRelease();
}

ZyDrawRoot* DiagramGraphEditor::PasteCopy(ZyDrawRoot* clip)
{
    ZyDrawRoot* graph = clip->Copy();
    if (graph == nullptr)
        return nullptr;
    if (graph->GenerateUMLGraphObj() == 0)
    {
        graph->ZyRelease();
        return nullptr;
    }
    if (ZyGraphObject* record = graph->GetUMLGraphObj())
    {
        // The copied element goes in before the record joins the diagram and the tree is told, so
        // both get the final element and not the one replaced here.
        TakeCopiedElement(clip, *record);
        m_context.diagram.AddGraphObject(record, true);
        ZyObjectRoot* element = record->GetObject();
        if (auto* package = dynamic_cast<ZyPackage*>(element))
            m_context.host.TreePackageAdded(&m_context.diagram, package);
        else
            m_context.host.TreeElementAdded(&m_context.diagram, element);
        m_context.AddGraph(record, graph);
    }
    else
    {
        ZyGraphObjectRoot* shape = graph->GetUMLOtherGraphObj();
        m_context.diagram.AddOtherGraphObject(shape);
        m_context.AddGraph(shape, graph);
    }
    return graph;
}

void DiagramGraphEditor::OnEditPaste(const ZyDrawPoint* contextPoint)
{
    if (!CanPaste())
        return;
    // Becomes the top-left corner of all clips together. CanPaste has ruled out an empty
    // clipboard, so the starting values do not survive the loop.
    ZyDrawPoint corner(INT_MAX, INT_MAX);
    for (ZyDrawRoot* clip : m_clipboard.Graphs())
    {
        const ZyDrawPoint topLeft = clip->GetLeftTopPoint();
        corner.x = std::min(corner.x, topLeft.x);
        corner.y = std::min(corner.y, topLeft.y);
    }
    const ZyDrawPoint target = contextPoint != nullptr ? *contextPoint : corner;

    bool pasted = false;
    bool startRefused = false;
    for (ZyDrawRoot* clip : m_clipboard.Graphs())
    {
        // The clip itself moves, and the corner is worked out afresh on each call, which makes
        // repeated pastes step: a clip at (100, 80) gives copies at (115, 95) and then (130, 110).
        // This comes before the start state check, so a refused clip keeps its place among the
        // others.
        if (contextPoint == nullptr)
            clip->Move(corner, corner + ZyDrawPoint(kPasteStep, kPasteStep));
        // A diagram has one start state: the drop and the create tool refuse
        // a second one, and so does a paste.
        if (clip->GetType() == GraphTypeStart && m_context.selectTool.HasStartState() != 0)
        {
            if (!startRefused)
                m_context.ui.ShowMessage(StringTable::kStartExists);
            startRefused = true;
            continue;
        }
        ZyDrawRoot* graph = PasteCopy(clip);
        if (graph == nullptr)
            continue;
        // One shift for all graphs keeps their arrangement: with the corner at (100, 80) and a
        // right click at (300, 200), a clip at (140, 100) lands at (340, 220). Without a context
        // point the shift is zero, as the clip has already moved.
        graph->Move(corner, target);
        m_context.host.DrawNewGraph(graph);
        pasted = true;
    }
    if (pasted)
        m_context.MarkModified();
}
