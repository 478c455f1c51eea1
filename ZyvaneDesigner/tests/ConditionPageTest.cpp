/*
 * Checks how property pages show an element's data and write it back, from a single page up to a
 * whole sheet. One test drives a condition page directly through the order the pages depend on:
 * fill the fields, edit, ask whether the page accepts, then apply. Another asks the factory which
 * page class stands at a position of each element's sheet, and the last works a decision's sheet
 * through its buttons. They share a fixture with a fresh model and scripted services, whose log
 * shows whether the user would have seen a message.
 */
#include <functional>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CConditionPrppertyPage.h"
#include "CNodeGeneralPropertyPage.h"
#include "CNoteGeneralPropertyPage.h"
#include "CSynchronizationGeneralPropertyPage.h"
#include "CTheObjectGeneralPropertyPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "ElementTypeCode.h"
#include "FrameFakes.h"
#include "PropertyPageFactory.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "StringTable.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyComponent.h"
#include "ZyDecision.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyInterface.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyPackage.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

namespace {

// The context points at the services and pkg is borrowed from the model, so the member order
// matters: model has to be declared before pkg, whose initializer uses it.
class ConditionPageTest : public ::testing::Test
{
protected:
    void SetUp() override { context.services = &services; }

    ScriptedUiServices services;
    PropertySheetContext context;
    std::unique_ptr<ZyvaneModel> model = std::make_unique<ZyvaneModel>("Flow");
    ZyPackage* pkg = model->GetDefaultPkg();
};

TEST_F(ConditionPageTest, NameIsTheGuardTextContentItsCommentAndApplyReplacesTheWholeGuard)
{
    ZyDecision* decision = pkg->CreateDecision("Paid?");
    ZyTransition* transition = pkg->CreateTransition("go");
    ZyCondition guard;
    guard.m_strCondition = "amount > 0";
    guard.m_strComment = "only real orders";
    decision->SetCondition(guard);
    transition->SetCondition(guard);

    struct Case
    {
        const char* label;
        ZyObjectRoot* element;
        // Reads the guard from the element again at each call. The page gets the common base
        // class, while GetCondition is called here on the concrete type.
        std::function<ZyCondition()> stored;
    };
    const Case cases[] = {
        {"decision", decision, [&] { return decision->GetCondition(); }},
        {"transition", transition, [&] { return transition->GetCondition(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CConditionPrppertyPage page(c.element, context);
        page.OnInitPage();
        EXPECT_EQ(page.Caption(), "Condition");
        auto* name = page.findChild<QLineEdit*>("NameEdit");
        auto* content = page.findChild<QLineEdit*>("ContentEdit");
        ASSERT_TRUE(name && content);
        EXPECT_EQ(name->text(), "amount > 0");
        EXPECT_EQ(content->text(), "only real orders");
        // Filling the fields must not count as an edit, or a sheet that was merely opened would
        // seem to hold changes.
        EXPECT_FALSE(page.IsModified());

        // The whole text is selected first so that typing replaces "amount > 0" instead of adding
        // to it. Real key clicks are used because setText would not send QLineEdit's textEdited
        // signal.
        name->selectAll();
        QTest::keyClicks(name, "paid");
        EXPECT_TRUE(page.IsModified());
        EXPECT_TRUE(page.OnKillActive());
        page.OnPageApply();
        EXPECT_EQ(c.stored().m_strCondition, "paid");
        // The comment was not touched, yet applying replaces the whole guard, so it has to be
        // carried over from its own field.
        EXPECT_EQ(c.stored().m_strComment, "only real orders");
        EXPECT_FALSE(page.IsModified());

        name->clear();
        content->clear();
        EXPECT_TRUE(page.OnKillActive());
        // Applying twice shows that a second apply with nothing new to write leaves the emptied
        // guard and the unmodified state as they are.
        page.OnPageApply();
        page.OnPageApply();
        EXPECT_EQ(c.stored(), ZyCondition());
        EXPECT_FALSE(page.IsModified());
        EXPECT_TRUE(services.log.isEmpty());
    }
}

// Which page class stands at a position of an element's sheet.
TEST_F(ConditionPageTest, ElementSheetsGetTheirGeneralAndConditionPages)
{
    struct Case
    {
        ZyObjectRoot* element;
        size_t position;
        // A reference is enough here, since type_info objects live until the program ends.
        const std::type_info& page;
    };
    const Case cases[] = {
        {pkg->CreateActor("Buyer"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateUseCase("Pay"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateInterface("IPay"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateState("Idle"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateActivity("Ship"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateSwimlane("Desk"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateComponent("Core"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateDevice("Till"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateStart("Begin"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateEnd("Finish"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateDecision("Ok?"), 0, typeid(CTheObjectGeneralPropertyPage)},
        {pkg->CreateDecision("Again?"), 1, typeid(CConditionPrppertyPage)},
        {pkg->CreateSynchronization("Fork"), 0, typeid(CSynchronizationGeneralPropertyPage)},
        {pkg->CreateNode("Server"), 0, typeid(CNodeGeneralPropertyPage)},
        {pkg->CreateNote("Remark"), 0, typeid(CNoteGeneralPropertyPage)},
        {pkg->CreateTransition("go"), 1, typeid(CConditionPrppertyPage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element->GetType());
        std::vector<CPropertyPageBase*> pages = MakePropertyPages(PropertySheetKind::Element, c.element, context);
        // Fatal, because the next line indexes the list: position 1 needs at least two pages.
        ASSERT_GT(pages.size(), c.position);
        // typeid on the dereferenced pointer gives the exact dynamic class, so a page of a derived
        // class would not match.
        EXPECT_EQ(typeid(*pages[c.position]), c.page);
        // The pages belong to the caller here, as no sheet takes them over.
        for (CPropertyPageBase* page : pages)
            delete page;
    }
}

// The decision's sheet as the user works it: nothing is written while one
// page refuses, and OK writes the General and Condition pages together.
TEST_F(ConditionPageTest, ADecisionSheetWritesBothPagesOnlyOnceEveryPageAccepts)
{
    // Exists to hold the name that the decision is about to be given, which makes the General page
    // refuse.
    pkg->CreateDecision("Taken");
    ZyDecision* decision = pkg->CreateDecision("Paid?");
    FakeFrameHost host;
    // Created without a parent and freed through the close and the deferred delete at the end of
    // the test.
    auto* sheet = new CPropertiesSettingPropertySheet(host.switchboard, context, decision,
                                                      PropertiesRequest(PropertySheetKind::Element), nullptr);
    auto* general = dynamic_cast<CTheObjectGeneralPropertyPage*>(sheet->Pages().at(0));
    auto* condition = dynamic_cast<CConditionPrppertyPage*>(sheet->Pages().at(1));
    ASSERT_TRUE(general && condition);
    auto* name = general->findChild<QLineEdit*>("NameEdit");
    name->selectAll();
    QTest::keyClicks(name, "Taken");
    // No selection is needed first: this decision has no guard yet, so the field starts empty.
    QTest::keyClicks(condition->findChild<QLineEdit*>("NameEdit"), "total > 0");
    auto* apply = sheet->findChild<QPushButton*>("Apply");
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    // Exactly one message, and neither page written: the condition alone would have been accepted,
    // but the refused name holds it back too.
    EXPECT_EQ(services.log, QStringList{QStringLiteral("message:%1").arg(StringTable::kNameExists)});
    EXPECT_EQ(decision->GetName(), "Paid?");
    EXPECT_EQ(decision->GetCondition().m_strCondition, "");

    // The sheet is still open after the refusal, with the typed condition in place, so correcting
    // the name is enough for OK to write both.
    name->selectAll();
    QTest::keyClicks(name, "Settled?");
    sheet->findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(decision->GetName(), "Settled?");
    EXPECT_EQ(decision->GetCondition().m_strCondition, "total > 0");
    sheet->close();
    // Deferred deletes normally wait for the event loop, which does not run here. Sending them now
    // destroys the sheet while the host and the services it was given still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
