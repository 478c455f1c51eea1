/*
 * Lets the user pick a kind of UML element, see its format in a preview, and edit or reset that
 * default format. The chosen row is kept in the preview widget's m_iKindRow, not in the list
 * selection; KindRow reads it and ShowKindRow sets it and repaints. Mouse clicks and arrow keys
 * reach it by separate paths, through itemClicked and the event filter. Both buttons act on that
 * row and ask for an element first if it is not a valid one.
 */
#include "COptionsFormatPropertyPage.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CFormatSettingPropertySheet.h"
#include "CZyFormatPreviewStatic.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"

COptionsFormatPropertyPage::COptionsFormatPropertyPage(PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("Format"), context, parent)
{
    setObjectName(QStringLiteral("COptionsFormatPropertyPage"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("UML Element List:"), this), 0, 0);
    m_listElements = new QTreeWidget(this);
    m_listElements->setObjectName(QStringLiteral("ElementList"));
    m_listElements->setRootIsDecorated(false);
    m_listElements->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listElements->setHeaderLabels({tr("UML Element")});
    m_listElements->header()->setStretchLastSection(false);
    m_listElements->header()->setDefaultAlignment(Qt::AlignLeft);
    m_listElements->setColumnWidth(0, 160);
    // itemClicked does not report moves made with the keyboard, so the page watches the list's key
    // presses itself.
    m_listElements->installEventFilter(this);
    grid->addWidget(m_listElements, 1, 0, 2, 1);

    auto* group = new QGroupBox(tr("Format Preview "), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_staticPreview = new CZyFormatPreviewStatic(group);
    groupLayout->addWidget(m_staticPreview);
    grid->addWidget(group, 1, 1, 1, 2);
    m_pEditFormat = new QPushButton(tr("Edit Format..."), this);
    m_pEditFormat->setObjectName(QStringLiteral("EditFormat"));
    m_pUseDefault = new QPushButton(tr("Use Default Format"), this);
    m_pUseDefault->setObjectName(QStringLiteral("UseDefaultFormat"));
    grid->addWidget(m_pEditFormat, 2, 1);
    grid->addWidget(m_pUseDefault, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    connect(m_listElements, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { OnClickList(item); });
    connect(m_pEditFormat, &QPushButton::clicked, this, &COptionsFormatPropertyPage::OnEditFormat);
    connect(m_pUseDefault, &QPushButton::clicked, this, &COptionsFormatPropertyPage::OnUseDefaultFormat);
}

void COptionsFormatPropertyPage::OnInitPage()
{
    m_listElements->clear();
    // Items are added in FormatKindRow order, so an item's top-level index is its kind row;
    // sorting the list would break OnClickList.
    for (FormatKindRow row = 0; row < FormatKindRows::kCount; ++row)
        m_listElements->addTopLevelItem(new QTreeWidgetItem(QStringList{FormatKindRows::Text(row)}));
    m_listElements->setCurrentItem(nullptr);
    m_listElements->clearSelection();
    // The value -1 stands for no choice, and the buttons refuse to work until a row is picked.
    ShowKindRow(-1);
}

FormatKindRow COptionsFormatPropertyPage::KindRow() const
{
    return m_staticPreview->m_iKindRow;
}

void COptionsFormatPropertyPage::ShowKindRow(FormatKindRow row)
{
    m_staticPreview->m_iKindRow = row;
    m_staticPreview->update();
}

void COptionsFormatPropertyPage::OnClickList(QTreeWidgetItem* item)
{
    // indexOfTopLevelItem also gives -1 for an item it does not find; the test below then keeps
    // the previous preview.
    const int row = item ? m_listElements->indexOfTopLevelItem(item) : -1;
    if (FormatKindRows::IsRow(row))
        ShowKindRow(row);
}

bool COptionsFormatPropertyPage::eventFilter(QObject* watched, QEvent* event)
{
    // The key reaches the page before the list moves, so the row the list is
    // about to select is worked out from the current one.
    if (watched == m_listElements && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const QModelIndex mark = m_listElements->currentIndex();
            // From row 3, Down gives 4 and Up gives 2; with no current row either key gives 0.
            const int next = !mark.isValid() ? 0 : mark.row() + (key == Qt::Key_Down ? 1 : -1);
            // At the ends the row stays put: Up on row 0 gives -1, which is clamped to 0, and Down
            // on the last row is held at kCount - 1.
            ShowKindRow(std::clamp(next, 0, FormatKindRows::kCount - 1));
        }
    }
    // The key is passed on, not consumed, so the list still moves its own selection to match the
    // preview.
    return CPropertyPageBase::eventFilter(watched, event);
}

void COptionsFormatPropertyPage::OnEditFormat()
{
    const FormatKindRow row = KindRow();
    if (!FormatKindRows::IsRow(row)) {
        Context().services->ShowMessage(StringTable::kSelectUmlElement, IUiServices::Icon::Information);
        return;
    }
    CFormatSettingPropertySheet sheet(QStringLiteral("Default Format"), nullptr, row, Context(), nullptr, 0);
    // Gives the sheet a way back to this page, whose DefaultFormatChanged repaints the preview.
    sheet.SetOptionsFormatPage(this);
    Context().services->RunDialog(sheet);
    // The dialog's result is not looked at, so the page counts as modified even after the sheet is
    // cancelled.
    SetModified(true);
}

void COptionsFormatPropertyPage::OnUseDefaultFormat()
{
    if (!FormatKindRows::IsRow(KindRow())) {
        Context().services->ShowMessage(StringTable::kSelectUmlElement, IUiServices::Icon::Information);
        return;
    }
    // The preview does the reset, since it holds the chosen row.
    m_staticPreview->RestoreDefaultFormat();
    SetModified(true);
}

// Only a repaint is requested; the chosen row stays the same.
void COptionsFormatPropertyPage::DefaultFormatChanged()
{
    m_staticPreview->update();
}
