/*
 * Drives the installer wizard through its real widgets, found by object name, and checks pages,
 * button states, messages and what ends up in the shared setup info. The fixture puts the install
 * paths under a temporary root, answers the modal calls from a script and normally replaces the
 * copy with a small function that writes two files. Tests call Make first, then GoTo to reach a
 * page, then click or type. Further tests cover the wording of the texts and the line wrapping of
 * the licence.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

#include "CZyvaneDesignerSetupDlg.h"
#include "CZyvaneDesignerUninstallDlg.h"
#include "ZySetupTexts.h"
#include "ScriptedSetupServices.h"
#include "SetupTestSupport.h"

using namespace ZySetupTest;

namespace {

// A wizard over a temporary root; the copy is the test's own unless it
// keeps the real engine.
class SetupWizardTest : public ::testing::Test
{
protected:
    // Fills in paths under the temporary root and writes just the licence into the payload. The
    // install folder is named but not created, which lets a test check that nothing was installed.
    // A test that resets `info` calls this again by hand.
    void SetUp() override
    {
        info.env.payloadDir = root.Path() + "/payload";
        WriteAll(info.env.payloadDir + "/License.txt", "Project licence text\n");
        info.env.installDir = root.Path() + "/opt/Zyvane";
        info.env.desktopDir = root.Path() + "/Desktop";
        info.env.applicationsDir = root.Path() + "/applications";
        info.env.mimeDir = root.Path() + "/mime";
        info.env.storeFile = root.Path() + "/settings.ini";
    }

    // Call this after `info` and the licence file are ready. An empty function leaves the copy to
    // the real engine.
    void Make(InstallFunction install)
    {
        wizard = std::make_unique<CZyvaneDesignerSetupDlg>(info, services, std::move(install));
        // A child widget reports itself visible only when its window is shown, and the button
        // checks depend on that.
        wizard->show();
    }

    // A copy that writes the program and the help, succeeding.
    InstallFunction WritingProgramAndHelp()
    {
        // Captures nothing, so the copy can be kept and run after this helper has returned.
        return [](const ZySetup::SetupEnv& env, const ZySetup::Progress& progress) {
            WriteAll(env.installDir + "/Zyvane", "program");
            WriteAll(env.installDir + "/Help/index.html", "help");
            ZySetup::SetupResult result;
            result.steps.push_back({"write file", env.installDir + "/Zyvane", true, ""});
            // An empty std::function throws when called, so the callback is tested first. The 500
            // is the value the progress bar test reads back later.
            if (progress)
                progress(result.steps.back(), 500);
            return result;
        };
    }

    // Gives null when no child has that name and type; the callers use the result without a check,
    // so renaming a widget's object name breaks the tests here.
    template <typename T> T* Find(const char* name) { return wizard->findChild<T*>(QString::fromUtf8(name)); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

    // Moves forward only; a page already reached or passed leaves the wizard where it is. The
    // page's current input must be acceptable, since the loop goes on until the page number has
    // grown. It cannot stop on page 5, because arriving there makes it wait for page 6.
    void GoTo(int page)
    {
        while (wizard->CurrentPage() < page)
        {
            // Next stays disabled on the licence page until the licence is accepted.
            if (wizard->CurrentPage() == 2)
                Find<QRadioButton>("AcceptLicence")->click();
            Button("NextButton")->click();
            // The completion page appears once events are processed, so this runs the event loop
            // until page 6 is current. On a timeout the macro returns from GoTo, not from the
            // test, so a test that depends on the page should check it.
            if (wizard->CurrentPage() == 5)
                QTRY_COMPARE(wizard->CurrentPage(), 6);
        }
    }

    TempRoot root;
    ZySetupInfo info;
    ScriptedSetupServices services;
    // Declared last and so destroyed first: the wizard holds references to `info` and `services`.
    std::unique_ptr<CZyvaneDesignerSetupDlg> wizard;
};

// HOME names `home` while it lives.
class ScopedHome
{
public:
    // Remembers whether HOME was set at all, because building a std::string from a null pointer is
    // undefined.
    explicit ScopedHome(const std::string& home)
        : m_hadHome(std::getenv("HOME") != nullptr), m_old(m_hadHome ? std::getenv("HOME") : "")
    {
        ::setenv("HOME", home.c_str(), 1);
    }
    // A copy would restore HOME a second time, at the end of its own life.
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;
    ~ScopedHome()
    {
        // An unset HOME is removed again instead of being left as an empty string, which programs
        // can tell apart.
        if (m_hadHome)
            ::setenv("HOME", m_old.c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    // Must stay declared before m_old, whose initializer reads it; members are initialized in
    // order of declaration.
    bool m_hadHome;
    std::string m_old;
};

// "c" shown and enabled, "d" shown but disabled, "-" hidden.
std::string ButtonStates(CZyvaneDesignerSetupDlg& wizard)
{
    // The letters follow the order Cancel, Back, Next, Finish. On page 1 the result is "cdc-":
    // Cancel and Next usable, Back greyed, Finish hidden.
    std::string states;
    for (const char* name : {"CancelButton", "BackButton", "NextButton", "FinishButton"})
    {
        auto* button = wizard.findChild<QPushButton*>(QString::fromUtf8(name));
        // Visibility is tested first, so a hidden button gives "-" whether or not it is enabled.
        states += !button->isVisible() ? '-' : button->isEnabled() ? 'c' : 'd';
    }
    return states;
}

} // namespace

// Page 5 has no row in the table, because GoTo runs straight through it. Its states are taken from
// inside the copy function, the one moment when the page is sure to be current.
TEST_F(SetupWizardTest, EachPageShowsItsButtons)
{
    std::string copyingStates;
    Make([&](const ZySetup::SetupEnv& env, const ZySetup::Progress& progress) {
        copyingStates = ButtonStates(*wizard);
        return WritingProgramAndHelp()(env, progress);
    });
    // Cancel, Back, Next, Finish; the licence is not accepted yet on page 2.
    const struct
    {
        int page;
        const char* states;
    } cases[] = {
        {1, "cdc-"}, {2, "ccd-"}, {3, "ccc-"}, {4, "ccc-"}, {6, "---c"},
    };
    // The rows must rise in page number, since GoTo cannot go back. GoTo(2) stops on arrival,
    // before it would accept the licence, so row 2 sees Next disabled.
    for (const auto& c : cases)
    {
        GoTo(c.page);
        ASSERT_EQ(wizard->CurrentPage(), c.page);
        EXPECT_EQ(ButtonStates(*wizard), c.states) << c.page;
    }
    // While copying, the three buttons stay in view but are greyed, and Finish is still hidden.
    EXPECT_EQ(copyingStates, "ddd-");
    // A normal run through the pages shows no message and asks nothing.
    EXPECT_TRUE(services.log.isEmpty()) << services.log.join(u' ').toStdString();
    EXPECT_EQ(Find<QPlainTextEdit>("LicenceText")->toPlainText(), QStringLiteral("Project licence text\n"));
}

// Reaches the licence page from both sides, from page 1 by Next and from page 3 by Back, and
// expects Next to follow the current choice and not the way the page was reached.
TEST_F(SetupWizardTest, TheLicencePageLetsOnOnlyWhileAcceptedHoweverItIsReached)
{
    Make(WritingProgramAndHelp());
    auto* next = Button("NextButton");
    auto* accept = Find<QRadioButton>("AcceptLicence");
    auto* decline = Find<QRadioButton>("DeclineLicence");
    next->click();
    ASSERT_EQ(wizard->CurrentPage(), 2);
    EXPECT_TRUE(decline->isChecked());
    EXPECT_FALSE(next->isEnabled());
    // The handler checks too, not only the button's state.
    wizard->Next();
    EXPECT_EQ(wizard->CurrentPage(), 2);

    accept->click();
    EXPECT_TRUE(next->isEnabled());
    decline->click();
    EXPECT_FALSE(next->isEnabled());

    accept->click();
    next->click();
    ASSERT_EQ(wizard->CurrentPage(), 3);
    Button("BackButton")->click();
    ASSERT_EQ(wizard->CurrentPage(), 2);
    // Coming back from page 3 keeps the earlier acceptance.
    EXPECT_TRUE(next->isEnabled());
    decline->click();
    EXPECT_FALSE(next->isEnabled());
    // Leaves to page 1 and returns, to show that a declined licence stays declined.
    Button("BackButton")->click();
    next->click();
    ASSERT_EQ(wizard->CurrentPage(), 2);
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(SetupWizardTest, TheDestinationIsCheckedBeforeTheWizardGoesOn)
{
    Make(WritingProgramAndHelp());
    GoTo(3);
    auto* edit = Find<QLineEdit>("DestinationEdit");
    // The box starts with the folder from the setup info.
    EXPECT_EQ(edit->text().toStdString(), info.env.installDir);
    // The accepted path has to remain the last row: it moves the wizard to page 4, and the loop
    // does not go back to page 3.
    const struct
    {
        std::string path;
        const char* message;  // empty: accepted
    } cases[] = {
        {"", "message:184"},        {"relative/x", "message:185"}, {"/", "message:185"},
        {"/a*b", "message:185"},    {"/a\nb", "message:185"},      {"/a?b", "message:185"},
        {"/a&b", "message:185"},    {"/a<b", "message:185"},       {"/a>b", "message:185"},
        {"/a|b", "message:185"},    {"/a\"b", "message:185"},      {root.Path() + "/opt/Tools", ""},
    };
    for (const auto& c : cases)
    {
        services.log.clear();
        edit->setText(QString::fromStdString(c.path));
        Button("NextButton")->click();
        if (*c.message)
        {
            // Comparing the whole log also proves that there was exactly one message.
            EXPECT_EQ(services.log, QStringList{QString::fromUtf8(c.message)}) << c.path;
            EXPECT_EQ(wizard->CurrentPage(), 3) << c.path;
        }
        else
        {
            EXPECT_TRUE(services.log.isEmpty()) << c.path;
            EXPECT_EQ(wizard->CurrentPage(), 4) << c.path;
            // The accepted folder is written to the shared info, where the copy will read it.
            EXPECT_EQ(info.env.installDir, c.path);
        }
    }
}

// A folder typed as "~/…" goes into the home, as the shell would take it;
// a refused folder is named as it was read, with the reason.
TEST_F(SetupWizardTest, ALeadingTildeIsTheHomeAndARefusalSaysWhy)
{
    // Blanks and non-ASCII letters in the home show that the path survives the conversions between
    // std::string and QString.
    const std::string home = root.Path() + "/home of 用户";
    fs::create_directories(home);
    WriteAll(root.Path() + "/a file", "not a folder");
    const ScopedHome scopedHome(home);
    const passwd* rootUser = ::getpwnam("root");
    ASSERT_NE(rootUser, nullptr);
    // Copied at once, because getpwnam returns static storage that a later lookup may overwrite.
    const std::string rootHome = rootUser->pw_dir;
    // The expected result for "~root/Zyvane" depends on who runs the test: root may write in its
    // own home, while another user is refused.
    const bool asRoot = ::geteuid() == 0;

    Make(WritingProgramAndHelp());
    GoTo(3);
    auto* edit = Find<QLineEdit>("DestinationEdit");
    const struct
    {
        std::string typed;
        std::string folder;
        const char* reason;  // empty: accepted
    } cases[] = {
        {"~/程序/Zyvane 二", home + "/程序/Zyvane 二", ""},
        {"~", home, ""},
        {"~root/Zyvane", rootHome + "/Zyvane", asRoot ? "" : "you may not write in the folder above it"},
        {"~no-such-user-zy/Zyvane", "~no-such-user-zy/Zyvane", "names no user of this computer"},
        {"Zyvane 二", "Zyvane 二", "must be given from the root"},
        {"/", "/", "The root folder cannot take the install"},
        {"/opt/a|b", "/opt/a|b", "may not hold: * ? & < > | \""},
        {root.Path() + "/a file", root.Path() + "/a file", "Something other than a folder is there already"},
        {root.Path() + "/a file/Zyvane", root.Path() + "/a file/Zyvane", "a file stands in its path"},
    };
    // Accepted and refused rows can be mixed here, because a refusal stays on page 3 and an
    // accepted folder is followed by a click on Back.
    for (const auto& c : cases)
    {
        services.log.clear();
        services.details.clear();
        edit->setText(QString::fromStdString(c.typed));
        Button("NextButton")->click();
        if (*c.reason)
        {
            EXPECT_EQ(wizard->CurrentPage(), 3) << c.typed;
            EXPECT_EQ(services.log, QStringList{QStringLiteral("message:185")}) << c.typed;
            // value(0) gives an empty string when there was no message, so the checks below fail
            // cleanly instead of reading past the end of the list.
            const std::string detail = services.details.value(0).toStdString();
            // The detail is the folder as read, a line break, then the reason. With root's home at
            // /root, "~root/Zyvane" is reported as "/root/Zyvane"; a name with an unknown user
            // stays as typed.
            EXPECT_TRUE(detail.starts_with(c.folder + "\n")) << c.typed << ": " << detail;
            EXPECT_NE(detail.find(c.reason), std::string::npos) << c.typed << ": " << detail;
            continue;
        }
        EXPECT_EQ(wizard->CurrentPage(), 4) << c.typed;
        EXPECT_TRUE(services.log.isEmpty()) << c.typed << ": " << services.log.join(u' ').toStdString();
        EXPECT_EQ(info.env.installDir, c.folder);
        // The box itself now shows the expanded folder, so the user sees where the program will
        // go.
        EXPECT_EQ(edit->text().toStdString(), c.folder);
        Button("BackButton")->click();
    }
    // "~/程序/Zyvane 二" was accepted above, but checking a folder must not leave it or its parent
    // behind on disk.
    EXPECT_FALSE(fs::exists(home + "/程序"));
}

TEST_F(SetupWizardTest, BrowseTakesTheChosenFolderAndCancellingItChangesNothing)
{
    Make(WritingProgramAndHelp());
    GoTo(3);
    auto* edit = Find<QLineEdit>("DestinationEdit");
    const QString before = edit->text();
    // The script's folder answer is still empty here, which stands for a cancelled dialog.
    Find<QPushButton>("BrowseButton")->click();
    EXPECT_EQ(edit->text(), before);
    services.folderAnswer = QStringLiteral("/srv/tools");
    Find<QPushButton>("BrowseButton")->click();
    EXPECT_EQ(edit->text(), QStringLiteral("/srv/tools"));
    // Browse updates the shared info directly, with no click on Next in between.
    EXPECT_EQ(info.env.installDir, "/srv/tools");
    // Both clicks opened the folder dialog, the cancelled one included.
    EXPECT_EQ(services.log, (QStringList{QStringLiteral("folder:173"), QStringLiteral("folder:173")}));
}

// Browse starts in the folder typed, "~" read as the home folder, or in the
// nearest folder above it that exists.
TEST_F(SetupWizardTest, BrowseStartsInTheFolderTyped)
{
    const std::string home = root.Path() + "/home of 用户";
    // Only this folder is made, so the deeper path in the table has to climb from 新 past Zyvane to
    // reach it.
    fs::create_directories(home + "/程序 一");
    const ScopedHome scopedHome(home);
    Make(WritingProgramAndHelp());
    GoTo(3);
    auto* edit = Find<QLineEdit>("DestinationEdit");
    // A relative or empty entry has no place on disk to start from and falls back to the home
    // folder.
    const struct
    {
        std::string typed;
        std::string start;
    } cases[] = {
        {"~/程序 一", home + "/程序 一"},
        {"~/程序 一/Zyvane/新", home + "/程序 一"},
        {"~", home},
        {home + "/程序 一/", home + "/程序 一"},
        {"relative/folder", home},
        {"", home},
    };
    for (const auto& c : cases)
    {
        services.startFolders.clear();
        edit->setText(QString::fromStdString(c.typed));
        Find<QPushButton>("BrowseButton")->click();
        EXPECT_EQ(services.startFolders, QStringList{QString::fromStdString(c.start)}) << c.typed;
        // The scripted dialog is cancelled, so the text stays as typed: "~" is expanded for the
        // start folder but not in the box.
        EXPECT_EQ(edit->text().toStdString(), c.typed);
    }
}

TEST_F(SetupWizardTest, TheGroupMustStayInsideTheMenuFolder)
{
    std::string installedGroup;
    Make([&](const ZySetup::SetupEnv& env, const ZySetup::Progress& progress) {
        // Records the group the copy receives, to show that the text typed on page 4 gets as far
        // as the install.
        installedGroup = env.groupName;
        return WritingProgramAndHelp()(env, progress);
    });
    GoTo(4);
    auto* edit = Find<QLineEdit>("GroupEdit");
    EXPECT_EQ(edit->text(), QStringLiteral("Zyvane"));
    // Each refusal names the group and says why.
    const struct
    {
        const char* refused;
        const char* reason;
    } refusals[] = {
        {"", "has no name"},
        {"/usr/share/applications", "cannot start with"},
        {"../..", "as a folder name"},
        {"Tools/../..", "as a folder name"},
        {"Tools/", "cannot end with"},
        {"工具//Zyvane", "cannot end with \"/\" or hold \"//\""},
        {"a\tb", "control characters"},
        {"a\nb", "control characters"},
    };
    // Each refused group leaves the wizard on page 4, so the next row can be typed without going
    // back.
    for (const auto& r : refusals)
    {
        services.log.clear();
        services.details.clear();
        edit->setText(QString::fromUtf8(r.refused));
        Button("NextButton")->click();
        EXPECT_EQ(services.log, QStringList{QStringLiteral("message:183")}) << r.refused;
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_EQ(services.details.size(), 1);
        // For the empty group the detail therefore begins with the line break.
        EXPECT_TRUE(services.details.front().startsWith(QString::fromUtf8(r.refused) + u'\n')) << r.refused;
        EXPECT_TRUE(services.details.front().contains(QString::fromUtf8(r.reason)))
            << services.details.front().toStdString();
        EXPECT_EQ(wizard->CurrentPage(), 4) << r.refused;
    }
    // Drops the last refusal, so the final check of the log covers the accepted group alone.
    services.log.clear();
    edit->clear();
    // Typed key by key, as a user would enter it. The single "/" makes a nested group, which is
    // allowed, unlike a leading, trailing or doubled one.
    QTest::keyClicks(edit, QStringLiteral("Tools/Zyvane"));
    Button("NextButton")->click();
    QTRY_COMPARE(wizard->CurrentPage(), 6);
    EXPECT_EQ(installedGroup, "Tools/Zyvane");
    EXPECT_TRUE(services.log.isEmpty());
}

// Tries three ways of leaving on pages 1 to 4 and resumes after each, then leaves for real from
// page 4.
TEST_F(SetupWizardTest, CancelAsksBeforeLeavingAndExitStartsNothing)
{
    Make(WritingProgramAndHelp());
    for (int page = 1; page <= 4; ++page)
    {
        GoTo(page);
        // Resume by the button, then by closing the question.
        services.log.clear();
        // The dialog is not run modally; clicking its button sets the result, which is then
        // returned as exec would return it.
        services.onDialog = [](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("ResumeButton"))->click();
            return dialog.result();
        };
        Button("CancelButton")->click();
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        // Without a handler the script answers Rejected, as when the question itself is closed,
        // and that must also mean resume.
        services.onDialog = {};
        wizard->close();
        // Three entries: one for the Cancel button, one for Esc and one for the close box.
        EXPECT_EQ(services.log, QStringList(3, QStringLiteral("dialog:CExitSetupDialog"))) << page;
        EXPECT_TRUE(wizard->isVisible()) << page;
        EXPECT_EQ(wizard->CurrentPage(), page);
    }
    services.onDialog = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("ExitButton"))->click();
        return dialog.result();
    };
    Button("CancelButton")->click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    services.log.clear();
    // `runProgram` is true by default, yet nothing may start, because the completion page was not
    // reached.
    ExitInstance(info, services);
    EXPECT_TRUE(services.log.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(info.env.installDir));
}

TEST_F(SetupWizardTest, CancelEscAndTheCloseBoxAreInertWhileCopying)
{
    int pageDuringCopy = 0;
    bool visibleDuringCopy = false;
    // Runs in the middle of the copy and tries the three ways out from there.
    Make([&](const ZySetup::SetupEnv& env, const ZySetup::Progress& progress) {
        Button("CancelButton")->click();
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        wizard->close();
        // Delivers queued events, so a close that was merely postponed would show up before the
        // page and visibility are recorded.
        QCoreApplication::processEvents();
        pageDuringCopy = wizard->CurrentPage();
        visibleDuringCopy = wizard->isVisible();
        return WritingProgramAndHelp()(env, progress);
    });
    GoTo(4);
    Button("NextButton")->click();
    // The click returns with the copy page showing; the completion page comes only after the event
    // loop has run.
    EXPECT_EQ(wizard->CurrentPage(), 5);
    QTRY_COMPARE(wizard->CurrentPage(), 6);
    EXPECT_EQ(pageDuringCopy, 5);
    EXPECT_TRUE(visibleDuringCopy);
    EXPECT_TRUE(services.log.isEmpty()) << services.log.join(u' ').toStdString();
    // The bar keeps the last value reported by the copy.
    EXPECT_EQ(Find<QProgressBar>("CopyProgress")->value(), 500);
}

TEST_F(SetupWizardTest, TheCompletionPageStartsWhatItsBoxesAskProgramFirst)
{
    // "%1" in the expected entries is replaced by the install folder in the loop.
    const struct
    {
        bool run;
        bool help;
        QStringList started;
    } cases[] = {
        {false, false, {}},
        {true, false, {QStringLiteral("start:%1/Zyvane")}},
        {true, true, {QStringLiteral("start:%1/Zyvane"), QStringLiteral("url:file://%1/Help/index.html")}},
    };
    for (const auto& c : cases)
    {
        // Starts each case from the defaults; otherwise the flags and the finished install of the
        // previous case would carry over. Resetting `info` also drops its paths, so SetUp has to
        // fill them in again.
        info = ZySetupInfo{};
        SetUp();
        services.log.clear();
        Make(WritingProgramAndHelp());
        GoTo(6);
        auto* run = Find<QCheckBox>("RunProgram");
        auto* help = Find<QCheckBox>("ViewHelp");
        EXPECT_TRUE(run->isChecked());
        EXPECT_FALSE(help->isChecked());
        EXPECT_FALSE(Find<QPlainTextEdit>("FailureList")->isVisible());
        // A click toggles the box, so it is made only where the present state differs from the
        // wanted one.
        if (run->isChecked() != c.run)
            run->click();
        if (help->isChecked() != c.help)
            help->click();
        // Esc on the last page closes at once, as Finish does.
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        EXPECT_FALSE(wizard->isVisible());
        ExitInstance(info, services);
        QStringList expected;
        for (const QString& line : c.started)
            expected.append(line.arg(QString::fromStdString(info.env.installDir)));
        // The lists are compared in order, so the program has to be started before the help is
        // opened.
        EXPECT_EQ(services.log, expected);
    }
}

TEST_F(SetupWizardTest, TheCompletionPageListsTheFailedStepsAndOffersNoMissingProgram)
{
    // The real engine over an empty payload: the program and most files
    // cannot be copied.
    std::filesystem::remove(info.env.payloadDir + "/License.txt");
    // The empty function selects the real engine.
    Make({});
    GoTo(6);
    // Stops here if the install succeeded, since the failure list below would have nothing to
    // show.
    ASSERT_FALSE(info.result.Succeeded());
    auto* failures = Find<QPlainTextEdit>("FailureList");
    EXPECT_TRUE(failures->isVisible());
    const QString listed = failures->toPlainText();
    // One line for each failure: three failures are joined by two line breaks, so the count is
    // breaks plus one.
    EXPECT_EQ(listed.count(u'\n') + 1, static_cast<int>(info.result.Failures().size()));
    EXPECT_TRUE(listed.contains(QString::fromStdString(info.env.installDir + "/Zyvane"))) << listed.toStdString();
    auto* run = Find<QCheckBox>("RunProgram");
    EXPECT_FALSE(run->isEnabled());
    // The box is on by default, so finding it clear shows that the missing program cleared it.
    EXPECT_FALSE(run->isChecked());
    Button("FinishButton")->click();
    ExitInstance(info, services);
    // Finishing with the box cleared and disabled starts nothing.
    EXPECT_TRUE(services.log.isEmpty()) << services.log.join(u' ').toStdString();
}

// The faults seen in the setup programs' texts: a sentence or clause that
// runs on without its blank ("Setup,Click"), a misspelling, a row of dots.
void ExpectWrittenProperly(const QStringList& texts)
{
    // Matches a small letter, a mark and a letter with no blank between: "Setup,Click" is caught
    // at "p,C", while "Zyvane. These" passes. A file name such as "index.html" would be caught as
    // well, so the texts checked here cannot contain one.
    const QRegularExpression runOn(QStringLiteral("[a-z][.,;!][A-Za-z]"));
    for (const QString& text : texts)
    {
        EXPECT_FALSE(runOn.match(text).hasMatch()) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("aplication"))) << text.toStdString();
        // Three dots pass as an ellipsis; four or more fail.
        EXPECT_FALSE(text.contains(QStringLiteral("...."))) << text.toStdString();
    }
}

TEST_F(SetupWizardTest, TheTextsOfEveryPageAndOfTheExitQuestionAreWrittenProperly)
{
    Make(WritingProgramAndHelp());
    QStringList texts;
    // Finds the labels of hidden pages too, so there is no need to walk through the wizard. It
    // runs before the question is created as a child of the wizard, which keeps those labels from
    // being collected twice.
    for (const QLabel* label : wizard->findChildren<QLabel*>())
        texts.append(label->text());
    // Built but not run: its labels exist as soon as the constructor returns.
    CExitSetupDialog question(wizard.get());
    for (const QLabel* label : question.findChildren<QLabel*>())
        texts.append(label->text());
    // Guards against an empty or nearly empty list, with which the check would pass without
    // testing much.
    ASSERT_GE(texts.size(), 6);
    ExpectWrittenProperly(texts);
}

TEST(SetupTextsTest, TheMessagesAndTheUninstallDialogAreWrittenProperly)
{
    QStringList texts;
    // Walks the numbers 104 to 192; Text gives an empty string for the gaps, and those are
    // skipped. The ids from 52150 upwards lie outside this range.
    for (int id = ZySetupTexts::kUninstallConfirm; id <= ZySetupTexts::kUninstallKept; ++id)
        if (const QString text = ZySetupTexts::Text(id); !text.isEmpty())
            texts.append(text);
    // The table has 13 texts in this range, so losing one of them fails here.
    ASSERT_GE(texts.size(), 13);
    // The removal begins when the dialog is shown, so building it just to read its labels removes
    // nothing.
    CZyvaneDesignerUninstallDlg uninstall(ZySetup::UninstallEnv{});
    for (const QLabel* label : uninstall.findChildren<QLabel*>())
        texts.append(label->text());
    ExpectWrittenProperly(texts);
    // The refusal while the program runs names what to do.
    EXPECT_EQ(ZySetupTexts::Text(ZySetupTexts::kProgramRunning),
              QStringLiteral("Zyvane is running. Please close Zyvane, then start the uninstall again."));
}

// The licence file's lines end where a terminal would break them; in the
// narrower box each paragraph wraps as one text: a line ends only where the
// next word would not fit.
TEST_F(SetupWizardTest, TheLicenceWrapsToTheBoxNotToTheLineEndsOfItsFile)
{
    // Replaces the licence from SetUp before the wizard is made. The middle paragraph covers three
    // lines of the file, and a blank line stands between paragraphs.
    WriteAll(info.env.payloadDir + "/License.txt",
             "Zyvane licence\n\n"
             "This program is provided by the Zyvane project as it is, without any\n"
             "warranty of any kind, express or implied, including but not limited\n"
             "to the warranties of merchantability and fitness for a purpose.\n\n"
             "By installing the program you accept these terms.\n");
    Make(WritingProgramAndHelp());
    GoTo(2);
    auto* box = Find<QPlainTextEdit>("LicenceText");
    // Sets the font and width before measuring, so that the wrapping does not depend on the size
    // the page happens to give the box.
    box->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    box->setFixedWidth(320);
    QApplication::processEvents();
    // A QPlainTextEdit lays out its blocks lazily through this class, which is needed below to
    // force the layout of blocks that have not been painted.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    ASSERT_NE(layout, nullptr);
    const QFontMetricsF metrics(box->font());

    // The lines on screen, paragraph by paragraph.
    QList<QStringList> paragraphs(1);
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
    {
        // An empty block closes a paragraph and opens a new list. The line break at the end of the
        // file leaves one last empty list, which the loops below pass over.
        if (block.text().trimmed().isEmpty())
        {
            paragraphs.append(QStringList());
            continue;
        }
        // Without this a block that has not been laid out could report no lines.
        layout->ensureBlockLayout(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i)
        {
            const QTextLine line = block.layout()->lineAt(i);
            paragraphs.last().append(block.text().mid(line.textStart(), line.textLength()).trimmed());
            ASSERT_LT(line.width(), 320);
        }
    }
    // The width given to a line by the layout, not the width of its words, so the short title line
    // serves as well as a full one.
    const qreal width = box->document()->begin().layout()->lineAt(0).width();
    int wrapped = 0;
    for (const QStringList& lines : paragraphs)
    {
        // Stops before the last line of each paragraph, which may end short because no word
        // follows it.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        {
            // The first word of the following line. If it would have fitted on this line, the
            // break came from the file and not from the box.
            const QString nextWord = lines[i + 1].section(u' ', 0, 0);
            // One pixel for anti-aliasing and rounding.
            EXPECT_GT(metrics.horizontalAdvance(lines[i] + u' ' + nextWord), width - 1)
                << "short line: " << lines[i].toStdString();
            ++wrapped;
        }
    }
    // At least three breaks must have been examined; text that did not wrap would otherwise pass
    // unchecked.
    EXPECT_GE(wrapped, 3);
}
