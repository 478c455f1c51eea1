// The member pages inside a real class sheet: what they generate follows
// what the sheet's other pages hold at that moment, typed and not applied.

#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CClassOperationGridPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "DesignerTestEnvironment.h"
#include "FakeModelTree.h"
#include "FrameFakes.h"
#include "ZyClass.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// The name is typed and left unapplied while the constructor and destructor are added, so their
// names can match only if the operations page reads the General page's text rather than the stored
// Class_1.
TEST(MemberGridSheetTest, SpecialMembersTakeTheClassNameTypedOnTheGeneralPage)
{
    DesignerTestEnvironment env;
    FakeFrameHost host;
    FakeModelTree tree;
    host.switchboard.SetModelTree(&tree);
    PropertySheetContext context;
    context.services = &env.services;
    ZyvaneModel model("Shop");
    ZyClass* order = model.CreatePackage("Orders")->CreateClass("Class_1");

    // QPointer turns null if the sheet is destroyed while OK closes it, so the delete at the end
    // either frees the sheet or does nothing.
    QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
        host.switchboard, context, order, PropertiesRequest(PropertySheetKind::Element, false), nullptr);
    sheet->show();
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name);
    // Typing replaces a selection; without it the keys would be inserted beside the old name.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Invoice"));
    auto* operations = sheet->findChild<CClassOperationGridPage*>();
    ASSERT_TRUE(operations);

    operations->FirstButton()->click();
    QMenu* menu = operations->AddMemberMenu();
    ASSERT_TRUE(menu);
    // The actions are triggered directly, so the popup need not stay open.
    menu->hide();
    menu->findChild<QAction*>(QStringLiteral("AddDefaultConstructor"))->trigger();
    menu->findChild<QAction*>(QStringLiteral("AddDestructor"))->trigger();
    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();

    EXPECT_EQ(order->GetName(), "Invoice");
    std::vector<std::string> names;
    for (const ZyMethod* method : order->m_vecMethods)
        names.push_back(method->GetName());
    // Order counts too: the constructor was added first, so it comes before the destructor.
    EXPECT_EQ(names, (std::vector<std::string>{"Invoice", "~Invoice"}));
    delete sheet.data();
}

} // namespace
