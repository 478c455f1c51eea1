// The override dialog: what a class can still override from its bases, and
// what OK hands back. Every candidate is the dialog's to release; only the
// ticked copies outlive it.

#include <memory>
#include <string>
#include <vector>

#include <QTreeWidget>

#include <gtest/gtest.h>

#include "COverrideMethodOfClassDialog.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRealizeRelation.h"

namespace {

// Makes an operation that the caller must give to an owner. The bits in 3 are set either way; only
// FlagVirtual decides whether the dialog may offer it.
ZyMethod* Operation(const std::string& name, bool isVirtual = true, const std::string& returnType = "void")
{
    auto* method = new ZyMethod(name, returnType);
    method->SetAttr(isVirtual ? (3 | FlagVirtual) : 3);
    return method;
}

// Circle has two bases: Shape through a generalization and Printable through a realization. Shape
// brings Draw, Plain and Move, Printable brings Draw and Print, and the dialog is expected to
// offer Draw, Move and Print in that order.
class OverrideMethodDialogTest : public testing::Test
{
protected:
    OverrideMethodDialogTest()
    {
        ZyMethod* draw = Operation("Draw", true, "int");
        // Shape's Draw returns int and takes a parameter, unlike Printable's, so a listed row or a
        // copy shows which of the two was used.
        draw->InsertPara(1, new ZyPara("scale"));
        shape.AddMethod(draw);
        shape.AddMethod(Operation("Plain", false));
        shape.AddMethod(Operation("Move"));
        // A second base with an operation of a name already found.
        printable.AddMethod(Operation("Draw"));
        printable.AddMethod(Operation("Print"));
        Join<ZyGeneralizationRelation>(&circle, &shape);
        Join<ZyRealizeRelation>(&circle, &printable);
    }

    template <typename Relation>
    void Join(ZyStaticObject* child, ZyStaticObject* parent)
    {
        // The relation is kept in m_relations because the classes must find it as long as the test
        // runs. SetRelationObject takes the child first and the base second; swapped, the base
        // would inherit from the child.
        m_relations.push_back(std::make_unique<Relation>("r", nullptr));
        m_relations.back()->SetRelationObject(child, parent);
    }

    // Joins columns 1 to 3, name, return type and parameters, into one string for each row. Column
    // 0 holds the check box and is left out. An operation without parameters ends in a bar, as in
    // "Move|void|".
    static std::vector<std::string> Rows(const COverrideMethodOfClassDialog& dialog)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = dialog.List()->topLevelItem(i);
            rows.push_back((row->text(1) + u'|' + row->text(2) + u'|' + row->text(3)).toStdString());
        }
        return rows;
    }

    ZyClass shape{"Shape", nullptr};
    ZyInterface printable{"Printable", nullptr};
    ZyClass circle{"Circle", nullptr};
    ZyClass base{"Base", nullptr};
    ZyClass derived{"Derived", nullptr};

private:
    // Declared after the classes, so the relations are destroyed first, while the objects they
    // connect still exist.
    std::vector<std::unique_ptr<ZyRelation>> m_relations;
};

TEST_F(OverrideMethodDialogTest, ListsInheritedVirtualOperationsOnceAndNotTheOnesHeld)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> held;
        std::vector<std::string> rows;
    };
    // Taken from Shape's own operation, so the test also pins that the first base found wins:
    // Printable's Draw would read "Draw|void|" instead.
    const std::string draw = "Draw|int|" + shape.m_vecMethods[0]->GetParaList();
    const std::vector<Case> cases = {
        {"nothing held", {}, {draw, "Move|void|", "Print|void|"}},
        {"Move held", {"Move"}, {draw, "Print|void|"}},
        {"all held", {"Move", "Print", "Draw"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the dialog, as is held, so both outlive it: the dialog is given only a
        // pointer to the list of held methods.
        std::vector<std::unique_ptr<ZyMethod>> owned;
        std::vector<ZyMethod*> held;
        for (const std::string& name : c.held) {
            // Draw is copied from Shape so that it has the same return type and parameter as the
            // candidate; Move and Print have none to match.
            owned.emplace_back(name == "Draw" ? shape.m_vecMethods[0]->Copy() : Operation(name));
            held.push_back(owned.back().get());
        }
        COverrideMethodOfClassDialog dialog;
        dialog.SetClass(&circle);
        dialog.SetExistingMethods(&held);
        // Fills the list from the class and the held methods, so both have to be set before this
        // call. The tests that set no held methods get every candidate.
        dialog.FillCandidates();
        EXPECT_EQ(Rows(dialog), c.rows);
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            EXPECT_EQ(dialog.List()->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
}

// A base's virtual destructor is no operation to copy: the copy would be a
// destructor named after the base in the derived class, which no compiler
// takes.
TEST_F(OverrideMethodDialogTest, ABasesDestructorIsNotOffered)
{
    // The destructor is virtual like the other candidates, so only its name can keep it out; the
    // expected rows are those of a class that holds nothing.
    shape.AddMethod(Operation("~Shape"));
    COverrideMethodOfClassDialog dialog;
    dialog.SetClass(&circle);
    dialog.FillCandidates();
    const std::string draw = "Draw|int|" + shape.m_vecMethods[0]->GetParaList();
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{draw, "Move|void|", "Print|void|"}));
}

TEST_F(OverrideMethodDialogTest, OkHandsBackCopiesOfTheTickedRowsInListOrder)
{
    COverrideMethodOfClassDialog dialog;
    dialog.SetClass(&circle);
    dialog.FillCandidates();
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    // Ticked from the bottom up, row 2 before row 0, to show that the result follows the list and
    // not the order of ticking.
    dialog.List()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dialog.accept();

    // The dialog gives out raw pointers that are now the caller's, so they go straight into
    // unique_ptrs and are released even if an assertion ends the test.
    std::vector<std::unique_ptr<ZyMethod>> chosen(dialog.m_vecSelectedMethods.begin(),
                                                  dialog.m_vecSelectedMethods.end());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->GetName(), "Draw");
    EXPECT_EQ(chosen[0]->GetReturnType(), "int");
    // The parameter came along, so the copy is more than a name and a return type.
    EXPECT_EQ(chosen[0]->m_vecParas.size(), 1u);
    EXPECT_EQ(chosen[1]->GetName(), "Print");
    // Copies: the base keeps its own.
    EXPECT_NE(chosen[0].get(), shape.m_vecMethods[0]);
}

// An override implements what it overrides: whatever the base declares, the
// copy is virtual and never abstract, so the overriding class can be made.
TEST_F(OverrideMethodDialogTest, AnOverrideIsVirtualAndNeverAbstract)
{
    // The flags the base declares and the ones the override must have. The visibility is kept, so
    // "hide" stays protected, while FlagAbstract is dropped and FlagVirtual remains.
    struct Case
    {
        const char* name;
        int baseFlags;
        int overrideFlags;
    };
    const std::vector<Case> cases = {
        {"area", VisibilityPublic | FlagVirtual | FlagAbstract, VisibilityPublic | FlagVirtual},
        {"draw", VisibilityPublic | FlagVirtual, VisibilityPublic | FlagVirtual},
        {"hide", VisibilityProtected | FlagVirtual | FlagAbstract, VisibilityProtected | FlagVirtual},
    };
    for (const Case& c : cases) {
        ZyMethod* method = Operation(c.name, true, "double");
        // Replaces the flags that Operation has set with those of the case.
        method->SetAttr(c.baseFlags);
        base.AddMethod(method);
    }
    Join<ZyGeneralizationRelation>(&derived, &base);
    COverrideMethodOfClassDialog dialog;
    dialog.SetClass(&derived);
    dialog.FillCandidates();
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row)
        dialog.List()->topLevelItem(row)->setCheckState(0, Qt::Checked);
    dialog.accept();
    std::vector<std::unique_ptr<ZyMethod>> chosen(dialog.m_vecSelectedMethods.begin(),
                                                  dialog.m_vecSelectedMethods.end());
    ASSERT_EQ(chosen.size(), cases.size());
    // One index serves all three lists because rows keep the order in which the base got its
    // methods, and the copies keep the order of the rows.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(chosen[i]->GetName(), cases[i].name);
        EXPECT_EQ(chosen[i]->GetAttr(), cases[i].overrideFlags);
        // The base keeps its own declaration.
        EXPECT_EQ(base.m_vecMethods[i]->GetAttr(), cases[i].baseFlags);
    }
}

TEST_F(OverrideMethodDialogTest, CancelAndNoClassLeaveNothingBehind)
{
    {
        COverrideMethodOfClassDialog dialog;
        dialog.SetClass(&circle);
        dialog.FillCandidates();
        // Ticked before rejecting, so an empty result shows that Cancel ignores the ticks rather
        // than that nothing was chosen.
        dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        dialog.reject();
        EXPECT_TRUE(dialog.m_vecSelectedMethods.empty());
    }
    // Filling without a class has to yield an empty list.
    COverrideMethodOfClassDialog none;
    none.FillCandidates();
    EXPECT_EQ(none.List()->topLevelItemCount(), 0);
    // A class with no bases offers nothing either.
    COverrideMethodOfClassDialog alone;
    // Shape is only the parent in its relation to Circle and so has no base of its own. OK is
    // pressed without filling the list first, which also has to give an empty result.
    alone.SetClass(&shape);
    alone.accept();
    EXPECT_TRUE(alone.m_vecSelectedMethods.empty());
}

} // namespace
