// The file that each export and print of a diagram offers in the real main
// window: the diagram's name, made fit for a file name, in the folder where
// new documents start; a documents folder that does not exist is never
// taken for the file's name.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "ExampleInMainWindow.h"
#include "MainMenuCommand.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

struct ExportKind
{
    const char* name;
    int id;
    const char* extension;
    // Print on the standard toolbar has no menu item of its own.
    bool fromToolbar;
};

constexpr ExportKind kExportKinds[] = {
    {"Diagram > Save Diagram As BMP Format", ID_DIAGRAM_SAVE_AS_BMP, "bmp", false},
    {"Diagram > Print", ID_FILE_PRINT, "pdf", false},
    {"Diagram > Print Preview", ID_VIEW_PRINT_PREVIEW, "pdf", false},
    {"toolbar Print", ID_VIEW_PRINT, "pdf", true},
};

class ExportFileNamesEndToEndTest : public testing::Test
{
protected:
    ExportFileNamesEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    // The class diagram fixture (model "Shop", diagram "Classes") at `path`,
    // its diagram renamed `diagramName` when one is given, opened from the
    // tree. False when any of it failed.
    bool StartWithClassesAt(const QString& path, const char* diagramName = nullptr)
    {
        if (!QFileInfo::exists(env.CopyFixture("class-diagram", path)))
            return false;
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
        ZyPackage* shop = model ? model->SearchPackage("Shop") : nullptr;
        classes = shop ? shop->SearchDiagram("Classes", ClassDiagramCode) : nullptr;
        if (!classes || (diagramName && classes->SetName(diagramName) != 1))
            return false;
        return exampletest::OpenFromTree(*frame, classes) != nullptr;
    }

    // Runs the command, cancelling its dialog: the file it offered.
    QString Offered(const ExportKind& kind)
    {
        env.services.log.clear();
        env.services.printProposal.clear();
        if (kind.fromToolbar) {
            QAction* action = frame->Registry().FindAction(kind.id);
            frame->Registry().UpdateAll();
            auto* bar = frame->findChild<QToolBar*>(QStringLiteral("ToolBar128"));
            if (!action || !action->isEnabled() || !bar || !bar->widgetForAction(action))
                return QStringLiteral("<no enabled button>");
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        } else if (!maintest::RunMenuItem(*frame, kind.id)) {
            return QStringLiteral("<no enabled menu item>");
        }
        if (QStringLiteral("pdf") == QLatin1String(kind.extension))
            return env.services.printProposal;
        const QStringList saves = env.services.log.filter(QStringLiteral("save-file:"));
        return saves.size() == 1 ? saves.front().mid(10) : env.services.log.join(u',');
    }

    void ExpectEveryKindOffers(const QString& folder, const QString& stem)
    {
        for (const ExportKind& kind : kExportKinds)
            EXPECT_EQ(Offered(kind).toStdString(),
                      QDir(folder).filePath(stem + u'.' + QLatin1String(kind.extension)).toStdString())
                << kind.name;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyDiagram* classes = nullptr;
};

} // namespace

// The model lies beside the program, as the shipped example does, so new
// documents start in the documents folder; this user has none.
TEST_F(ExportFileNamesEndToEndTest, WithoutADocumentsFolderTheHomeTakesTheDiagramsName)
{
    ASSERT_FALSE(QFileInfo::exists(QDir(env.Home()).filePath(QStringLiteral("Documents"))));
    ASSERT_TRUE(StartWithClassesAt(QDir(env.ProgramDir()).filePath(QStringLiteral("example.zvo"))));
    ExpectEveryKindOffers(env.Home(), QStringLiteral("Classes"));

    // The model's own save dialog opens there too, with no file name.
    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_SAVE_AS));
    EXPECT_EQ(env.services.log.filter(QStringLiteral("save-file:")).join(u','),
              QStringLiteral("save-file:") + env.Home())
        << env.services.log.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(env.Home()).filePath(QStringLiteral("Documents"))));
}

// Outside the home folder, where the print dialog left alone offered
// "print.pdf" in the home.
TEST_F(ExportFileNamesEndToEndTest, AModelOpenedFromAnotherFolderOffersThatFolder)
{
    QTemporaryDir elsewhere;
    const QString folder = QDir(elsewhere.path()).filePath(QStringLiteral("Modelle Käse 中文"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(StartWithClassesAt(QDir(folder).filePath(QStringLiteral("Shop Käse.zvo"))));
    ExpectEveryKindOffers(folder, QStringLiteral("Classes"));
}

TEST_F(ExportFileNamesEndToEndTest, TheDiagramsNameIsMadeFitForAFileName)
{
    const struct
    {
        const char* diagram;
        const char* file;
    } cases[] = {
        {"Übersicht 类图", "Übersicht 类图"},
        {"Klassen/Übersicht", "Klassen_Übersicht"},
        {"a\\b*c?d|e", "a_b_c_d_e"},
        {"..", "_.."},
    };
    ASSERT_TRUE(StartWithClassesAt(QDir(env.Home()).filePath(QStringLiteral("shop.zvo")), cases[0].diagram));
    ExpectEveryKindOffers(env.Home(), QString::fromUtf8(cases[0].file));
    for (const auto& c : cases) {
        ASSERT_EQ(classes->SetName(c.diagram), 1) << c.diagram;
        EXPECT_EQ(Offered(kExportKinds[0]).toStdString(),
                  QDir(env.Home()).filePath(QString::fromUtf8(c.file) + QStringLiteral(".bmp")).toStdString())
            << c.diagram;
    }
}
