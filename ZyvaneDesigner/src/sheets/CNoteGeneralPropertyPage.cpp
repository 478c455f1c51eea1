#include "CNoteGeneralPropertyPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CGetGuidDlg.h"
#include "GeneralPageSupport.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyNote.h"

CNoteGeneralPropertyPage::CNoteGeneralPropertyPage(ZyNote* note, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pNote(note)
{
    setObjectName(QStringLiteral("NoteGeneralPage"));
    auto* form = new QFormLayout(this);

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
    form->addRow(m_pModelLabel, placeRow);

    m_pStereotypeCombo = new QComboBox(this);
    m_pStereotypeCombo->setObjectName(QStringLiteral("StereotypeCombo"));
    m_pStereotypeCombo->setEditable(true);
    m_pStereotypeCombo->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(tr("Stereotype:"), m_pStereotypeCombo);

    m_pGuidEdit = new QLineEdit(this);
    m_pGuidEdit->setObjectName(QStringLiteral("GuidEdit"));
    m_pSetGuid = new QPushButton(tr("Set GUID..."), this);
    m_pSetGuid->setObjectName(QStringLiteral("SetGuid"));
    auto* guidRow = new QHBoxLayout;
    guidRow->addWidget(m_pGuidEdit, 1);
    guidRow->addWidget(m_pSetGuid);
    form->addRow(tr("Guid:"), guidRow);

    m_pContentEdit = new QPlainTextEdit(this);
    m_pContentEdit->setObjectName(QStringLiteral("ContentEdit"));
    form->addRow(tr("Content:"), m_pContentEdit);
}

void CNoteGeneralPropertyPage::OnInitPage()
{
    if (!m_pNote)
        return;
    const ElementPlace place = PlaceOfElement(m_pNote);
    if (place.inLibrary)
        m_pModelLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
    m_pModelEdit->setText(place.owner);
    m_pPackageEdit->setText(place.packagePath);
    m_pStereotypeCombo->setEditText(QString::fromStdString(m_pNote->GetStereoType()));
    m_pGuidEdit->setText(QString::fromStdString(m_pNote->GetGuid().ToString()));
    m_pContentEdit->setPlainText(QString::fromStdString(m_pNote->GetContent()));
    m_pModelEdit->setReadOnly(true);
    m_pPackageEdit->setReadOnly(true);
    m_pGuidEdit->setReadOnly(true);

    auto markModified = [this] { SetModified(true); };
    connect(m_pStereotypeCombo, &QComboBox::editTextChanged, this, markModified);
    connect(m_pContentEdit, &QPlainTextEdit::textChanged, this, markModified);
    connect(m_pSetGuid, &QPushButton::clicked, this, &CNoteGeneralPropertyPage::OnSetGuid);
}

bool CNoteGeneralPropertyPage::OnKillActive()
{
    if (!m_pNote)
        return true;
    return CheckGuidText(*Context().services, m_pNote, m_pGuidEdit->text());
}

void CNoteGeneralPropertyPage::OnPageSave()
{
    if (!m_pNote)
        return;
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuidEdit->text(), m_pNote->GetGuid(), guid))
        m_pNote->SetGuid(guid);
    m_pNote->SetStereoType(m_pStereotypeCombo->currentText().toStdString());
    m_pNote->SetContent(m_pContentEdit->toPlainText().toStdString());
}

void CNoteGeneralPropertyPage::OnSetGuid()
{
    if (!m_pNote)
        return;
    QString text = m_pGuidEdit->text();
    if (!AskForNewGuid(*Context().services, m_pNote->GetGuid(), text))
        return;
    m_pGuidEdit->setText(text);
    SetModified(true);
}
