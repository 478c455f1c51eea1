#pragma once

#include <functional>

#include <QDialog>

#include "ISetupServices.h"
#include "ZySetupEngine.h"

class QPlainTextEdit;
class QProgressBar;

using UninstallFunction = std::function<ZySetup::SetupResult(const ZySetup::UninstallEnv&, const ZySetup::Progress&)>;

// Runs the removal as soon as it is shown, with progress and a "Now
// removing" log, and closes itself when the removal is done; until then Esc
// and the close box do nothing.
class CZyvaneDesignerUninstallDlg : public QDialog
{
public:
    CZyvaneDesignerUninstallDlg(ZySetup::UninstallEnv env, UninstallFunction uninstall = {},
                                QWidget* parent = nullptr);

    bool RemovalDone() const { return m_removalDone; }
    const ZySetup::SetupResult& Result() const { return m_result; }
    QString LogText() const;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RemoveInstallation();

    ZySetup::UninstallEnv m_env;
    UninstallFunction m_uninstall;
    ZySetup::SetupResult m_result;
    QProgressBar* m_progress;
    QPlainTextEdit* m_log;
    bool m_started = false;
    bool m_removalDone = false;
};

// The whole uninstaller with windows: refuses while the program runs, asks,
// removes in the dialog and ends with a message saying whether everything
// was removed. The exit status: 0 only when it was.
int RunUninstaller(ISetupServices& services, const ZySetup::UninstallEnv& env, UninstallFunction uninstall = {});
