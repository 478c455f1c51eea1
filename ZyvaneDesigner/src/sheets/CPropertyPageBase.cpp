/*
 * Keeps the edit flag that pages share: setting it stores the state and passes it on to the sheet,
 * and the default Apply saves first and clears the flag afterwards.
 */
#include "CPropertyPageBase.h"

#include <QLabel>
#include <QVBoxLayout>

CPropertyPageBase::CPropertyPageBase(const QString& caption, PropertySheetContext& context, QWidget* parent)
    : QWidget(parent), m_strCaption(caption), m_context(context)
{
}

void CPropertyPageBase::OnPageApply()
{
    OnPageSave();
    SetModified(false);
}

void CPropertyPageBase::SetModified(bool modified)
{
    m_bModified = modified;
    // A page without a sheet just keeps its flag; setting the same value again is still passed on.
    if (m_pSheet)
        m_pSheet->PageModified(modified);
}

CPlaceholderPropertyPage::CPlaceholderPropertyPage(const QString& caption, PropertySheetContext& context,
                                                   QWidget* parent)
    : CPropertyPageBase(caption, context, parent)
{
    setObjectName(QStringLiteral("PlaceholderPage"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("This page comes with a later version."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
