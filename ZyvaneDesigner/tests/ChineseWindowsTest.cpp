// Every property sheet, the dialogs opened from it, the dialogs of the main
// window's commands and its message boxes and questions in Simplified
// Chinese: no label, button, tab, title, tip or header is left in English.

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QTreeView>
#include <QMenu>
#include <QLineEdit>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QTest>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QListView>
#include <QMap>
#include <QUrl>
#include <functional>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CMainFrame.h"
#include "CNewLibraryPropertyPage.h"
#include "CNewModelPropertyPage.h"
#include "CNewModelPropertySheet.h"
#include "COptionsFormatPropertyPage.h"
#include "COptionsPropertySheet.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ZyWorkspace.h"
#include "CatalogTranslator.h"
#include "ChineseInterface.h"
#include "ClassDiagram.h"
#include "FakeModelTree.h"
#include "FileKind.h"
#include "FrameSwitchboard.h"
#include "InterfaceTextProbe.h"
#include "QtUiServices.h"
#include "StringTable.h"
#include "PropertyPageTestSupport.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyDesignerCore.h"
#include "ZyFileKinds.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyLanguageExports.h"
#include "ZyMessage.h"
#include "ZyLogFont.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPainterDrawContext.h"
#include "ZyState.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

namespace {

// Shows a box through the services and reads it while it is up: its
// button texts (sorted: the desktop decides their order) and whatever else of
// it reads English. The box is then answered with its escape button.
struct ShownBox
{
    // The box's main text. It stays empty, like both lists, when no QMessageBox came up before
    // show returned.
    QString text;
    // Sorted by code unit, so an expected list must be written in that order: "&Apply" comes
    // before "Cancel" because & is 0x26 and C is 0x43, and 不保存 (U+4E0D) comes before 保存 (U+4FDD).
    QStringList buttons;
    // What the probe found to be English. An empty list is also what a box that did not appear
    // leaves, so a check of this list needs a check of the buttons or the text beside it.
    QStringList english;
};

// The call to show blocks in the box's own event loop, so the reading is done from a timer that
// ticks inside that loop: every 10 ms it looks for an active modal QMessageBox, copies its texts
// and closes it. Closing the box lets show return, and with it this function.
ShownBox ReadBoxShownBy(const std::function<void()>& show)
{
    ShownBox shown;
    QTimer watch;
    watch.setInterval(10);
    // The lambda holds references to the locals of this function. That works because the
    // connection ends with its sender, and the timer is itself a local that goes when the function
    // returns.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the box is answered, so one call reads and answers one box. A second box
        // put up by the same show would stay open and keep show from returning.
        watch.stop();
        shown.text = box->text();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        shown.buttons.sort();
        shown.english = InterfaceTextProbe::EnglishIn(*box);
        // When no escape button is given, reject() ends the box instead. One of the two has to
        // happen, or show() would not come back.
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->reject();
    });
    // Must come before show(): nothing after that call runs until the box has been closed.
    watch.start();
    show();
    return shown;
}

// The detail view's rows of the file dialog, each name with its text in the
// column (its type unless said), once Qt has read at least `rows` of them
// (it reads a folder in a thread of its own, and the other columns after
// the names). A folder's size is blank.
QMap<QString, QString> RowTypesIn(const QFileDialog& dialog, int rows, int column = 2)
{
    // Keyed by the name as displayed, so two rows with the same displayed name would count as one
    // towards `rows`.
    QMap<QString, QString> types;
    // "treeView" is the object name inside Qt's own file dialog. A dialog without that view gives
    // an empty map at once, without the wait.
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return types;
    // Whatever was read by then is returned: the caller's check says what is missing.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // Each poll starts over, since the folder may have gained rows or changed their order
            // since the last one. The root index is fetched afresh for the same reason.
            types.clear();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex name = view->model()->index(row, 0, root);
                const QString text = view->model()->index(row, column, root).data().toString();
                // The blank size of a folder must not be taken for a cell that is still being
                // read. With column 1 a blank folder row is accepted, while the same folder blank
                // in column 2 ends this poll and the next one tries again.
                const bool folder = QFileInfo(name.data(QFileSystemModel::FilePathRole).toString()).isDir();
                if (text.isEmpty() && !(column == 1 && folder))
                    return false;
                types.insert(name.data().toString(), text);
            }
            // This is a lower bound: more rows than asked for also end the wait. A folder that
            // shows fewer uses up the whole 5000 ms, so `rows` must not exceed what the dialog's
            // filter lets through.
            return types.size() >= rows;
        },
        5000));
    // After a timeout this holds what the last poll gathered before its first unread cell, which
    // may be nothing. Callers compare the content or the size, so a short map fails there.
    return types;
}

// The sidebar's entries that do not merely show a folder's own name, such
// as the one for the whole file system.
QStringList SidebarWordsIn(const QFileDialog& dialog)
{
    QStringList words;
    const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    // The words returned here take the place of an empty list, so that a dialog without a sidebar
    // cannot look like one whose entries are merely folder names.
    if (!sidebar)
        return {QStringLiteral("no sidebar")};
    // Qt keeps each entry's address under this role.
    constexpr int kUrlRole = Qt::UserRole + 1;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QModelIndex entry = sidebar->model()->index(row, 0);
        const QString text = entry.data().toString();
        // An entry for /home/商店 shown as 商店 equals the last part of its path and is dropped, being
        // the user's own word. The entry 计算机 has no such file name behind it, so it is kept.
        if (text != QFileInfo(entry.data(kUrlRole).toUrl().toLocalFile()).fileName())
            words << text;
    }
    return words;
}

// Runs `act` on the modal dialog of that kind that show puts up, then
// cancels it.
template <class Dialog>
void WithModalShownBy(const std::function<void()>& show, const std::function<void(Dialog&)>& act)
{
    // Works like ReadBoxShownBy, but leaves the reading to the caller: show blocks in the dialog's
    // event loop and this timer reaches the dialog from inside it.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A modal window of another kind is passed over and the polling goes on. It is not closed
        // here, so Dialog has to be the class that show really puts up, or show does not return.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The stop has to precede act. Callers run event loops inside act, through the wait in
        // RowTypesIn or a nested box or dialog, and a timer still ticking there would call act a
        // second time on the same dialog.
        watch.stop();
        act(*dialog);
        // Ends the dialog's event loop once act is done, so show returns to its caller with a
        // cancelled choice. Nothing is opened, saved or printed as a result.
        dialog->reject();
    });
    // If show returns without having put up a Dialog, act has not run. Callers therefore start
    // from a value that their later check refuses.
    watch.start();
    show();
}

// Spells out the template argument in one place. A lambda does not let the compiler deduce Dialog
// from the std::function parameter, so a direct call of WithModalShownBy has to name the kind.
void WithFileDialogShownBy(const std::function<void()>& show, const std::function<void(QFileDialog&)>& act)
{
    WithModalShownBy<QFileDialog>(show, act);
}

// Reads the file dialog that show puts up while it is up: every text of it a
// user would read as English, its views' column titles, its menus and the
// menu of its name box included. The dialog is then cancelled.
QStringList EnglishInFileDialogShownBy(const std::function<void()>& show)
{
    // This entry stands until the lambda below assigns the real findings over it. If the dialog
    // does not appear, the list is not empty and the caller's isEmpty check fails.
    QStringList english{QStringLiteral("no file dialog came up")};
    WithFileDialogShownBy(show, [&](QFileDialog& dialog) {
        english = InterfaceTextProbe::EnglishIn(dialog);
        // The column titles belong to the model and not to a child widget, so they are checked
        // through the model, for as many columns as the view's current root has.
        for (const QTreeView* view : dialog.findChildren<QTreeView*>())
            InterfaceTextProbe::CheckHeader(view->model(), Qt::Horizontal, view->model()->columnCount(view->rootIndex()),
                                            view, english);
        // These include the actions of menus that are not open. An action without a tip of its own
        // reports its text as the tip, so one untranslated action can be found twice; the
        // duplicates are taken out at the end.
        for (const QAction* action : dialog.findChildren<QAction*>()) {
            InterfaceTextProbe::Check(action->text(), action, english);
            InterfaceTextProbe::Check(action->toolTip(), action, english);
        }
        for (const QWidget* widget : dialog.findChildren<QWidget*>())
            if (!widget->toolTip().isEmpty())
                InterfaceTextProbe::Check(widget->toolTip(), widget, english);
        // Goes through the closed combo's entries too, not just the one displayed. A dialog
        // without this combo skips the step.
        if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                InterfaceTextProbe::Check(types->itemText(i), types, english);
        for (const QString& word : SidebarWordsIn(dialog))
            InterfaceTextProbe::Check(word, &dialog, english);
        // The names are the user's; their kinds are the program's or Qt's words.
        for (const QString& type : RowTypesIn(dialog, 1))
            InterfaceTextProbe::Check(type, &dialog, english);
        // Qt builds a line edit's context menu on request, so it is not among the actions found
        // above and has to be made here.
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            // createStandardContextMenu hands its menu to the caller, and the unique_ptr deletes
            // it after the loop over its actions.
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            for (const QAction* action : menu->actions())
                InterfaceTextProbe::Check(action->text(), action, english);
        }
        english.removeDuplicates();
    });
    return english;
}

} // namespace

// The same closures run twice, first in Chinese and then in the built-in language, so each case
// shows that its box is worded anew when it comes up. In the Chinese round the box must also hold
// nothing that the probe reads as English.
TEST(ChineseWindowsTest, EveryMessageBoxAndQuestionHasItsButtonsInTheChosenLanguage)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    // The settings are written before Start, where the app takes them up. Without the start
    // dialog, no modal window waits for an answer before the test's first box.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    // The boxes the program shows, not the test's scripted answers.
    QtUiServices services;
    // The services are a local of the test and separate from the app's, so they have to be told
    // which window their boxes belong to.
    services.SetParentWindow(&frame);
    const QString caption = QStringLiteral("商店 - Zyvane");
    // One question of the program with its buttons in both languages. Both lists have to be in the
    // order of ShownBox::buttons, since they are compared element by element.
    struct BoxCase
    {
        const char* what;
        // Kept as a call and not as a finished box, because it is run after each language switch.
        // The closures refer to services and caption, which outlive the list.
        std::function<void()> show;
        QStringList chinese;
        QStringList english;
    };
    // The order matters beyond this list: the last check of the test uses cases[3], the "model
    // changed" question. A case put in before it shifts that index.
    const std::vector<BoxCase> cases = {
        {"message", [&] { services.ShowMessage(StringTable::kCannotDistinguishFile, IUiServices::Icon::Warning); },
         {QStringLiteral("确定")}, {QStringLiteral("OK")}},
        {"report", [&] { services.ShowText(QStringLiteral("商店已读入"), caption); }, {QStringLiteral("确定")},
         {QStringLiteral("OK")}},
        {"OK or Cancel", [&] { services.AskOkCancel(StringTable::kConfirmDelete); },
         {QStringLiteral("取消"), QStringLiteral("确定")}, {QStringLiteral("Cancel"), QStringLiteral("OK")}},
        {"model changed", [&] { services.AskSaveDiscardCancel(StringTable::kModelChanged, caption, QStringLiteral("商店")); },
         {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         {QStringLiteral("Cancel"), QStringLiteral("Discard"), QStringLiteral("Save")}},
        {"workspace changed", [&] { services.AskSaveDiscardCancel(StringTable::kWorkspaceChanged, caption, QStringLiteral("商店")); },
         {QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消")},
         {QStringLiteral("Cancel"), QStringLiteral("Discard"), QStringLiteral("Save")}},
        {"sheet not applied",
         [&] { services.AskApplyDiscardCancel(StringTable::kSheetChangesNotApplied, caption, QStringLiteral("类属性 -- 商店")); },
         {QStringLiteral("不应用"), QStringLiteral("取消"), QStringLiteral("应用(&A)")},
         {QStringLiteral("&Apply"), QStringLiteral("Cancel"), QStringLiteral("Don't Apply")}},
        {"replace a file", [&] { services.AskReplaceFile(QStringLiteral("/home/商店/商店.zvo")); },
         {QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}, {QStringLiteral("&No"), QStringLiteral("&Yes")}},
    };

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is shown once and both checks use that reading. The button comparison also
        // covers the case of no box at all, for which the list of English texts would be empty.
        const ShownBox shown = ReadBoxShownBy(c.show);
        EXPECT_EQ(shown.buttons, c.chinese);
        EXPECT_TRUE(shown.english.isEmpty()) << "left in English: " << shown.english.join(u' ').toStdString();
    }
    // In the built-in language only the button texts are compared, as English is what the boxes
    // should show here.
    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadBoxShownBy(c.show).buttons, c.english);
    }
    // With two documents changed, the question says which one it is about.
    EXPECT_EQ(ReadBoxShownBy(cases[3].show).text,
              QStringLiteral("The model \"商店\" has been changed. Do you want to save the changes?"));
}

// Builds a model with one object for each kind of sheet, opens the sheets one after another
// without the main window, reads them, and presses the buttons and tools that open further
// dialogs. Those dialogs arrive at the onDialog handler, which reads them into the same list and
// cancels them.
TEST(ChineseWindowsTest, NoPropertySheetOrDialogOpenedFromItIsLeftInEnglish)
{
    // Declared first so that it is destroyed last: the sheets, the tree and the model made below
    // go away while the Chinese texts are still in place.
    ChineseInterface chinese;
    ASSERT_TRUE(chinese.Installed());

    ZyvaneModel model("商店");
    ZyPackage* package = model.CreatePackage("订单");
    auto* diagram = new ClassDiagram("概览", package);
    package->AddDiagram(diagram, false);
    ZyClass* order = package->CreateClass("订单类");
    order->AddMethod(new ZyMethod(std::string("合计"), std::string("int")));
    auto* count = new ZyAttribute(std::string("数量"));
    count->SetType("整数");
    order->AddAttribute(count);
    ZyInterface* payable = package->CreateInterface("可支付");
    payable->AddMethod(new ZyMethod(std::string("支付"), std::string("void")));
    ZyClass* cartClass = package->CreateClass("购物车");
    ZyObject* cart = package->CreateObject("车");
    cart->SetClassifier(order);
    ZyObject* till = package->CreateObject("收银台");
    ZyAssociationRelation* holds = package->CreateAssociationRelation("持有");
    // The relation, the transition and the message below are each given both ends before their
    // sheets open, so that the pages have two objects to show.
    holds->SetRelationObject(cartClass, order);
    ZyTransition* settle = package->CreateTransition("结算");
    settle->SetRelationObject(package->CreateState("等待"), package->CreateState("已结算"));
    ZyMessage* pay = package->CreateMessage("付款");
    pay->SetRelationObject(cart, till);
    // Pairs an object with the kind of sheet asked for it. The object is borrowed from the model
    // and not deleted by this test.
    struct Sheet
    {
        ZyRoot* object;
        // Classes, states, notes, relations and messages all use Element, so for those the sheet
        // has to tell from the object itself which pages to show.
        PropertySheetKind kind;
    };
    const std::vector<Sheet> sheets = {
        {&model, PropertySheetKind::Model},
        {package, PropertySheetKind::Package},
        {diagram, PropertySheetKind::Diagram},
        {order, PropertySheetKind::Element},
        {payable, PropertySheetKind::Element},
        {package->CreateActor("买家"), PropertySheetKind::Element},
        {package->CreateUseCase("购买"), PropertySheetKind::Element},
        {package->CreateComponent("引擎"), PropertySheetKind::Element},
        {package->CreateNode("服务器"), PropertySheetKind::Element},
        {package->CreateNote("备忘"), PropertySheetKind::Element},
        {package->CreateActivity("支付活动"), PropertySheetKind::Element},
        {package->CreateDecision("已付?"), PropertySheetKind::Element},
        {package->CreateSynchronization("汇合"), PropertySheetKind::Element},
        {package->CreateState("打开"), PropertySheetKind::Element},
        {cart, PropertySheetKind::Element},
        {holds, PropertySheetKind::Element},
        {settle, PropertySheetKind::Element},
        {pay, PropertySheetKind::Element},
    };

    // The probe gets these names so that the user's own words do not count as the program's. An
    // example of why length decides the order: 订单类 must be taken out before 订单, or a stray 类 would
    // remain of it.
    QStringList names;
    for (const Sheet& s : sheets)
        names << QString::fromStdString(s.object->GetName());
    names << QStringLiteral("商店") << QStringLiteral("订单") << QStringLiteral("概览");
    // The longest first, so that a name holding another goes whole.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });

    PageTestContext test;
    FakeModelTree tree;
    test.host.switchboard.SetModelTree(&tree);
    QStringList english;
    // Counts the dialogs the openers really brought up. Without it the test would also pass if no
    // opener did anything.
    int dialogs = 0;
    // Runs in place of a user at the dialog: it reads the texts, files them under the dialog's
    // class name and returns Rejected, so the sheet behind it goes on as after a cancel.
    test.ui.onDialog = [&](QDialog& dialog) {
        ++dialogs;
        for (const QString& text : InterfaceTextProbe::EnglishIn(dialog, names))
            english << QStringLiteral("%1: %2").arg(dialog.metaObject()->className(), text);
        return static_cast<int>(QDialog::Rejected);
    };
    // The buttons and tools of a sheet that open a dialog of their own.
    const QStringList openers = {QStringLiteral("SetGuid"), QStringLiteral("Browse"), QStringLiteral("AddValue"),
                                 QStringLiteral("OverrideAction"), QStringLiteral("PropertiesAction")};
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.object->GetName());
        // A QPointer, because the sheet may be deleted through its own closing. The pointer then
        // turns null by itself, which the clean-up at the end of the loop relies on.
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            test.host.switchboard, test.context, s.object, PropertiesRequest(s.kind), nullptr);
        sheet->show();
        for (const QString& text : InterfaceTextProbe::EnglishIn(*sheet, names))
            english << QStringLiteral("%1: %2").arg(QString::fromStdString(s.object->GetName()), text);
        // The openers are found by object name, and most sheets have just some of them. A name
        // that a sheet lacks gives an empty list and no failure, so after renaming a button this
        // list has to be changed too.
        for (const QString& name : openers) {
            for (QPushButton* button : sheet->findChildren<QPushButton*>(name))
                if (button->isEnabled())
                    button->click();
            // The same name may belong to a tool instead of a button, so the actions are searched
            // as well.
            for (QAction* action : sheet->findChildren<QAction*>(name))
                if (action->isEnabled())
                    action->trigger();
        }
        // Leaves through the sheet's own button, as a user would, before the next object's sheet
        // opens.
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        // No event loop runs between the turns of this loop, so a deleteLater from the closing
        // would stay pending. This call carries out such deletions now, for all objects, as the
        // null receiver means.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // If the deferred deletion has already removed the sheet, data() is null and the delete
        // does nothing. Otherwise the sheet still exists and is deleted here, so neither path
        // leaves it behind or deletes it twice.
        delete sheet.data();
    }
    english.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << "left in English:\n" << english.join(u'\n').toStdString();
    // More than three dialogs must have come up, so at least four, which shows that the openers
    // were found and enabled.
    EXPECT_GT(dialogs, 3);
}

// A properties sheet opened in the main window puts the Chinese dash between
// its kind and the name, as Chinese titles do.
TEST(ChineseWindowsTest, ASheetsTitleSetsTheNameApartWithTheChineseDash)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    // LanguageVersion makes the app start in Chinese, so this test does not trigger a language
    // command.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
    const QString modelFile = QDir(env.Home()).filePath(QStringLiteral("图书馆 Library.zvo"));
    {
        // The inner scope destroys this model before the app starts. What the test finds later was
        // therefore read from the file and is not this object.
        ZyvaneModel written("图书馆 Library");
        written.GetDefaultPkg()->CreateClass("图书");
        ASSERT_EQ(written.SaveModelAs(modelFile.toStdString()), 1);
    }
    // The file is passed as a command line argument, so the app opens it while starting.
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), modelFile});
    CMainFrame* frame = app.MainFrame();
    ZyvaneModel* model = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("图书馆 Library");
    ASSERT_TRUE(model);
    ZyRoot* book = model->GetDefaultPkg()->SearchClass("图书");
    ASSERT_TRUE(book);
    CZyvaneModelTreeView* tree = frame->ModelTree();
    // The tree looks its rows up by ZyObjectRoot, while the search returned a ZyRoot. The
    // assertion after it stops the test if no row was found.
    QTreeWidgetItem* item = tree->FindElementItem(dynamic_cast<ZyObjectRoot*>(book));
    ASSERT_TRUE(item);
    // Needed before the rectangle is asked for: visualItemRect is in viewport coordinates, and the
    // clicks have to land on a row that is in view.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // The single click comes first, so the row is already the current one when the double click
    // asks for its sheet.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Lets events posted by the double click run before the sheet is looked up.
    QApplication::processEvents();
    // Null both when no sheet is open for the object and when the open one is of another class.
    // The assertion covers the two together.
    auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(book));
    ASSERT_TRUE(sheet);
    // The dash is two full-width characters with no spaces around them, unlike the " -- " in the
    // caption used by the message box test.
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("类属性——图书"));
}

// The class sheet's member commands and the override dialog use the words a
// Chinese programmer uses for what they make.
TEST(ChineseWindowsTest, TheClassSheetNamesTheMembersItMakesAsProgrammersDo)
{
    // Reads the words from a live sheet: the add menu is opened and its entries copied, the
    // override dialog is reached through the handler, and the comparisons come at the end, when
    // both have been collected.
    ChineseInterface chinese;
    ASSERT_TRUE(chinese.Installed());
    ZyvaneModel model("商店");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* shape = package->CreateClass("图形");
    auto* draw = new ZyMethod(std::string("绘制"), std::string("void"));
    // The method is virtual so that the derived class has something to override. The flags share
    // one integer, so visibility and virtual are joined with |.
    draw->SetAttr(VisibilityPublic | FlagVirtual);
    shape->AddMethod(draw);
    // The derived class, whose sheet is opened below. The generalization takes it as the first end
    // and the base class as the second, which is what makes 绘制 an inherited method of 圆.
    ZyClass* circle = package->CreateClass("圆");
    circle->AddAttribute(new ZyAttribute(std::string("半径")));
    package->CreateGeneralizationRelation("继承")->SetRelationObject(circle, shape);

    PageTestContext test;
    FakeModelTree tree;
    test.host.switchboard.SetModelTree(&tree);
    QStringList overrideColumns;
    test.ui.onDialog = [&](QDialog& dialog) {
        // The handler accepts a dialog without this list and then records nothing, so the
        // comparison of the column names fails if the override dialog did not come up. Column 0 is
        // left out and the titles are taken from column 1 on.
        if (const auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("OverrideList")))
            for (int column = 1; column < list->columnCount(); ++column)
                overrideColumns << list->headerItem()->text(column);
        return static_cast<int>(QDialog::Rejected);
    };
    QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
        test.host.switchboard, test.context, circle, PropertiesRequest(PropertySheetKind::Element), nullptr);
    sheet->show();
    // The pages are found by their class, so this does not depend on the order of the tabs.
    auto* attributes = sheet->findChild<CAttributeGridPage*>();
    auto* operations = sheet->findChild<CClassOperationGridPage*>();
    ASSERT_TRUE(attributes && operations);
    // The menu exists for reading after the first button has been pressed, so the click has to
    // come before AddMemberMenu.
    operations->FirstButton()->click();
    QMenu* menu = operations->AddMemberMenu();
    ASSERT_TRUE(menu);
    // Closes the popup without choosing an entry, so no member is added to 圆 before the second
    // button is pressed.
    menu->hide();
    QStringList added;
    for (const QAction* action : menu->actions())
        added << action->text();
    // The override dialog is handled within this click: onDialog has filled overrideColumns by the
    // time the call returns.
    operations->SecondButton()->click();

    EXPECT_EQ(added, (QStringList{QStringLiteral("添加默认构造函数"), QStringLiteral("添加析构函数"),
                                  QStringLiteral("添加拷贝构造函数"), QStringLiteral("添加赋值运算符")}));
    // The two grid pages share the accessors FirstButton and SecondButton but give them different
    // work: get and set methods on the attribute page, adding and overriding on the operation
    // page.
    const QStringList buttons = {attributes->FirstButton()->text(), attributes->SecondButton()->text(),
                                 operations->FirstButton()->text(), operations->SecondButton()->text()};
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("添加 get 方法"), QStringLiteral("添加 set 方法"),
                                    QStringLiteral("添加..."), QStringLiteral("重写虚函数...")}));
    EXPECT_EQ(overrideColumns,
              (QStringList{QStringLiteral("方法名"), QStringLiteral("返回类型"), QStringLiteral("参数列表")}));
    sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    // Deletes the sheet if Cancel has not already done so. If it has, the QPointer is null and
    // this does nothing.
    delete sheet.data();
}

// Drives the real main window: the start sheet comes up during Start, then a selected model makes
// the code commands available and seven commands are triggered in turn. Their dialogs pass through
// one handler that reads them, goes on into nested ones and cancels.
TEST(ChineseWindowsTest, NoDialogOfTheMainWindowIsLeftInEnglish)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
    ASSERT_TRUE(QDir().mkpath(templates));
    // Puts a code language template into the program folder before the app starts. The macro is a
    // string literal, joined with the file name at compile time, and a failed copy stops the test
    // here.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/java.fgc"), templates + QStringLiteral("/java.fgc")));
    // The start dialog is wanted in this test, unlike in the others, because its pages are among
    // the texts to be read.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"true\" LanguageVersion=\"简体中文\""));
    // The model's names, and the editor program the Result List names.
    const QStringList names = {QStringLiteral("商店"), QStringLiteral("销售"), QStringLiteral("商品"),
                               QStringLiteral("xdg-open")};
    QStringList english;
    // Class names in the order the dialogs appeared. The count at the end is made up of the start
    // sheet, Options and its nested sheet (3), Using Library (4), two language dialogs (6), the
    // folder settings, the Result List and the About box (9).
    QStringList seen;
    QStringList titles;
    // Each dialog is read, and the ones that open others from a button are
    // worked through them.
    std::function<int(QDialog&)> read = [&](QDialog& dialog) {
        // Recorded before anything else, since the texts found below are filed under seen.back().
        // A nested dialog appends its own name, so the reading has to be finished before a button
        // that opens one is pressed.
        seen << QString::fromLatin1(dialog.metaObject()->className());
        titles << dialog.windowTitle();
        for (const QString& text : InterfaceTextProbe::EnglishIn(dialog, names))
            english << QStringLiteral("%1: %2").arg(seen.back(), text);
        // The start sheet's two "new" pages label their fields alike, each
        // label with its full-width colon.
        if (auto* start = dynamic_cast<CNewModelPropertySheet*>(&dialog)) {
            // The casts give the two pages, which are of different classes, one common type for
            // the list. A label fails if it does not end with U+FF1A; an ASCII colon does not
            // count.
            for (QWidget* page : {static_cast<QWidget*>(start->NewModelPage()),
                                  static_cast<QWidget*>(start->NewLibraryPage())})
                for (const QLabel* label : page->findChildren<QLabel*>())
                    if (!label->text().endsWith(u'\uff1a'))
                        english << QStringLiteral("%1: a label without its colon: %2")
                                       .arg(QString::fromLatin1(page->metaObject()->className()), label->text());
        }
        if (auto* options = dynamic_cast<COptionsPropertySheet*>(&dialog)) {
            // The sheet is shown here because the mouse click below needs rows that are laid out
            // on the screen.
            options->show();
            options->Tabs()->setCurrentIndex(1);
            QTreeWidget* list = options->FormatPage()->ElementList();
            QTreeWidgetItem* row = list->topLevelItem(1);
            list->scrollToItem(row);
            // Selects the second row of the list with a real click, and EditFormat then opens the
            // sheet for that row. That sheet comes back through this same handler, as a nested
            // call, before click() returns.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
            options->findChild<QPushButton*>(QStringLiteral("EditFormat"))->click();
        }
        return static_cast<int>(QDialog::Rejected);
    };
    // Must be set before Start, because the start sheet already comes up in there and needs the
    // handler to read and cancel it.
    env.services.onDialog = read;
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});

    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->CreateModel("商店", "");
    ASSERT_TRUE(shop);
    ZyPackage* sales = shop->CreatePackage("销售");
    sales->CreateClass("商品");
    // front() requires at least one code language, so the template has to be in place before
    // Start. The code commands below need a model that has a language and a code folder.
    shop->SetLanguage(app.CodeLanguages().front().m_strKey);
    // Removed with its contents when the test ends, so files written by the generate command do
    // not stay behind.
    QTemporaryDir code;
    shop->SetCodePath(code.path().toStdWString().c_str());
    // The model was created directly in the workspace, so the tree is rebuilt before a row for it
    // is looked up.
    app.m_pWorkspaceDoc->RebuildTree();
    CMainFrame* frame = app.MainFrame();
    CZyvaneModelTreeView* tree = frame->ModelTree();
    QTreeWidgetItem* modelItem = tree->FindModelItem(shop);
    ASSERT_TRUE(modelItem);
    tree->scrollToItem(modelItem);
    // Makes the model the current object, which the commands triggered below act on.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(modelItem).center());
    QApplication::processEvents();

    for (int id : {ID_TOOLS_OPTIONS, ID_MODEL_USING_LIBRARY, ID_CODE_CHANGE_LANGUAGE, ID_CODE_EDIT_LANGUAGE,
                   ID_CODE_GENERATE_SETTINGS, ID_CODE_GENERATE, ID_APP_ABOUT}) {
        // Refreshes the enabled states before each command, since the dialog of the previous one
        // may have changed what is available.
        frame->Registry().UpdateAll();
        QAction* action = frame->Registry().Action(id);
        // Triggering a disabled action does nothing, so without this check its dialog would go
        // unread and just the total at the end would hint at it. The id is printed to show which
        // command it was.
        EXPECT_TRUE(action->isEnabled()) << id;
        action->trigger();
        QApplication::processEvents();
    }
    english.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << "left in English:\n" << english.join(u'\n').toStdString();
    // The start sheet, the Options sheet with the Symbol Format sheet of a
    // default, Using Library, both language dialogs, the code folder
    // settings, the Result List and the About box.
    EXPECT_GE(seen.size(), 9) << seen.join(u' ').toStdString();
    // The code commands say which language they are about: the code's.
    EXPECT_TRUE(titles.contains(QStringLiteral("更改当前代码语言"))) << titles.join(u' ').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("编辑当前代码语言"))) << titles.join(u' ').toStdString();
    // The menu entries are compared as well as the dialog titles: both speak of the code language,
    // and the entries add that it is the one of the current object.
    EXPECT_EQ(frame->Registry().Action(ID_CODE_CHANGE_LANGUAGE)->text(), QStringLiteral("更改当前对象的代码语言..."));
    EXPECT_EQ(frame->Registry().Action(ID_CODE_EDIT_LANGUAGE)->text(), QStringLiteral("编辑当前对象的代码语言..."));
}

// Qt's own dialogs that the program opens speak the chosen language through
// Qt's translations: the font and colour dialogs of Options, Print, and
// Print Preview with its page setup. The locale follows the language, the
// catalog's words for Qt's texts still come first, and Original Language
// takes it all back.
TEST(ChineseWindowsTest, QtsOwnDialogsAreInTheChosenLanguage)
{
    // Two routes lead to the dialogs. Font and colour come through the app's scripted services
    // from the Options sheet, whereas the print dialogs are run modally by real services and
    // caught by WithModalShownBy.
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
    QStringList english;
    QStringList seen;
    const auto read = [&](const QWidget& dialog) {
        seen << QString::fromLatin1(dialog.metaObject()->className());
        for (const QString& text : InterfaceTextProbe::EnglishIn(dialog))
            english << QStringLiteral("%1: %2").arg(seen.back(), text);
    };
    // The Options sheet is not read itself here. It serves to press the two buttons, whose dialogs
    // arrive as nested calls of this same handler and take the first branch.
    env.services.onDialog = [&](QDialog& dialog) {
        if (qobject_cast<QFontDialog*>(&dialog) || qobject_cast<QColorDialog*>(&dialog))
            read(dialog);
        else if (auto* options = dynamic_cast<COptionsPropertySheet*>(&dialog)) {
            options->show();
            // The font button is pressed before the colour button, and the exact list compared at
            // the end depends on that order.
            options->findChild<QPushButton*>(QStringLiteral("FontButton"))->click();
            options->findChild<QPushButton*>(QStringLiteral("ColorButton"))->click();
        }
        return int(QDialog::Rejected);
    };
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    // Checked right after the start, so the language from the settings has set the default locale
    // without any command being triggered.
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    frame.Registry().Action(ID_TOOLS_OPTIONS)->trigger();

    // The diagram's Print and Print Preview ask the real services.
    QtUiServices services;
    services.SetParentWindow(&frame);
    QPrinter printer;
    WithModalShownBy<QPrintDialog>([&] { services.ChoosePrinter(printer); }, [&](QPrintDialog& dialog) { read(dialog); });
    // The paint callback draws nothing, as the test is about the window's words and not about a
    // page.
    WithModalShownBy<QPrintPreviewDialog>([&] { services.ShowPrintPreview(printer, [](QPrinter*) {}, QString()); },
                                          [&](QPrintPreviewDialog& preview) {
        read(preview);
        // Asks for the label through the same context and source text as Qt's own dialog, so the
        // action is found by whatever the current translation calls it.
        const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
        for (QAction* action : preview.findChildren<QAction*>())
            if (action->text() == pageSetup)
                WithModalShownBy<QPageSetupDialog>([&] { action->trigger(); },
                                                   [&](QPageSetupDialog& setup) { read(setup); });
    });
    english.removeDuplicates();
    EXPECT_TRUE(english.isEmpty()) << "left in English:\n" << english.join(u'\n').toStdString();
    // An exact list, so it fails on a dialog that is missing, doubled or out of order. The page
    // setup comes last because it is opened from within the preview, after the preview has been
    // read.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("QFontDialog"), QStringLiteral("QColorDialog"),
                                 QStringLiteral("QPrintDialog"), QStringLiteral("QPrintPreviewDialog"),
                                 QStringLiteral("QPageSetupDialog")}));
    // Shows which translation wins for a text of Qt: the wording compared here is the one that the
    // catalog gives.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Recent Places"), QStringLiteral("最近访问的位置"));

    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Without a translation, translate() returns its source text unchanged, so equality here means
    // that the Chinese texts are gone. After the switch back below, the opposite is expected.
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Basic colors"), QStringLiteral("&Basic colors"));
}

// The file dialogs of the main window's commands come from Qt, which names
// its own labels, buttons, tips, columns and menus: the catalog names them
// in the chosen language, and the kinds of file too.
TEST(ChineseWindowsTest, FileDialogsOfTheCommandsAreInTheChosenLanguage)
{
    // Nine ways to put up a file dialog are read in Chinese; then come the kinds of file, the
    // messages on a missing name, the question before replacing a file and the return to the
    // built-in language. The later parts reuse dialogs of the first by index and the files made on
    // the way.
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    QtUiServices services;
    services.SetParentWindow(&frame);
    // A file and a folder, so that the views have rows.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("商店")));
    QFile file(QDir(folder.path()).filePath(QStringLiteral("商店.zvo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString start = folder.path();
    // Gives the filter text of one kind of file. The second argument picks the filter used when a
    // changed model is saved on closing, and just that case passes it.
    const auto filter = [](FileKind::Kind kind, bool closing = false) {
        return QString::fromUtf8(closing ? FileKind::Of(kind).closingFilter : FileKind::Of(kind).filter);
    };
    // Later parts use these by position: 0 for File > Open, 1 for Open Model, 4 for Save Model As
    // and 8 for the code folder. A new case belongs at the end, or those indices have to be
    // changed.
    const struct
    {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"File > Open", [&] { services.ChooseOpenFile(start, FileKind::OpenFilter()); }},
        {"Open Model", [&] { services.ChooseOpenFile(start, filter(FileKind::Kind::Model)); }},
        {"Open Library", [&] { services.ChooseOpenFile(start, filter(FileKind::Kind::Library)); }},
        {"Open Workspace", [&] { services.ChooseOpenFile(start, filter(FileKind::Kind::Workspace)); }},
        {"Save Model As", [&] { services.ChooseSaveFile(start, filter(FileKind::Kind::Model), QStringLiteral("zvo")); }},
        {"save on closing", [&] { services.ChooseSaveFile(start, filter(FileKind::Kind::Model, true), QStringLiteral("zvo")); }},
        {"Save Workspace As", [&] { services.ChooseSaveFile(start, filter(FileKind::Kind::Workspace), QStringLiteral("zvx")); }},
        {"Save As Library", [&] { services.ChooseSaveFile(start, filter(FileKind::Kind::Library), QStringLiteral("zvk")); }},
        {"code folder", [&] { services.ChooseFolder(StringTable::kSelectDirectory, start); }},
    };

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList english = EnglishInFileDialogShownBy(c.show);
        EXPECT_TRUE(english.isEmpty()) << "left in English:\n" << english.join(u'\n').toStdString();
    }
    // Qt names the whole file system, a folder and each kind of the
    // program's files in the chosen language; the kinds as the installed
    // MIME types name them in Chinese.
    const struct
    {
        FileKind::Kind kind;
        const char* file;
    } kinds[] = {{FileKind::Kind::Model, "商店.zvo"},
                 {FileKind::Kind::Library, "商店.zvk"},
                 {FileKind::Kind::Workspace, "商店.zvx"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.file);
        // Opening for writing creates the file. The files pile up over the rounds, so by the third
        // one the folder holds three kinds, and the dialog's filter has to hide the two that were
        // not asked for.
        QFile other(QDir(folder.path()).filePath(QString::fromUtf8(k.file)));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
        // The expected text comes from the program's own table. The check of the language code
        // below makes sure that its first entry really is the Chinese one.
        const FileKind::LocalName& chinese = FileKind::Of(k.kind).localTypeNames.front();
        ASSERT_STREQ(chinese.language, "zh_CN");
        QMap<QString, QString> types;
        QStringList sidebar;
        WithFileDialogShownBy([&] { services.ChooseOpenFile(start, filter(k.kind)); },
                              [&](QFileDialog& dialog) {
                                  types = RowTypesIn(dialog, 2);
                                  sidebar = SidebarWordsIn(dialog);
                              });
        // Compares the whole map, so a row that slipped past the filter fails too. For the library
        // round it must hold just the folder 商店 and 商店.zvk.
        EXPECT_EQ(types, (QMap<QString, QString>{{QStringLiteral("商店"), QStringLiteral("文件夹")},
                                                 {QString::fromUtf8(k.file), QString::fromUtf8(chinese.text)}}));
        // Exactly one word may remain, the one for the whole file system. Other entries are
        // allowed as long as they show their folder's name.
        EXPECT_EQ(sidebar, QStringList{QStringLiteral("计算机")});
    }

    // A name typed that names nothing: Qt says so, in the chosen language.
    const struct
    {
        const char* what;
        std::function<void()> show;
        // What is put into the name box. Neither name exists in the folder, which is what makes Qt
        // answer with a message.
        QString typed;
        QString said;
    } missing[] = {
        {"folder", cases[8].show, QStringLiteral("不存在的 文件夹"),
         QStringLiteral("不存在的 文件夹\n找不到目录。\n请确认目录名是否正确。")},
        {"file", cases[1].show, QStringLiteral("没有 这个.zvo"),
         QStringLiteral("没有 这个.zvo\n找不到文件。\n请确认文件名是否正确。")},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(m.what);
        ShownBox said;
        WithFileDialogShownBy(m.show, [&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(m.typed);
            // The message box comes up inside the running file dialog. ReadBoxShownBy reads and
            // closes it with a timer of its own, after which the outer dialog is still open and is
            // cancelled by WithFileDialogShownBy.
            said = ReadBoxShownBy([&] { QTest::keyClick(name, Qt::Key_Return); });
        });
        EXPECT_EQ(said.text, m.said);
        EXPECT_EQ(said.buttons, QStringList{QStringLiteral("确定")});
        EXPECT_TRUE(said.english.isEmpty()) << said.english.join(u' ').toStdString();
    }

    // Saving over a file, Qt asks first.
    ShownBox replace;
    // Relies on 商店.zvo being in the start folder from the steps above, since without it Qt would
    // have no reason to ask.
    WithFileDialogShownBy(cases[4].show, [&](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("商店.zvo"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // The question is closed without a yes, so the file dialog stays up afterwards and is
        // cancelled like the others.
        replace = ReadBoxShownBy([&] { buttons->button(QDialogButtonBox::Save)->click(); });
    });
    // Just the beginning is compared here, and the probe covers the remaining wording.
    EXPECT_TRUE(replace.text.startsWith(QStringLiteral("商店.zvo 已存在"))) << replace.text.toStdString();
    EXPECT_EQ(replace.buttons, (QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));
    EXPECT_TRUE(replace.english.isEmpty()) << replace.english.join(u' ').toStdString();

    // The built-in language shows Qt's own texts again, and the kinds'.
    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    // Also proves that the probe can see this dialog's texts: the same reading that had to be
    // empty in Chinese must now report the label, with its widget class in front.
    EXPECT_TRUE(EnglishInFileDialogShownBy(cases[0].show).contains(QStringLiteral("QLabel \"Look in:\"")));
    QMap<QString, QString> types;
    WithFileDialogShownBy(cases[1].show, [&](QFileDialog& dialog) { types = RowTypesIn(dialog, 2); });
    EXPECT_EQ(types.value(QStringLiteral("商店.zvo")), QStringLiteral("ZyvaneDesigner Model File"));
    EXPECT_EQ(types.value(QStringLiteral("商店")), QStringLiteral("Folder"));
}

// The file dialogs write a file's size and date in the chosen language, as
// the rest of the dialog, whatever the system's language; the built-in
// language keeps Qt's own texts. Their columns show the kinds of file,
// sizes and dates whole from the start.
TEST(ChineseWindowsTest, FileDialogsWriteSizesAndDatesInTheChosenLanguageAndShowThemWhole)
{
    // Makes files of known size and date, opens a dialog in each language and compares the model's
    // row. The widths are measured while the dialog is up, because they belong to its live view.
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    QtUiServices services;
    services.SetParentWindow(&frame);
    QTemporaryDir temporary;
    const QString start = QDir(temporary.path()).filePath(QStringLiteral("我的 模型"));
    ASSERT_TRUE(QDir().mkpath(QDir(start).filePath(QStringLiteral("旧 版本"))));
    // Month, day and hour are chosen so that padding shows: the Chinese form has to be 2026/3/5
    // 14:07, without zeros before the 3 and the 5.
    const QDateTime modified(QDate(2026, 3, 5), QTime(14, 7));
    for (const char* name : {"商店 模型.zvo", "商店 库.zvk", "商店 工作区.zvx"}) {
        QFile file(QDir(start).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(393, 'x'));
        // Writes the buffered bytes out before the time is set. Left in the buffer, they would be
        // written on closing and set the modification time to the present.
        file.flush();
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString model = QStringLiteral("商店 模型.zvo");
    const struct
    {
        const char* what;
        std::function<void()> show;
        // How many rows the dialog shows at first. The folder holds one subfolder and three files,
        // but the filter leaves the subfolder and one file, which makes 2.
        int rows;
    } kinds[] = {
        {"Open", [&] { services.ChooseOpenFile(start, FileKind::OpenFilter()); }, 2},
        {"Save As", [&] {
             services.ChooseSaveFile(start, QString::fromUtf8(FileKind::Of(FileKind::Kind::Model).filter),
                                     QStringLiteral("zvo"));
         }, 2},
    };
    struct Seen
    {
        QString size;
        QString date;
        // Descriptions of what does not fit. An empty list means that the columns have enough
        // room.
        QStringList cut;
    };
    const auto read = [&](const std::function<void()>& show, int rows) {
        Seen seen;
        WithFileDialogShownBy(show, [&](QFileDialog& dialog) {
            // The kinds are read last, once every other column is.
            seen.size = RowTypesIn(dialog, rows, 1).value(model);
            // Column 1 is the size, 2 the kind and 3 the date. Each call waits until its column is
            // filled, and value() gives an empty string if the model's row is missing, so the
            // comparison fails.
            seen.date = RowTypesIn(dialog, rows, 3).value(model);
            // Requires the exact number of rows, where the wait inside RowTypesIn is content with
            // at least that many.
            EXPECT_EQ(RowTypesIn(dialog, rows).size(), rows);
            // Each cell's room as the view would give it to show it whole.
            const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            // Takes font, state and palette from the view. Setting the widget as well lets the
            // delegate measure with the style the view is drawn in.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.widget = view;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                for (int column = 1; column <= 3; ++column) {
                    const QModelIndex cell = view->model()->index(row, column, root);
                    // The width the delegate asks for to draw the cell's whole text. If the column
                    // is narrower, the view would shorten the text, so the cell is noted with both
                    // widths.
                    const int needed = view->itemDelegate()->sizeHint(option, cell).width();
                    if (needed > view->header()->sectionSize(column))
                        seen.cut << QStringLiteral("\"%1\": %2 > %3")
                                        .arg(cell.data().toString())
                                        .arg(needed)
                                        .arg(view->header()->sectionSize(column));
                }
            // The dialog is wide enough for its columns: no scrolling
            // sideways, and the names keep room for the longest of them.
            const int nameRoom = view->fontMetrics().horizontalAdvance(QStringLiteral("商店 工作区.zvx")) +
                                 view->iconSize().width();
            // header()->length() is the sum of the column widths. If it is more than the
            // viewport's width, the view would have to scroll sideways.
            if (view->header()->length() > view->viewport()->width())
                seen.cut << QStringLiteral("columns %1 wide in a view of %2")
                                .arg(view->header()->length())
                                .arg(view->viewport()->width());
            // The name column is checked apart, since the loop above starts at column 1. Its
            // measure is the longest of the three file names plus the icon, whether or not the
            // filter shows that file.
            if (view->header()->sectionSize(0) < nameRoom)
                seen.cut << QStringLiteral("names %1 < %2").arg(view->header()->sectionSize(0)).arg(nameRoom);
        });
        return seen;
    };

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        const Seen seen = read(k.show, k.rows);
        EXPECT_EQ(seen.size, QStringLiteral("393 字节"));
        EXPECT_EQ(seen.date, QStringLiteral("2026/3/5 14:07"));
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(u'\n').toStdString();
    }
    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        const Seen seen = read(k.show, k.rows);
        EXPECT_EQ(seen.size, QStringLiteral("393 bytes"));
        // The expected date is worked out from the system's locale at run time, so the test does
        // not depend on the machine's settings. The size, by contrast, has the fixed English unit.
        EXPECT_EQ(seen.date, QLocale::system().toString(modified, QLocale::ShortFormat));
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(u'\n').toStdString();
    }
}

// Under the Chinese interface the Simplified Chinese face draws the Han
// letters of the diagrams and the widgets (值 in its Chinese form); the
// Latin letters keep their face, and back in English the system's fallback
// draws the Han letters again.
TEST(ChineseWindowsTest, HanLettersComeFromTheSimplifiedChineseFace)
{
    const QString chineseFace = QStringLiteral("Noto Sans CJK SC");
    // Checked before the app is started. GTEST_SKIP leaves the test at once and marks it as
    // skipped, as there is no face to compare with.
    if (!QFontDatabase::hasFamily(chineseFace))
        GTEST_SKIP() << "the Simplified Chinese face is not installed (fonts-noto-cjk has it)";
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    // The face that draws the text, as Qt lays it out.
    const auto faceOf = [](const QFont& font, const QString& text) {
        // A QFont names just the wanted family; the face that supplies the glyphs is settled when
        // text is laid out. Hence a one-line layout is made, and its glyph runs are asked.
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A run has a single face, so one run means that one face drew the text. No run or more
        // than one gives a marker that matches no family. Names are put in lower case, and so is
        // the one they are compared with.
        return runs.size() == 1 ? runs.front().rawFont().familyName().toLower() : QStringLiteral("several faces");
    };
    // The fonts are copied once, before the language changes, so the later rounds show that
    // existing font objects pick up the new face without being made again.
    const struct
    {
        const char* what;
        QFont font;
    } fonts[] = {
        {"diagram", ZyPainterDrawContext::MakeFont(ZyLogFont())},
        {"widget", frame.font()},
    };
    const QString han = QStringLiteral("值");
    const QString latin = QStringLiteral("Ready");
    // What the two fonts use before the switch, in the order of the array above. The system
    // decides these faces, so they are recorded here and compared later instead of being named.
    QStringList englishHan;
    QStringList englishLatin;
    for (const auto& f : fonts) {
        englishHan << faceOf(f.font, han);
        englishLatin << faceOf(f.font, latin);
    }

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    // The index links a font with its recorded faces, so the bound of 2 has to grow with the
    // array.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(fonts[i].what);
        EXPECT_EQ(faceOf(fonts[i].font, han), chineseFace.toLower());
        // Just the Han letters may change their face. If the Chinese family also took over the
        // Latin letters, this would differ from the recorded one.
        EXPECT_EQ(faceOf(fonts[i].font, latin), englishLatin[i]);
    }
    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(fonts[i].what);
        // Back to the recorded fallback, so the preference for the Chinese face does not outlast
        // the language.
        EXPECT_EQ(faceOf(fonts[i].font, han), englishHan[i]);
        EXPECT_EQ(faceOf(fonts[i].font, latin), englishLatin[i]);
    }
}
