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
    m_rows.name->setText(name);
    m_rows.code.code->setText(code);
    m_rows.code.sameAsName->setChecked(sameAsName);

    ShowPlaceOfElement(m_pElement, m_rows.place.label, m_rows.place.owner, m_rows.place.package);
    m_rows.stereotype->setEditText(QString::fromStdString(m_pElement->GetStereoType()));
    m_pGuidEdit->setText(QString::fromStdString(m_pElement->GetGuid().ToString()));
    m_pCommentEdit->setPlainText(QString::fromStdString(m_pElement->GetComment()));
    m_rows.place.owner->setReadOnly(true);
    m_rows.place.package->setReadOnly(true);
    m_pGuidEdit->setReadOnly(true);

    WatchSharedEdits(*this, m_rows.name, m_rows.code.code, m_rows.code.sameAsName, m_pCommentEdit);
    connect(m_rows.stereotype, &QComboBox::editTextChanged, this, [this] { SetModified(true); });
    connect(m_pSetGuid, &QPushButton::clicked, this, &CTheObjectGeneralPropertyPage::OnSetGuid);
}

bool CTheObjectGeneralPropertyPage::OnKillActive()
{
    if (!m_pElement)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pElement, m_pGuidEdit->text()))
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
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuidEdit->text(), m_pElement->GetGuid(), guid))
        m_pElement->SetGuid(guid);
    m_pElement->SetName(m_rows.name->text().toStdString());
    m_pElement->SetCodeName(m_rows.code.code->text().toStdString());
    m_pElement->SetStereoType(m_rows.stereotype->currentText().toStdString());
    m_pElement->SetComment(m_pCommentEdit->toPlainText().toStdString());
}

void CTheObjectGeneralPropertyPage::OnSetGuid()
{
    if (m_pElement && AskGuidInto(*Context().services, m_pElement->GetGuid(), *m_pGuidEdit))
        SetModified(true);
}
