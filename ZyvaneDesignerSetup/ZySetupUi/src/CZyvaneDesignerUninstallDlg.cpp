/*
 * Runs an uninstall from the first question to the exit status. RunUninstaller makes sure the
 * program is not running, asks for consent and opens the dialog, whose first show event queues the
 * removal. The removal runs on the GUI thread and reports each step to the log and the bar through
 * a callback that also processes events. The dialog then closes itself, and RunUninstaller turns
 * the stored result into one closing message and a status.
 */
#include "CZyvaneDesignerUninstallDlg.h"

#include <filesystem>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ZySetupTexts.h"

// Keeps its own copy of env. An empty uninstall function is replaced by ZySetup::Uninstall.
// Nothing is removed until the dialog is shown.
CZyvaneDesignerUninstallDlg::CZyvaneDesignerUninstallDlg(ZySetup::UninstallEnv env, UninstallFunction uninstall,
                                                         QWidget* parent)
    : QDialog(parent), m_env(std::move(env)),
      m_uninstall(uninstall ? std::move(uninstall) : UninstallFunction(&ZySetup::Uninstall))
{
    setObjectName(QStringLiteral("CZyvaneDesignerUninstallDlg"));
    setWindowTitle(QStringLiteral("ZyvaneUninstall"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Uninstalling Zyvane"), this));
    layout->addWidget(new QLabel(QStringLiteral("Please wait..."), this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addWidget(new QLabel(QStringLiteral("The uninstall program is now removing:"), this));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("Log"));
    m_log->setReadOnly(true);
    layout->addWidget(m_log);
}

QString CZyvaneDesignerUninstallDlg::LogText() const
{
    return m_log->toPlainText();
}

// A window can get more than one show event, so m_started keeps the removal from being queued
// twice. The zero timer lets this handler return to the event loop before the blocking work
// begins.
void CZyvaneDesignerUninstallDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, &CZyvaneDesignerUninstallDlg::RemoveInstallation);
}

// The callback holds prefix by reference, so it must not be kept or called after m_uninstall
// returns.
void CZyvaneDesignerUninstallDlg::RemoveInstallation()
{
    const QString prefix = ZySetupTexts::Text(ZySetupTexts::kNowRemoving);
    m_result = m_uninstall(m_env, [this, &prefix](const ZySetup::StepResult& step, int position) {
        QString line = prefix + u' ' + QString::fromStdString(step.path);
        if (!step.ok)
            line += QStringLiteral(" - failed: ") + QString::fromStdString(step.message);
        m_log->appendPlainText(line);
        m_progress->setValue(position);
        // Keeps the log growing on screen; Esc and the close box stay inert.
        QCoreApplication::processEvents();
    });
    // Fills the bar even if the last reported position was short of the maximum, or if no step was
    // reported.
    m_progress->setValue(m_progress->maximum());
    // Set after the result is stored, since RunUninstaller takes it as the sign that Result() can
    // be used.
    m_removalDone = true;
    accept();
}

void CZyvaneDesignerUninstallDlg::reject()
{
    if (m_removalDone)
        QDialog::reject();
}

int RunUninstaller(ISetupServices& services, const ZySetup::UninstallEnv& env, UninstallFunction uninstall)
{
    // The install folder is the one that holds the uninstaller: /opt/zy/remove gives /opt/zy. The
    // same folder serves for the running check, the question and the final message.
    const std::filesystem::path folder = std::filesystem::path(env.uninstallerPath).parent_path();
    if (ZySetup::IsProgramRunning((folder / ZySetup::kProgramName).string()))
    {
        services.ShowMessage(ZySetupTexts::kProgramRunning, ISetupServices::Icon::Question);
        return 1;
    }
    // With two installs, the folder tells which one goes.
    if (!services.AskOkCancel(ZySetupTexts::kUninstallConfirm, QString::fromStdString(folder.string())))
        return 1;
    CZyvaneDesignerUninstallDlg dialog(env, std::move(uninstall));
    services.RunDialog(dialog);
    const ZySetup::SetupResult& result = dialog.Result();
    // Without a finished removal, for instance when RunDialog returned without showing the dialog,
    // m_result is still its initial value and must not be reported as an outcome.
    if (!dialog.RemovalDone())
        return 1;
    if (result.refusal != ZySetup::Refusal::None)
    {
        services.ShowMessage(ZySetupTexts::kUninstallRefused, ISetupServices::Icon::Warning,
                             QString::fromStdString(result.refusalText));
        return 1;
    }
    // What stayed on purpose, and why, follows either outcome.
    QStringList kept;
    for (const ZySetup::StepResult& step : result.Kept())
        kept.append(QString::fromStdString(step.path + ": " + step.message));
    // The leading newline becomes a blank line between the text before and this heading once the
    // lists are joined. When nothing comes before it, trimmed() below takes it off again.
    if (!kept.isEmpty())
        kept.prepend(QStringLiteral("\n") + ZySetupTexts::Text(ZySetupTexts::kUninstallKept));
    if (!result.Succeeded())
    {
        QStringList lines;
        for (const ZySetup::StepResult& step : result.Failures())
            lines.append(QString::fromStdString(step.action + " " + step.path + ": " + step.message));
        services.ShowMessage(ZySetupTexts::kUninstallFailed, ISetupServices::Icon::Warning, (lines + kept).join(u'\n'));
        return 1;
    }
    if (result.remainingInstalls.empty())
    {
        services.ShowMessage(ZySetupTexts::kUninstallSucceeded, ISetupServices::Icon::Information,
                             kept.join(u'\n').trimmed());
        return 0;
    }
    // The empty string makes a blank line, so the message shows the removed folder, a gap, the
    // heading and then one remaining folder per line.
    QStringList lines{QString::fromStdString(folder.string()), QString(),
                      ZySetupTexts::Text(ZySetupTexts::kStillInstalledIn)};
    for (const std::string& other : result.remainingInstalls)
        lines.append(QString::fromStdString(other));
    services.ShowMessage(ZySetupTexts::kUninstallRemovedFromFolder, ISetupServices::Icon::Information,
                         (lines + kept).join(u'\n'));
    // Other installs do not count as a failure: the one in this folder is gone, so the status is
    // 0.
    return 0;
}
