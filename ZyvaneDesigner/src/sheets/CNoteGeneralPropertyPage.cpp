/*
 * Shows a note's place, stereotype, identifier and content, and writes the last three back.
 * OnInitPage fills the widgets before it connects them, OnKillActive checks the identifier text,
 * and OnPageSave stores the fields. Each of the three does nothing for a null note, and
 * OnKillActive then lets the user leave the page.
 */
#include "CNoteGeneralPropertyPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GeneralPageSupport.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyNote.h"

CNoteGeneralPropertyPage::CNoteGeneralPropertyPage(ZyNote* note, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pNote(note)
{
    setObjectName(QStringLiteral("NoteGeneralPage"));
    auto* form = new QFormLayout(this);

    const GeneralPageRows::PlaceRow placeRow = GeneralPageRows::AddPlace(*form, this);
    m_pModelLabel = placeRow.label;
    m_pModelEdit = placeRow.owner;
    m_pPackageEdit = placeRow.package;

    m_pStereotypeCombo = GeneralPageRows::AddStereotype(*form, this);

    m_guid = GeneralPageRows::AddGuid(*form, this);

    m_pContentEdit = new QPlainTextEdit(this);
    m_pContentEdit->setObjectName(QStringLiteral("ContentEdit"));
    // Tab leaves the box, as it leaves every box of the sheets.
    m_pContentEdit->setTabChangesFocus(true);
    form->addRow(tr("Content:"), m_pContentEdit);
}

void CNoteGeneralPropertyPage::OnInitPage()
{
    if (!m_pNote)
        return;
    // Model and package are for information: they are filled here, and OnPageSave does not write
    // them back.
    ShowPlaceOfElement(m_pNote, m_pModelLabel, m_pModelEdit, m_pPackageEdit);
    m_pStereotypeCombo->setEditText(QString::fromStdString(m_pNote->GetStereoType()));
    m_guid.guid->setText(QString::fromStdString(m_pNote->GetGuid().ToString()));
    m_pContentEdit->setPlainText(QString::fromStdString(m_pNote->GetContent()));

    // Connected after the texts are set, since editTextChanged and textChanged also fire on
    // changes made by code and would mark a freshly opened page as modified.
    auto markModified = [this] { SetModified(true); };
    connect(m_pStereotypeCombo, &QComboBox::editTextChanged, this, markModified);
    connect(m_pContentEdit, &QPlainTextEdit::textChanged, this, markModified);
    GeneralPageRows::WatchGuid(*this, *m_pNote, m_guid);
}

bool CNoteGeneralPropertyPage::OnKillActive()
{
    if (!m_pNote)
        return true;
    // The text is judged as typed, before anything is stored, so a refused identifier leaves the
    // note as it was.
    return CheckGuidText(*Context().services, m_pNote, m_guid.guid->text());
}

void CNoteGeneralPropertyPage::OnPageSave()
{
    if (!m_pNote)
        return;
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pNote);
    m_pNote->SetStereoType(m_pStereotypeCombo->currentText().toStdString());
    m_pNote->SetContent(m_pContentEdit->toPlainText().toStdString());
}
