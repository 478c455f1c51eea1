// Every dialog the main window's menus open comes up with the focus in its
// first field, so that what the user types goes there: New Model's name,
// not its tab strip, where typing and Enter ended in "The name cannot be
// empty."

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "ZyWorkspace.h"

namespace {

struct MenuDialog
{
    int command;
    const char* dialog;
    // The object name of the field with the focus; a dialog without fields
    // keeps it on its button.
    const char* field;
};

constexpr MenuDialog kMenuDialogs[] = {
    {ID_MODEL_NEW, "CNewModelPropertySheet", "name"},
    {ID_LIBRARY_NEW, "CNewModelPropertySheet", "name"},
    // A box that only shows is no field: the font's name is chosen with
    // Font..., the folder with Browse..., and the languages' folder is not
    // chosen here at all.
    {ID_TOOLS_OPTIONS, "COptionsPropertySheet", "FontButton"},
    {ID_CODE_CHANGE_LANGUAGE, "CChangeCurrentLanguageDialog", "LanguageCombo"},
    // It only shows the language: nothing to type into, OK has the focus.
    {ID_CODE_EDIT_LANGUAGE, "CEditLanguagePropertySheet", "OkButton"},
    {ID_CODE_GENERATE_SETTINGS, "CGenerateCodeSettingsPropertySheet", "Browse"},
    {ID_MODEL_USING_LIBRARY, "CUsingLibraryDlg", "LibraryFileEdit"},
    {ID_APP_ABOUT, "CAboutDlg", ""},
};

QString ShownName(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("<no focus>");
    return widget->objectName();
}

} // namespace

TEST(DialogFirstFieldEndToEndTest, EveryMenuDialogOpensInItsFirstField)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = env.CopyFixture("class-diagram", QStringLiteral("Laden Käse 中文.zvo"));
    CMainFrame* frame = env.Start({QStringLiteral("--nologo"), path}).MainFrame();
    frame->show();

    QString shown;
    QString focused;
    env.services.onDialog = [&](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            focused = QStringLiteral("<not active>");
        else
            focused = ShownName(QApplication::focusWidget());
        shown = dialog.objectName();
        return int(QDialog::Rejected);
    };
    for (const MenuDialog& menu : kMenuDialogs) {
        SCOPED_TRACE(menu.dialog);
        shown.clear();
        focused.clear();
        ASSERT_TRUE(maintest::RunMenuItem(*frame, menu.command));
        EXPECT_EQ(shown.toStdString(), menu.dialog);
        EXPECT_EQ(focused.toStdString(), menu.field);
    }
}

// Typed at once and confirmed with Enter, the name makes the model.
TEST(DialogFirstFieldEndToEndTest, NewModelTakesTheNameTypedAtOnce)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = env.CopyFixture("class-diagram", QStringLiteral("Laden Käse 中文.zvo"));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), path});
    CMainFrame* frame = app.MainFrame();
    frame->show();
    QString typed;
    env.services.onDialog = [&](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(ShownName(QApplication::focusWidget()).toStdString(), "name");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kasse "));
        // Letters no key of a Latin keyboard names, as an input method hands
        // them over.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QStringLiteral("收银"),
                            Qt::NoModifier);
        if (auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            typed = name->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return dialog.result();
    };
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_NEW));
    EXPECT_EQ(typed, QStringLiteral("Kasse 收银")) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51473")), 0) << env.services.log.join(u',').toStdString();
    EXPECT_TRUE(app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Kasse 收银"));
}
