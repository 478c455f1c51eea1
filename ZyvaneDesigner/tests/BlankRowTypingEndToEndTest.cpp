// Typing into the blank last row of a grid, in the real sheets of the main
// window: a click on the Name cell of that row and the name typed at once,
// without F2, make a row whose Name cell holds exactly what was typed, every
// letter, and nothing typed lands in another column. Every grid whose blank
// row takes typing is gone through, also one whose first column is a list.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CActionOfStatePropertyPage.h"
#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CInterfaceOperationGridPage.h"
#include "CMainFrame.h"
#include "CMethodPropertySheet.h"
#include "CParameterGridPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CTemplateParaPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyState.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace blankrow {

const std::string kStore = "Lager 仓库";

// One grid with a blank row: the element whose sheet holds it, the page,
// the Name column, and the column that follows the name by design (the
// code name of a state's action), or -1.
struct GridCase
{
    const char* what;
    std::string element;
    int type;
    std::function<bool(CPropertyPageBase*)> isPage;
    int nameColumn;
    int followerColumn;
    // The grid is on the parameters page of the first operation's sheet.
    bool parameters = false;
};

template <class Page>
std::function<bool(CPropertyPageBase*)> PageOf()
{
    return [](CPropertyPageBase* page) { return dynamic_cast<Page*>(page) != nullptr; };
}

const std::vector<GridCase>& Cases()
{
    static const std::vector<GridCase> cases = {
        {"state actions", "等待 Wait", TypeState, PageOf<CActionOfStatePropertyPage>(), 2, 3},
        {"class attributes", "图书 Book", TypeClass, PageOf<CAttributeGridPage>(), 1, -1},
        {"enum values", "颜色 Colour", TypeClass, PageOf<CAttributeGridPage>(), 1, -1},
        {"class operations", "图书 Book", TypeClass, PageOf<CClassOperationGridPage>(), 1, -1},
        {"interface operations", "可借 Lendable", TypeInterface, PageOf<CInterfaceOperationGridPage>(), 1, -1},
        {"template parameters", "列表 List", TypeClass, PageOf<CTemplateParaPropertyPage>(), 1, -1},
        {"operation parameters", "图书 Book", TypeClass, PageOf<CClassOperationGridPage>(), 1, -1, true},
    };
    return cases;
}

// A letter as the user's keyboard gives it to the widget with the focus:
// ASCII letters, digits and the space with their keys, the others committed
// by an input method.
void TypeLetter(QChar letter)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    const char16_t code = letter.toUpper().unicode();
    if ((code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') || code == u' ') {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(code), QString(letter), Qt::NoModifier);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString(letter));
    QApplication::sendEvent(target, &commit);
}

QStringList RowTexts(const CZyComboGridCtrl& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        texts << grid.GetItemText(row, col);
    return texts;
}

// A click on the Name cell of the blank row, the name typed and Enter.
void TypeIntoBlankRow(CZyComboGridCtrl& grid, const GridCase& kind, const QString& name)
{
    const int row = grid.GetRowCount() - 1;
    grid.scrollToItem(grid.item(row, kind.nameColumn));
    const QPoint cell = grid.visualItemRect(grid.item(row, kind.nameColumn)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QApplication::processEvents();
    ASSERT_EQ(grid.GetRowCount(), row + 2) << "the press made no entry";
    QStringList expected = RowTexts(grid, row);
    for (const QChar letter : name)
        ASSERT_NO_FATAL_FAILURE(TypeLetter(letter));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();

    expected[kind.nameColumn] = name;
    if (kind.followerColumn >= 0)
        expected[kind.followerColumn] = name;
    EXPECT_EQ(RowTexts(grid, row).join(u'|').toStdString(), expected.join(u'|').toStdString());
}

class BlankRowTypingEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        const QString path = QDir(env.Home()).filePath(QStringLiteral("shop 商店.zvo"));
        {
            ZyvaneModel model("Shop 商店");
            ZyPackage* store = model.CreatePackage(kStore);
            store->CreateClass("图书 Book")->AddMethod(ZyFactory().ProduceMethod("借出 lend"));
            store->CreateClass("颜色 Colour")->SetStereoType("enum");
            store->CreateClass("列表 List")->SetStereoType("class_template");
            store->CreateInterface("可借 Lendable");
            store->CreateState("等待 Wait");
            ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
        }
        ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
        shop = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop 商店");
        ASSERT_TRUE(shop);
    }

    CPropertiesSettingPropertySheet* OpenSheet(const GridCase& kind)
    {
        ZyObjectRoot* element = shop->SearchPackage(kStore)->SearchObjectRoot(kind.element, kind.type);
        if (!element)
            return nullptr;
        frame->Switchboard().ShowProperties(element, PropertiesRequest(PropertySheetKind::Element));
        auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(element));
        if (!sheet)
            return nullptr;
        QApplication::setActiveWindow(sheet);
        return QTest::qWaitForWindowActive(sheet) ? sheet : nullptr;
    }

    static CMemberGridPage* ShowPage(QTabWidget& tabs, const std::vector<CPropertyPageBase*>& pages,
                                     const GridCase& kind)
    {
        for (CPropertyPageBase* page : pages)
            if (kind.isPage(page)) {
                tabs.setCurrentWidget(page);
                QApplication::processEvents();
                return tabs.currentWidget() == page ? dynamic_cast<CMemberGridPage*>(page) : nullptr;
            }
        return nullptr;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyvaneModel* shop = nullptr;
};

} // namespace blankrow

using namespace blankrow;

TEST_F(BlankRowTypingEndToEndTest, ANameTypedIntoTheBlankRowIsTheNewEntrysName)
{
    const QStringList names = {QStringLiteral("登记 入库"), QStringLiteral("check in 2")};
    for (const GridCase& kind : Cases()) {
        SCOPED_TRACE(kind.what);
        CPropertiesSettingPropertySheet* sheet = OpenSheet(kind);
        ASSERT_TRUE(sheet);
        CMemberGridPage* page = ShowPage(*sheet->Tabs(), sheet->Pages(), kind);
        ASSERT_TRUE(page);
        if (!kind.parameters) {
            for (const QString& name : names)
                ASSERT_NO_FATAL_FAILURE(TypeIntoBlankRow(*page->Grid(), kind, name));
            continue;
        }
        // The operation's own sheet, opened from its row as the user does.
        CZyComboGridCtrl* operations = page->Grid();
        QTest::mouseClick(operations->viewport(), Qt::LeftButton, {},
                          operations->visualItemRect(operations->item(1, 1)).center());
        bool reached = false;
        env.services.onDialog = [&](QDialog& dialog) {
            auto* method = dynamic_cast<CMethodPropertySheet*>(&dialog);
            if (!method)
                return int(QDialog::Rejected);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            method->Tabs()->setCurrentWidget(method->ParametersPage());
            QApplication::processEvents();
            reached = true;
            for (const QString& name : names) {
                TypeIntoBlankRow(*method->ParametersPage()->Grid(), kind, name);
                if (testing::Test::HasFatalFailure())
                    break;
            }
            return int(QDialog::Rejected);
        };
        page->Command("PropertiesAction")->trigger();
        env.services.onDialog = nullptr;
        EXPECT_TRUE(reached);
    }
}
