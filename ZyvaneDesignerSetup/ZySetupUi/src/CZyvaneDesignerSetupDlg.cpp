/*
 * Builds a six-page install wizard around one ZySetupInfo that the caller owns. InitSetupDefaults
 * fills it, the pages write the chosen folder and group into its env, and the copy step stores its
 * result there for the completion page. ShowPage is the one place that changes page, and m_current
 * decides what Next, Back and reject may do. The install function runs on the GUI thread from a
 * zero timer and pumps events at each step, so the handlers can be entered while it works. Once
 * the dialog has closed, ExitInstance acts on the flags left in the same struct.
 */
#include "CZyvaneDesignerSetupDlg.h"

#include <filesystem>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ZySetupTexts.h"

namespace {

QLabel* WizardText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Reads installDir at the time of the call, so the path follows the folder accepted on the
// destination page and not the default.
QString WizardInstalledPath(const ZySetupInfo& info, const char* name)
{
    return QString::fromStdString(info.env.installDir) + u'/' + QString::fromUtf8(name);
}

// The licence file breaks its lines for a terminal; the box wraps them to
// its own width, so only a break next to a blank line, which ends a
// paragraph, stays a break.
QString WizardParagraphs(const QString& text)
{
    // Line ends are unified first, so that no "\r" is left on the end of a line kept as it is. For
    // example "a\r\nb\r\n\r\nc" splits into "a", "b", "" and "c" and comes out as "a b\n\nc".
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i)
    {
        // The first line has no predecessor, so the index test must come before lines[i - 1] is
        // read.
        const bool inParagraph = i > 0 && !lines[i - 1].trimmed().isEmpty() && !lines[i].trimmed().isEmpty();
        if (inParagraph)
        {
            // Blanks at the end of the previous line go, so that exactly one space joins the two.
            // The loop stops at that line's text, because inParagraph has shown that it is not
            // blank.
            while (joined.endsWith(u' ') || joined.endsWith(u'\t'))
                joined.chop(1);
            joined += u' ' + lines[i].trimmed();
        }
        else
            joined += (i > 0 ? QStringLiteral("\n") : QString()) + lines[i];
    }
    return joined;
}

// The error_code overload reports a path that cannot be examined as false instead of throwing. A
// folder of that name also gives false.
bool WizardFileExists(const QString& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path.toStdString(), ec);
}

} // namespace

// The group name is set after ForEffectiveUser, so the product name replaces whatever that call
// put there. The run and help flags keep the initial values from the struct.
ZySetupInfo InitSetupDefaults(const std::string& payloadDir)
{
    ZySetupInfo info;
    info.env = ZySetup::SetupEnv::ForEffectiveUser(payloadDir);
    info.env.groupName = ZySetupTexts::Text(ZySetupTexts::kProductName).toStdString();
    return info;
}

// installationComplete means that the completion page was reached, not that each step succeeded.
// After a partial install the two flags still count, but CSetupComplete::Load has cleared those
// whose file is missing.
void ExitInstance(const ZySetupInfo& info, ISetupServices& services)
{
    if (!info.installationComplete)
        return;
    if (info.runProgram)
        services.StartProgram(WizardInstalledPath(info, ZySetup::kProgramName));
    if (info.viewHelp)
        services.OpenUrl(QUrl::fromLocalFile(WizardInstalledPath(info, ZySetup::kHelpFileName)));
}

CWelcomeDialog::CWelcomeDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CWelcomeDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(
        QStringLiteral("Welcome to the Zyvane Setup Wizard.\n\nThis wizard will install Zyvane (build 091116) on "
                       "your computer."),
        this));
    layout->addWidget(WizardText(QStringLiteral("    It is recommended that you close all other applications before "
                                                "starting Setup.\n\n    Click Cancel to exit Setup, click Next to "
                                                "continue."),
                                 this));
    layout->addStretch();
}

CLicenseAgreementDlg::CLicenseAgreementDlg(const QString& licenceText, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CLicenseAgreementDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(QStringLiteral("License Agreement"), this));
    layout->addWidget(WizardText(QStringLiteral("    Please read the following License Agreement. You must accept the "
                                                "terms of this agreement before continuing with the installation."),
                                 this));
    auto* text = new QPlainTextEdit(WizardParagraphs(licenceText), this);
    text->setObjectName(QStringLiteral("LicenceText"));
    text->setReadOnly(true);
    layout->addWidget(text);
    m_accept = new QRadioButton(QStringLiteral("I accept the agreement."), this);
    m_accept->setObjectName(QStringLiteral("AcceptLicence"));
    m_decline = new QRadioButton(QStringLiteral("I do not accept the agreement."), this);
    m_decline->setObjectName(QStringLiteral("DeclineLicence"));
    // The group makes the two buttons exclusive: choosing one clears the other. The wizard relies
    // on this, since it listens to the accept button alone.
    auto* group = new QButtonGroup(this);
    group->addButton(m_accept);
    group->addButton(m_decline);
    m_decline->setChecked(true);
    layout->addWidget(m_accept);
    layout->addWidget(m_decline);
}

bool CLicenseAgreementDlg::Accepted() const
{
    return m_accept->isChecked();
}

// The page only holds the field and the button. The wizard connects Browse and checks the text
// when Next is pressed, so what is typed here has no effect before that.
CChooseDestLocationDialog::CChooseDestLocationDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CChooseDestLocationDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(QStringLiteral("Setup will install Zyvane in the following directory.\n\nTo install "
                                                "to this directory, click Next.\n\nTo install to a different "
                                                "directory, click Browse and select another directory."),
                                 this));
    auto* box = new QGroupBox(QStringLiteral("Destination directory"), this);
    auto* row = new QHBoxLayout(box);
    m_edit = new QLineEdit(box);
    m_edit->setObjectName(QStringLiteral("DestinationEdit"));
    m_browse = new QPushButton(QStringLiteral("B&rowse..."), box);
    m_browse->setObjectName(QStringLiteral("BrowseButton"));
    row->addWidget(m_edit);
    row->addWidget(m_browse);
    layout->addWidget(box);
    layout->addStretch();
}

CSelectProgramFolderDialog::CSelectProgramFolderDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CSelectProgramFolderDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(QStringLiteral("Setup will add program icons to the Program Folder listed below. You "
                                                "may type a new folder name. Click Next to continue."),
                                 this));
    layout->addWidget(new QLabel(QStringLiteral("Program Folders:"), this));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("GroupEdit"));
    layout->addWidget(m_edit);
    layout->addStretch();
}

CCopyFilesDialog::CCopyFilesDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CCopyFilesDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(QStringLiteral("Setup is installing Zyvane. Please wait..."), this));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("CopyProgress"));
    // This range is the scale of the position passed to ShowStep: 250 fills a quarter of the bar.
    // QProgressBar ignores a value outside the range.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_status = WizardText(QString(), this);
    m_status->setObjectName(QStringLiteral("CopyStatus"));
    layout->addWidget(m_status);
    layout->addStretch();
}

// Only sets the widgets. The install blocks the event loop, so the change becomes visible when
// StartCopy's callback processes events right afterwards.
void CCopyFilesDialog::ShowStep(const ZySetup::StepResult& step, int position)
{
    m_progress->setValue(position);
    m_status->setText(QString::fromStdString(step.action + ": " + step.path));
}

// The text, the failure list and the state of the boxes stay unset until Load, because they depend
// on the result of the copy.
CSetupComplete::CSetupComplete(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CSetupComplete"));
    auto* layout = new QVBoxLayout(this);
    m_text = WizardText(QString(), this);
    m_text->setObjectName(QStringLiteral("CompleteText"));
    layout->addWidget(m_text);
    m_failures = new QPlainTextEdit(this);
    m_failures->setObjectName(QStringLiteral("FailureList"));
    m_failures->setReadOnly(true);
    layout->addWidget(m_failures);
    m_runProgram = new QCheckBox(QStringLiteral("Run Zyvane"), this);
    m_runProgram->setObjectName(QStringLiteral("RunProgram"));
    m_viewHelp = new QCheckBox(QStringLiteral("View Help Document"), this);
    m_viewHelp->setObjectName(QStringLiteral("ViewHelp"));
    layout->addWidget(m_runProgram);
    layout->addWidget(m_viewHelp);
    layout->addStretch();
}

// Needs info.result to be filled and installDir to be final. It takes info by non-const reference
// because it corrects the flags and then ties the boxes to them. Each call would add another pair
// of connections; ShowCompletionPage calls it once, as it leaves page 5 straight after.
void CSetupComplete::Load(ZySetupInfo& info)
{
    const ZySetup::SetupResult& result = info.result;
    if (result.Succeeded())
    {
        m_text->setText(QStringLiteral("Setup has installed Zyvane on your computer.\n\nClick Finish to exit Setup."));
        m_failures->hide();
    }
    else
    {
        m_text->setText(QStringLiteral("Setup could not install Zyvane completely: the steps below failed.\n\nClick "
                                       "Finish to exit Setup."));
        // A refusal has a text of its own and comes first. Then each failed step gives one line,
        // such as "copy /opt/x/a: disk full" for the action "copy", the path "/opt/x/a" and the
        // message "disk full".
        QStringList lines;
        if (result.refusal != ZySetup::Refusal::None)
            lines.append(QString::fromStdString(result.refusalText));
        for (const ZySetup::StepResult& step : result.Failures())
            lines.append(QString::fromStdString(step.action + " " + step.path + ": " + step.message));
        m_failures->setPlainText(lines.join(u'\n'));
        m_failures->show();
    }
    // A box for something that is not there would start nothing useful.
    const bool hasProgram = WizardFileExists(WizardInstalledPath(info, ZySetup::kProgramName));
    const bool hasHelp = WizardFileExists(WizardInstalledPath(info, ZySetup::kHelpFileName));
    // The AND can clear a flag but never set one. With the initial values and both files present,
    // Run starts ticked and Help unticked. If the program is missing, runProgram turns false here,
    // so ExitInstance does not try to start it even if the user touches nothing.
    info.runProgram = info.runProgram && hasProgram;
    info.viewHelp = info.viewHelp && hasHelp;
    m_runProgram->setEnabled(hasProgram);
    m_viewHelp->setEnabled(hasHelp);
    m_runProgram->setChecked(info.runProgram);
    m_viewHelp->setChecked(info.viewHelp);
    // Connected after setChecked, so setting the boxes up does not call the handlers. The lambdas
    // hold a reference to info, which must therefore outlive this page.
    QObject::connect(m_runProgram, &QCheckBox::toggled, this, [&info](bool on) { info.runProgram = on; });
    QObject::connect(m_viewHelp, &QCheckBox::toggled, this, [&info](bool on) { info.viewHelp = on; });
}

// The answer is read through ExitChosen. Closing the dialog with Esc or the close box leaves
// m_exitChoice false and so counts as Resume. Resume is also the default button, so a stray Enter
// does not end the setup.
CExitSetupDialog::CExitSetupDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CExitSetupDialog"));
    setWindowTitle(QStringLiteral("Exit Setup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WizardText(
        QStringLiteral("Setup is not complete. If you quit the setup program now, Zyvane will not be installed.\n\nYou "
                       "may run the setup program at a later time to complete the operations.\n\nClick Resume to "
                       "continue Setup, click Exit to exit Setup."),
        this));
    auto* row = new QHBoxLayout;
    auto* resume = new QPushButton(QStringLiteral("&Resume"), this);
    resume->setObjectName(QStringLiteral("ResumeButton"));
    resume->setDefault(true);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("ExitButton"));
    row->addStretch();
    row->addWidget(resume);
    row->addWidget(exit);
    layout->addLayout(row);
    connect(resume, &QPushButton::clicked, this, [this] {
        m_exitChoice = false;
        done(QDialog::Rejected);
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        m_exitChoice = true;
        done(QDialog::Accepted);
    });
}

// Keeps references to info and services, so both must outlive the dialog. An empty install
// function is replaced by ZySetup::Install; passing one in lets a caller run the wizard without
// the real copy.
CZyvaneDesignerSetupDlg::CZyvaneDesignerSetupDlg(ZySetupInfo& info, ISetupServices& services, InstallFunction install,
                                                 QWidget* parent)
    : QDialog(parent), m_info(info), m_services(services),
      m_install(install ? std::move(install) : InstallFunction(&ZySetup::Install))
{
    setObjectName(QStringLiteral("CZyvaneDesignerSetupDlg"));
    setWindowTitle(QStringLiteral("Zyvane Setup Wizard"));
    auto* layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("Pages"));
    layout->addWidget(m_stack);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_back = new QPushButton(QStringLiteral("<&Back"), this);
    m_back->setObjectName(QStringLiteral("BackButton"));
    m_next = new QPushButton(QStringLiteral("&Next>"), this);
    m_next->setObjectName(QStringLiteral("NextButton"));
    m_finish = new QPushButton(QStringLiteral("&Finish"), this);
    m_finish->setObjectName(QStringLiteral("FinishButton"));
    buttons->addStretch();
    for (QPushButton* button : {m_cancel, m_back, m_next, m_finish})
    {
        // Buttons in a QDialog are auto-default unless told otherwise. Turning that off keeps
        // Enter in a text field from pressing one of these four.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // If the file cannot be opened, the text stays empty and the licence page is still shown, with
    // an empty box.
    QString licence;
    QFile licenceFile(QString::fromStdString(m_info.env.payloadDir) + QStringLiteral("/License.txt"));
    if (licenceFile.open(QIODevice::ReadOnly))
        licence = QString::fromUtf8(licenceFile.readAll());
    m_licence = new CLicenseAgreementDlg(licence, m_stack);
    m_destination = new CChooseDestLocationDialog(m_stack);
    m_group = new CSelectProgramFolderDialog(m_stack);
    m_copy = new CCopyFilesDialog(m_stack);
    m_complete = new CSetupComplete(m_stack);
    // The order of these calls is the page numbering: the stack index is the page number less one.
    // Licence is 2, destination 3, group 4, copy 5 and completion 6. Next, Back, reject and
    // ShowPage use those numbers as literals, so a page added or moved here means changing them
    // too.
    m_stack->addWidget(new CWelcomeDialog(m_stack));
    m_stack->addWidget(m_licence);
    m_stack->addWidget(m_destination);
    m_stack->addWidget(m_group);
    m_stack->addWidget(m_copy);
    m_stack->addWidget(m_complete);
    // The fields start from the defaults in env. Next copies them back once they have passed their
    // checks.
    m_destination->Edit()->setText(QString::fromStdString(m_info.env.installDir));
    m_group->Edit()->setText(QString::fromStdString(m_info.env.groupName));

    // One connection is enough, because the accept button toggles whichever of the two buttons is
    // clicked.
    connect(m_licence->AcceptButton(), &QRadioButton::toggled, this,
            [this] { SetLicenseAccepted(m_licence->Accepted()); });
    connect(m_destination->Browse(), &QPushButton::clicked, this, [this] {
        // The field may hold a path typed by hand, so BrowseStartFolder is asked for the folder to
        // open the chooser in.
        const std::string start = ZySetup::BrowseStartFolder(m_destination->Edit()->text().toStdString());
        const QString folder = m_services.ChooseFolder(ZySetupTexts::kChooseFolderTitle, QString::fromStdString(start));
        // An empty answer means the user cancelled; the field and installDir keep their values.
        if (folder.isEmpty())
            return;
        m_destination->Edit()->setText(folder);
        // Stored at once but not yet checked. Next validates the field again and overwrites
        // installDir with the accepted folder.
        m_info.env.installDir = folder.toStdString();
    });
    connect(m_cancel, &QPushButton::clicked, this, &CZyvaneDesignerSetupDlg::reject);
    connect(m_back, &QPushButton::clicked, this, &CZyvaneDesignerSetupDlg::Back);
    connect(m_next, &QPushButton::clicked, this, &CZyvaneDesignerSetupDlg::Next);
    connect(m_finish, &QPushButton::clicked, this, &CZyvaneDesignerSetupDlg::Finish);
    // Comes last because ShowPage uses the stack and the buttons, which must all exist by then.
    ShowPage(1);
}

// Out-of-range numbers are clamped: 0 shows page 1 and 9 shows page 6. Only the two end pages have
// a button kind of their own.
void CZyvaneDesignerSetupDlg::ShowPage(int page)
{
    ButtonKind kind = ButtonKind::Middle;
    if (page >= kPageCount)
    {
        page = kPageCount;
        kind = ButtonKind::Last;
    }
    else if (page <= 1)
    {
        page = 1;
        kind = ButtonKind::First;
    }
    m_current = page;
    m_stack->setCurrentIndex(page - 1);
    // UpdateButtons enables every button first, so the licence rule below has to follow it; the
    // other way round, Next would be open before the licence is accepted.
    UpdateButtons(kind);
    // The licence page lets the user on only while "I accept" is chosen,
    // however it was reached.
    if (page == 2)
        m_next->setEnabled(m_licenseAccepted);
}

// Starts by enabling all four buttons, so nothing disabled on an earlier page carries over. A
// caller that wants a button disabled, as Next does for the copy page, must do so after ShowPage.
void CZyvaneDesignerSetupDlg::UpdateButtons(ButtonKind kind)
{
    for (QPushButton* button : {m_cancel, m_back, m_next, m_finish})
        button->setEnabled(true);
    const bool last = kind == ButtonKind::Last;
    m_cancel->setVisible(!last);
    m_back->setVisible(!last);
    m_next->setVisible(!last);
    m_finish->setVisible(last);
    if (kind == ButtonKind::First)
        m_back->setEnabled(false);
    if (last)
        m_next->setEnabled(false);
}

// The flag is remembered whatever the page, so going back and forward keeps the choice. The button
// is touched only on page 2, since elsewhere its state belongs to another page.
void CZyvaneDesignerSetupDlg::SetLicenseAccepted(bool accepted)
{
    m_licenseAccepted = accepted;
    if (m_current == 2)
        m_next->setEnabled(accepted);
}

// An empty return means refused, with the message already shown, so callers need only stop. The
// result is check.folder and not the typed text, and callers should store that.
QString CZyvaneDesignerSetupDlg::ValidateDestination(const QString& typed)
{
    const ZySetup::DestinationCheck check = ZySetup::CheckDestination(typed.toStdString());
    const QString folder = QString::fromStdString(check.folder);
    switch (check.problem)
    {
    case ZySetup::DestinationProblem::None:
        return folder;
    case ZySetup::DestinationProblem::Empty:
        m_services.ShowMessage(ZySetupTexts::kDestinationEmpty, ISetupServices::Icon::Information);
        return {};
    default:
        // The detail has two lines, the folder as it was read and the reason. Showing the folder
        // in that form tells the user what a "~" was taken to mean.
        m_services.ShowMessage(ZySetupTexts::kDestinationInvalid, ISetupServices::Icon::None,
                               folder + u'\n' + ZySetupTexts::Text(ZySetupTexts::DestinationProblemId(check.problem)));
        return {};
    }
}

// Works only from the copy page, so a second call changes nothing. The page is loaded before it is
// shown, so the user does not see it empty. The flag is set even when the result has failures,
// because it records that this page was reached.
void CZyvaneDesignerSetupDlg::ShowCompletionPage()
{
    if (m_current != 5)
        return;
    m_complete->Load(m_info);
    ShowPage(6);
    m_info.installationComplete = true;
}

// Moves only from pages 2 to 4. Page 1 has nothing before it, and from the copy page on the
// install can no longer be taken back by changing a page.
void CZyvaneDesignerSetupDlg::Back()
{
    if (m_current <= 1 || m_current >= 5)
        return;
    ShowPage(m_current - 1);
}

// Each page with input checks it here and stores it in m_info.env before the page changes, so the
// copy sees only values that passed. Page 1 has nothing to check and falls to the default case.
void CZyvaneDesignerSetupDlg::Next()
{
    switch (m_current)
    {
    case 2:
        // Tested here as well as by disabling the button, since Next is public and can be called
        // without a click.
        if (m_licenseAccepted)
            ShowPage(3);
        return;
    case 3:
    {
        const QString folder = ValidateDestination(m_destination->Edit()->text());
        if (folder.isEmpty())
            return;
        // Back shows where the install goes, not the "~" that was typed.
        m_destination->Edit()->setText(folder);
        m_info.env.installDir = folder.toStdString();
        ShowPage(4);
        return;
    }
    case 4:
    {
        const QString group = m_group->Edit()->text();
        // A group is a folder under the menu folder: an absolute name, a ".."
        // level or a control character would place it elsewhere.
        const ZySetup::GroupProblem problem = ZySetup::CheckGroupName(group.toStdString());
        if (problem != ZySetup::GroupProblem::None)
        {
            m_services.ShowMessage(ZySetupTexts::kGroupInvalid, ISetupServices::Icon::None,
                                   group + u'\n' + ZySetupTexts::Text(ZySetupTexts::GroupProblemId(problem)));
            return;
        }
        m_info.env.groupName = group.toStdString();
        // ShowPage enables the buttons of a middle page, so they are disabled after it. Page 5 is
        // current from here on, which makes Back, Next and reject return at once while the copy
        // runs.
        ShowPage(5);
        m_cancel->setEnabled(false);
        m_back->setEnabled(false);
        m_next->setEnabled(false);
        // Shown first, so that the copy runs with its page on screen.
        QTimer::singleShot(0, this, &CZyvaneDesignerSetupDlg::StartCopy);
        return;
    }
    case 5:
    case 6:
        return;
    default:
        ShowPage(m_current + 1);
    }
}

// Runs the whole install before returning. The result must be stored before ShowCompletionPage,
// which reads it. m_current stays 5 throughout, and that is what holds off clicks delivered by
// processEvents.
void CZyvaneDesignerSetupDlg::StartCopy()
{
    m_info.result = m_install(m_info.env, [this](const ZySetup::StepResult& step, int position) {
        m_copy->ShowStep(step, position);
        // Keeps the window painted; Cancel and the close box stay inert here.
        QCoreApplication::processEvents();
    });
    ShowCompletionPage();
}

// Calls the base class directly, so no question is asked. The dialog ends as Rejected even after a
// good install; installationComplete, not the dialog result, tells whether the wizard got to its
// end.
void CZyvaneDesignerSetupDlg::Finish()
{
    QDialog::reject();
}

void CZyvaneDesignerSetupDlg::reject()
{
    if (m_current == 5)
        return;
    if (m_current == kPageCount)
    {
        QDialog::reject();
        return;
    }
    // The return value of RunDialog is not used; the choice is taken from the dialog itself.
    // Anything but Exit leaves the wizard on its current page with its fields untouched.
    CExitSetupDialog confirm(this);
    m_services.RunDialog(confirm);
    if (confirm.ExitChosen())
        QDialog::reject();
}
