/*
 * Loads an element's common fields into a form, checks them when the user leaves the page and
 * writes them back on save. The row helpers of GeneralPageRows do the loading and saving, while
 * this page supplies the checks for names already in use. Without an element the three steps do
 * nothing and leaving is allowed.
 */
#include "CTheObjectGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ElementTypeCode.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"

CTheObjectGeneralPropertyPage::CTheObjectGeneralPropertyPage(ZyObjectRoot* element, PropertySheetContext& context,
                                                             QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pElement(element)
{
    setObjectName(QStringLiteral("GeneralPage"));
    m_pForm = new QFormLayout(this);

    m_rows = GeneralPageRows::AddElementRows(*m_pForm, this);

    m_guid = GeneralPageRows::AddGuid(*m_pForm, this);
    m_pCommentEdit = GeneralPageRows::AddComment(*m_pForm, this);
}

void CTheObjectGeneralPropertyPage::OnInitPage()
{
    if (!m_pElement)
        return;
    GeneralPageRows::LoadElementRows(*m_pElement, QString::fromStdString(m_pElement->GetName()), m_rows, m_guid,
                                     m_pCommentEdit);
    // Watching starts after the fields are loaded.
    WatchElementRows(*this, *m_pElement, m_rows, m_guid, m_pCommentEdit);
}

bool CTheObjectGeneralPropertyPage::OnKillActive()
{
    if (!m_pElement)
        return true;
    const std::string name = m_rows.name->text().toStdString();
    const std::string code = m_rows.code.code->text().toStdString();
    ZyPackage* package = m_pElement->GetParentPkg();
    // An unchanged name is accepted without a search, and so is a name when there is no parent
    // package. The search is limited to elements of the same type, and finding the element itself
    // is no clash.
    const auto nameTaken = [&] {
        if (!package || name == m_pElement->GetName())
            return false;
        ZyObjectRoot* found = package->SearchTheObject(name, m_pElement->GetType());
        return found && found != m_pElement;
    };
    // Interfaces share the code names of classes.
    const auto codeTaken = [&] {
        // Only an interface with a non-empty code name that differs from its current effective one
        // is searched for.
        if (!package || m_pElement->GetType() != TypeInterface || code.empty() ||
            code == EffectiveCodeName(*m_pElement))
            return false;
        ZyObjectRoot* found = package->SearchClassOrInterfaceByCodeName(code);
        return found && found != m_pElement;
    };
    // The services are dereferenced here, so the context must have them before the page can be
    // left.
    return CheckGuidAndNames(*Context().services, m_pElement, m_guid, name, false, nameTaken, codeTaken);
}

void CTheObjectGeneralPropertyPage::OnPageSave()
{
    if (!m_pElement)
        return;
    GeneralPageRows::SaveElementRows(Context().services, m_rows, m_guid, m_pCommentEdit, *m_pElement);
}
