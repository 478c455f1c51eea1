/*
 * Edits an operation's parameters in a grid, one row for each parameter. OnInitPage sets up the
 * columns and then loads the members, which the base page fetches, creates, shows and stores
 * through the overrides here. FillRow and StoreRow are a pair: both must use the same columns for
 * name, type and default value.
 */
#include "CParameterGridPage.h"

#include "CZyComboGridCtrl.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyFactory.h"
#include "ZyMethod.h"

namespace {

// Grid column numbers; column 0 holds the check box. The StringTable constants of the same names
// are text ids, so the qualifier decides which is meant.
constexpr int kParameterNameColumn = 1;
constexpr int kParameterTypeColumn = 2;
constexpr int kParameterValueColumn = 3;
constexpr int kMacroKind = 2;

} // namespace

CParameterGridPage::CParameterGridPage(ZyMethod* owner, PropertySheetContext& context, QWidget* parent)
    : CMemberListPage(StringTable::Text(StringTable::kParameterGridTab), context, parent), m_pMethod(owner)
{
    Grid()->setObjectName(QStringLiteral("MemberGrid"));
}

void CParameterGridPage::OnInitPage()
{
    SetUpGrid({StringTable::Text(StringTable::kCheckColumn), StringTable::Text(StringTable::kParameterNameColumn),
               StringTable::Text(StringTable::kParameterTypeColumn),
               StringTable::Text(StringTable::kParameterValueColumn)});
    QStringList types;
    for (const char* name : g_strTypeNames)
        types << QString::fromUtf8(name);
    Grid()->SetComboColumn(kParameterTypeColumn, types);
    Grid()->SetColumnWidth(kParameterNameColumn, 150);
    Grid()->SetColumnWidth(kParameterTypeColumn, 100);
    Grid()->SetColumnWidth(kParameterValueColumn, 120);
    // Loaded last, so the rows come into a grid whose columns and type choices are already set.
    LoadMembers();
}

// Hidden columns are still stored on Apply.
void CParameterGridPage::OnPageSetKind(int subKind)
{
    // Stored even for a kind that leaves the columns alone, because Produce makes new parameters
    // of this kind. Kind 0 shows the type and value columns, 2 hides them, and 1, for example,
    // keeps them as they are.
    m_iSubKind = subKind;
    const bool macro = subKind == kMacroKind;
    if (subKind != 0 && !macro)
        return;
    Grid()->setColumnHidden(kParameterTypeColumn, macro);
    Grid()->setColumnHidden(kParameterValueColumn, macro);
}

std::vector<ZyPara*> CParameterGridPage::OwnerMembers() const
{
    return m_pMethod ? m_pMethod->m_vecParas : std::vector<ZyPara*>();
}

void CParameterGridPage::GiveToOwner(const std::vector<ZyPara*>& members)
{
    if (m_pMethod)
        m_pMethod->SetParas(members);
}

ZyPara* CParameterGridPage::Produce(bool)
{
    return ZyFactory().ProducePara(m_iSubKind);
}

void CParameterGridPage::FillRow(int row, int index)
{
    const ZyPara& para = *Shown()[static_cast<size_t>(index)];
    Grid()->SetItemText(row, kParameterNameColumn, QString::fromStdString(para.GetName()));
    Grid()->SetItemText(row, kParameterTypeColumn, QString::fromStdString(para.GetType()));
    Grid()->SetItemText(row, kParameterValueColumn, QString::fromStdString(para.GetDefaultValue()));
}

void CParameterGridPage::StoreRow(int row, ZyPara& para) const
{
    para.SetName(Grid()->GetItemText(row, kParameterNameColumn).toStdString());
    para.SetType(Grid()->GetItemText(row, kParameterTypeColumn).toStdString());
    para.SetDefaultValue(Grid()->GetItemText(row, kParameterValueColumn).toStdString());
}

// Each parameter is copied and its row's text written into the copy, so edits not yet applied can
// be read without changing the shown parameters. Grid rows start one later than the list:
// parameter 0 is read from row 1.
std::vector<ZyPara> CParameterGridPage::RowParas() const
{
    std::vector<ZyPara> paras;
    paras.reserve(Shown().size());
    for (size_t index = 0; index < Shown().size(); ++index) {
        paras.push_back(*Shown()[index]);
        StoreRow(static_cast<int>(index) + 1, paras.back());
    }
    return paras;
}
