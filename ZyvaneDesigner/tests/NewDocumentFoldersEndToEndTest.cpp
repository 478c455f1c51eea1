// Model > New Model and Library > New Library in the real main window, where
// the folder of the new file is not there: the proposal starts in the
// nearest folder that is, and a typed path with folders that are not there
// makes them only when the user says so.
#include <ostream>
#include <string>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CNewLibraryPropertyPage.h"
#include "CNewModelPropertyPage.h"
#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "TypedText.h"
#include "ZyWorkspace.h"

namespace {

using Answer = IUiServices::Answer;

struct NewFileInAMissingFolder
{
    const char* name;
    bool library;
    // Typed over the proposal, relative to the working folder; empty to
    // take the proposal with the name typed.
    const char* typed;
    Answer answer;
};

void PrintTo(const NewFileInAMissingFolder& row, std::ostream* out)
{
    *out << row.name;
}

class NewDocumentFoldersEndToEndTest : public testing::TestWithParam<NewFileInAMissingFolder>
{
protected:
    QString Home(const QString& name) const { return QDir(env.Home()).filePath(name); }

    DesignerTestEnvironment env;
};

TEST_P(NewDocumentFoldersEndToEndTest, AFolderThatIsNotThereIsMadeOnlyOnTheUsersWord)
{
    const NewFileInAMissingFolder& row = GetParam();
    // The folder last used was renamed since.
    ASSERT_TRUE(QDir().mkpath(Home(QStringLiteral("t6"))));
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" RecentPath=\"%1\"").arg(Home(QStringLiteral("t6/Old.zvo"))));
    ASSERT_TRUE(QDir().rename(Home(QStringLiteral("t6")), Home(QStringLiteral("t7 改名"))));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(env.Home()));

    const QString extension = row.library ? QStringLiteral(".zvk") : QStringLiteral(".zvo");
    QString proposal;
    // Whether OK closed the sheet, or it stayed open for another try.
    bool closed = false;
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CNewModelPropertySheet*>(&dialog);
        if (!sheet)
            return static_cast<int>(QDialog::Rejected);
        CNewDocumentPropertyPage& page = row.library ? static_cast<CNewDocumentPropertyPage&>(*sheet->NewLibraryPage())
                                                     : *sheet->NewModelPage();
        proposal = page.FileNameEdit()->text();
        QTest::keyClicks(page.NameEdit(), QStringLiteral("Zed"));
        if (*row.typed) {
            page.FileNameEdit()->selectAll();
            typedtext::Type(page.FileNameEdit(), QString::fromUtf8(row.typed) + extension);
        }
        QTest::mouseClick(sheet->Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        closed = sheet->result() == QDialog::Accepted;
        return dialog.result();
    };
    env.services.answers = {row.answer};
    ASSERT_TRUE(maintest::RunMenuItem(*app.MainFrame(), row.library ? ID_LIBRARY_NEW : ID_MODEL_NEW));
    QDir::setCurrent(started);

    // Proposed in the nearest folder that is there; never made again.
    EXPECT_EQ(proposal, env.Home() + u'/');
    EXPECT_FALSE(QFileInfo::exists(Home(QStringLiteral("t6"))));
    const QString file = *row.typed ? Home(QString::fromUtf8(row.typed) + extension) : Home(QStringLiteral("Zed") + extension);
    const bool made = !*row.typed || row.answer == Answer::Ok;
    if (*row.typed) {
        EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")),
                  QStringList{QStringLiteral("ask:%1").arg(StringTable::kMakeMissingFolder)});
        EXPECT_EQ(env.services.askDetails, QStringList{QFileInfo(file).path()});
        EXPECT_EQ(QFileInfo::exists(Home(QStringLiteral("nx1"))), made);
    } else {
        EXPECT_TRUE(env.services.log.filter(QStringLiteral("ask:")).isEmpty())
            << env.services.log.join(u'\n').toStdString();
    }
    EXPECT_EQ(QFileInfo::exists(file), made);
    EXPECT_EQ(closed, made);
    ZyWorkspace& workspace = *app.m_pWorkspaceDoc->m_pWorkspace;
    EXPECT_EQ(row.library ? workspace.SearchLibrary("Zed") != nullptr : workspace.SearchUMLModel("Zed") != nullptr,
              made);
}

INSTANTIATE_TEST_SUITE_P(
    NewModelsAndLibraries, NewDocumentFoldersEndToEndTest,
    testing::Values(NewFileInAMissingFolder{"ModelProposedBesideTheMovedFolder", false, "", Answer::Cancel},
                    NewFileInAMissingFolder{"LibraryProposedBesideTheMovedFolder", true, "", Answer::Cancel},
                    NewFileInAMissingFolder{"ModelFoldersRefused", false, "nx1/nx2/Q", Answer::Cancel},
                    NewFileInAMissingFolder{"ModelFoldersMade", false, "nx1/nx2/Q", Answer::Ok},
                    NewFileInAMissingFolder{"LibraryFoldersRefused", true, "nx1/库/Q", Answer::Cancel},
                    NewFileInAMissingFolder{"LibraryFoldersMade", true, "nx1/库/Q", Answer::Ok}),
    [](const testing::TestParamInfo<NewFileInAMissingFolder>& info) { return std::string(info.param.name); });

} // namespace
