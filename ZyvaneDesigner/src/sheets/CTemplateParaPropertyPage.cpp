#include "CTemplateParaPropertyPage.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "CGridPageToolBar.h"
#include "CZyComboGridCtrl.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyClass.h"
#include "ZyPara.h"

namespace {

constexpr int kTemplateNameColumn = 1;
constexpr int kTemplateTypeColumn = 2;
constexpr int kTemplateParaKind = 1;

QString TemplateRowHeader(int row)
{
    return QStringLiteral("Row %1").arg(row);
}

} // namespace

CTemplateParaPropertyPage::CTemplateParaPropertyPage(ZyClass* cls, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("Template "), context, parent), m_pClass(cls)
{
    setObjectName(QStringLiteral("CTemplateParaPropertyPage"));
    m_pToolBar = new CGridPageToolBar(this);
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->setObjectName(QStringLiteral("TemplateParaGrid"));
    m_pGrid->SetUiServices(context.services);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolBar);
    layout->addWidget(new QLabel(tr("Template Parameter List:"), this));
    layout->addWidget(m_pGrid, 1);

    connect(m_pToolBar->AddAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnAdd);
    connect(m_pToolBar->InsertAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnInsert);
    connect(m_pToolBar->CutAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnCut);
    connect(m_pToolBar->CopyAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnCopy);
    connect(m_pToolBar->PasteAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnPaste);
    connect(m_pToolBar->DeleteAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnDelete);
    connect(m_pToolBar->MoveUpAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnMoveUp);
    connect(m_pToolBar->MoveDownAction(), &QAction::triggered, this, &CTemplateParaPropertyPage::OnMoveDown);
}

CTemplateParaPropertyPage::~CTemplateParaPropertyPage()
{
    DiscardPageCopies();
}

void CTemplateParaPropertyPage::OnInitPage()
{
    m_pGrid->SetColumnCount(3);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pGrid->AddUniqueColumn(kTemplateNameColumn);
    const int headings[] = {StringTable::kCheckColumn, StringTable::kParameterNameColumn,
                            StringTable::kParameterTypeColumn};
    for (int col = 0; col < 3; ++col) {
        m_pGrid->SetItemText(0, col, StringTable::Text(headings[col]));
        m_pGrid->item(0, col)->setTextAlignment(Qt::AlignCenter);
    }
    m_pGrid->SetColumnWidth(0, 60);
    m_pGrid->SetColumnWidth(kTemplateNameColumn, 150);
    m_pGrid->SetColumnWidth(kTemplateTypeColumn, 100);
    if (m_pClass)
        m_working = m_pClass->m_vecTParas;
    LoadRows();
    m_pGrid->SetNewRowCallback([this](CZyComboGridCtrl*, int row) { OnNewRow(row); });
    m_pGrid->SetCellClickCallback([this](CZyComboGridCtrl*, int row, int col) { OnCellClicked(row, col); });
    connect(m_pGrid, &CComboGridCtrl::modified, this, [this] { SetModified(true); });
    m_pToolBar->EnableRowButtons(false);
    m_bInitialised = true;
}

void CTemplateParaPropertyPage::LoadRows()
{
    m_pGrid->SetRowCount(1);
    m_pGrid->InsertRow(TemplateRowHeader(1));
    m_pGrid->item(1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        FillRow(m_working[i], static_cast<int>(i) + 1);
        m_pGrid->InsertRow(TemplateRowHeader(static_cast<int>(i) + 2));
    }
}

void CTemplateParaPropertyPage::FillRow(const ZyPara* para, int row)
{
    m_pGrid->SetCellText(row, kTemplateNameColumn, QString::fromStdString(para->GetName()));
    m_pGrid->SetCellText(row, kTemplateTypeColumn, QString::fromStdString(para->GetType()));
}

void CTemplateParaPropertyPage::ReadRow(int row, ZyPara* para) const
{
    // An empty name is ignored, so a parameter never loses its name.
    para->SetName(m_pGrid->GetItemText(row, kTemplateNameColumn).toStdString());
    para->SetType(m_pGrid->GetItemText(row, kTemplateTypeColumn).toStdString());
}

bool CTemplateParaPropertyPage::NameTaken(const std::string& name) const
{
    // The grid, not the parameters, holds the names typed since the last apply.
    const QString text = QString::fromStdString(name);
    for (int row = 1; row <= m_pGrid->GetRowCount() - 2; ++row)
        if (m_pGrid->GetItemText(row, kTemplateNameColumn) == text)
            return true;
    return false;
}

void CTemplateParaPropertyPage::GiveFreeName(ZyPara* para) const
{
    while (NameTaken(para->GetName()))
        para->SetName(ZyPara::GetTempName(kTemplateParaKind));
}

int CTemplateParaPropertyPage::FocusedDataRow() const
{
    const int row = m_pGrid->GetFocusCell().row;
    return (row >= 1 && row <= m_pGrid->GetRowCount() - 2) ? row : 0;
}

void CTemplateParaPropertyPage::OnNewRow(int row)
{
    ZyPara* para = m_factory.ProduceTemplatePara();
    GiveFreeName(para);
    m_working.push_back(para);
    m_created.push_back(para);
    FillRow(para, row);
    m_pGrid->SetFocusCell(row, kTemplateNameColumn);
    SetModified(true);
}

void CTemplateParaPropertyPage::OnCellClicked(int row, int col)
{
    m_pToolBar->EnableRowButtons(col >= 0 && row > 0 && row < m_pGrid->GetRowCount());
}

void CTemplateParaPropertyPage::Acted(int row, int col)
{
    m_pGrid->SetFocusCell(row, col);
    m_pGrid->viewport()->update();
    OnCellClicked(row, col);
    SetModified(true);
}

void CTemplateParaPropertyPage::Renumber(int fromRow)
{
    for (int row = fromRow; row < m_pGrid->GetRowCount(); ++row)
        m_pGrid->SetCellText(row, 0, TemplateRowHeader(row));
}

void CTemplateParaPropertyPage::InsertBefore(int row, ZyPara* para)
{
    m_working.insert(m_working.begin() + (row - 1), para);
    m_created.push_back(para);
    m_pGrid->InsertRow(TemplateRowHeader(row), row);
    FillRow(para, row);
    Renumber(row + 1);
}

void CTemplateParaPropertyPage::TakeOut(int row)
{
    m_removed.push_back(m_working[row - 1]);
    m_working.erase(m_working.begin() + (row - 1));
    m_pGrid->DeleteRow(row);
    Renumber(row);
}

std::unique_ptr<ZyPara> CTemplateParaPropertyPage::CopyOfRow(int row) const
{
    // A plain copy uses up no temporary number, so a cancelled Cut or Copy
    // leaves the model's saved counters as they were.
    auto copy = std::make_unique<ZyPara>(*m_working[row - 1]);
    ReadRow(row, copy.get());
    return copy;
}

void CTemplateParaPropertyPage::SwapRows(int first, int second)
{
    std::swap(m_working[first - 1], m_working[second - 1]);
    // The texts travel with their rows, so edits not yet applied stay.
    for (int col : {kTemplateNameColumn, kTemplateTypeColumn}) {
        const QString text = m_pGrid->GetItemText(first, col);
        m_pGrid->SetCellText(first, col, m_pGrid->GetItemText(second, col));
        m_pGrid->SetCellText(second, col, text);
    }
}

void CTemplateParaPropertyPage::OnAdd()
{
    // Add needs no focus, so a class without parameters can get its first.
    const int row = m_pGrid->GetRowCount() - 1;
    if (row < 1)
        return;
    OnNewRow(row);
    m_pGrid->InsertRow(TemplateRowHeader(row + 1));
    Acted(row, kTemplateNameColumn);
}

void CTemplateParaPropertyPage::OnInsert()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ZyPara* para = m_factory.ProduceTemplatePara();
    GiveFreeName(para);
    InsertBefore(row, para);
    Acted(row, col);
}

void CTemplateParaPropertyPage::OnCut()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    m_pClipboard = CopyOfRow(row);
    TakeOut(row);
    Acted(row, col);
}

void CTemplateParaPropertyPage::OnCopy()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    m_pClipboard = CopyOfRow(row);
    Acted(row, m_pGrid->GetFocusCell().col);
}

void CTemplateParaPropertyPage::OnPaste()
{
    const int row = FocusedDataRow();
    if (!row || !m_pClipboard)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    auto* para = new ZyPara(*m_pClipboard);
    // A temporary number is only used when the clipboard's name is taken.
    GiveFreeName(para);
    InsertBefore(row, para);
    Acted(row, col);
}

void CTemplateParaPropertyPage::OnDelete()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    TakeOut(row);
    Acted(row, col);
}

void CTemplateParaPropertyPage::OnMoveUp()
{
    const int row = FocusedDataRow();
    if (row < 2)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    SwapRows(row - 1, row);
    m_pGrid->clearSelection();
    m_pGrid->setCurrentCell(row - 1, col);
    Acted(row - 1, col);
}

void CTemplateParaPropertyPage::OnMoveDown()
{
    const int row = FocusedDataRow();
    if (!row || row + 1 >= m_pGrid->GetRowCount() - 1)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    SwapRows(row, row + 1);
    m_pGrid->clearSelection();
    m_pGrid->setCurrentCell(row + 1, col);
    Acted(row + 1, col);
}

void CTemplateParaPropertyPage::OnPageSave()
{
    if (!m_pClass || !m_bInitialised)
        return;
    for (int row = 1; row <= m_pGrid->GetRowCount() - 2; ++row)
        ReadRow(row, m_working[row - 1]);
    // The class lets go of the removed parameters before they are destroyed.
    m_pClass->m_vecTParas = m_working;
    for (ZyPara* para : m_removed)
        m_factory.DestoryTemplatePara(&para);
    m_removed.clear();
    m_pClipboard.reset();
    // The class owns them now.
    m_created.clear();
    m_pClass->SetModifyFlag(true);
}

void CTemplateParaPropertyPage::DiscardPageCopies()
{
    // A created parameter that was deleted is in both lists; it goes once.
    for (ZyPara* para : m_created)
        m_factory.DestoryTemplatePara(&para);
    m_created.clear();
    m_removed.clear();
    m_pClipboard.reset();
}

void CTemplateParaPropertyPage::OnPageCancel()
{
    DiscardPageCopies();
    // The class's own parameters are all still its own.
    m_working = m_pClass ? m_pClass->m_vecTParas : std::vector<ZyPara*>();
    if (m_bInitialised)
        LoadRows();
    SetModified(false);
}
