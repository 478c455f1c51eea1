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
    GeneralPageRows::LoadSharedRows(*m_pElement, QString::fromStdString(m_pElement->GetName()), m_rows.name,
                                    m_rows.code, m_guid, m_pCommentEdit);
    ShowPlaceOfElement(m_pElement, m_rows.place.label, m_rows.place.owner, m_rows.place.package);
    m_rows.stereotype->setEditText(QString::fromStdString(m_pElement->GetStereoType()));

    WatchSharedEdits(*this, m_rows.name, m_rows.code, m_pCommentEdit);
    connect(m_rows.stereotype, &QComboBox::editTextChanged, this, [this] { SetModified(true); });
    GeneralPageRows::WatchGuid(*this, *m_pElement, m_guid);
}

bool CTheObjectGeneralPropertyPage::OnKillActive()
{
    if (!m_pElement)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pElement, m_guid.guid->text()))
        return false;

    const std::string name = m_rows.name->text().toStdString();
    const std::string code = m_rows.code.code->text().toStdString();
    ZyPackage* package = m_pElement->GetParentPkg();
    const auto nameTaken = [&] {
        if (!package || name == m_pElement->GetName())
            return false;
        ZyObjectRoot* found = package->SearchTheObject(name, m_pElement->GetType());
        return found && found != m_pElement;
    };
    // Interfaces share the code names of classes.
    const auto codeTaken = [&] {
        if (!package || m_pElement->GetType() != TypeInterface || code.empty() ||
            code == EffectiveCodeName(*m_pElement))
            return false;
        ZyObjectRoot* found = package->SearchClassOrInterfaceByCodeName(code);
        return found && found != m_pElement;
    };
    return CheckNames(services, name, false, nameTaken, codeTaken);
}

void CTheObjectGeneralPropertyPage::OnPageSave()
{
    if (!m_pElement)
        return;
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pElement);
    m_pElement->SetName(m_rows.name->text().toStdString());
    m_pElement->SetCodeName(m_rows.code.code->text().toStdString());
    m_pElement->SetStereoType(m_rows.stereotype->currentText().toStdString());
    m_pElement->SetComment(m_pCommentEdit->toPlainText().toStdString());
}
