#include "CTheObjectGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CGetGuidDlg.h"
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

    m_pNameEdit = GeneralPageRows::AddName(*m_pForm, this);

    const GeneralPageRows::CodeRow codeRow = GeneralPageRows::AddCode(*m_pForm, this);
    m_pCodeEdit = codeRow.code;
    m_pSameAsName = codeRow.sameAsName;

    const GeneralPageRows::PlaceRow placeRow = GeneralPageRows::AddPlace(*m_pForm, this);
    m_pModelLabel = placeRow.label;
    m_pModelEdit = placeRow.owner;
    m_pPackageEdit = placeRow.package;

    m_pStereotypeCombo = GeneralPageRows::AddStereotype(*m_pForm, this);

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

    const ElementPlace place = PlaceOfElement(m_pElement);
    if (place.inLibrary)
        m_pModelLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
    m_pModelEdit->setText(place.owner);
    m_pPackageEdit->setText(place.packagePath);
    m_pStereotypeCombo->setEditText(QString::fromStdString(m_pElement->GetStereoType()));
    m_pGuidEdit->setText(QString::fromStdString(m_pElement->GetGuid().ToString()));
    m_pCommentEdit->setPlainText(QString::fromStdString(m_pElement->GetComment()));
    m_pModelEdit->setReadOnly(true);
    m_pPackageEdit->setReadOnly(true);
    m_pGuidEdit->setReadOnly(true);

    new SameAsNameLink(m_pNameEdit, m_pCodeEdit, m_pSameAsName);
    auto markModified = [this] { SetModified(true); };
    connect(m_pNameEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pCodeEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pStereotypeCombo, &QComboBox::editTextChanged, this, markModified);
    connect(m_pCommentEdit, &QPlainTextEdit::textChanged, this, markModified);
    // Unticking leaves name and code as they are, so it is no edit.
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            SetModified(true);
    });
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
    if (name.empty()) {
        services.ShowMessage(StringTable::kNameEmpty, IUiServices::Icon::Information);
        return false;
    }
    ZyPackage* package = m_pElement->GetParentPkg();
    if (package && name != m_pElement->GetName()) {
        ZyObjectRoot* found = package->SearchTheObject(name, m_pElement->GetType());
        if (found && found != m_pElement) {
            services.ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
            return false;
        }
    }
    const std::string code = m_pCodeEdit->text().toStdString();
    if (package && m_pElement->GetType() == TypeInterface && !code.empty() && code != EffectiveCodeName(*m_pElement)) {
        ZyObjectRoot* found = package->SearchClassOrInterfaceByCodeName(code);
        if (found && found != m_pElement) {
            services.ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
            return false;
        }
    }
    return true;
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
    if (!m_pElement)
        return;
    QString text = m_pGuidEdit->text();
    if (!AskForNewGuid(*Context().services, m_pElement->GetGuid(), text))
        return;
    m_pGuidEdit->setText(text);
    SetModified(true);
}
