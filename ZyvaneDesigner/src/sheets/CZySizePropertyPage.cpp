#include "CZySizePropertyPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "ReadOnlyField.h"
#include "StringTable.h"
#include "ZyDrawRoot.h"
#include "ZyGraphRoot.h"
#include "ZyDrawSize.h"

namespace {

QLineEdit* MakeSizePageEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A decimal integer with optional sign and surrounding blanks.
bool ReadSizePageNumber(const QLineEdit* edit, int& value)
{
    bool ok = false;
    value = edit->text().trimmed().toInt(&ok);
    return ok;
}

} // namespace

CZySizePropertyPage::CZySizePropertyPage(PropertySheetContext& context, QWidget* parent)
    : CZyFormatPageBase(tr("Size"), context, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pAutoAdjust = new QCheckBox(tr("Adjust to text"), this);
    m_pAutoAdjust->setObjectName(QStringLiteral("AdjustToText"));
    layout->addWidget(m_pAutoAdjust);
    auto* current = new QGroupBox(tr("Current size (pixels)"), this);
    auto* currentForm = new QFormLayout(current);
    m_pWidth = MakeSizePageEdit(current, "WidthEdit");
    m_pHeight = MakeSizePageEdit(current, "HeightEdit");
    currentForm->addRow(tr("Width:"), m_pWidth);
    currentForm->addRow(tr("Height:"), m_pHeight);
    layout->addWidget(current);
    auto* normal = new QGroupBox(tr("Normal size (pixels)"), this);
    auto* normalForm = new QFormLayout(normal);
    m_pNormalWidth = MakeSizePageEdit(normal, "NormalWidthEdit");
    m_pNormalHeight = MakeSizePageEdit(normal, "NormalHeightEdit");
    normalForm->addRow(tr("Width:"), m_pNormalWidth);
    normalForm->addRow(tr("Height:"), m_pNormalHeight);
    layout->addWidget(normal);
    layout->addStretch();
}

void CZySizePropertyPage::ShowGraphSize()
{
    if (!m_pGraph)
        return;
    const ZyDrawSize size = m_pGraph->GetSize();
    const ZyDrawSize normal = m_pGraph->GetNormalSize();
    const QSignalBlocker quiet(m_pAutoAdjust);
    // A free shape has no text to fit: its size is always the one typed.
    const bool showsText = dynamic_cast<ZyGraphRoot*>(m_pGraph) != nullptr;
    m_pAutoAdjust->setEnabled(showsText);
    m_pAutoAdjust->setChecked(showsText && m_pGraph->GetAutoAdjust() != 0);
    m_pWidth->setText(QString::number(size.cx));
    m_pHeight->setText(QString::number(size.cy));
    m_pNormalWidth->setText(QString::number(normal.cx));
    m_pNormalHeight->setText(QString::number(normal.cy));
    m_pWidth->setEnabled(!m_pAutoAdjust->isChecked());
    m_pHeight->setEnabled(!m_pAutoAdjust->isChecked());
}

void CZySizePropertyPage::OnInitPage()
{
    ShowGraphSize();
    ReadOnlyField::Show(m_pNormalWidth);
    ReadOnlyField::Show(m_pNormalHeight);
    connect(m_pAutoAdjust, &QCheckBox::toggled, this, &CZySizePropertyPage::OnAdjustToText);
    connect(m_pWidth, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    connect(m_pHeight, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

void CZySizePropertyPage::OnAdjustToText()
{
    m_pWidth->setEnabled(!m_pAutoAdjust->isChecked());
    m_pHeight->setEnabled(!m_pAutoAdjust->isChecked());
    SetModified(true);
}

bool CZySizePropertyPage::OnKillActive()
{
    int value = 0;
    for (QLineEdit* edit : {m_pWidth, m_pHeight}) {
        if (!ReadSizePageNumber(edit, value)) {
            Context().services->ShowMessage(StringTable::kEnterInteger, IUiServices::Icon::Information);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void CZySizePropertyPage::OnPageSave()
{
    if (!m_pGraph)
        return;
    // Another page may have resized the graph since this one was filled (a
    // larger font applied to a box that fits its text): untouched, this page
    // writes back the size the graph has now, not the one it first showed.
    if (!IsModified())
        ShowGraphSize();
    int width = 0;
    int height = 0;
    if (!ReadSizePageNumber(m_pWidth, width) || !ReadSizePageNumber(m_pHeight, height))
        return;
    // The numbers go as they are: what a zero or negative size does is the graph's rule.
    m_pGraph->SetAutoAdjust(m_pAutoAdjust->isChecked() ? 1 : 0);
    m_pGraph->SetSize(ZyDrawSize(width, height));
    RedrawGraphDiagram();
}
