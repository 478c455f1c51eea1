/*
 * Drives DiagramGraphEditor through its delete, cut, copy and paste commands and checks what each
 * leaves in the view, the diagram's record lists, the model, the clipboard and the tree. A test
 * shows elements through the fixture, selects some of their graphs, queues the replies the prompts
 * will get and then runs a command. The fixture's ui logs each prompt as "ask:" or "message:" with
 * its number, so the log also proves that no prompt came. Most commands act on the selection,
 * while DeleteGraph takes one graph directly and asks nothing. Tests that paste from one diagram
 * into another hand the same clipboard to several editors.
 */
#include <gtest/gtest.h>

#include "DiagramEditFixture.h"
#include "DiagramGraphEditor.h"
#include "GraphClipboard.h"
#include "GraphTypeCode.h"
#include "StringTable.h"
#include "ZyActivationGraph.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyGraphFactory.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyMessage.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyStart.h"
#include "ZyState.h"

namespace
{
// A diagram with its own clipboard, so that tests never share one.
struct EditorFixture : DiagramEditFixture
{
    // Without a shared clipboard the editor works on the fixture's own. A shared one is used by
    // reference, so what one editor copies another can paste, and it must outlive the fixtures
    // that use it.
    explicit EditorFixture(int diagramType, GraphClipboard* shared = nullptr, ZyvaneModel* model = nullptr,
                           ZyPackage* package = nullptr)
        : DiagramEditFixture(diagramType, model, package), editor(context, shared != nullptr ? *shared : clipboard)
    {
    }
    // Declared before the editor because members are built in this order and destroyed in reverse:
    // the editor receives this clipboard in its constructor and is gone before it.
    GraphClipboard clipboard;
    DiagramGraphEditor editor;
};

// Two objects with a lifeline each and a message from the first to the second.
struct Interaction
{
    // Builds the scene for both interaction diagrams. On a collaboration diagram the objects are
    // first joined by a link, which the message then runs along; elsewhere link stays null.
    explicit Interaction(EditorFixture& f)
    {
        ZyObject* a = f.package->CreateObject("a");
        ZyObject* b = f.package->CreateObject("b");
        first = dynamic_cast<ZyObjectGraph*>(f.Show(a, ZyDrawPoint(40, 40)));
        second = dynamic_cast<ZyObjectGraph*>(f.Show(b, ZyDrawPoint(300, 40)));
        if (f.diagram->GetType() == CollaboratoryDiagramCode)
        {
            link = new ZyObjectLinkGraph();
            ZyDrawRect from;
            ZyDrawRect to;
            first->GetBox(&from);
            second->GetBox(&to);
            // The link runs from the middle of the first object's right edge to the middle of the
            // second's left edge.
            link->SetCtrlPoints({ZyDrawPoint(from.right, (from.top + from.bottom) / 2),
                                 ZyDrawPoint(to.left, (to.top + to.bottom) / 2)});
            link->SetBaseObj(first);
            link->SetDesObj(second);
            // Both ends must list the link, since deleting either object finds its links through
            // that object's own list.
            first->AddObjectLink(link);
            second->AddObjectLink(link);
            f.AddShape(link);
        }
        // The cast gives null if the message could not be shown or got another kind of graph, so
        // the tests assert it before use.
        message = dynamic_cast<ZyMessageGraph*>(f.Show(f.Relate(f.package->CreateMessage("call"), a, b)));
    }
    ZyObjectGraph* first = nullptr;
    ZyObjectGraph* second = nullptr;
    ZyObjectLinkGraph* link = nullptr;
    ZyMessageGraph* message = nullptr;
};
// Two classes side by side, joined by an association.
struct TwoClasses
{
    // The association is shown last, because its two ends need graphs on the diagram to join.
    explicit TwoClasses(EditorFixture& f)
    {
        ZyClass* a = f.package->CreateClass("A");
        ZyClass* b = f.package->CreateClass("B");
        first = f.Show(a, ZyDrawPoint(20, 20));
        second = f.Show(b, ZyDrawPoint(300, 20));
        association = f.Show(f.Relate(f.package->CreateAssociationRelation("ab"), a, b));
    }
    ZyGraphRoot* first = nullptr;
    ZyGraphRoot* second = nullptr;
    ZyGraphRoot* association = nullptr;
};
} // namespace

TEST(DiagramGraphEditor, DeletingAClassTakesItsConnectorsAlongAndKeepsTheModel)
{
    EditorFixture f(ClassDiagramCode);
    ZyClass* hub = f.package->CreateClass("Hub");
    ZyGraphRoot* hubGraph = f.Show(hub, ZyDrawPoint(300, 300));
    std::vector<ZyAssociationRelation*> relations;
    for (int i = 0; i < 3; ++i)
    {
        ZyClass* spoke = f.package->CreateClass("Spoke" + std::to_string(i));
        f.Show(spoke, ZyDrawPoint(40 + 200 * i, 40));
        relations.push_back(f.Relate(f.package->CreateAssociationRelation("r" + std::to_string(i)), hub, spoke));
        ASSERT_NE(f.Show(relations.back()), nullptr);
    }
    // One hub, three spokes and three connectors make seven graphs.
    ASSERT_EQ(f.GraphCount(), 7);
    // Building the scene may mark the model, so the flag is cleared here; a set flag at the end
    // then comes from the delete.
    f.model.SetModifyFlag(false);
    f.Select({hubGraph});
    f.ui.answers = {IUiServices::Answer::Ok};

    f.editor.OnEditDelete();

    EXPECT_EQ(f.ui.log, QStringList{QStringLiteral("ask:51980")});
    EXPECT_EQ(f.GraphCount(), 3) << "the class and its three connectors";
    EXPECT_EQ(f.graphs.size(), 3u);
    EXPECT_EQ(f.diagram->m_listGraphObject.size(), 3u);
    // The drawings are gone, but the package still finds the class and its relations, which merely
    // have no graph left.
    EXPECT_EQ(f.package->SearchClass(hub), hub);
    for (ZyAssociationRelation* relation : relations)
    {
        EXPECT_EQ(f.package->SearchAssociationRelation(relation), relation);
        EXPECT_FALSE(relation->HaveGraphObject());
    }
    EXPECT_FALSE(hub->HaveGraphObject());
    EXPECT_TRUE(f.model.GetModifyFlag());
    // Seven redraws belong to the graphs shown and one to the delete as a whole, although four
    // graphs leave the diagram.
    EXPECT_EQ(f.host.redraws, 7 + 1);
}

TEST(DiagramGraphEditor, DeleteAndCutAskFirstAndStopOnCancel)
{
    EditorFixture f(ClassDiagramCode);
    ZyGraphRoot* graph = f.Show(f.package->CreateClass("A"));
    f.Select({graph});
    // One reply for each of the two commands, as both ask before they do anything.
    f.ui.answers = {IUiServices::Answer::Cancel, IUiServices::Answer::Cancel};
    f.editor.OnEditDelete();
    f.editor.OnEditCut();
    EXPECT_EQ(f.ui.log, (QStringList{QStringLiteral("ask:51980"), QStringLiteral("ask:51981")}));
    EXPECT_EQ(f.GraphCount(), 1);
    // Cut has to ask before it copies; otherwise a cancelled cut would still have filled the
    // clipboard.
    EXPECT_TRUE(f.clipboard.IsEmpty());
    // The log holds prompt numbers only, so the wording is checked separately.
    EXPECT_EQ(StringTable::Text(StringTable::kConfirmRemoveDrawings),
              QStringLiteral("Remove the selection from this diagram? Only the drawings go: the elements stay in the "
                             "model. This cannot be undone."));
    EXPECT_EQ(StringTable::Text(StringTable::kConfirmCutDrawings),
              QStringLiteral("Cut the selection from this diagram? Only the drawings are taken out: the elements stay in "
                             "the model."));
}

TEST(DiagramGraphEditor, DeletingASequenceObjectTakesItsMessagesBarsAndMarker)
{
    EditorFixture f(SequenceDiagramCode);
    Interaction scene(f);
    ASSERT_NE(scene.message, nullptr);
    // A bar or marker is entered twice: with its object, through which the delete finds it, and
    // with the diagram, which shows it.
    auto* bar = new ZyActivationGraph();
    ASSERT_EQ(scene.first->InsertActivation(bar), 1);
    f.AddShape(bar);
    auto* marker = new ZyDestructionMarkerGraph();
    ASSERT_EQ(scene.first->AddDestructionMarker(marker), 1);
    f.AddShape(marker);
    // Two objects, the message, the bar and the marker. Deleting the first object takes four of
    // them and leaves the second.
    ASSERT_EQ(f.GraphCount(), 5);

    EXPECT_EQ(f.editor.DeleteGraph(scene.first), 1);

    EXPECT_EQ(f.GraphCount(), 1);
    EXPECT_TRUE(f.Holds(scene.second));
    // The surviving object must drop the message from its list too, or it would keep a pointer to
    // a deleted graph.
    EXPECT_TRUE(scene.second->GetAllMessageGraphs().empty());
    EXPECT_TRUE(f.diagram->m_listOtherGraphObject.empty());
    EXPECT_EQ(f.diagram->m_listGraphObject.size(), 1u);
}

TEST(DiagramGraphEditor, AnObjectLinkThatCarriesMessagesIsNotDeleted)
{
    EditorFixture f(CollaboratoryDiagramCode);
    Interaction scene(f);
    ASSERT_NE(scene.message, nullptr);
    // Two objects, the link and the message.
    ASSERT_EQ(f.GraphCount(), 4);
    // The link first: the refusal stops the whole Delete.
    f.Select({scene.link, scene.second});
    f.ui.answers = {IUiServices::Answer::Ok};
    f.model.SetModifyFlag(false);

    f.editor.OnEditDelete();

    EXPECT_EQ(f.ui.log, (QStringList{QStringLiteral("ask:51980"), QStringLiteral("message:51998")}));
    EXPECT_EQ(StringTable::Text(StringTable::kMessagesOnObjectLink),
              QStringLiteral("Messages run along this link. Delete those messages first, then the link."));
    EXPECT_EQ(f.GraphCount(), 4);
    // After the refusal both graphs are still selected and the model is unmarked, so the object
    // behind the link in the selection was not touched either.
    EXPECT_EQ(f.tool.GetAllHotObjs().size(), 2u);
    EXPECT_FALSE(f.model.GetModifyFlag());

    // Once the message is gone the link goes too.
    EXPECT_EQ(f.editor.DeleteGraph(scene.message), 1);
    EXPECT_EQ(f.editor.DeleteGraph(scene.link), 1);
    EXPECT_TRUE(scene.first->GetAllObjectLinkGraphs().empty());
    EXPECT_EQ(f.GraphCount(), 2);
}

TEST(DiagramGraphEditor, DeletingACollaborationObjectTakesItsMessagesThenItsLinks)
{
    EditorFixture f(CollaboratoryDiagramCode);
    Interaction scene(f);
    ASSERT_NE(scene.message, nullptr);
    // A link with messages refuses deletion, so the messages have to go first. The empty log shows
    // that no refusal came up on the way, and of four graphs only the second object remains.
    EXPECT_EQ(f.editor.DeleteGraph(scene.first), 1);
    EXPECT_TRUE(f.ui.log.isEmpty());
    EXPECT_EQ(f.GraphCount(), 1);
    EXPECT_TRUE(scene.second->GetAllObjectLinkGraphs().empty());
}

TEST(DiagramGraphEditor, CopyTakesNodesAndShapesOnlyAndDisablesCopyForMixedSelections)
{
    EditorFixture f(ClassDiagramCode);
    const TwoClasses scene(f);
    ZyGraphRoot* aGraph = scene.first;
    ZyGraphRoot* bGraph = scene.second;
    ZyGraphRoot* ab = scene.association;
    auto* shape = new ZyRectangleGraph(ZyDrawPoint(10, 300), ZyDrawPoint(60, 340), 1);
    f.AddShape(shape);

    f.Select({aGraph, bGraph, ab});
    EXPECT_FALSE(f.editor.CanCopy());
    EXPECT_FALSE(f.editor.CanCut());
    // Delete accepts the connector that rules out copy and cut for the same selection.
    EXPECT_TRUE(f.editor.CanDelete());
    // The command does not depend on CanCopy: run on the mixed selection, it filters for itself
    // and takes the two classes without the association.
    f.editor.OnEditCopy();
    EXPECT_EQ(f.clipboard.Graphs().size(), 2u);
    EXPECT_EQ(f.clipboard.GetDiagramType(), ClassDiagramCode);
    for (ZyDrawRoot* copy : f.clipboard.Graphs())
        EXPECT_EQ(copy->GetUMLGraphObj(), nullptr) << "a clipboard copy is bound to nothing";

    f.Select({aGraph, shape});
    EXPECT_TRUE(f.editor.CanCopy());
    EXPECT_TRUE(f.editor.CanCut());
    // A copy replaces the old contents even when nothing in the selection can be copied, so the
    // two classes from before are gone.
    f.Select({ab});
    f.editor.OnEditCopy();
    EXPECT_TRUE(f.clipboard.IsEmpty());

    struct Kind
    {
        int type;
        bool copyable;
    };
    for (const Kind k : {Kind{GraphTypeActivation, false}, Kind{GraphTypeDestructionMarker, false},
                         Kind{GraphTypeObjectLink, false}, Kind{GraphTypeSwimlane, false},
                         Kind{GraphTypeClass, true}, Kind{GraphTypeStart, true}, Kind{GraphTypeText, true},
                         Kind{GraphTypeTransition, false}, Kind{GraphTypeMessage, false}})
    {
        ZyDrawRoot* graph = ZyGraphFactory::Create(k.type);
        EXPECT_EQ(DiagramGraphEditor::IsCopyable(graph), k.copyable) << k.type;
        // These graphs were never put on a diagram, so the test releases them itself.
        graph->ZyRelease();
    }
}

TEST(DiagramGraphEditor, EditMenuPastesCascadeAndAContextPastePutsTheCornerAtTheClick)
{
    EditorFixture f(ClassDiagramCode);
    ZyGraphRoot* a = f.Show(f.package->CreateClass("A"), ZyDrawPoint(100, 80));
    ZyGraphRoot* b = f.Show(f.package->CreateClass("B"), ZyDrawPoint(250, 40));
    f.Select({a, b});
    f.editor.OnEditCopy();
    ASSERT_TRUE(f.editor.CanPaste());
    f.model.SetModifyFlag(false);

    // Finds the joint top left corner of the graphs after the first "from" ones. It relies on
    // pasted graphs being appended at the end of the list, and starts from a point far beyond the
    // coordinates used here.
    const auto cornerOfNew = [&f](std::size_t from) {
        ZyDrawPoint corner(1 << 20, 1 << 20);
        auto it = f.graphs.begin();
        std::advance(it, from);
        for (; it != f.graphs.end(); ++it)
        {
            corner.x = std::min(corner.x, it->graph->GetLeftTopPoint().x);
            corner.y = std::min(corner.y, it->graph->GetLeftTopPoint().y);
        }
        return corner;
    };
    f.editor.OnEditPaste(nullptr);
    EXPECT_EQ(f.GraphCount(), 4);
    // The copied pair has its corner at (100, 40), x from A and y from B. The first paste shifts
    // it by 15 both ways to (115, 55), the second by 30 to (130, 70).
    EXPECT_EQ(cornerOfNew(2), ZyDrawPoint(115, 55));
    EXPECT_TRUE(f.model.GetModifyFlag());
    f.editor.OnEditPaste(nullptr);
    EXPECT_EQ(cornerOfNew(4), ZyDrawPoint(130, 70));
    // With a click given the cascade plays no part: the group's corner lands on the point itself.
    const ZyDrawPoint click(400, 500);
    f.editor.OnEditPaste(&click);
    EXPECT_EQ(cornerOfNew(6), click);
    EXPECT_EQ(f.GraphCount(), 8);
    EXPECT_EQ(f.host.drawn.size(), 2u + 6u);
}

TEST(DiagramGraphEditor, PastedElementsAreNewWithTemporaryNamesAndReachTheTree)
{
    EditorFixture f(ClassDiagramCode);
    ZyClass* original = f.package->CreateClass("Original");
    f.Select({f.Show(original)});
    f.editor.OnEditCopy();
    f.editor.OnEditPaste(nullptr);

    ASSERT_EQ(f.graphs.size(), 2u);
    // The pasted graph is the last one shown, and its record leads to the new element behind it.
    auto* record = dynamic_cast<ZyGraphObject*>(f.graphs.back().object);
    ASSERT_NE(record, nullptr);
    auto* pasted = dynamic_cast<ZyClass*>(record->GetObject());
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, original);
    EXPECT_NE(pasted->GetName(), "Original");
    EXPECT_FALSE(pasted->GetGuid() == original->GetGuid());
    EXPECT_EQ(pasted->GetParentPkg(), f.package);
    EXPECT_EQ(f.package->SearchClass(pasted), pasted);
    EXPECT_EQ(f.host.treeElements, std::vector<ZyObjectRoot*>{pasted});
}

// Pasted on a diagram of another package, a class and an interface come with
// the name and the members they had when they were copied; each paste is a
// copy of its own.
TEST(DiagramGraphEditor, PastedElementsCopyTheCopiedOnesWithTheirMembers)
{
    // Declared ahead of both fixtures so that it is destroyed after their editors.
    GraphClipboard clipboard;
    EditorFixture source(ClassDiagramCode, &clipboard);
    ZyClass* circle = source.package->CreateClass("Circle");
    circle->AddAttribute(new ZyAttribute("radius"));
    circle->AddMethod(new ZyMethod("area", "double"));
    circle->AddMethod(new ZyMethod("draw", "void"));
    ZyInterface* shape = source.package->CreateInterface("IShape");
    shape->AddMethod(new ZyMethod("area", "double"));
    source.Select({source.Show(circle, ZyDrawPoint(20, 20)), source.Show(shape, ZyDrawPoint(300, 20))});
    source.editor.OnEditCopy();
    // Changing the original after the copy shows that the clipboard took a snapshot: the pasted
    // class has two methods while Circle is down to one.
    circle->DelMethod(2);

    ZyPackage* other = source.model.CreatePackage("Other");
    // Same model but another package, where the name Circle is still free, so the first paste can
    // keep it.
    EditorFixture target(ClassDiagramCode, &clipboard, &source.model, other);
    target.editor.OnEditPaste(nullptr);
    ZyClass* pasted = other->SearchClass("Circle");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetAttributeCount(), 1);
    EXPECT_EQ(pasted->GetMethodCount(), 2);
    ASSERT_NE(other->SearchInterface("IShape"), nullptr);
    EXPECT_EQ(other->SearchInterface("IShape")->GetMethodCount(), 1);
    EXPECT_EQ(target.host.treeElements.size(), 2u);
    for (const auto& pair : target.graphs)
        EXPECT_EQ(dynamic_cast<ZyGraphObject*>(pair.object)->GetObject()->GetParentPkg(), other);

    // Now the name is taken in this package, so the second copy gets a different one. Its methods
    // are separate objects, not pointers shared with the first copy.
    target.editor.OnEditPaste(nullptr);
    ASSERT_EQ(other->m_listClass.size(), 2u);
    EXPECT_NE(other->m_listClass.back(), pasted);
    EXPECT_NE(other->m_listClass.back()->GetName(), "Circle");
    EXPECT_EQ(other->m_listClass.back()->GetMethodCount(), 2);
    EXPECT_NE(other->m_listClass.back()->m_vecMethods[0], pasted->m_vecMethods[0]);
    EXPECT_EQ(circle->GetMethodCount(), 1);
}

TEST(DiagramGraphEditor, APastedPackageIsAnnouncedAsAPackage)
{
    EditorFixture f(ClassDiagramCode);
    // Packages reach the tree by their own list, so the list for other elements must stay empty.
    f.Select({f.Show(f.model.CreatePackage("Inner"))});
    f.editor.OnEditCopy();
    f.editor.OnEditPaste(nullptr);
    ASSERT_EQ(f.host.treePackages.size(), 1u);
    EXPECT_TRUE(f.host.treeElements.empty());
}

TEST(DiagramGraphEditor, PasteNeverGivesADiagramASecondStartState)
{
    GraphClipboard clipboard;
    EditorFixture source(StatechartDiagramCode, &clipboard);
    ZyGraphRoot* start = source.Show(source.package->CreateStart("s"));
    ZyGraphRoot* state = source.Show(source.package->CreateState("st"), ZyDrawPoint(200, 200));
    source.Select({start, state});
    source.editor.OnEditCopy();

    // The diagram already holds a start, so that one is refused with a message while the rest of
    // the paste goes on: two graphs become three.
    source.editor.OnEditPaste(nullptr);
    EXPECT_EQ(source.ui.log, QStringList{QStringLiteral("message:51529")});
    EXPECT_EQ(source.GraphCount(), 3) << "only the state is pasted";

    // An empty statechart takes one start, once.
    EditorFixture target(StatechartDiagramCode, &clipboard);
    // The first paste brings start and state, the second just another state. That makes three
    // graphs and a single message.
    target.editor.OnEditPaste(nullptr);
    target.editor.OnEditPaste(nullptr);
    EXPECT_EQ(target.ui.log, QStringList{QStringLiteral("message:51529")});
    EXPECT_EQ(target.GraphCount(), 3);
    EXPECT_EQ(target.tool.HasStartState(), 1);
}

TEST(DiagramGraphEditor, PasteWorksOnlyOnADiagramOfTheSameKind)
{
    GraphClipboard clipboard;
    EditorFixture classes(ClassDiagramCode, &clipboard);
    classes.Select({classes.Show(classes.package->CreateClass("A"))});
    classes.editor.OnEditCopy();

    EditorFixture useCases(UseCaseDiagramCode, &clipboard);
    EXPECT_FALSE(useCases.editor.CanPaste());
    // The command checks the diagram type itself, so running it despite CanPaste adds nothing and
    // leaves the clipboard as it was.
    useCases.editor.OnEditPaste(nullptr);
    EXPECT_EQ(useCases.GraphCount(), 0);
    EXPECT_EQ(clipboard.Graphs().size(), 1u) << "kept for the next class diagram";
    EditorFixture otherClasses(ClassDiagramCode, &clipboard);
    EXPECT_TRUE(otherClasses.editor.CanPaste());
    EXPECT_FALSE(otherClasses.editor.CanUndo());
    EXPECT_FALSE(otherClasses.editor.CanRedo());
}

TEST(DiagramGraphEditor, CutFillsTheClipboardDeletesEverySelectedGraphAndMarksTheDiagram)
{
    EditorFixture f(ClassDiagramCode);
    const TwoClasses scene(f);
    // The association is not selected but goes with its classes, which is why no graph is left.
    // The clipboard's two copies outlive the graphs they were made from.
    f.Select({scene.first, scene.second});
    f.model.SetModifyFlag(false);
    f.ui.answers = {IUiServices::Answer::Ok};

    f.editor.OnEditCut();

    EXPECT_EQ(f.clipboard.Graphs().size(), 2u);
    EXPECT_EQ(f.GraphCount(), 0);
    EXPECT_TRUE(f.diagram->m_listGraphObject.empty());
    EXPECT_TRUE(f.model.GetModifyFlag());
}

TEST(DiagramGraphEditor, NothingIsEditableOnALinkedLibrary)
{
    // Made outside the block so that fixture and editor are gone before the package is destroyed
    // at the end.
    ZyPackage* library = ZyFactory().ProducePackage("Linked", nullptr, nullptr, 1);
    {
        GraphClipboard clipboard;
        DiagramEditFixture f(ClassDiagramCode, nullptr, library);
        DiagramGraphEditor editor(f.context, clipboard);
        f.Select({f.Show(library->CreateClass("A"))});
        // Copied while the package is still editable: the clipboard then has matching contents,
        // and CanPaste can fail only because of the read-only state.
        editor.OnEditCopy();
        library->SetLibraryLink(1);
        ASSERT_TRUE(f.context.IsReadOnly());
        EXPECT_FALSE(editor.CanCopy());
        EXPECT_FALSE(editor.CanCut());
        EXPECT_FALSE(editor.CanDelete());
        EXPECT_FALSE(editor.CanPaste());
        // No replies are queued and the log stays empty, so the commands give up before they ask.
        editor.OnEditDelete();
        editor.OnEditCut();
        editor.OnEditPaste(nullptr);
        EXPECT_TRUE(f.ui.log.isEmpty());
        EXPECT_EQ(f.GraphCount(), 1);
    }
    ZyFactory().DestoryPackage(&library);
}
