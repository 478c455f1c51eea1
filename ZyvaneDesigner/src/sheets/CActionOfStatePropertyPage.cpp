/*
 * Edits a state's actions on the page's own copies. OnInitPage copies the actions into m_working
 * and fills the grid; texts typed there reach m_working through ReadRow, at once when a name is
 * edited and otherwise through ReadAllRows, which inserting, copying, pasting and storing run
 * first. Grid row r shows record r - 1. Store offers the whole list to the state, which may refuse
 * it; the page then keeps its records. Names have to be unique, so OnKillActive looks for repeats
 * too.
 */
#include "CActionOfStatePropertyPage.h"

#include <algorithm>
#include <set>

#include <QCoreApplication>

#include "CZyComboGridCtrl.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyLanguageExports.h"
#include "ZyState.h"

namespace {

constexpr int kActionTriggerColumn = 1;
constexpr int kActionNameColumn = 2;
constexpr int kActionCodeColumn = 3;

// "undefined" is the interface's word; entry, do and exit are UML's keywords
// and read so in every language.
QString TriggerText(int value)
{
    // The value indexes the table unchecked, so callers pass only TriggerUndefined to TriggerExit.
    const char* word = g_strStateActionNames[static_cast<std::size_t>(value)];
    return value == TriggerUndefined ? QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, word)
                                     : QString::fromLatin1(word);
}

} // namespace

CActionOfStatePropertyPage::CActionOfStatePropertyPage(ZyState* state, PropertySheetContext& context, QWidget* parent)
    : CMemberGridPage(tr("Actions"), context, parent), m_pState(state)
{
    setObjectName(QStringLiteral("CActionOfStatePropertyPage"));
    Grid()->setObjectName(QStringLiteral("ActionGrid"));
    // An action's code name follows its name while the two are the same (a
    // new action's are): the code names the function generated code calls,
    // so renamed actions left on their temporary code all called one.
    connect(Grid(), &CComboGridCtrl::cellEdited, this, [this](int row, int col) {
        // Rows without a record are skipped, since row - 1 indexes m_working below.
        if (col != kActionNameColumn || row < 1 || row > EntryCount() || !IsLoaded())
            return;
        ZyActionOfState& action = m_working[static_cast<size_t>(row - 1)];
        // At this point action still holds the name from before the edit, because ReadRow runs
        // last. Renaming action_1 to open while the code is action_1 makes the code open as well;
        // a code of run stays run. With ReadRow first, the code would be compared with the new
        // name and would no longer follow.
        const QString code = Grid()->GetItemText(row, kActionCodeColumn);
        if (code.isEmpty() || code.toStdString() == action.m_strName)
            Grid()->SetCellText(row, kActionCodeColumn, Grid()->GetItemText(row, kActionNameColumn));
        ReadRow(row, action);
    });
}

void CActionOfStatePropertyPage::OnInitPage()
{
    SetUpGrid({StringTable::Text(StringTable::kCheckColumn), StringTable::Text(StringTable::kTriggerEventColumn),
               StringTable::Text(StringTable::kActionNameColumn), StringTable::Text(StringTable::kActionCodeColumn)});
    QStringList triggers;
    for (int value = TriggerUndefined; value <= TriggerExit; ++value)
        triggers << TriggerText(value);
    Grid()->SetComboColumn(kActionTriggerColumn, triggers);
    Grid()->AddUniqueColumn(kActionNameColumn);
    for (int col = 1; col < 4; ++col)
        Grid()->SetColumnWidth(col, 100);
    if (m_pState)
        m_working = m_pState->m_vecActions;
    LoadRows();
    FinishLoading();
}

void CActionOfStatePropertyPage::FillRow(int row, int index)
{
    const ZyActionOfState& action = m_working[static_cast<size_t>(index)];
    // A trigger outside the known range is not written to the cell. As long as the cell matches
    // none of the choices, ReadRow leaves the number alone, so it survives loading and saving.
    if (action.m_iTriggerEvent >= TriggerUndefined && action.m_iTriggerEvent <= TriggerExit)
        Grid()->SetCellText(row, kActionTriggerColumn, TriggerText(action.m_iTriggerEvent));
    Grid()->SetCellText(row, kActionNameColumn, QString::fromStdString(action.m_strName));
    Grid()->SetCellText(row, kActionCodeColumn, QString::fromStdString(action.m_strCodeName));
}

void CActionOfStatePropertyPage::ReadRow(int row, ZyActionOfState& action) const
{
    action.m_strName = Grid()->GetItemText(row, kActionNameColumn).toStdString();
    action.m_strCodeName = Grid()->GetItemText(row, kActionCodeColumn).toStdString();
    // A trigger text that is none of the choices keeps the record's trigger.
    const QString trigger = Grid()->GetItemText(row, kActionTriggerColumn);
    // Compares with the same texts the combo column was filled with, so the match works in
    // whatever language the interface shows.
    for (int value = TriggerUndefined; value <= TriggerExit; ++value)
        if (trigger == TriggerText(value))
            action.m_iTriggerEvent = value;
}

void CActionOfStatePropertyPage::ReadAllRows()
{
    // Until loading ends the grid does not hold the records' texts, and reading it would overwrite
    // them.
    if (!IsLoaded())
        return;
    // The 2 leaves out row 0 and one further row that is no record: with three actions in a grid
    // of five rows, rows 1 to 3 are read. Taking the smaller count keeps both indexes in range
    // when the list and the grid differ in length.
    const int rows = std::min(EntryCount(), Grid()->GetRowCount() - 2);
    for (int row = 1; row <= rows; ++row)
        ReadRow(row, m_working[static_cast<size_t>(row - 1)]);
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
    // With action_1 and action_2 in use and the counter at 1, this returns action_3 and leaves the
    // counter at 3. The name is not reserved: a second call before a record takes it returns the
    // same one.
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
    // Starting out equal is what lets the code name follow a later rename.
    action.m_strCodeName = action.m_strName;
    return action;
}

void CActionOfStatePropertyPage::MakeEntry(int index, bool)
{
    // NewAction checks its name against m_working, so a name typed in the grid has to be there
    // before the search.
    ReadAllRows();
    m_working.insert(m_working.begin() + index, NewAction());
}

void CActionOfStatePropertyPage::CopyToClipboard(int index, int)
{
    ReadAllRows();
    m_clipboard = m_working[static_cast<size_t>(index)];
}

void CActionOfStatePropertyPage::PasteEntry(int index)
{
    ReadAllRows();
    // Only a clash renames the pasted action. The counter moves on before the first try, so at 1
    // the first candidate is action_2. The next paste finds that name in use and moves on again.
    if (IsActionNameUsed(m_clipboard.m_strName)) {
        std::string name;
        do
            name = "action_" + std::to_string(++m_iNameCounter);
        while (IsActionNameUsed(name));
        // The clipboard keeps the new name; its code name stays.
        m_clipboard.m_strName = name;
    }
    m_working.insert(m_working.begin() + index, m_clipboard);
}

void CActionOfStatePropertyPage::TakeOut(int index)
{
    m_working.erase(m_working.begin() + index);
}

void CActionOfStatePropertyPage::SwapEntries(int first, int second)
{
    std::swap(m_working[static_cast<size_t>(first)], m_working[static_cast<size_t>(second)]);
}

bool CActionOfStatePropertyPage::HasRepeatedName() const
{
    std::set<std::string> names;
    // Names compare exactly: two empty names count as a repeat, while Open and open do not.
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
    // Having nothing to store counts as success, so OnPageApply then clears the modified mark.
    if (!m_pState || !IsLoaded())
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
    // A refused list leaves the page marked as modified, so the user can correct the names and
    // apply again.
    if (Store())
        SetModified(false);
}
