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

    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("NameEdit"));
    m_pForm->addRow(tr("Name:"), m_pNameEdit);

    m_pCodeEdit = new QLineEdit(this);
    m_pCodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    m_pSameAsName = new QCheckBox(tr("Same as name"), this);
    m_pSameAsName->setObjectName(QStringLiteral("SameAsName"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_pCodeEdit, 1);
    codeRow->addWidget(m_pSameAsName);
    m_pForm->addRow(tr("Code:"), codeRow);

    m_pModelLabel = new QLabel(tr("Model:"), this);
    m_pModelLabel->setObjectName(QStringLiteral("ModelLabel"));
    m_pModelEdit = new QLineEdit(this);
    m_pModelEdit->setObjectName(QStringLiteral("ModelEdit"));
    m_pPackageEdit = new QLineEdit(this);
    m_pPackageEdit->setObjectName(QStringLiteral("PackageEdit"));
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(m_pModelEdit, 1);
    placeRow->addWidget(new QLabel(tr("Package:"), this));
    placeRow->addWidget(m_pPackageEdit, 1);
    m_pForm->addRow(m_pModelLabel, placeRow);

    m_pStereotypeCombo = new QComboBox(this);
    m_pStereotypeCombo->setObjectName(QStringLiteral("StereotypeCombo"));
    m_pStereotypeCombo->setEditable(true);
    m_pStereotypeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pForm->addRow(tr("Stereotype:"), m_pStereotypeCombo);

    m_pGuidEdit = new QLineEdit(this);
    m_pGuidEdit->setObjectName(QStringLiteral("GuidEdit"));
    m_pSetGuid = new QPushButton(tr("Set GUID..."), this);
    m_pSetGuid->setObjectName(QStringLiteral("SetGuid"));
    auto* guidRow = new QHBoxLayout;
    guidRow->addWidget(m_pGuidEdit, 1);
    guidRow->addWidget(m_pSetGuid);
    m_pForm->addRow(tr("Guid:"), guidRow);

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
