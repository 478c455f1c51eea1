// "All attributes available for selection": which attributes of an object's
// class and base classes are offered, how a row reads, and what OK and
// Cancel hand back.

#include <functional>
#include <memory>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CAllAttributeOfObjectDialog.h"
#include "ElementTypeCode.h"
#include "ScriptedUiServices.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyObject.h"

namespace {

// Returns an attribute made with new that the caller must pass on or free: the fixture hands its
// own to AddAttribute, and those put in existing are deleted by its destructor.
ZyAttribute* AllAttributesNewAttribute(const std::string& name, const std::string& type, int flags = 1)
{
    auto* attribute = new ZyAttribute(name);
    attribute->SetType(type);
    attribute->SetAttr(flags);
    return attribute;
}

// Joins the five cells of a row with bars, as in " |Derived|count|int|": the tick column holds a
// space, and the bar at the end is followed by an empty value.
QStringList AllAttributesRows(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(item->text(column));
        rows.append(cells.join('|'));
    }
    return rows;
}

// Sets up Derived, which inherits from Base, and an object classified by Derived. One of Derived's
// three attributes is static; Base has one. The list named existing holds the attributes that
// already have a value.
class AllAttributeOfObjectDialogTest : public testing::Test
{
protected:
    AllAttributeOfObjectDialogTest() : derived("Derived", nullptr), base("Base", nullptr), object("o", nullptr)
    {
        derived.AddAttribute(AllAttributesNewAttribute("count", "int"));
        derived.AddAttribute(AllAttributesNewAttribute("shared", "long", 1 | FlagStatic));
        derived.AddAttribute(AllAttributesNewAttribute("label", "string"));
        base.AddAttribute(AllAttributesNewAttribute("id", "unsigned"));
        generalization.SetRelationObject(&derived, &base);
        object.SetClassifier(&derived);
    }
    ~AllAttributeOfObjectDialogTest() override
    {
        // The list belongs to the fixture, and the dialog gets only its address. This body runs
        // while the members still exist, so the object lets go of its class before either is
        // destroyed.
        for (ZyAttribute* attribute : existing)
            delete attribute;
        object.SetClassifier(nullptr);
    }

    // Opens the dialog; `work` ticks rows and presses a button.
    std::vector<ZyAttribute*> Run(ZyObject* shown, const std::function<void(CAllAttributeOfObjectDialog&)>& work)
    {
        CAllAttributeOfObjectDialog dialog;
        dialog.SetObject(shown);
        dialog.SetExistingAttributes(&existing);
        // Plays the user's part. The rows are read before work runs, so they show the list as it
        // opened. The callback refers to this call's dialog and work, so each Run sets it again.
        ui.onDialog = [&](QDialog&) {
            rows = AllAttributesRows(*dialog.List());
            work(dialog);
            return dialog.result();
        };
        const int result = dialog.DoModal(ui);
        EXPECT_EQ(result, dialog.result());
        // The vector is copied out before the dialog goes; the attributes it points to are then
        // the caller's to release.
        return dialog.m_listChosen;
    }
    static void Press(CAllAttributeOfObjectDialog& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    ZyClass derived;
    ZyClass base;
    ZyGeneralizationRelation generalization{"g", nullptr};
    ZyObject object;
    std::vector<ZyAttribute*> existing;
    ScriptedUiServices ui;
    QStringList rows;
};

TEST_F(AllAttributeOfObjectDialogTest, ListsTheNonStaticAttributesOfTheClassAndItsBases)
{
    CAllAttributeOfObjectDialog dialog;
    QStringList headers;
    for (int column = 0; column < dialog.List()->columnCount(); ++column)
        headers.append(dialog.List()->headerItem()->text(column));
    EXPECT_EQ(headers, QStringList({" ", "Class", "Attribute", "DataType", "Value"}));

    // The attribute shared is left out as static, Derived's rows come before Base's, and OK with
    // nothing ticked hands back an empty list.
    const auto chosen = Run(&object, [](CAllAttributeOfObjectDialog& d) { Press(d, "OK"); });
    EXPECT_EQ(rows, QStringList({" |Derived|count|int|", " |Derived|label|string|", " |Base|id|unsigned|"}));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(AllAttributeOfObjectDialogTest, AttributesWithAValueAreNotOffered)
{
    // Names are compared with their class in front: Derived::label hides label, while
    // Elsewhere::count leaves Derived's count on offer. Both entries stay for the second Run,
    // which hides the two remaining rows as well.
    existing.push_back(AllAttributesNewAttribute("Derived::label", "string"));
    existing.push_back(AllAttributesNewAttribute("Elsewhere::count", "int"));
    Run(&object, [](CAllAttributeOfObjectDialog& d) { Press(d, "Cancel"); });
    EXPECT_EQ(rows, QStringList({" |Derived|count|int|", " |Base|id|unsigned|"}));

    existing.push_back(AllAttributesNewAttribute("Derived::count", "int"));
    existing.push_back(AllAttributesNewAttribute("Base::id", "unsigned"));
    Run(&object, [](CAllAttributeOfObjectDialog& d) { Press(d, "OK"); });
    EXPECT_TRUE(rows.isEmpty());
}

TEST_F(AllAttributeOfObjectDialogTest, OkHandsBackCopiesOfTheTickedRowsCancelNothing)
{
    const auto tickFirstAndLast = [](CAllAttributeOfObjectDialog& d) {
        d.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // Row 2 is Base's id, because the static attribute takes no row.
        d.List()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    };
    const auto chosen = Run(&object, [&](CAllAttributeOfObjectDialog& d) {
        tickFirstAndLast(d);
        Press(d, "OK");
    });
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->GetName(), "Derived::count");
    EXPECT_EQ(chosen[1]->GetName(), "Base::id");
    EXPECT_EQ(chosen[1]->GetType(), "unsigned");
    for (ZyAttribute* attribute : chosen)
        attribute->ZyRelease();
    // The class keeps its own attributes as they were.
    EXPECT_EQ(derived.m_vecAttributes[0]->GetName(), "count");

    // Cancel leaves no copy behind (the sanitizer sees any that leaks).
    EXPECT_TRUE(Run(&object, [&](CAllAttributeOfObjectDialog& d) {
                    tickFirstAndLast(d);
                    Press(d, "Cancel");
                }).empty());
}

TEST_F(AllAttributeOfObjectDialogTest, NoClassNoRows)
{
    ZyInterface face("Face", nullptr);
    ZyObject ofInterface("i", nullptr);
    ofInterface.SetClassifier(&face);
    ZyObject unclassified("u", nullptr);
    // Three ways to have no class: an interface as classifier, no classifier, and no object at
    // all. The cast is needed because the elements of the braced list must share one type.
    for (ZyObject* shown : {&ofInterface, &unclassified, static_cast<ZyObject*>(nullptr)}) {
        EXPECT_TRUE(Run(shown, [](CAllAttributeOfObjectDialog& d) { Press(d, "OK"); }).empty());
        EXPECT_TRUE(rows.isEmpty());
    }
    // Detaches the interface while both locals still exist.
    ofInterface.SetClassifier(nullptr);
}

} // namespace
