// The "Action" page of an activity: the stored action type shown as it is
// stored, any typed type kept, digits only for the times.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "CActionOfActivityPropertyPage.h"
#include "ChineseInterface.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "ZyActivity.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Gives each test its own model with one activity, reached through a plain pointer that the
// fixture never deletes. The page context points at the fixture's services, so both outlive a page
// built in a test body.
class ActivityActionPageTest : public testing::Test
{
protected:
    ActivityActionPageTest() : model("Flow")
    {
        activity = model.CreatePackage("P")->CreateActivity("Pay");
        context.services = &services;
    }

    // Replaces the whole action at once, so a test knows the value of each field before a page
    // touches it. The defaults 5 and 7 differ so that the two times can't be mistaken for each
    // other.
    void Store(const char* type, int timeOut = 5, int duration = 7)
    {
        ZyActionOfActivity action;
        action.m_strActionType = type;
        action.m_strComment = "charge the card";
        action.m_iTimeOut = timeOut;
        action.m_iDuration = duration;
        activity->SetAction(action);
    }
    // The name must be the widget's object name and Widget its class or a base of it, as findChild
    // gives null otherwise.
    template <typename Widget>
    Widget* Find(const CActionOfActivityPropertyPage& page, const char* name)
    {
        return page.findChild<Widget*>(QString::fromLatin1(name));
    }

    ScriptedUiServices services;
    PropertySheetContext context;
    ZyvaneModel model;
    ZyActivity* activity = nullptr;
};

TEST_F(ActivityActionPageTest, StoredTypeShowsAsStoredAndApplyWithoutAnEditKeepsIt)
{
    struct Case
    {
        const char* stored;
        const char* shown;
        int entry;
    };
    // Only the exact text selects an entry: "man" is not "manual".
    const Case cases[] = {
        {"man", "man", -1},         {"", "", -1},   {"AUTO", "AUTO", -1},
        {"automated", "automated", 2}, {"foo", "foo", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(c.stored);
        CActionOfActivityPropertyPage page(activity, context);
        page.OnInitPage();
        EXPECT_EQ(Find<QComboBox>(page, "ActionTypeCombo")->currentText(), QString::fromLatin1(c.shown));
        // An index of -1 with the text still shown means that the text stands in the edit field
        // without a list entry being chosen.
        EXPECT_EQ(Find<QComboBox>(page, "ActionTypeCombo")->currentIndex(), c.entry);
        EXPECT_FALSE(page.IsModified());
        page.OnPageApply();
        EXPECT_EQ(activity->GetAction().m_strActionType, c.shown);
        EXPECT_EQ(activity->GetAction().m_strComment, "charge the card");
        EXPECT_EQ(activity->GetAction().m_iTimeOut, 5);
        EXPECT_EQ(activity->GetAction().m_iDuration, 7);
    }
}

// Edits every field through its widget and follows the stored action past Cancel and Save. Cancel
// leaves the activity as it was but doesn't reset the page, so the later Save on the same page
// still stores the edits.
TEST_F(ActivityActionPageTest, TypedEditsReachTheActivityOnlyOnSave)
{
    Store("manual");
    CActionOfActivityPropertyPage page(activity, context);
    page.OnInitPage();
    auto* type = Find<QComboBox>(page, "ActionTypeCombo");
    // Selecting first makes the typing replace manual instead of adding to it.
    type->lineEdit()->selectAll();
    QTest::keyClicks(type->lineEdit(), QStringLiteral("scripted"));
    auto* timeOut = Find<QLineEdit>(page, "TimeoutEdit");
    timeOut->selectAll();
    // Key clicks go through the field's validator one by one, which setText would bypass; the x is
    // dropped and 12 remains.
    QTest::keyClicks(timeOut, QStringLiteral("1x2"));
    // Only digits go in.
    EXPECT_EQ(timeOut->text(), QStringLiteral("12"));
    Find<QLineEdit>(page, "DurationEdit")->clear();
    Find<QPlainTextEdit>(page, "ContentEdit")->setPlainText(QStringLiteral("retry"));
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(activity->GetAction().m_strActionType, "manual");
    page.OnPageCancel();
    EXPECT_EQ(activity->GetAction().m_strActionType, "manual");

    page.OnPageSave();
    EXPECT_EQ(activity->GetAction().m_strActionType, "scripted");
    EXPECT_EQ(activity->GetAction().m_strComment, "retry");
    EXPECT_EQ(activity->GetAction().m_iTimeOut, 12);
    // An emptied box keeps the value it had.
    EXPECT_EQ(activity->GetAction().m_iDuration, 7);
}

// The listed types read in the interface language and are stored in
// English, so that a file reads alike in every language; other text is
// stored as typed.
TEST_F(ActivityActionPageTest, ListedTypesReadInTheInterfaceLanguageAndAreStoredInEnglish)
{
    // The language is installed before the page is built, and the assertion ends the test if that
    // failed, since the texts expected below depend on it.
    ChineseInterface chinese;
    ASSERT_TRUE(chinese.Installed());
    Store("manual");
    CActionOfActivityPropertyPage page(activity, context);
    page.OnInitPage();
    auto* type = Find<QComboBox>(page, "ActionTypeCombo");
    QStringList items;
    for (int i = 0; i < type->count(); ++i)
        items << type->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("未定义"), QStringLiteral("手动"), QStringLiteral("自动")}));
    EXPECT_EQ(type->currentText(), QStringLiteral("手动"));
    // Nothing was edited, yet the box shows translated text: Apply must turn it back into manual
    // and not store what is displayed.
    page.OnPageApply();
    EXPECT_EQ(activity->GetAction().m_strActionType, "manual");
    type->setCurrentIndex(2);
    page.OnPageApply();
    EXPECT_EQ(activity->GetAction().m_strActionType, "automated");
    type->setEditText(QStringLiteral("脚本 run"));
    page.OnPageApply();
    EXPECT_EQ(activity->GetAction().m_strActionType, "脚本 run");
}

} // namespace
