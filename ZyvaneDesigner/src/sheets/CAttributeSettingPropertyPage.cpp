/*
 * Sets up and drives the member grid that class and interface member pages share. SetUpMemberGrid
 * gives the grid its headers and starting widths; OnPageSetKind later picks the layout for a
 * sub-kind and from it hides or shows columns and the two buttons. FillLeadingCells writes a
 * member's data into a row. The static helpers turn flag bits into cell texts and cell texts back
 * into bits, so both directions have to use the same words.
 */
#include "CAttributeSettingPropertyPage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CGridPageToolBar.h"
#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "StringTable.h"

namespace {

constexpr int kMemberVisibleBits = 0x3;

} // namespace

// A derived constructor's body runs after this one, and Qt calls the slots of a signal in the
// order they were connected. A command that a derived page connects to these buttons therefore
// runs after FinishOpenEditor has put the open edit into its cell.
CAttributeSettingPropertyPage::CAttributeSettingPropertyPage(const QString& caption, ZyClassifier* owner,
                                                             PropertySheetContext& context, QWidget* parent)
    : CMemberGridPage(caption, context, parent), m_pClassifier(owner)
{
    Grid()->setObjectName(QStringLiteral("MemberGrid"));
    auto* buttons = new QHBoxLayout;
    m_pFirstButton = new QPushButton(this);
    m_pFirstButton->setObjectName(QStringLiteral("FirstButton"));
    m_pSecondButton = new QPushButton(this);
    m_pSecondButton->setObjectName(QStringLiteral("SecondButton"));
    buttons->addStretch();
    buttons->addWidget(m_pFirstButton);
    buttons->addWidget(m_pSecondButton);
    buttons->addStretch();
    m_pLayout->addLayout(buttons);
    // The buttons' commands read the rows: an edit still open is taken first.
    for (QPushButton* button : {m_pFirstButton, m_pSecondButton})
        connect(button, &QPushButton::clicked, Grid(), &CComboGridCtrl::FinishOpenEditor);
    // OnProperties is virtual, so the connection reaches a derived page's override.
    connect(ToolBar()->PropertiesAction(), &QAction::triggered, this, &CAttributeSettingPropertyPage::OnProperties);
}

void CAttributeSettingPropertyPage::SetUpMemberGrid(const std::vector<int>& headerIds,
                                                    std::span<const KindLayout> layouts)
{
    QStringList texts;
    for (int id : headerIds)
        texts << StringTable::Text(id);
    SetUpGrid(texts);
    for (const KindLayout& layout : layouts) {
        if (layout.kind != 0)
            continue;
        for (size_t col = 0; col < layout.widths.size(); ++col)
            Grid()->SetColumnWidth(static_cast<int>(col) + 1, layout.widths[col]);
    }
}

// Widths start at grid column 1 because column 0 holds the labels: widths {120, 0, 60} give column
// 1 a width of 120, hide column 2 and give column 3 a width of 60. Without a layout for the
// sub-kind, the buttons also stay as they were.
void CAttributeSettingPropertyPage::OnPageSetKind(int subKind)
{
    m_iSubKind = subKind;
    for (const KindLayout& layout : KindLayouts()) {
        if (layout.kind != subKind)
            continue;
        for (size_t col = 0; col < layout.widths.size(); ++col) {
            const int gridCol = static_cast<int>(col) + 1;
            Grid()->setColumnHidden(gridCol, layout.widths[col] == 0);
            if (layout.widths[col] > 0)
                Grid()->SetColumnWidth(gridCol, layout.widths[col]);
        }
        ShowButtons(layout.buttons);
        return;
    }
}

void CAttributeSettingPropertyPage::ShowButtons(bool shown)
{
    m_pFirstButton->setVisible(shown);
    m_pSecondButton->setVisible(shown);
}

// Types show as they are stored: the item views need no doubled "&".
void CAttributeSettingPropertyPage::FillLeadingCells(int row, const std::string& name, const std::string& type,
                                                     int flags)
{
    Grid()->SetItemText(row, 1, QString::fromStdString(name));
    Grid()->SetItemText(row, 2, QString::fromStdString(type));
    if (const QString visibility = VisibilityText(flags); !visibility.isEmpty())
        Grid()->SetItemText(row, 3, visibility);
}

QStringList CAttributeSettingPropertyPage::Choices(std::span<const char* const> names)
{
    QStringList choices;
    for (const char* name : names)
        choices << QString::fromUtf8(name);
    return choices;
}

QString CAttributeSettingPropertyPage::YesNo(bool yes)
{
    return CZyComboGridCtrl::CheckText(yes);
}

// Compares with the same text that YesNo writes, so a cell filled by one is read back by the
// other; a different text counts as no.
bool CAttributeSettingPropertyPage::IsYes(const QString& text)
{
    return text == CZyComboGridCtrl::CheckText(true);
}

QString CAttributeSettingPropertyPage::VisibilityText(int flags)
{
    switch (flags & kMemberVisibleBits) {
    case VisibilityPrivate:
        return QStringLiteral("private");
    case VisibilityProtected:
        return QStringLiteral("protected");
    case VisibilityPublic:
        return QStringLiteral("public");
    default:
        return {};
    }
}

int CAttributeSettingPropertyPage::StoreVisibility(int flags, const QString& text)
{
    // -1 marks a text that matched nothing, so a visibility whose bits were 0 could still be
    // stored.
    int bits = -1;
    if (text == QLatin1String("public"))
        bits = VisibilityPublic;
    else if (text == QLatin1String("private"))
        bits = VisibilityPrivate;
    else if (text == QLatin1String("protected"))
        bits = VisibilityProtected;
    // Only the two low bits are replaced: flags 0x1D become 0x1C before the new bits go in.
    return bits < 0 ? flags : (flags & ~kMemberVisibleBits) | bits;
}

// With flags 0x5 and bit 0x4, set gives 0x5 and clear gives 0x1.
int CAttributeSettingPropertyPage::WithFlag(int flags, int bit, bool set)
{
    return set ? (flags | bit) : (flags & ~bit);
}
