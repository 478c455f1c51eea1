#include "InterfaceLocaleFileModel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include "ZyFileKinds.h"
#include "ZyLanguageExports.h"

namespace {

// The columns of Qt's file system model.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The locale the sizes and dates are written in: the interface language's,
// or the system's (as Qt writes them) where the interface is in the system's
// language; the C locale writes English.
QLocale WritingLocale()
{
    const QLocale interface;
    const QLocale system = QLocale::system();
    const auto language = [](const QLocale& written) {
        return written.language() == QLocale::C ? QLocale::English : written.language();
    };
    return language(interface) == language(system) ? system : interface;
}

// The widest texts each column shows: a size with the longest number and
// unit, every kind of the program's files and the word for a folder, and
// dates and times with two-digit fields throughout.
QStringList WidestTexts(int column)
{
    const QLocale locale = WritingLocale();
    switch (column) {
    case kSizeColumn:
        return {locale.formattedDataSize(1023), locale.formattedDataSize(qint64(1023) * 1024 * 1024 * 1024 - 1)};
    case kTypeColumn: {
        QStringList kinds{QCoreApplication::translate("QFileSystemModel", "Folder")};
        for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
            kinds << QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, kind.typeName);
        return kinds;
    }
    case kDateColumn: {
        // Month names differ in width.
        QStringList dates;
        for (int month = 1; month <= 12; ++month)
            dates << locale.toString(QDateTime(QDate(2028, month, 28), QTime(22, 58, 58)), QLocale::ShortFormat);
        return dates;
    }
    default:
        return {};
    }
}

} // namespace

void InterfaceLocaleFileModel::UseIn(QFileDialog& dialog)
{
    // The dialog takes the model as its child.
    auto* model = new InterfaceLocaleFileModel(&dialog);
    dialog.setProxyModel(model);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    dialog.installEventFilter(model);
    // Qt sizes the columns for short English texts ("mp3Folder"): a kind
    // of file named in full, or in Chinese, started cut.
    const QFontMetrics metrics = view->fontMetrics();
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) +
                        metrics.horizontalAdvance(u'x');
    for (int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
        int width = view->header()->sectionSize(column);
        for (const QString& text : WidestTexts(column))
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        view->header()->resizeSection(column, width);
    }
    // A name of some twenty letters beside its icon.
    const int nameRoom = 24 * metrics.horizontalAdvance(u'x') + view->iconSize().width() + margins;
    view->header()->resizeSection(0, std::max(view->header()->sectionSize(0), nameRoom));
}

bool InterfaceLocaleFileModel::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog)
        return QIdentityProxyModel::eventFilter(watched, event);
    // The dialog is laid out by now: what the columns lack is what the view
    // lacks, and the dialog grows by it, as far as its screen allows, about
    // its middle where it was placed.
    const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    const int lacking = view ? view->header()->length() - view->viewport()->width() : 0;
    if (lacking > 0) {
        const QRect room = dialog->screen() ? dialog->screen()->availableGeometry() : QRect();
        const int width = room.isValid() ? std::min(dialog->width() + lacking, room.width()) : dialog->width() + lacking;
        const int grown = width - dialog->width();
        if (grown > 0) {
            int left = dialog->x() - grown / 2;
            if (room.isValid())
                left = std::clamp(left, room.left(), std::max(room.left(), room.right() + 1 - width));
            dialog->setGeometry(left, dialog->y(), width, dialog->height());
        }
    }
    return QIdentityProxyModel::eventFilter(watched, event);
}

QVariant InterfaceLocaleFileModel::data(const QModelIndex& index, int role) const
{
    const QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || shown.toString().isEmpty())
        return shown;
    const QLocale locale = WritingLocale();
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        return locale.formattedDataSize(files->size(source));
    case kDateColumn:
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return shown;
    }
}
