/*
 * Places an existing model element on the open diagram. A drop first passes a chain of refusals:
 * diagram state, scope, an icon already there, the table of element kinds per diagram kind, then
 * the rules for start states, notes and connector ends. Only then are a record and its graph made,
 * bound to each other, positioned and handed to the host, the edit context and the diagram. A
 * refusal after that point has to release the graph before it destroys the record the graph is
 * bound to.
 */
#include "DiagramDropHandler.h"

#include <initializer_list>

#include "DiagramEditContext.h"
#include "DiagramGraphBuilder.h"
#include "ElementTypeCode.h"
#include "IDiagramEditHost.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyNote.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"

namespace
{
// Lanes lie behind everything else on an activity diagram.
constexpr int kSwimlaneLayer = 50;
constexpr int kAllDiagrams = 0x3FE; // bits 1 to 9

// Bit n stands for diagram type n, so Bits({1, 6, 7}) is 2 | 64 | 128 = 194.
constexpr int Bits(std::initializer_list<int> diagramTypes)
{
    int bits = 0;
    for (int type : diagramTypes)
        bits |= 1 << type;
    return bits;
}

// The diagram kinds an element may be dropped on; the graph it is shown with
// is the one the builder gives it when the diagram opens.
struct Acceptance
{
    int elementType;
    int diagrams;
};

// One row per element kind; a kind with no row is accepted on no diagram. Relations are open to
// all diagram kinds here because AddDroppedElement holds them back by another test: both of their
// ends must already be shown.
constexpr Acceptance kAcceptance[] = {
    {TypeActor, Bits({1, 6, 7})},
    {TypeUseCase, Bits({1})},
    {TypeClass, Bits({2})},
    {TypeInterface, Bits({2})},
    {TypeObject, Bits({3, 6, 7})},
    {TypeState, Bits({4, 5})},
    {TypeActivity, Bits({5})},
    {TypeDecision, Bits({5})},
    {TypeSwimlane, Bits({5})},
    {TypeComponent, Bits({8})},
    {TypeNode, Bits({9})},
    {TypeDevice, Bits({9})},
    {TypeNote, kAllDiagrams},
    {TypePackage, Bits({1, 2, 3, 8})},
    {TypeStart, Bits({4, 5})},
    {TypeEnd, Bits({4, 5})},
    {TypeSynchronization, Bits({5})},
    {TypeAssociationRelation, kAllDiagrams},
    {TypeAggregationRelation, kAllDiagrams},
    {TypeCompositionRelation, kAllDiagrams},
    {TypeDependencyRelation, kAllDiagrams},
    {TypeGeneralizationRelation, kAllDiagrams},
    {TypeRealizeRelation, kAllDiagrams},
    {TypeRelationshipOfNode, kAllDiagrams},
    {TypeRelationshipOfUseCaseWithActor, kAllDiagrams},
    {TypeRelationshipOfNoteWithTheObject, kAllDiagrams},
    {TypeMessage, Bits({6, 7})},
    {TypeTransition, kAllDiagrams},
};

// The package an element lives in; a package is its own.
ZyPackage* HomePackage(ZyObjectRoot* element)
{
    if (element->GetType() == TypePackage)
        return dynamic_cast<ZyPackage*>(element);
    return element->GetParentPkg();
}

// Unbinds the element first, so the factory is handed a record that names none. The factory gets
// the address of the local pointer, so the caller's own pointer keeps its old value and must not
// be used afterwards.
void DestroyRecord(ZyGraphObject* record)
{
    record->SetObject(nullptr);
    ZyFactory().DestoryGraphObject(&record);
}
} // namespace

int DiagramDropHandler::AcceptedGraphType(int elementType, int diagramType)
{
    // Keeps the shift below within the bits the table uses. An actor's mask is 194: diagram type 6
    // tests 64 and passes, type 2 tests 4 and gives 0.
    if (diagramType < 1 || diagramType > 9)
        return 0;
    for (const Acceptance& row : kAcceptance)
        if (row.elementType == elementType)
            return (row.diagrams & (1 << diagramType)) != 0 ? DiagramGraphBuilder::GraphTypeOfElement(elementType)
                                                             : 0;
    return 0;
}

bool DiagramDropHandler::InScope(ZyObjectRoot* element) const
{
    ZyPackage* own = HomePackage(element);
    ZyPackage* target = m_context.diagram.GetParentPkg();
    // An element or diagram outside every package belongs to no model.
    if (own == nullptr || target == nullptr)
        return false;
    if (element->IsInLibrary())
        return own->GetTopPackage() == target->GetTopPackage();
    // Two packages without a model would compare equal as null, so a missing model is refused
    // before the comparison.
    return own->GetModel() != nullptr && own->GetModel() == target->GetModel();
}

bool DiagramDropHandler::IsShortcut(ZyObjectRoot* element) const
{
    ZyPackage* diagramPackage = m_context.diagram.GetParentPkg();
    // Compares the parent, not the home package that InScope uses: a package dropped on a diagram
    // of its parent is no shortcut, while one dropped on a diagram inside itself goes on to the
    // test below.
    if (element->GetParentPkg() == diagramPackage)
        return false;
    // A top-level package of the model on the model's own Default diagram.
    const bool topLevelPackage = element->GetType() == TypePackage && element->GetParentPkg() == nullptr;
    const bool defaultDiagram = diagramPackage != nullptr && diagramPackage->GetParentPkg() == nullptr &&
                                diagramPackage->GetName() == "Default";
    return !(topLevelPackage && defaultDiagram);
}

void DiagramDropHandler::AddDroppedElement(const ZyDrawPoint& point, ZyObjectRoot* element)
{
    if (element == nullptr || m_context.IsReadOnly() || !InScope(element))
        return;
    ZyModifyCmd& tool = m_context.selectTool;
    if (tool.GetGraphRootFromAUMLObject(element) != nullptr)
    {
        m_context.ui.ShowMessage(StringTable::kSameIconExists);
        return;
    }

    const int elementType = element->GetType();
    const int diagramType = m_context.DiagramType();
    const int graphType = AcceptedGraphType(elementType, diagramType);
    if (graphType == 0)
        return;
    if (elementType == TypeStart && tool.HasStartState() != 0)
    {
        m_context.ui.ShowMessage(StringTable::kStartExists);
        return;
    }
    // An attached note is taken only when the object it is attached to is already shown; a note
    // attached to nothing passes.
    if (elementType == TypeNote)
    {
        auto* note = dynamic_cast<ZyNote*>(element);
        ZyStaticObject* anchored = note != nullptr ? note->GetRelationalObjectOfNote() : nullptr;
        if (note == nullptr || (anchored != nullptr && tool.GetGraphRootFromAUMLObject(anchored) == nullptr))
            return;
    }

    ZyStaticObjectGraph* source = nullptr;
    ZyStaticObjectGraph* dest = nullptr;
    // Relies on the numeric order of the type codes: connectors, messages included, start at
    // TypeAssociationRelation. A node kind numbered above it would be taken for a relation here.
    const bool connector = elementType >= TypeAssociationRelation;
    if (connector)
    {
        auto* relation = dynamic_cast<ZyRelation*>(element);
        if (relation == nullptr || relation->GetSource() == nullptr || relation->GetDest() == nullptr)
            return;
        // Both ends are settled before anything is made, so a refusal here has nothing to undo. A
        // lookup that finds nothing stays null through the cast and counts as not shown.
        source = dynamic_cast<ZyStaticObjectGraph*>(tool.GetGraphRootFromAUMLObject(relation->GetSource()));
        dest = dynamic_cast<ZyStaticObjectGraph*>(tool.GetGraphRootFromAUMLObject(relation->GetDest()));
        if (source == nullptr || dest == nullptr)
            return;
    }

    ZyGraphObject* record = ZyFactory().ProduceGraphObject();
    record->SetStartPoint(point.x, point.y);
    record->SetObject(element);
    auto* graph = dynamic_cast<ZyGraphRoot*>(ZyGraphFactory::Create(graphType));
    if (graph == nullptr)
    {
        DestroyRecord(record);
        return;
    }
    graph->SetUMLGraphObj(record);

    if (connector)
    {
        auto* path = static_cast<ZyRelationGraph*>(graph);
        // A message is told the diagram type and gets no start point from the drop; its place is
        // left to GetDefaultPos and the two ends.
        if (auto* message = dynamic_cast<ZyMessageGraph*>(path))
            message->SetDiagramType(diagramType);
        else
            path->SetStartPoint(point);
        if (ZyRelationGraph::GetDefaultPos(source, dest, path) == 0)
        {
            graph->ZyRelease();
            DestroyRecord(record);
            return;
        }
    }
    else
    {
        auto* node = static_cast<ZyStaticObjectGraph*>(graph);
        if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(node))
            lifeline->SetDiagramType(diagramType);
        node->SetStartPoint(point);
        if (auto* lane = dynamic_cast<ZySwimlaneGraph*>(node))
        {
            tool.InsertSwimlane(lane);
            lane->SetLayer(kSwimlaneLayer);
        }
    }
    // Saved once position and layer are settled, so the record is written from the final values.
    // The shortcut flag comes later and is therefore set on the record as well as on the graph.
    graph->SaveToUMLGraphObj();

    if (IsShortcut(element))
    {
        record->SetShortcut(1);
        graph->SetShortcut(1);
    }
    m_context.host.DrawNewGraph(graph);
    m_context.AddGraph(record, graph);
    m_context.diagram.AddGraphObject(record, false);
    m_context.MarkModified();
    m_context.host.RedrawDiagram();
}
