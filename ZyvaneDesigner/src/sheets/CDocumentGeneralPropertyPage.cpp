/*
 * Lays out the controls that model and library pages share, fills them from the root object and
 * its document, and writes them back. The constructor only makes the controls; OnInitPage loads
 * the values and then starts watching for edits; SaveSharedFields stores them. The comment and
 * code name go to the object, while author, version and language go to the document. A language
 * picked through OnBrowseLanguage waits in its box until SaveSharedFields runs.
 */
#include "CDocumentGeneralPropertyPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CChangeCurrentLanguageDialog.h"
#include "FirstFieldFocus.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "ZyDoc.h"
#include "ZyPackage.h"
#include "ZyRoot.h"
#include "ZyvaneModel.h"

// No value is loaded here, because DocumentName and UsesNamespace are pure virtual and cannot be
// called while the base class is being constructed.
CDocumentGeneralPropertyPage::CDocumentGeneralPropertyPage(ZyRoot& object, ZyDoc& document, const QString& nameLabel,
                                                           PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_object(object), m_document(document),
      m_named(GeneralPageRows::MakeNamespaceRows(this))
{
    m_pFile = NamedPageControl<QLineEdit>("FileEdit", this);
    m_pAuthor = NamedPageControl<QLineEdit>("AuthorEdit", this);
    m_pVersion = NamedPageControl<QLineEdit>("VersionEdit", this);
    m_pLanguage = NamedPageControl<QLineEdit>("LanguageEdit", this);
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("BrowseLanguage"));
    FirstFieldFocus::MarkChooser(*m_pBrowse);
    m_guid = GeneralPageRows::MakeGuid(this);
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* layout = new QGridLayout(this);
    // The rows placed below use columns 0 to 4. File starts at row 2, after the shared name rows,
    // and the identifier and comment start at row 5, so a row inserted between them has to raise
    // that 5.
    GeneralPageRows::NamespaceGridRows(*layout, nameLabel, m_named, this);
    layout->addWidget(new QLabel(tr("File:"), this), 2, 0);
    layout->addWidget(m_pFile, 2, 1, 1, 4);
    layout->addWidget(new QLabel(tr("Author:"), this), 3, 0);
    layout->addWidget(m_pAuthor, 3, 1);
    layout->addWidget(new QLabel(tr("Version:"), this), 3, 2);
    layout->addWidget(m_pVersion, 3, 3, 1, 2);
    layout->addWidget(new QLabel(tr("Language:"), this), 4, 0);
    layout->addWidget(m_pLanguage, 4, 1, 1, 3);
    layout->addWidget(m_pBrowse, 4, 4);
    GeneralPageRows::NamespaceGuidAndCommentGridRows(*layout, 5, m_guid, m_pComment, this);

    // Only code edits are copied into the name while typing: a document's
    // code name is not expected to follow every keystroke of a rename.
    new SameAsNameLink(m_named.name, m_named.code.code, m_named.code.sameAsName,
                       SameAsNameLink::Mode::CodeToNameOnly);
}

void CDocumentGeneralPropertyPage::OnInitPage()
{
    GeneralPageRows::LoadSharedRows(m_object, DocumentName(), m_named.name, m_named.code, m_guid, m_pComment);
    // Comes after LoadSharedRows, which is given the same identifier row, so that the box ends up
    // empty.
    if (!KnowsIdentifier())
        m_guid.guid->clear();
    m_named.useNamespace->setChecked(UsesNamespace());
    m_pFile->setText(QString::fromWCharArray(m_document.GetUnicodeFileName()));
    m_pAuthor->setText(QString::fromStdString(m_document.GetAuthor()));
    m_pVersion->setText(QString::fromStdString(m_document.GetVersion()));
    m_pLanguage->setText(QString::fromStdString(m_document.GetLanguage()));
    m_pFile->setReadOnly(true);
    m_pLanguage->setReadOnly(true);

    // Watching starts once the boxes are filled: setText also emits textChanged, so connecting
    // earlier would mark the page modified just by opening it.
    GeneralPageRows::WatchNamespaceRows(*this, m_named, m_pComment);
    const auto modified = [this]() { SetModified(true); };
    // File and Language are left out because the user cannot type into them; OnBrowseLanguage
    // marks the page itself.
    for (QLineEdit* edit : {m_pAuthor, m_pVersion})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(m_pBrowse, &QPushButton::clicked, this, &CDocumentGeneralPropertyPage::OnBrowseLanguage);
    GeneralPageRows::WatchGuid(*this, m_object, m_guid);
}

void CDocumentGeneralPropertyPage::MakeReadOnly()
{
    // Text boxes become read-only rather than disabled, so their text can still be selected and
    // copied. File and Language are already read-only from OnInitPage.
    for (QLineEdit* edit : {m_named.name, m_named.code.code, m_pAuthor, m_pVersion})
        edit->setReadOnly(true);
    m_pComment->setReadOnly(true);
    // Buttons and check boxes have no read-only state, so these are disabled.
    for (QWidget* control : {static_cast<QWidget*>(m_pBrowse), static_cast<QWidget*>(m_guid.setGuid),
                             static_cast<QWidget*>(m_named.code.sameAsName),
                             static_cast<QWidget*>(m_named.useNamespace)})
        control->setEnabled(false);
}

void CDocumentGeneralPropertyPage::SaveSharedFields()
{
    GeneralPageRows::SaveGuid(Context().services, m_guid, m_object);
    m_document.SetAuthor(m_pAuthor->text().toStdString());
    m_object.SetComment(m_pComment->toPlainText().toStdString());
    m_document.SetLanguage(m_pLanguage->text().toStdString());
    m_document.SetVersion(m_pVersion->text().toStdString());
    // Typing a name leaves the code box as it is, but a ticked "Same as
    // name" stores the name as the code: the tick would otherwise stand
    // beside another code, and be gone at the next opening.
    if (m_named.code.sameAsName->isChecked())
        m_named.code.code->setText(m_named.name->text());
    // Read from the box only after the tick has been applied: with name "Orders", code "Ord" and
    // the box ticked, "Orders" is stored.
    m_object.SetCodeName(m_named.code.code->text().toStdString());
}

template <typename Document>
bool CDocumentGeneralPropertyPage::RunLanguageDialog(Document* document, QString& language)
{
    CChangeCurrentLanguageDialog dialog(document, Context().languages, Context().templateFolder,
                                        Context().showLanguage);
    // On any result but Accepted the caller's string stays untouched.
    if (Context().services->RunDialog(dialog) != QDialog::Accepted)
        return false;
    language = dialog.NewLanguage();
    return true;
}

// The template's body is in this file only, so other source files can link to just these two
// instantiations; a further document type needs its own line here.
template bool CDocumentGeneralPropertyPage::RunLanguageDialog(ZyvaneModel*, QString&);
template bool CDocumentGeneralPropertyPage::RunLanguageDialog(ZyPackage*, QString&);

void CDocumentGeneralPropertyPage::OnBrowseLanguage()
{
    QString language;
    if (!ChooseLanguage(language))
        return;
    // The Language box is not watched for changes, so the page is marked by hand, even when the
    // same language was chosen again.
    m_pLanguage->setText(language);
    SetModified(true);
}
