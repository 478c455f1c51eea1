#include "CActionOfStatePropertyPage.h"

#include <set>

#include <QAction>
#include <QHeaderView>
#include <QVBoxLayout>

#include "CGridPageToolBar.h"
#include "CZyComboGridCtrl.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyState.h"

namespace {

constexpr int kActionTriggerColumn = 1;
constexpr int kActionNameColumn = 2;
constexpr int kActionCodeColumn = 3;

QString ActionRowHeader(int row)
{
    return QStringLiteral("Row %1").arg(row);
}

} // namespace

CActionOfStatePropertyPage::CActionOfStatePropertyPage(ZyState* state, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("Actions"), context, parent), m_pState(state)
{
    setObjectName(QStringLiteral("CActionOfStatePropertyPage"));
    m_pToolBar = new CGridPageToolBar(this);
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->setObjectName(QStringLiteral("ActionGrid"));
    m_pGrid->SetUiServices(context.services);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pGrid, 1);

    connect(m_pToolBar->AddAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnAdd);
    connect(m_pToolBar->InsertAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnInsert);
    connect(m_pToolBar->CutAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnCut);
    connect(m_pToolBar->CopyAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnCopy);
    connect(m_pToolBar->PasteAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnPaste);
    connect(m_pToolBar->DeleteAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnDelete);
    connect(m_pToolBar->MoveUpAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnMoveUp);
    connect(m_pToolBar->MoveDownAction(), &QAction::triggered, this, &CActionOfStatePropertyPage::OnMoveDown);
}

void CActionOfStatePropertyPage::OnInitPage()
{
    m_pGrid->SetColumnCount(4);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QStringList triggers;
    for (const char* word : g_strStateActionNames)
        triggers << QString::fromLatin1(word);
    m_pGrid->SetComboColumn(kActionTriggerColumn, triggers);
    m_pGrid->AddUniqueColumn(kActionNameColumn);
    const int headings[] = {StringTable::kCheckColumn, StringTable::kTriggerEventColumn,
                            StringTable::kActionNameColumn, StringTable::kActionCodeColumn};
    for (int col = 0; col < 4; ++col) {
        m_pGrid->SetItemText(0, col, StringTable::Text(headings[col]));
        m_pGrid->item(0, col)->setTextAlignment(Qt::AlignCenter);
        m_pGrid->SetColumnWidth(col, col == 0 ? 60 : 100);
    }
    m_pGrid->InsertRow(ActionRowHeader(1));
    m_pGrid->item(1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (m_pState)
        m_working = m_pState->m_vecActions;
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        FillRow(m_working[i], static_cast<int>(i) + 1);
        m_pGrid->InsertRow(ActionRowHeader(static_cast<int>(i) + 2));
    }
    m_pGrid->SetNewRowCallback([this](CZyComboGridCtrl*, int row) { OnGridNewRow(row); });
    m_pGrid->SetCellClickCallback([this](CZyComboGridCtrl*, int row, int col) { OnGridCellClick(row, col); });
    connect(m_pGrid, &CComboGridCtrl::modified, this, [this] { SetModified(true); });
    m_pToolBar->EnableRowButtons(false);
    m_bInitialised = true;
}

void CActionOfStatePropertyPage::FillRow(const ZyActionOfState& action, int row)
{
    if (action.m_iTriggerEvent >= TriggerUndefined && action.m_iTriggerEvent <= TriggerExit)
        m_pGrid->SetCellText(row, kActionTriggerColumn,
                             QString::fromLatin1(g_strStateActionNames[action.m_iTriggerEvent]));
    m_pGrid->SetCellText(row, kActionNameColumn, QString::fromStdString(action.m_strName));
    m_pGrid->SetCellText(row, kActionCodeColumn, QString::fromStdString(action.m_strCodeName));
}

void CActionOfStatePropertyPage::ReadRow(int row, ZyActionOfState& action) const
{
    action.m_strName = m_pGrid->GetItemText(row, kActionNameColumn).toStdString();
    action.m_strCodeName = m_pGrid->GetItemText(row, kActionCodeColumn).toStdString();
    // A trigger text that is none of the choices keeps the record's trigger.
    const QString trigger = m_pGrid->GetItemText(row, kActionTriggerColumn);
    for (int value = TriggerUndefined; value <= TriggerExit; ++value)
        if (trigger == QLatin1String(g_strStateActionNames[value]))
            action.m_iTriggerEvent = value;
}

void CActionOfStatePropertyPage::ReadAllRows()
{
    if (!m_bInitialised)
        return;
    for (int row = 1; row <= m_pGrid->GetRowCount() - 2; ++row)
        ReadRow(row, m_working[row - 1]);
}

const std::vector<ZyActionOfState>& CActionOfStatePropertyPage::WorkingList()
{
    ReadAllRows();
    return m_working;
}

bool CActionOfStatePropertyPage::IsActionNameUsed(const std::string& name) const
{
    for (const ZyActionOfState& action : m_working)
        if (action.m_strName == name)
            return true;
    return false;
}

std::string CActionOfStatePropertyPage::DefaultName()
{
    std::string name = "action_" + std::to_string(m_iNameCounter);
    while (IsActionNameUsed(name))
        name = "action_" + std::to_string(++m_iNameCounter);
    // The counter stays on the name used; the next search steps past it.
    return name;
}

ZyActionOfState CActionOfStatePropertyPage::NewAction()
{
    ZyActionOfState action;
    action.m_iTriggerEvent = TriggerUndefined;
    action.m_strName = DefaultName();
    action.m_strCodeName = action.m_strName;
    return action;
}

int CActionOfStatePropertyPage::FocusedDataRow() const
{
    const int row = m_pGrid->GetFocusCell().row;
    return (row >= 1 && row <= m_pGrid->GetRowCount() - 2) ? row : 0;
}

void CActionOfStatePropertyPage::OnGridNewRow(int row)
{
    ReadAllRows();
    m_working.push_back(NewAction());
    FillRow(m_working.back(), row);
    m_pGrid->SetFocusCell(row, kActionTriggerColumn);
    SetModified(true);
}

void CActionOfStatePropertyPage::OnGridCellClick(int row, int col)
{
    m_pToolBar->EnableRowButtons(col >= 0 && row > 0 && row < m_pGrid->GetRowCount());
}

void CActionOfStatePropertyPage::Acted(int row, int col)
{
    m_pGrid->SetFocusCell(row, col);
    m_pGrid->viewport()->update();
    OnGridCellClick(row, col);
    SetModified(true);
}

void CActionOfStatePropertyPage::Renumber(int fromRow)
{
    for (int row = fromRow; row < m_pGrid->GetRowCount(); ++row)
        m_pGrid->SetCellText(row, 0, ActionRowHeader(row));
}

void CActionOfStatePropertyPage::InsertAt(int row, const ZyActionOfState& action)
{
    m_working.insert(m_working.begin() + (row - 1), action);
    m_pGrid->InsertRow(ActionRowHeader(row), row);
    FillRow(action, row);
    Renumber(row + 1);
}

void CActionOfStatePropertyPage::RemoveAt(int row)
{
    m_working.erase(m_working.begin() + (row - 1));
    m_pGrid->DeleteRow(row);
    Renumber(row);
}

void CActionOfStatePropertyPage::OnAdd()
{
    // Add needs no focus, so a state without actions can get its first.
    const int row = m_pGrid->GetRowCount() - 1;
    if (!m_bInitialised || row < 1)
        return;
    OnGridNewRow(row);
    m_pGrid->InsertRow(ActionRowHeader(row + 1));
    Acted(row, kActionTriggerColumn);
}

void CActionOfStatePropertyPage::OnInsert()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ReadAllRows();
    InsertAt(row, NewAction());
    Acted(row, col);
}

void CActionOfStatePropertyPage::OnCut()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ReadAllRows();
    m_clipboard = m_working[row - 1];
    RemoveAt(row);
    Acted(row, col);
}

void CActionOfStatePropertyPage::OnCopy()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    ReadAllRows();
    m_clipboard = m_working[row - 1];
    Acted(row, m_pGrid->GetFocusCell().col);
}

void CActionOfStatePropertyPage::OnPaste()
{
    const int row = FocusedDataRow();
    if (!row || m_clipboard.m_strName.empty())
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ReadAllRows();
    if (IsActionNameUsed(m_clipboard.m_strName)) {
        std::string name;
        do
            name = "action_" + std::to_string(++m_iNameCounter);
        while (IsActionNameUsed(name));
        // The clipboard keeps the new name; its code name stays.
        m_clipboard.m_strName = name;
    }
    InsertAt(row, m_clipboard);
    Acted(row, col);
}

void CActionOfStatePropertyPage::OnDelete()
{
    const int row = FocusedDataRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    RemoveAt(row);
    Acted(row, col);
}

void CActionOfStatePropertyPage::OnMoveUp()
{
    const int row = FocusedDataRow();
    if (row < 2)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ReadAllRows();
    std::swap(m_working[row - 2], m_working[row - 1]);
    FillRow(m_working[row - 2], row - 1);
    FillRow(m_working[row - 1], row);
    m_pGrid->clearSelection();
    m_pGrid->setCurrentCell(row - 1, col);
    Acted(row - 1, col);
}

void CActionOfStatePropertyPage::OnMoveDown()
{
    const int row = FocusedDataRow();
    if (!row || row + 1 >= m_pGrid->GetRowCount() - 1)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    ReadAllRows();
    std::swap(m_working[row - 1], m_working[row]);
    FillRow(m_working[row - 1], row);
    FillRow(m_working[row], row + 1);
    m_pGrid->clearSelection();
    m_pGrid->setCurrentCell(row + 1, col);
    Acted(row + 1, col);
}

bool CActionOfStatePropertyPage::HasRepeatedName() const
{
    std::set<std::string> names;
    for (const ZyActionOfState& action : m_working)
        if (!names.insert(action.m_strName).second)
            return true;
    return false;
}

bool CActionOfStatePropertyPage::OnKillActive()
{
    ReadAllRows();
    if (!HasRepeatedName())
        return true;
    if (Context().services)
        Context().services->ShowMessage(StringTable::kActionNameRepeated, IUiServices::Icon::Information);
    return false;
}

bool CActionOfStatePropertyPage::Store()
{
    if (!m_pState || !m_bInitialised)
        return true;
    ReadAllRows();
    if (m_pState->AddVectionActions(&m_working))
        return true;
    // The state keeps its actions and the page its records, so nothing the
    // user typed is lost.
    if (Context().services)
        Context().services->ShowMessage(StringTable::kActionNameRepeated, IUiServices::Icon::Information);
    return false;
}

void CActionOfStatePropertyPage::OnPageSave()
{
    Store();
}

void CActionOfStatePropertyPage::OnPageApply()
{
    if (Store())
        SetModified(false);
}
