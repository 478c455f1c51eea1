/*
 * Loads and stores the condition of a decision or a transition through two line edits. The
 * constructor only builds the form; OnInitPage fills the fields and then starts watching them, and
 * OnPageSave writes both texts back. Loading and saving each find the element's concrete type anew
 * by dynamic_cast.
 */
#include "CConditionPrppertyPage.h"

#include <QFormLayout>
#include <QLineEdit>

#include "ZyCondition.h"
#include "ZyDecision.h"
#include "ZyTransition.h"

CConditionPrppertyPage::CConditionPrppertyPage(ZyObjectRoot* element, PropertySheetContext& context,
                                               QWidget* parent)
    : CPropertyPageBase(tr("Condition"), context, parent), m_pElement(element)
{
    setObjectName(QStringLiteral("ConditionPage"));
    auto* form = new QFormLayout(this);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("NameEdit"));
    form->addRow(tr("Name:"), m_pNameEdit);
    m_pContentEdit = new QLineEdit(this);
    m_pContentEdit->setObjectName(QStringLiteral("ContentEdit"));
    form->addRow(tr("Content:"), m_pContentEdit);
}

void CConditionPrppertyPage::OnInitPage()
{
    // Stays default-constructed when the element is of neither type, so the page then shows a
    // default condition.
    ZyCondition condition;
    if (auto* decision = dynamic_cast<ZyDecision*>(m_pElement))
        condition = decision->GetCondition();
    else if (auto* transition = dynamic_cast<ZyTransition*>(m_pElement))
        condition = transition->GetCondition();
    m_pNameEdit->setText(QString::fromStdString(condition.m_strCondition));
    m_pContentEdit->setText(QString::fromStdString(condition.m_strComment));
    // Connected only after both setText calls, which emit textChanged too; earlier, filling the
    // fields would mark the page as modified.
    connect(m_pNameEdit, &QLineEdit::textChanged, this, [this] { SetModified(true); });
    connect(m_pContentEdit, &QLineEdit::textChanged, this, [this] { SetModified(true); });
}

void CConditionPrppertyPage::OnPageSave()
{
    ZyCondition condition;
    condition.m_strCondition = m_pNameEdit->text().toStdString();
    condition.m_strComment = m_pContentEdit->text().toStdString();
    // For an element of neither type the texts are dropped.
    if (auto* decision = dynamic_cast<ZyDecision*>(m_pElement))
        decision->SetCondition(condition);
    else if (auto* transition = dynamic_cast<ZyTransition*>(m_pElement))
        transition->SetCondition(condition);
}
