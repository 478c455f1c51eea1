/*
 * Runs the uninstaller over a real install in a temporary root and checks its messages, its dialog
 * and what is left on disk. The fixture installs before each test; Run then scripts the dialog and
 * the removal and stores what they show in members that the tests compare afterwards. The services
 * gather log and details from run to run, so a test that compares a whole list clears it between
 * runs. Changing env alone does not redirect a removal: uninstallEnv has to be derived from it
 * again.
 */
#include <map>

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "CZyvaneDesignerUninstallDlg.h"
#include "ScriptedSetupServices.h"
#include "SetupTestSupport.h"
#include "ZySetupTexts.h"

using namespace ZySetupTest;

namespace {

// A real install of a small payload in a temporary root, removed through
// the uninstaller's dialog.
class UninstallDialogTest : public ::testing::Test
{
public:
    void SetUp() override { Prepare(); }

    // A fresh root with a fresh install.
    void Prepare()
    {
        root = std::make_unique<TempRoot>();
        const std::string base = root->Path();
        // Each file's content includes its own relative path, so no two payload files are alike.
        for (const char* rel : {"Zyvane", "ZyvaneUninstall", "libZyDesignerCore.so", "libZyDrawLib.so",
                                "libZyForgeCore.so", "License.txt", "Languages/ZyResourseCN.so",
                                "FgcConfigFiles/c++.fgc", "Help/index.html", "Help/patchnotes.htm",
                                "Examples/Zyvane Example1.zvo"})
            WriteAll(base + "/payload/" + rel, std::string("payload of ") + rel);
        env.payloadDir = base + "/payload";
        env.installDir = base + "/home/.local/share/Zyvane";
        env.desktopDir = base + "/home/Desktop";
        env.applicationsDir = base + "/home/.local/share/applications";
        env.mimeDir = base + "/home/.local/share/mime";
        env.storeFile = base + "/home/.config/zyvane/settings.ini";
        const ZySetup::SetupResult installed = ZySetup::Install(env);
        ASSERT_TRUE(installed.Succeeded());
        uninstallEnv = UninstallEnvOf(env);
    }

    // Runs the uninstaller; the dialog, when it comes, runs to its end while
    // Esc and the close box are tried on it during the removal.
    int Run()
    {
        // The dialog is stored before exec, because the removal callback below dereferences it.
        // Log and progress are read before returning, while the reference is still sure to be
        // valid.
        services.onDialog = [this](QDialog& dialog) {
            shownDialog = &dialog;
            const int result = dialog.exec();
            auto& uninstall = static_cast<CZyvaneDesignerUninstallDlg&>(dialog);
            logText = uninstall.LogText();
            progressAtEnd = dialog.findChild<QProgressBar*>(QStringLiteral("Progress"))->value();
            return result;
        };
        // Wraps the real removal: both attempts to close the dialog come first, then its
        // visibility is sampled, then the files go. The removal's outcome lands in the member
        // result, not in the dialog callback's local of that name, so tests can hold the dialog's
        // log against the actual steps.
        return RunUninstaller(services, uninstallEnv,
                              [this](const ZySetup::UninstallEnv& e, const ZySetup::Progress& progress) {
                                  QTest::keyClick(shownDialog, Qt::Key_Escape);
                                  shownDialog->close();
                                  visibleDuringRemoval = shownDialog->isVisible();
                                  result = ZySetup::Uninstall(e, progress);
                                  return result;
                              });
    }

    std::unique_ptr<TempRoot> root;
    ZySetup::SetupEnv env;
    ZySetup::UninstallEnv uninstallEnv;
    ScriptedSetupServices services;
    QDialog* shownDialog = nullptr;
    QString logText;
    int progressAtEnd = 0;
    bool visibleDuringRemoval = false;
    ZySetup::SetupResult result;
};

} // namespace

TEST_F(UninstallDialogTest, ARunningProgramOrCancelAtTheQuestionRemovesNothing)
{
    // Taken before the main program is overwritten below, which changes a file's content but adds
    // no path.
    const std::set<std::string> installed = TreeOf(root->Path());
    // A harmless program in the place of the main program.
    std::filesystem::copy_file("/bin/sleep", env.installDir + "/Zyvane",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string program = env.installDir + "/Zyvane";
    // The child turns into the installed program, or leaves through _exit so that it never runs on
    // into the test. Its argument of 30 seconds ends it even if the kill is not reached.
    const pid_t running = ::fork();
    if (running == 0)
    {
        ::execl(program.c_str(), program.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until execl takes effect the child is still the test binary, so wait for the program to be
    // seen, at most 100 times 20 ms, or 2 seconds.
    for (int i = 0; i < 100 && !ZySetup::IsProgramRunning(program); ++i)
        ::usleep(20000);
    // Kept in a variable so that the child is killed and reaped before anything is checked.
    const int whileRunning = Run();
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    EXPECT_EQ(whileRunning, 1);
    // Comparing the whole list also shows that neither the question nor the dialog came up.
    EXPECT_EQ(services.log, QStringList{QStringLiteral("message:112")});

    services.log.clear();
    services.details.clear();
    services.askAnswer = false;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(services.log, QStringList{QStringLiteral("ask:104")});
    // The question names the install it removes: there may be two.
    EXPECT_EQ(services.details, QStringList{QString::fromStdString(env.installDir)});
    EXPECT_EQ(TreeOf(root->Path()), installed);
}

TEST_F(UninstallDialogTest, TheDialogLogsEachRemovalAndTheLastMessageSaysHowItWent)
{
    const struct
    {
        const char* name;
        std::function<void(UninstallDialogTest&)> arrange;
        int finalMessage;
        int exitStatus;
        bool removed;  // the install folder is gone
    } cases[] = {
        {"complete", [](UninstallDialogTest&) {}, 105, 0, true},
        {"a removal fails",
         [](UninstallDialogTest& t) {
             // A folder with a file in it cannot be removed as a file, even by root, whom a
             // permission bit would not stop.
             std::filesystem::remove(t.env.installDir + "/License.txt");
             WriteAll(t.env.installDir + "/License.txt/kept.txt", "a folder where the licence was");
         },
         190, 1, false},
        {"no manifest",
         [](UninstallDialogTest& t) { std::filesystem::remove(t.env.installDir + "/InstallManifest.txt"); }, 191, 1,
         false},
    };
    for (const auto& c : cases)
    {
        // The previous case took its install apart, so each starts from a new root. The case's own
        // change must come after this, or it would be made in the old root.
        Prepare();
        services.log.clear();
        services.details.clear();
        c.arrange(*this);
        EXPECT_EQ(Run(), c.exitStatus) << c.name;
        // The dialog is expected in all three cases: even a missing manifest is only reported once
        // it has been shown.
        EXPECT_EQ(services.log, (QStringList{QStringLiteral("ask:104"), QStringLiteral("dialog:CZyvaneDesignerUninstallDlg"),
                                             QStringLiteral("message:%1").arg(c.finalMessage)}))
            << c.name;
        EXPECT_TRUE(visibleDuringRemoval) << c.name;
        EXPECT_EQ(std::filesystem::exists(env.installDir), !c.removed) << c.name;

        // One "Now removing" line per step, in order, failures marked.
        QStringList expected;
        for (const ZySetup::StepResult& step : result.steps)
            expected.append(QStringLiteral("Now removing ") + QString::fromStdString(step.path) +
                            (step.ok ? QString() : QStringLiteral(" - failed: ") + QString::fromStdString(step.message)));
        // Splitting an empty string gives a list of one empty string, which would not equal the
        // empty list expected when there are no steps.
        EXPECT_EQ(logText.isEmpty() ? QStringList() : logText.split(u'\n'), expected) << c.name;
        // The bar must reach its end even when a step failed or the removal was refused.
        EXPECT_EQ(progressAtEnd, 1000) << c.name;
        if (c.removed)
        {
            // The line break in the pattern matters: without it, the line for ZyvaneUninstall or a
            // failed removal of Zyvane would match too.
            EXPECT_TRUE(logText.contains(QStringLiteral("Now removing %1/Zyvane\n").arg(QString::fromStdString(env.installDir))))
                << logText.toStdString();
        }
        if (c.finalMessage == 190)
        {
            EXPECT_TRUE(logText.contains(QStringLiteral("License.txt - failed:"))) << logText.toStdString();
            EXPECT_TRUE(services.details.back().contains(QString::fromStdString(env.installDir + "/License.txt")));
        }
        if (c.finalMessage == 191)
        {
            EXPECT_EQ(services.details.back().toStdString(), result.refusalText);
        }
    }
}

TEST_F(UninstallDialogTest, TheLastMessageNamesWhatWasKeptAndWhy)
{
    // A file the install did not put there keeps Examples from being emptied, and Examples in turn
    // keeps the install folder. That still counts as success.
    WriteAll(env.installDir + "/Examples/my model.zvo", "the user's model");
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(services.log.back(), QStringLiteral("message:105"));
    EXPECT_EQ(services.details.back(),
              QStringLiteral("These were kept:\n%1/Examples: it holds other files\n%1: it holds other files")
                  .arg(QString::fromStdString(env.installDir)));

    // Nothing kept: the message stands alone.
    Prepare();
    services.details.clear();
    EXPECT_EQ(Run(), 0);
    // The first entry comes from the question, the second from the last message, which has nothing
    // to add.
    EXPECT_EQ(services.details, (QStringList{QString::fromStdString(env.installDir), QString()}));
}

// With a second install of the same user in place, the end message names
// the folder the program left and the one where it stays; once the last is
// removed it says the program left the computer.
TEST_F(UninstallDialogTest, RemovingOneOfTwoInstallsNamesItsFolderAndTheInstallThatRemains)
{
    const std::string first = env.installDir;
    // The space and the umlaut check that such a path comes through into the message intact.
    env.installDir = root->Path() + "/opt/Zyvane Käse";
    ASSERT_TRUE(ZySetup::Install(env).Succeeded());
    const std::string second = env.installDir;

    // uninstallEnv still describes the first install, so that is the one removed.
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(services.log.back(), QStringLiteral("message:52150"));
    EXPECT_EQ(ZySetupTexts::Text(52150), QStringLiteral("Zyvane has been removed from this folder:"));
    const QString removed = services.details.back();
    // Only the beginning is compared; which items were kept is left open.
    EXPECT_TRUE(removed.startsWith(QStringLiteral("%1\n\nZyvane is still installed in:\n%2\n\nThese were kept:\n")
                                       .arg(QString::fromStdString(first), QString::fromStdString(second))))
        << removed.toStdString();
    EXPECT_FALSE(std::filesystem::exists(first));

    // Point the next run at the second install.
    uninstallEnv = UninstallEnvOf(env);
    services.log.clear();
    services.details.clear();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(services.log.back(), QStringLiteral("message:105"));
    EXPECT_EQ(services.details.back(), QString());
    EXPECT_FALSE(std::filesystem::exists(second));
}
