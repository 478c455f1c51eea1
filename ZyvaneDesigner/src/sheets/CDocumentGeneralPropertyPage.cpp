#include "CDocumentGeneralPropertyPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "ZyDoc.h"
#include "ZyRoot.h"

CDocumentGeneralPropertyPage::CDocumentGeneralPropertyPage(ZyRoot& object, ZyDoc& document, const QString& nameLabel,
                                                           PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_object(object), m_document(document)
{
    const GeneralPageRows::NamespaceRows named = GeneralPageRows::MakeNamespaceRows(this);
    m_pName = named.name;
    m_pUseNamespace = named.useNamespace;
    m_pCode = named.code.code;
    m_pSameAsName = named.code.sameAsName;
    m_pFile = NamedPageControl<QLineEdit>("FileEdit", this);
    m_pAuthor = NamedPageControl<QLineEdit>("AuthorEdit", this);
    m_pVersion = NamedPageControl<QLineEdit>("VersionEdit", this);
    m_pLanguage = NamedPageControl<QLineEdit>("LanguageEdit", this);
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("BrowseLanguage"));
    const GeneralPageRows::GuidRow guid = GeneralPageRows::MakeGuid(this);
    m_pGuid = guid.guid;
    m_pSetGuid = guid.setGuid;
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* layout = new QGridLayout(this);
    GeneralPageRows::NamespaceGridRows(*layout, nameLabel, named, this);
    layout->addWidget(new QLabel(tr("File:"), this), 2, 0);
    layout->addWidget(m_pFile, 2, 1, 1, 4);
    layout->addWidget(new QLabel(tr("Author:"), this), 3, 0);
    layout->addWidget(m_pAuthor, 3, 1);
    layout->addWidget(new QLabel(tr("Version:"), this), 3, 2);
    layout->addWidget(m_pVersion, 3, 3, 1, 2);
    layout->addWidget(new QLabel(tr("Language:"), this), 4, 0);
    layout->addWidget(m_pLanguage, 4, 1, 1, 3);
    layout->addWidget(m_pBrowse, 4, 4);
    layout->addWidget(new QLabel(tr("Guid:"), this), 5, 0);
    layout->addWidget(m_pGuid, 5, 1, 1, 3);
    layout->addWidget(m_pSetGuid, 5, 4);
    layout->addWidget(new QLabel(tr("Comment:"), this), 6, 0, Qt::AlignTop);
    layout->addWidget(m_pComment, 6, 1, 1, 4);
    layout->setRowStretch(6, 1);

    // Only code edits are copied into the name: a document's code name is
    // not expected to follow every rename.
    new SameAsNameLink(m_pName, m_pCode, m_pSameAsName, SameAsNameLink::Mode::CodeToNameOnly);
}

void CDocumentGeneralPropertyPage::OnInitPage()
{
    const QString name = DocumentName();
    QString code = QString::fromStdString(m_object.GetStoredCodeName());
    m_pSameAsName->setChecked(SameAsNameLink::LoadCodeText(name, code));
    m_pName->setText(name);
    m_pCode->setText(code);
    m_pUseNamespace->setChecked(UsesNamespace());
    m_pFile->setText(QString::fromWCharArray(m_document.GetUnicodeFileName()));
    m_pAuthor->setText(QString::fromStdString(m_document.GetAuthor()));
    m_pVersion->setText(QString::fromStdString(m_document.GetVersion()));
    m_pLanguage->setText(QString::fromStdString(m_document.GetLanguage()));
    m_pGuid->setText(QString::fromStdString(m_object.GetGuid().ToString()));
    m_pComment->setPlainText(QString::fromStdString(m_object.GetComment()));
    m_pFile->setReadOnly(true);
    m_pLanguage->setReadOnly(true);
    m_pGuid->setReadOnly(true);

    const auto modified = [this]() { SetModified(true); };
    for (QLineEdit* edit : {m_pName, m_pCode, m_pAuthor, m_pVersion})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(m_pComment, &QPlainTextEdit::textChanged, this, modified);
    connect(m_pUseNamespace, &QCheckBox::clicked, this, modified);
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            SetModified(true);
    });
    connect(m_pBrowse, &QPushButton::clicked, this, &CDocumentGeneralPropertyPage::OnBrowseLanguage);
    connect(m_pSetGuid, &QPushButton::clicked, this, &CDocumentGeneralPropertyPage::OnSetGuid);
}

void CDocumentGeneralPropertyPage::MakeReadOnly()
{
    for (QLineEdit* edit : {m_pName, m_pCode, m_pAuthor, m_pVersion})
        edit->setReadOnly(true);
    m_pComment->setReadOnly(true);
    for (QWidget* control : {static_cast<QWidget*>(m_pBrowse), static_cast<QWidget*>(m_pSetGuid),
                             static_cast<QWidget*>(m_pSameAsName), static_cast<QWidget*>(m_pUseNamespace)})
        control->setEnabled(false);
}

void CDocumentGeneralPropertyPage::SaveSharedFields()
{
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuid->text(), m_object.GetGuid(), guid))
        m_object.SetGuid(guid);
    m_document.SetAuthor(m_pAuthor->text().toStdString());
    m_object.SetComment(m_pComment->toPlainText().toStdString());
    m_document.SetLanguage(m_pLanguage->text().toStdString());
    m_document.SetVersion(m_pVersion->text().toStdString());
    m_object.SetCodeName(m_pCode->text().toStdString());
}

void CDocumentGeneralPropertyPage::OnBrowseLanguage()
{
    QString language;
    if (!ChooseLanguage(language))
        return;
    m_pLanguage->setText(language);
    SetModified(true);
}

void CDocumentGeneralPropertyPage::OnSetGuid()
{
    if (AskGuidInto(*Context().services, m_object.GetGuid(), *m_pGuid))
        SetModified(true);
}
