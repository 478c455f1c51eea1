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

    const GeneralPageRows::ElementRows rows = GeneralPageRows::AddElementRows(*m_pForm, this);
    m_pNameEdit = rows.name;
    m_pCodeEdit = rows.code.code;
    m_pSameAsName = rows.code.sameAsName;
    m_pModelLabel = rows.place.label;
    m_pModelEdit = rows.place.owner;
    m_pPackageEdit = rows.place.package;
    m_pStereotypeCombo = rows.stereotype;

    const GeneralPageRows::GuidRow guidRow = GeneralPageRows::AddGuid(*m_pForm, this);
    m_pGuidEdit = guidRow.guid;
    m_pSetGuid = guidRow.setGuid;

    m_pCommentEdit = new QPlainTextEdit(this);
    m_pCommentEdit->setObjectName(QStringLiteral("CommentEdit"));
    m_pForm->addRow(tr("Comment:"), m_pCommentEdit);
}

void CTheObjectGeneralPropertyPage::OnInitPage()
{
    if (!m_pElement)
        return;
    const QString name = QString::fromStdString(m_pElement->GetName());
    QString code = QString::fromStdString(m_pElement->GetStoredCodeName());
    const bool sameAsName = SameAsNameLink::LoadCodeText(name, code);
    m_pNameEdit->setText(name);
    m_pCodeEdit->setText(code);
    m_pSameAsName->setChecked(sameAsName);

    ShowPlaceOfElement(m_pElement, m_pModelLabel, m_pModelEdit, m_pPackageEdit);
    m_pStereotypeCombo->setEditText(QString::fromStdString(m_pElement->GetStereoType()));
    m_pGuidEdit->setText(QString::fromStdString(m_pElement->GetGuid().ToString()));
    m_pCommentEdit->setPlainText(QString::fromStdString(m_pElement->GetComment()));
    m_pModelEdit->setReadOnly(true);
    m_pPackageEdit->setReadOnly(true);
    m_pGuidEdit->setReadOnly(true);

    WatchSharedEdits(*this, m_pNameEdit, m_pCodeEdit, m_pSameAsName, m_pCommentEdit);
    connect(m_pStereotypeCombo, &QComboBox::editTextChanged, this, [this] { SetModified(true); });
    connect(m_pSetGuid, &QPushButton::clicked, this, &CTheObjectGeneralPropertyPage::OnSetGuid);
}

bool CTheObjectGeneralPropertyPage::OnKillActive()
{
    if (!m_pElement)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pElement, m_pGuidEdit->text()))
        return false;

    const std::string name = m_pNameEdit->text().toStdString();
    const std::string code = m_pCodeEdit->text().toStdString();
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
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuidEdit->text(), m_pElement->GetGuid(), guid))
        m_pElement->SetGuid(guid);
    m_pElement->SetName(m_pNameEdit->text().toStdString());
    m_pElement->SetCodeName(m_pCodeEdit->text().toStdString());
    m_pElement->SetStereoType(m_pStereotypeCombo->currentText().toStdString());
    m_pElement->SetComment(m_pCommentEdit->toPlainText().toStdString());
}

void CTheObjectGeneralPropertyPage::OnSetGuid()
{
    if (m_pElement && AskGuidInto(*Context().services, m_pElement->GetGuid(), *m_pGuidEdit))
        SetModified(true);
}
