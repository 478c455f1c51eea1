/*
 * Edits the line colour, width and style of one graph or, without a graph, of the default format
 * being edited. The constructor builds empty controls; OnInitPage must run next to fill the lists
 * and load the values, and OnPageSave writes them back. Both test m_pGraph first, so a graph takes
 * precedence over a default format.
 */
#include "CZyLineStylePropertyPage.h"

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

CZyLineStylePropertyPage::CZyLineStylePropertyPage(PropertySheetContext& context, QWidget* parent)
    : CZyFormatPageBase(tr("Line Style"), context, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* line = new QGroupBox(tr("Line"), this);
    auto* form = new QFormLayout(line);
    auto* colorRow = new QHBoxLayout;
    m_wndColor = new CColorPicker(line);
    m_pColorText = new QLineEdit(line);
    m_pColorText->setObjectName(QStringLiteral("ColorText"));
    colorRow->addWidget(m_wndColor);
    colorRow->addWidget(m_pColorText);
    form->addRow(tr("Color:"), colorRow);
    // The hint belongs to the colour box it explains.
    auto* hint = new QLabel(tr("(Right click box to get more colors)"), line);
    hint->setObjectName(QStringLiteral("MoreColorsHint"));
    form->addRow(QString(), hint);
    m_wndLineWidth = new CZyLineWidthCmb(line);
    m_wndLineWidth->setObjectName(QStringLiteral("LineWidthCombo"));
    form->addRow(tr("Width:"), m_wndLineWidth);
    m_wndLineStyle = new CZyLineStyleCmb(line);
    m_wndLineStyle->setObjectName(QStringLiteral("LineStyleCombo"));
    form->addRow(tr("Style:"), m_wndLineStyle);
    layout->addWidget(line);
    // Arrows have no settings yet; the group keeps the page's shape.
    layout->addWidget(new QGroupBox(tr("Arrow"), this));
    layout->addStretch();
}

void CZyLineStylePropertyPage::OnInitPage()
{
    // SelectValue and SelectedValue treat an entry's index as its value, so both lists must be
    // filled from 0 without gaps: width 3 has to be the fourth entry.
    for (int width = 0; width <= 8; ++width)
        m_wndLineWidth->AddItem(width);
    for (int style = 0; style <= 8; ++style)
        m_wndLineStyle->AddItem(style);
    m_wndColor->SetBuddy(m_pColorText);
    m_wndColor->SetServices(Context().services);
    if (m_pGraph) {
        // A width outside the list, such as 12, selects no entry; SelectedValue then gives -1 and
        // OnPageSave leaves the 12 in place.
        m_wndLineWidth->SelectValue(m_pGraph->GetLineWidth());
        m_wndLineStyle->SelectValue(static_cast<int>(m_pGraph->GetLineStyle()));
        m_wndColor->SetColor(m_pGraph->GetColor());
    } else if (const ZyFormat* format = EditedDefaultFormat()) {
        m_wndLineWidth->SelectValue(format->m_LineFormat.m_iWidth);
        m_wndLineStyle->SelectValue(static_cast<int>(format->m_LineFormat.m_uiStyle));
        m_wndColor->SetColor(format->m_LineFormat.m_ulColor);
    }
    // The flag is cleared after loading and the signals are connected after that, because filling
    // the lists and selecting entries changes their current index, which would otherwise mark an
    // untouched page as modified.
    SetModified(false);
    connect(m_wndColor, &CColorPicker::ColorPicked, this, [this] { SetModified(true); });
    connect(m_wndLineWidth, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
    connect(m_wndLineStyle, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
}

void CZyLineStylePropertyPage::OnPageSave()
{
    // Lists without a selection keep the stored values rather than writing -1.
    const int width = m_wndLineWidth->SelectedValue();
    const int style = m_wndLineStyle->SelectedValue();
    if (m_pGraph) {
        // The colour is written without a test, as the picker has no counterpart to a list without
        // a selection.
        m_pGraph->SetColor(m_wndColor->GetColor());
        if (width >= 0)
            m_pGraph->SetLineWidth(width);
        if (style >= 0)
            m_pGraph->SetLineStyle(static_cast<unsigned>(style));
        RedrawGraphDiagram();
        // A graph's own format has been changed, not a default one, so NotifyDefaultFormatChanged
        // is left out.
        return;
    }
    if (ZyFormat* format = EditedDefaultFormat()) {
        format->m_LineFormat.m_ulColor = m_wndColor->GetColor();
        if (width >= 0)
            format->m_LineFormat.m_iWidth = width;
        if (style >= 0)
            format->m_LineFormat.m_uiStyle = static_cast<std::uint32_t>(style);
    }
    NotifyDefaultFormatChanged();
}
