#include "CTemplateParaPropertyPage.h"

#include <algorithm>

#include <QLabel>
#include <QVBoxLayout>

#include "CZyComboGridCtrl.h"
#include "StringTable.h"
#include "ZyClass.h"
#include "ZyPara.h"

namespace {

constexpr int kTemplateNameColumn = 1;
constexpr int kTemplateTypeColumn = 2;
constexpr int kTemplateParaKind = 1;

} // namespace

CTemplateParaPropertyPage::CTemplateParaPropertyPage(ZyClass* cls, PropertySheetContext& context, QWidget* parent)
    : CMemberGridPage(tr("Template "), context, parent), m_pClass(cls)
{
    setObjectName(QStringLiteral("CTemplateParaPropertyPage"));
    Grid()->setObjectName(QStringLiteral("TemplateParaGrid"));
    m_pLayout->insertWidget(1, new QLabel(tr("Template Parameter List:"), this));
}

CTemplateParaPropertyPage::~CTemplateParaPropertyPage()
{
    DiscardPageCopies();
}

void CTemplateParaPropertyPage::OnInitPage()
{
    SetUpGrid({StringTable::Text(StringTable::kCheckColumn), StringTable::Text(StringTable::kParameterNameColumn),
               StringTable::Text(StringTable::kParameterTypeColumn)});
    Grid()->AddUniqueColumn(kTemplateNameColumn);
    Grid()->SetColumnWidth(kTemplateNameColumn, 150);
    Grid()->SetColumnWidth(kTemplateTypeColumn, 100);
    if (m_pClass)
        m_working = m_pClass->m_vecTParas;
    LoadRows();
    FinishLoading();
}

void CTemplateParaPropertyPage::FillRow(int row, int index)
{
    const ZyPara* para = m_working[static_cast<size_t>(index)];
    Grid()->SetCellText(row, kTemplateNameColumn, QString::fromStdString(para->GetName()));
    Grid()->SetCellText(row, kTemplateTypeColumn, QString::fromStdString(para->GetType()));
}

void CTemplateParaPropertyPage::ReadRow(int row, ZyPara* para) const
{
    // An empty name is ignored, so a parameter never loses its name.
    para->SetName(Grid()->GetItemText(row, kTemplateNameColumn).toStdString());
    para->SetType(Grid()->GetItemText(row, kTemplateTypeColumn).toStdString());
}

bool CTemplateParaPropertyPage::NameTaken(const std::string& name) const
{
    // The grid, not the parameters, holds the names typed since the last apply.
    const QString text = QString::fromStdString(name);
    for (int row = 1; row <= Grid()->GetRowCount() - 2; ++row)
        if (Grid()->GetItemText(row, kTemplateNameColumn) == text)
            return true;
    return false;
}

void CTemplateParaPropertyPage::GiveFreeName(ZyPara* para) const
{
    while (NameTaken(para->GetName()))
        para->SetName(ZyPara::GetTempName(kTemplateParaKind));
}

void CTemplateParaPropertyPage::Adopt(int index, ZyPara* para)
{
    GiveFreeName(para);
    m_working.insert(m_working.begin() + index, para);
    m_created.push_back(para);
}

void CTemplateParaPropertyPage::MakeEntry(int index, bool)
{
    Adopt(index, m_factory.ProduceTemplatePara());
}

// A plain copy uses up no temporary number, so a cancelled Cut or Copy
// leaves the model's saved counters as they were.
void CTemplateParaPropertyPage::CopyToClipboard(int index, int row)
{
    m_pClipboard.reset(m_working[static_cast<size_t>(index)]->Duplicate());
    ReadRow(row, m_pClipboard.get());
}

// A temporary number is only used when the clipboard's name is taken.
void CTemplateParaPropertyPage::PasteEntry(int index)
{
    Adopt(index, m_pClipboard->Duplicate());
}

void CTemplateParaPropertyPage::TakeOut(int index)
{
    m_removed.push_back(m_working[static_cast<size_t>(index)]);
    m_working.erase(m_working.begin() + index);
}

void CTemplateParaPropertyPage::SwapEntries(int first, int second)
{
    std::swap(m_working[static_cast<size_t>(first)], m_working[static_cast<size_t>(second)]);
}

void CTemplateParaPropertyPage::OnPageSave()
{
    if (!m_pClass || !IsLoaded())
        return;
    for (int row = 1; row <= EntryCount(); ++row)
        ReadRow(row, m_working[static_cast<size_t>(row - 1)]);
    // The class lets go of the removed parameters before they are destroyed.
    m_pClass->SetTemplateParas(m_working);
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
    if (IsLoaded())
        LoadRows();
    SetModified(false);
}
