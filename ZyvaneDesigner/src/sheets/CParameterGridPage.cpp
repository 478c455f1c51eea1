#include "CParameterGridPage.h"

#include <algorithm>

#include "CZyComboGridCtrl.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyFactory.h"
#include "ZyMethod.h"

namespace {

constexpr int kParameterNameColumn = 1;
constexpr int kParameterTypeColumn = 2;
constexpr int kParameterValueColumn = 3;
constexpr int kMacroKind = 2;

} // namespace

CParameterGridPage::CParameterGridPage(ZyMethod* owner, PropertySheetContext& context, QWidget* parent)
    : CMemberGridPage(StringTable::Text(StringTable::kParameterGridTab), context, parent), m_pMethod(owner)
{
    Grid()->setObjectName(QStringLiteral("MemberGrid"));
}

CParameterGridPage::~CParameterGridPage()
{
    Destroy(m_pClip);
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
    if (m_pMethod)
        m_vecParas = m_pMethod->m_vecParas;
    LoadRows();
    FinishLoading();
}

// Hidden columns are still stored on Apply.
void CParameterGridPage::OnPageSetKind(int subKind)
{
    m_iSubKind = subKind;
    const bool macro = subKind == kMacroKind;
    if (subKind != 0 && !macro)
        return;
    Grid()->setColumnHidden(kParameterTypeColumn, macro);
    Grid()->setColumnHidden(kParameterValueColumn, macro);
}

void CParameterGridPage::FillRow(int row, int index)
{
    const ZyPara& para = *m_vecParas[static_cast<size_t>(index)];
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

std::vector<ZyPara> CParameterGridPage::RowParas() const
{
    std::vector<ZyPara> paras;
    paras.reserve(m_vecParas.size());
    for (size_t index = 0; index < m_vecParas.size(); ++index) {
        paras.push_back(*m_vecParas[index]);
        StoreRow(static_cast<int>(index) + 1, paras.back());
    }
    return paras;
}

void CParameterGridPage::Destroy(ZyPara* para) const
{
    if (para)
        ZyFactory().DestoryPara(&para);
}

void CParameterGridPage::MakeEntry(int index, bool)
{
    if (!m_bCounterMarked) {
        m_bCounterMarked = true;
        m_ulCounterBefore = ZyPara::GetTempNumber();
    }
    ZyPara* para = ZyFactory().ProducePara(m_iSubKind);
    m_ulCounterAfter = ZyPara::GetTempNumber();
    m_vecParas.insert(m_vecParas.begin() + index, para);
    m_vecNewParas.push_back(para);
}

void CParameterGridPage::CopyToClipboard(int index, int row)
{
    Destroy(m_pClip);
    m_pClip = m_vecParas[static_cast<size_t>(index)]->Duplicate();
    StoreRow(row, *m_pClip);
}

void CParameterGridPage::PasteEntry(int index)
{
    ZyPara* para = m_pClip->Duplicate();
    m_vecParas.insert(m_vecParas.begin() + index, para);
    m_vecNewParas.push_back(para);
}

// A removed parameter is freed on Apply (or, if the page made it, on Cancel
// with the other new ones).
void CParameterGridPage::TakeOut(int index)
{
    m_vecRemovedParas.push_back(m_vecParas[static_cast<size_t>(index)]);
    m_vecParas.erase(m_vecParas.begin() + index);
}

void CParameterGridPage::SwapEntries(int first, int second)
{
    std::swap(m_vecParas[static_cast<size_t>(first)], m_vecParas[static_cast<size_t>(second)]);
}

void CParameterGridPage::OnPageSave()
{
    if (!IsLoaded())
        return;
    for (ZyPara* para : m_vecRemovedParas)
        Destroy(para);
    m_vecRemovedParas.clear();
    Destroy(m_pClip);
    m_pClip = nullptr;
    for (int row = 1; row <= EntryCount(); ++row)
        StoreRow(row, *m_vecParas[static_cast<size_t>(row - 1)]);
    if (m_pMethod)
        m_pMethod->SetParas(m_vecParas);
    m_vecNewParas.clear();
    m_bCounterMarked = false;
}

void CParameterGridPage::OnPageCancel()
{
    // Removed parameters the operation had are still its own.
    for (ZyPara* para : m_vecNewParas)
        Destroy(para);
    m_vecNewParas.clear();
    m_vecRemovedParas.clear();
    Destroy(m_pClip);
    m_pClip = nullptr;
    if (m_bCounterMarked && ZyPara::GetTempNumber() == m_ulCounterAfter)
        ZyPara::SetTempNumber(m_ulCounterBefore);
    m_bCounterMarked = false;
    // The page no longer shows what it freed.
    m_vecParas.clear();
}
