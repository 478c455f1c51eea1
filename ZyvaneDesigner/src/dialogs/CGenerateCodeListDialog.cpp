#include "CGenerateCodeListDialog.h"

#include <algorithm>

#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QStandardPaths>
#include <QTableWidget>

#include "ExternalEditorCommand.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"

namespace {

// The file column's width in the dialog's first size; as the dialog grows
// or shrinks the column keeps its share of the list's width.
constexpr int kFileColumnWidth = 400;

// The path of a written file, kept on its row; rows of files that were not
// written carry none and choose nothing.
constexpr int kResultListPathRole = Qt::UserRole + 1;

// The file column shows each path on one line, cut in the middle: wrapped at
// its blanks, a long path's last line was cut at its end, which hid the
// file's name; the whole path stays in the tool tip.
class FilePathDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideMiddle;
        // The text's room: the cell less the margins the style draws it in.
        option->text = CGenerateCodeListDialog::ShownPath(option->text, option->fontMetrics,
                                                          option->rect.width() - 8);
    }
};

// The editor setting is split into words at blanks and quotes; a chosen
// program path holding either is quoted so it stays one word.
std::string QuoteEditorProgram(const std::string& path)
{
    if (path.find_first_of(" \t\n\"'") == std::string::npos)
        return path;
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\"'\"'") : std::string(1, c);
    return quoted + "'";
}

} // namespace

CGenerateCodeListDialog::CGenerateCodeListDialog(const std::vector<std::string>& files,
                                                 const std::vector<Problem>& problems, ZyApplicationConfig& config,
                                                 IUiServices& services, QWidget* parent)
    : QDialog(parent), m_config(config), m_services(services)
{
    setObjectName(QStringLiteral("CGenerateCodeListDialog"));
    setWindowTitle(tr("Result List"));

    m_pList = new QTableWidget(0, 2, this);
    m_pList->setObjectName(QStringLiteral("FileList"));
    m_pList->setHorizontalHeaderLabels(
        {StringTable::Text(StringTable::kFilesListColumn), StringTable::Text(StringTable::kReasonColumn)});
    m_pList->verticalHeader()->hide();
    m_pList->setShowGrid(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setColumnWidth(0, kFileColumnWidth);
    m_pList->setItemDelegateForColumn(0, new FilePathDelegate(m_pList));
    m_pList->horizontalHeader()->setStretchLastSection(true);
    // A reason is wrapped onto as many lines as it needs rather than cut.
    m_pList->setWordWrap(true);
    m_pList->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pList->viewport()->installEventFilter(this);
    // A width the user gives the file column is kept as its share.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        const int whole = m_pList->viewport()->width();
        if (section == 0 && !m_bSharingWidth && m_fFileShare > 0 && whole > 0)
            m_fFileShare = double(width) / whole;
    });
    FillFileList(files, problems);

    m_pEditor = new QLabel(this);
    m_pEditor->setObjectName(QStringLiteral("EditorLabel"));
    ShowEditor();
    auto* edit = new QPushButton(tr("Edit..."), this);
    edit->setObjectName(QStringLiteral("EditButton"));
    auto* change = new QPushButton(tr("Change editor..."), this);
    change->setObjectName(QStringLiteral("ChangeEditorButton"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pList, 0, 0, 1, 4);
    layout->addWidget(new QLabel(tr("Current Editor:"), this), 1, 0);
    layout->addWidget(m_pEditor, 1, 1, 1, 3);
    layout->addWidget(edit, 2, 1);
    layout->addWidget(change, 2, 2);
    layout->addWidget(close, 2, 3);
    resize(640, 420);

    connect(m_pList, &QTableWidget::cellClicked, this, [this](int row, int) { OnClickFileList(row); });
    // The row shown as current is the chosen one, however it became current
    // (the arrow keys, or the focus frame the list puts on its first row), so
    // that Edit... never answers that nothing is chosen beside a marked row.
    connect(m_pList, &QTableWidget::currentCellChanged, this, [this](int row, int) {
        if (row >= 0)
            OnClickFileList(row);
    });
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        OnClickFileList(row);
        OpenInEditor();
    });
    connect(edit, &QPushButton::clicked, this, &CGenerateCodeListDialog::OpenInEditor);
    connect(change, &QPushButton::clicked, this, &CGenerateCodeListDialog::ChangeEditor);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CGenerateCodeListDialog::FillFileList(const std::vector<std::string>& files, const std::vector<Problem>& problems)
{
    auto addRow = [this](const QString& path, const QString& reason, bool written) {
        const int row = m_pList->rowCount();
        m_pList->insertRow(row);
        auto* file = new QTableWidgetItem(path);
        if (written)
            file->setData(kResultListPathRole, path);
        // A long path, which has no blanks to wrap at, is cut at the
        // column's edge; the tip holds it whole, as it does the reason.
        file->setToolTip(path);
        m_pList->setItem(row, 0, file);
        auto* why = new QTableWidgetItem(reason);
        why->setToolTip(reason);
        m_pList->setItem(row, 1, why);
        return row;
    };
    for (const std::string& path : files) {
        // A file written only in part has a row for each thing that went
        // wrong, each a message of its own.
        bool listed = false;
        for (const Problem& problem : problems)
            if (problem.path == path) {
                addRow(QString::fromStdString(path), QString::fromStdString(problem.reason), true);
                listed = true;
            }
        if (!listed)
            addRow(QString::fromStdString(path), QString(), true);
    }
    for (const Problem& problem : problems)
        if (std::find(files.begin(), files.end(), problem.path) == files.end())
            addRow(QString::fromStdString(problem.path), QString::fromStdString(problem.reason), false);
}

void CGenerateCodeListDialog::OnClickFileList(int row)
{
    const QTableWidgetItem* item = m_pList->item(row, 0);
    const QString path = item ? item->data(kResultListPathRole).toString() : QString();
    if (!path.isEmpty())
        m_strSelectedFile = path;
}

bool CGenerateCodeListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pList->viewport() && event->type() == QEvent::Resize) {
        const int whole = static_cast<QResizeEvent*>(event)->size().width();
        if (whole > 0) {
            // The first size the list is shown in gives the share.
            if (m_fFileShare <= 0)
                m_fFileShare = std::min(0.8, double(m_pList->columnWidth(0)) / whole);
            m_bSharingWidth = true;
            m_pList->setColumnWidth(0, qRound(m_fFileShare * whole));
            m_bSharingWidth = false;
        }
    }
    // A double click beside the rows opens the file chosen before.
    if (watched == m_pList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pList->itemAt(mouse->position().toPoint())) {
            OpenInEditor();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CGenerateCodeListDialog::OpenInEditor()
{
    if (m_strSelectedFile.isEmpty()) {
        m_services.ShowMessage(StringTable::kSelectFileFirst, IUiServices::Icon::Information);
        return;
    }
    // An absolute path starts with "/", so no editor can take it for an
    // option.
    const std::string file = QFileInfo(m_strSelectedFile).absoluteFilePath().toStdString();
    const ExternalEditorCommand command = ExternalEditorCommand::For(m_config.m_strDefaultEditor, file);
    // The desktop's opener stands in when no editor is named; where it is
    // missing the editor is not at fault, and the user needs another program.
    if (command.program == QStringLiteral("xdg-open") && QStandardPaths::findExecutable(command.program).isEmpty()) {
        m_services.ShowText(
            tr("No program could be found to open the file \"%1\". Choose one with Change editor...")
                .arg(QString::fromStdString(file)),
            StringTable::Text(StringTable::kAppTitle));
        return;
    }
    if (!command.CanStart() || !m_services.StartProgram(command.program, command.arguments))
        m_services.ShowMessage(StringTable::kEditorInvalid, IUiServices::Icon::Information);
}

void CGenerateCodeListDialog::ChangeEditor()
{
    const QString chosen = m_services.ChooseOpenFile(QStringLiteral("/usr/bin"), tr("All Files (*)"));
    if (chosen.isEmpty())
        return;
    m_config.m_strDefaultEditor = QuoteEditorProgram(chosen.toStdString());
    ShowEditor();
    const QFileInfo program(chosen);
    if (!program.isFile() || !program.isExecutable())
        m_services.ShowText(StringTable::Text(StringTable::kEditorNotExecutable).arg(chosen),
                            StringTable::Text(StringTable::kAppTitle));
}

void CGenerateCodeListDialog::ShowEditor()
{
    // An empty setting stands for the editor of the user's session.
    const std::string& editor = m_config.m_strDefaultEditor;
    m_pEditor->setText(QString::fromStdString(editor.empty() ? ZyApplicationConfig::FindDefaultEditor() : editor));
}

QString CGenerateCodeListDialog::ShownPath(const QString& path, const QFontMetrics& metrics, int width)
{
    return metrics.elidedText(path, Qt::ElideMiddle, std::max(width, 0));
}
