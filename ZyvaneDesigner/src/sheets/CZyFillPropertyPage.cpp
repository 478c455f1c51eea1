/*
 * Lets the user edit a brush: its colour, its style and whether it is used at all. OnInitPage
 * reads the values from the graph when one is set, and otherwise from the default format of the
 * kind row, so either must be set before it runs. From then on the edits live in the controls
 * alone and only mark the page modified. OnPageSave makes the same choice of target and writes
 * them back.
 */
#include "CZyFillPropertyPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CColorPicker.h"
#include "CZyFormatPickers.h"
#include "PropertySheetContext.h"
#include "ZyDrawRoot.h"
#include "ZyFormat.h"

CZyFillPropertyPage::CZyFillPropertyPage(PropertySheetContext& context, QWidget* parent)
    : CZyFormatPageBase(tr("Fill"), context, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pHollow = new QCheckBox(tr("Don't fill with brush"), this);
    m_pHollow->setObjectName(QStringLiteral("HollowCheck"));
    layout->addWidget(m_pHollow);
    auto* brush = new QGroupBox(tr("Brush"), this);
    auto* form = new QFormLayout(brush);
    auto* colorRow = new QHBoxLayout;
    m_wndColor = new CColorPicker(brush);
    m_pColorText = new QLineEdit(brush);
    m_pColorText->setObjectName(QStringLiteral("ColorText"));
    colorRow->addWidget(m_wndColor);
    colorRow->addWidget(m_pColorText);
    form->addRow(tr("Brush color:"), colorRow);
    form->addRow(QString(), new QLabel(tr("(Right click box to get more colors)"), brush));
    m_wndFillStyle = new CZyFillStyleCmb(brush);
    m_wndFillStyle->setObjectName(QStringLiteral("FillStyleCombo"));
    form->addRow(tr("Fill style:"), m_wndFillStyle);
    layout->addWidget(brush);
    layout->addStretch();
}

void CZyFillPropertyPage::OnInitPage()
{
    // The list is filled before SelectValue is called below, which can only pick a style that is
    // already offered.
    for (int style = 0; style <= 6; ++style)
        m_wndFillStyle->AddItem(style);
    m_wndColor->SetBuddy(m_pColorText);
    m_wndColor->SetServices(Context().services);
    if (m_pGraph) {
        m_wndColor->SetColor(m_pGraph->GetColorFill());
        m_wndFillStyle->SelectValue(static_cast<int>(m_pGraph->GetFillStyle()));
        m_pHollow->setChecked(m_pGraph->GetHollow() != 0);
    } else if (const ZyFormat* format = EditedDefaultFormat()) {
        m_wndColor->SetColor(format->m_FillFormat.m_ulColor);
        m_wndFillStyle->SelectValue(static_cast<int>(format->m_FillFormat.m_uiStyle));
        m_pHollow->setChecked(format->m_FillFormat.m_iHollow != 0);
    }
    // Nothing is connected yet, so setChecked above has not adjusted the other controls; the call
    // does it once for the loaded state.
    OnHollow();
    SetModified(false);
    // Connected after loading, so that filling the controls does not count as an edit.
    connect(m_wndColor, &CColorPicker::ColorPicked, this, [this] { SetModified(true); });
    connect(m_wndFillStyle, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
    connect(m_pHollow, &QCheckBox::toggled, this, [this] {
        OnHollow();
        SetModified(true);
    });
}

void CZyFillPropertyPage::OnHollow()
{
    // Only the access changes, not the values: clearing the box again brings back the same colour
    // and style, and OnPageSave stores both even for a hollow brush.
    const bool filled = !m_pHollow->isChecked();
    m_pColorText->setEnabled(filled);
    m_wndColor->setEnabled(filled);
    m_wndFillStyle->setEnabled(filled);
}

void CZyFillPropertyPage::OnPageSave()
{
    // A list without a selection (a stored style outside the offered ones)
    // keeps the stored style rather than writing -1.
    const int style = m_wndFillStyle->SelectedValue();
    const int hollow = m_pHollow->isChecked() ? 1 : 0;
    if (m_pGraph) {
        m_pGraph->SetColorFill(m_wndColor->GetColor());
        m_pGraph->SetHollow(hollow);
        if (style >= 0)
            m_pGraph->SetFillStyle(static_cast<unsigned>(style));
        RedrawGraphDiagram();
        // Leaves before the notification below, which concerns default formats only.
        return;
    }
    if (ZyFormat* format = EditedDefaultFormat()) {
        format->m_FillFormat.m_iHollow = hollow;
        format->m_FillFormat.m_ulColor = m_wndColor->GetColor();
        if (style >= 0)
            format->m_FillFormat.m_uiStyle = static_cast<std::uint32_t>(style);
    }
    NotifyDefaultFormatChanged();
}
