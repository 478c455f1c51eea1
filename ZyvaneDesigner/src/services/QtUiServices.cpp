#include "QtUiServices.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "FileFolderHelpers.h"
#include "FileKindIconProvider.h"
#include "InterfaceLocaleFileModel.h"
#include "StringTable.h"
#include "ZyLanguageExports.h"

namespace {

// The preview's Portrait, Landscape and Page setup would turn the page or
// change the paper only until the page is drawn again, when the paper is
// fixed: they show the paper's shape, do nothing and say where it is set.
void ShowPaperAsFixed(QPrintPreviewDialog& dialog, const QPrinter& printer, const QString& note)
{
    const QSizeF paper = printer.pageLayout().fullRect().size();
    const QString portrait = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    const QString landscape = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    const QString& shape = paper.width() > paper.height() ? landscape : portrait;
    for (QAction* action : dialog.findChildren<QAction*>())
    {
        const QString text = action->text();
        if (text != portrait && text != landscape && text != pageSetup)
            continue;
        if (text != pageSetup)
            action->setChecked(text == shape);
        action->setEnabled(false);
        action->setToolTip(note);
        action->setStatusTip(note);
    }
}

QMessageBox::Icon BoxIcon(IUiServices::Icon icon)
{
    switch (icon) {
    case IUiServices::Icon::Warning:
        return QMessageBox::Warning;
    case IUiServices::Icon::Error:
        return QMessageBox::Critical;
    case IUiServices::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// The buttons are named in the interface language chosen here, not by the
// desktop's theme, which knows only some of them (or none) in that language.
struct ButtonText
{
    QMessageBox::StandardButton button;
    const char* text;
};

constexpr ButtonText kButtonTexts[] = {
    {QMessageBox::Ok, ZY_INTERFACE_TEXT("OK")},
    {QMessageBox::Save, ZY_INTERFACE_TEXT("Save")},
    {QMessageBox::Discard, ZY_INTERFACE_TEXT("Discard")},
    {QMessageBox::Cancel, ZY_INTERFACE_TEXT("Cancel")},
    {QMessageBox::Yes, ZY_INTERFACE_TEXT("&Yes")},
    {QMessageBox::No, ZY_INTERFACE_TEXT("&No")},
};

// Runs a modal window, then gives the activation and the focus back to the
// window and the widget that had them: without a window manager (or with one
// that activates another window) none of the program's windows is active
// once the modal one has closed, and the main window's keys reach nothing:
// Del on a selection kept with Cancel did nothing.
int ExecReturningFocus(QDialog& dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const int result = dialog.exec();
    if (window && window->isVisible() && !QApplication::activeModalWidget() &&
        QApplication::activeWindow() != window) {
        window->activateWindow();
        if (focus && focus->window() == window && focus->isVisible())
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

// Shows the box modally; the button the user chose, or Cancel.
QMessageBox::StandardButton RunBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                   QMessageBox::StandardButtons buttons, QWidget* parent,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    for (const ButtonText& named : kButtonTexts)
        if (QAbstractButton* button = box.button(named.button))
            button->setText(QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, named.text));
    return static_cast<QMessageBox::StandardButton>(ExecReturningFocus(box));
}

// A box whose buttons are named in the interface language, in this order;
// the last one is also Esc. The index of the button chosen.
struct NamedButton
{
    const char* text;
    QMessageBox::ButtonRole role;
};

int RunNamedButtons(QMessageBox::Icon icon, const QString& caption, const QString& text, QWidget* parent,
                    std::initializer_list<NamedButton> buttons, int defaultButton)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> made;
    for (const NamedButton& button : buttons)
        made.push_back(
            box.addButton(QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, button.text), button.role));
    box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<std::size_t>(defaultButton)]));
    box.setEscapeButton(made.back());
    ExecReturningFocus(box);
    const auto chosen = std::find(made.begin(), made.end(), box.clickedButton());
    return chosen == made.end() ? static_cast<int>(made.size()) - 1 : static_cast<int>(chosen - made.begin());
}

// An OK / Cancel question under the program's caption.
IUiServices::Answer AskOk(QMessageBox::Icon icon, const QString& text, QWidget* parent,
                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    return RunBox(icon, StringTable::Text(StringTable::kAppTitle), text, QMessageBox::Ok | QMessageBox::Cancel, parent,
                  defaultButton) == QMessageBox::Ok
               ? IUiServices::Answer::Ok
               : IUiServices::Answer::Cancel;
}

// Qt's file dialog, its questions and the menu of every edit box name their
// own texts under Qt's contexts; the catalog answers any context from its
// interface texts, so these are the texts it must carry. Qt looks them up
// itself: the list tells the catalog (and its test) what Qt shows.
[[maybe_unused]] constexpr const char* kQtOwnTexts[] = {
    ZY_INTERFACE_TEXT("Look in:"),
    ZY_INTERFACE_TEXT("Back"),
    ZY_INTERFACE_TEXT("Forward"),
    ZY_INTERFACE_TEXT("Parent Directory"),
    ZY_INTERFACE_TEXT("Create New Folder"),
    ZY_INTERFACE_TEXT("List View"),
    ZY_INTERFACE_TEXT("Detail View"),
    ZY_INTERFACE_TEXT("File &name:"),
    ZY_INTERFACE_TEXT("Files of type:"),
    ZY_INTERFACE_TEXT("Directories"),
    ZY_INTERFACE_TEXT("&Open"),
    ZY_INTERFACE_TEXT("&Save"),
    ZY_INTERFACE_TEXT("&Choose"),
    ZY_INTERFACE_TEXT("Save As"),
    ZY_INTERFACE_TEXT("Find Directory"),
    ZY_INTERFACE_TEXT("Name"),
    ZY_INTERFACE_TEXT("Type"),
    ZY_INTERFACE_TEXT("Date Modified"),
    ZY_INTERFACE_TEXT("Show "),
    ZY_INTERFACE_TEXT("&Rename"),
    ZY_INTERFACE_TEXT("&Delete"),
    ZY_INTERFACE_TEXT("Show &hidden files"),
    ZY_INTERFACE_TEXT("&New Folder"),
    ZY_INTERFACE_TEXT("New Folder"),
    ZY_INTERFACE_TEXT("Recent Places"),
    // The sidebar's entry for the whole file system, and the type column's
    // words for what is not a file of the program.
    ZY_INTERFACE_TEXT("Computer"),
    ZY_INTERFACE_TEXT("Drive"),
    ZY_INTERFACE_TEXT("Folder"),
    ZY_INTERFACE_TEXT("Shortcut"),
    ZY_INTERFACE_TEXT("Unknown"),
    ZY_INTERFACE_TEXT("%1 already exists.\nDo you want to replace it?"),
    // Qt puts the name typed before these on their first line.
    ZY_INTERFACE_TEXT("%1\nFile not found.\nPlease verify the correct file name was given."),
    ZY_INTERFACE_TEXT("%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    ZY_INTERFACE_TEXT("Are you sure you want to delete '%1'?"),
    ZY_INTERFACE_TEXT("'%1' is write protected.\nDo you want to delete it anyway?"),
    ZY_INTERFACE_TEXT("Could not delete directory."),
    ZY_INTERFACE_TEXT("&Yes"),
    ZY_INTERFACE_TEXT("&No"),
    ZY_INTERFACE_TEXT("&Undo"),
    ZY_INTERFACE_TEXT("&Redo"),
    ZY_INTERFACE_TEXT("Cu&t"),
    ZY_INTERFACE_TEXT("&Copy"),
    ZY_INTERFACE_TEXT("&Paste"),
    ZY_INTERFACE_TEXT("Select All"),
};

// The names of the kinds of file the program offers in the file dialogs.
[[maybe_unused]] constexpr const char* kFileKindNames[] = {
    ZY_INTERFACE_TEXT("ZyvaneDesigner Model Files (*.zvo)"),
    ZY_INTERFACE_TEXT("ZyvaneDesigner Library Files (*.zvk)"),
    ZY_INTERFACE_TEXT("ZyvaneDesigner Workspace Files (*.zvx)"),
    ZY_INTERFACE_TEXT("Bitmap Format File(*.bmp)"),
};

// The filter with each kind of file named in the interface language; the
// patterns and the blanks before a name stay as they are.
QString ShownFilter(const QString& filter)
{
    QStringList kinds = filter.split(QStringLiteral(";;"));
    for (QString& kind : kinds) {
        qsizetype name = 0;
        while (name < kind.size() && kind.at(name).isSpace())
            ++name;
        kind = kind.left(name) +
               QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, kind.mid(name).toUtf8().constData());
    }
    return kinds.join(QStringLiteral(";;"));
}

// Qt's own dialog rather than the desktop's, so that it speaks the
// interface language and runs on every platform, the offscreen one too.
void UseOwnDialog(QFileDialog& dialog, FileKindIconProvider& kinds)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Only Qt's own dialog has a model to give the provider to.
    dialog.setIconProvider(&kinds);
    InterfaceLocaleFileModel::UseIn(dialog);
}

// A start folder that is not there yet (the documents folder of a new
// account) gives way to the nearest folder above it that is: Qt would start
// in the working folder and offer the missing folder's name as a file.
QString ExistingStartFolder(const QString& folder)
{
    return folder.isEmpty() ? folder : QString::fromStdString(FileFolderHelpers::ExistingFolder(folder.toStdString()));
}

// Qt's file dialog takes the screen's top-left corner where no window
// manager places it: it comes up over the middle of its parent's window, as
// the sheets do, and whole on the parent's screen.
void PlaceOverParent(QDialog& dialog)
{
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!parent)
        return;
    dialog.ensurePolished();
    QRect box(QPoint(), dialog.size().expandedTo(dialog.sizeHint()));
    box.moveCenter(parent->frameGeometry().center());
    if (const QScreen* screen = parent->screen()) {
        const QRect room = screen->availableGeometry();
        box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() + 1 - box.width())));
        box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() + 1 - box.height())));
    }
    dialog.move(box.topLeft());
}

QString ChosenPath(QFileDialog& dialog)
{
    PlaceOverParent(dialog);
    if (ExecReturningFocus(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QWidget* QtUiServices::Parent() const
{
    if (m_pParent)
        return m_pParent;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

void QtUiServices::ShowMessage(int stringId, Icon icon)
{
    RunBox(BoxIcon(icon), StringTable::Text(StringTable::kAppTitle), StringTable::Text(stringId), QMessageBox::Ok,
           Parent());
}

void QtUiServices::ShowText(const QString& text, const QString& caption)
{
    RunBox(QMessageBox::Information, caption, text, QMessageBox::Ok, Parent());
}

void QtUiServices::ShowWarningText(const QString& text, const QString& caption)
{
    RunBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, Parent());
}

IUiServices::Answer QtUiServices::AskOkCancel(int stringId)
{
    return AskOkCancelWithDetails(stringId, QString());
}

IUiServices::Answer QtUiServices::AskOkCancelWithDetails(int stringId, const QString& details)
{
    QString text = StringTable::Text(stringId);
    if (!details.isEmpty())
        text += QStringLiteral("\n\n") + details;
    return AskOk(QMessageBox::Information, text, Parent());
}

IUiServices::Answer QtUiServices::AskIrreversible(int stringId, const QString& details)
{
    QString text = StringTable::Text(stringId);
    if (!details.isEmpty())
        text += QStringLiteral("\n\n") + details;
    return AskOk(QMessageBox::Warning, text, Parent(), QMessageBox::Cancel);
}

IUiServices::Answer QtUiServices::AskSaveDiscardCancel(int stringId, const QString& caption,
                                                      const QString& documentName)
{
    QString question = StringTable::Text(stringId);
    if (question.contains(QLatin1String("%1")))
        question = question.arg(documentName);
    switch (RunBox(QMessageBox::Question, caption, question,
                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Parent())) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

IUiServices::Answer QtUiServices::AskApplyDiscardCancel(int stringId, const QString& caption, const QString& name)
{
    QString question = StringTable::Text(stringId);
    if (question.contains(QLatin1String("%1")))
        question = question.arg(name);
    // What the changes become is not saved yet: "Save" and "Discard" would
    // read as if the document's file were meant.
    switch (RunNamedButtons(QMessageBox::Question, caption, question, Parent(),
                            {{ZY_INTERFACE_TEXT("&Apply"), QMessageBox::AcceptRole},
                             {ZY_INTERFACE_TEXT("Don't Apply"), QMessageBox::DestructiveRole},
                             {ZY_INTERFACE_TEXT("Cancel"), QMessageBox::RejectRole}},
                            0)) {
    case 0:
        return Answer::Ok;
    case 1:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

IUiServices::ChangedFileAnswer QtUiServices::AskOverwriteSaveAsCancel(const QString& text, const QString& caption)
{
    // Nothing is lost by pressing Enter.
    switch (RunNamedButtons(QMessageBox::Warning, caption, text, Parent(),
                            {{ZY_INTERFACE_TEXT("Overwrite"), QMessageBox::DestructiveRole},
                             {ZY_INTERFACE_TEXT("Save As..."), QMessageBox::AcceptRole},
                             {ZY_INTERFACE_TEXT("Cancel"), QMessageBox::RejectRole}},
                            1)) {
    case 0:
        return ChangedFileAnswer::Overwrite;
    case 1:
        return ChangedFileAnswer::SaveAs;
    default:
        return ChangedFileAnswer::Cancel;
    }
}

IUiServices::MissingFileAnswer QtUiServices::AskFindKeepRemove(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, Parent());
    const auto label = [](const char* english) {
        return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, english);
    };
    QAbstractButton* find = box.addButton(label(ZY_INTERFACE_TEXT("Find the File...")), QMessageBox::ActionRole);
    QAbstractButton* keep = box.addButton(label(ZY_INTERFACE_TEXT("Keep")), QMessageBox::RejectRole);
    QAbstractButton* remove = box.addButton(label(ZY_INTERFACE_TEXT("Remove")), QMessageBox::DestructiveRole);
    // Nothing is lost by pressing Enter or Escape.
    box.setDefaultButton(static_cast<QPushButton*>(keep));
    box.setEscapeButton(keep);
    ExecReturningFocus(box);
    if (box.clickedButton() == find)
        return MissingFileAnswer::Find;
    return box.clickedButton() == remove ? MissingFileAnswer::Remove : MissingFileAnswer::Keep;
}

bool QtUiServices::AskOverwriteCancel(const QString& text, const QString& caption)
{
    // Nothing is lost by pressing Enter.
    return RunNamedButtons(QMessageBox::Warning, caption, text, Parent(),
                           {{ZY_INTERFACE_TEXT("Overwrite"), QMessageBox::DestructiveRole},
                            {ZY_INTERFACE_TEXT("Cancel"), QMessageBox::RejectRole}},
                           1) == 0;
}

bool QtUiServices::AskReplaceFile(const QString& path)
{
    // The words of Qt's own save dialog, which the catalog translates; the
    // whole path, since the dialog that showed the folder is gone.
    const QString text = QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT,
                                                     ZY_INTERFACE_TEXT("%1 already exists.\nDo you want to replace it?"))
                             .arg(path);
    return RunBox(QMessageBox::Warning, StringTable::Text(StringTable::kAppTitle), text,
                  QMessageBox::Yes | QMessageBox::No, Parent(), QMessageBox::No) == QMessageBox::Yes;
}

QString QtUiServices::ChooseOpenFile(const QString& startFolder, const QString& filter)
{
    // Declared first: the dialog's model asks it until the dialog is gone.
    FileKindIconProvider kinds;
    QFileDialog dialog(Parent(), QString(), ExistingStartFolder(startFolder), ShownFilter(filter));
    UseOwnDialog(dialog, kinds);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenPath(dialog);
}

QString QtUiServices::ChooseSaveFile(const QString& startFolder, const QString& filter, const QString& suffix,
                                     ReplaceQuestion replace)
{
    FileKindIconProvider kinds;
    QFileDialog dialog(Parent(), QString(), startFolder, ShownFilter(filter));
    UseOwnDialog(dialog, kinds);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, replace == ReplaceQuestion::ByCaller);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return ChosenPath(dialog);
}

QString QtUiServices::ChooseFolder(int titleStringId, const QString& startFolder)
{
    FileKindIconProvider kinds;
    QFileDialog dialog(Parent(), StringTable::Text(titleStringId), ExistingStartFolder(startFolder));
    UseOwnDialog(dialog, kinds);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return ChosenPath(dialog);
}

int QtUiServices::RunDialog(QDialog& dialog)
{
    return ExecReturningFocus(dialog);
}

bool QtUiServices::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool QtUiServices::StartProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool QtUiServices::ChoosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, Parent());
    // A diagram prints on exactly one sheet.
    dialog.setMinMax(1, 1);
    return ExecReturningFocus(dialog) == QDialog::Accepted;
}

void QtUiServices::ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                                   const QString& paperNote)
{
    QPrintPreviewDialog dialog(&printer, Parent());
    if (!paperNote.isEmpty())
        ShowPaperAsFixed(dialog, printer, paperNote);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(target); });
    ExecReturningFocus(dialog);
}
