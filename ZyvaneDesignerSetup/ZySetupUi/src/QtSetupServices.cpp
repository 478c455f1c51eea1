/*
 * Puts the setup programs' modal questions on screen through Qt and hands programs and links to
 * the desktop. Callers pass text ids, which are looked up in ZySetupTexts just before a box or
 * folder dialog opens. The message, question, dialog and folder calls block until the user
 * answers.
 */
#include "ISetupServices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

#include "ZySetupTexts.h"

namespace {

QMessageBox::Icon SetupBoxIcon(ISetupServices::Icon icon)
{
    switch (icon)
    {
    case ISetupServices::Icon::Information: return QMessageBox::Information;
    case ISetupServices::Icon::Question: return QMessageBox::Question;
    case ISetupServices::Icon::Warning: return QMessageBox::Warning;
    case ISetupServices::Icon::None: break;
    }
    // Icon::None leaves the switch and ends here, as would a value outside the enum.
    return QMessageBox::NoIcon;
}

} // namespace

void QtSetupServices::ShowMessage(int textId, Icon icon, const QString& detail)
{
    QString text = ZySetupTexts::Text(textId);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    QMessageBox box(SetupBoxIcon(icon), ZySetupTexts::Text(ZySetupTexts::kProductName), text, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

bool QtSetupServices::AskOkCancel(int textId, const QString& detail)
{
    QString text = ZySetupTexts::Text(textId);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    QMessageBox box(QMessageBox::Question, ZySetupTexts::Text(ZySetupTexts::kProductName), text,
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    // Esc and the close box count as Cancel, so anything but a click on OK gives false.
    return box.exec() == QMessageBox::Ok;
}

int QtSetupServices::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

QString QtSetupServices::ChooseFolder(int titleTextId, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(nullptr, ZySetupTexts::Text(titleTextId), startFolder);
}

bool QtSetupServices::StartProgram(const QString& program)
{
    // Detached, so the program outlives setup; true says it started, not how it ended.
    return QProcess::startDetached(program, {});
}

bool QtSetupServices::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
