#include "CLibraryGeneralPropertyPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CChangeCurrentLanguageDialog.h"
#include "CGetGuidDlg.h"
#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "ZyPackage.h"

CLibraryGeneralPropertyPage::CLibraryGeneralPropertyPage(ZyPackage* library, PropertySheetContext& context,
                                                     QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pLibrary(library)
{
    setObjectName(QStringLiteral("CLibraryGeneralPropertyPage"));
    m_pName = NamedPageControl<QLineEdit>("NameEdit", this);
    m_pUseNamespace = new QCheckBox(tr("Use Namespace"), this);
    m_pUseNamespace->setObjectName(QStringLiteral("UseNamespace"));
    m_pCode = NamedPageControl<QLineEdit>("CodeEdit", this);
    m_pSameAsName = new QCheckBox(tr("Same as name"), this);
    m_pSameAsName->setObjectName(QStringLiteral("SameAsName"));
    m_pFile = NamedPageControl<QLineEdit>("FileEdit", this);
    m_pAuthor = NamedPageControl<QLineEdit>("AuthorEdit", this);
    m_pVersion = NamedPageControl<QLineEdit>("VersionEdit", this);
    m_pLanguage = NamedPageControl<QLineEdit>("LanguageEdit", this);
    m_pBrowse = new QPushButton(tr("Browse..."), this);
    m_pBrowse->setObjectName(QStringLiteral("BrowseLanguage"));
    m_pGuid = NewGuidEdit(this);
    m_pSetGuid = new QPushButton(tr("Set GUID..."), this);
    m_pSetGuid->setObjectName(QStringLiteral("SetGuid"));
    m_pComment = NamedPageControl<QPlainTextEdit>("CommentEdit", this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    layout->addWidget(m_pName, 0, 1, 1, 3);
    layout->addWidget(m_pUseNamespace, 0, 4);
    layout->addWidget(new QLabel(tr("Code:"), this), 1, 0);
    layout->addWidget(m_pCode, 1, 1, 1, 3);
    layout->addWidget(m_pSameAsName, 1, 4);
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

    // Only code edits are copied into the name: a library's code name is not
    // expected to follow every rename.
    new SameAsNameLink(m_pName, m_pCode, m_pSameAsName, SameAsNameLink::Mode::CodeToNameOnly);
}

void CLibraryGeneralPropertyPage::OnInitPage()
{
    const QString name = QString::fromStdString(m_pLibrary->GetName());
    QString code = QString::fromStdString(m_pLibrary->GetStoredCodeName());
    m_pSameAsName->setChecked(SameAsNameLink::LoadCodeText(name, code));
    m_pName->setText(name);
    m_pCode->setText(code);
    m_pUseNamespace->setChecked(m_pLibrary->GetUseNamespace() != 0);
    m_pFile->setText(QString::fromWCharArray(m_pLibrary->GetUnicodeFileName()));
    m_pAuthor->setText(QString::fromStdString(m_pLibrary->GetAuthor()));
    m_pVersion->setText(QString::fromStdString(m_pLibrary->GetVersion()));
    m_pLanguage->setText(QString::fromStdString(m_pLibrary->GetLanguage()));
    m_pGuid->setText(QString::fromStdString(m_pLibrary->GetGuid().ToString()));
    m_pComment->setPlainText(QString::fromStdString(m_pLibrary->GetComment()));
    m_pFile->setReadOnly(true);
    m_pLanguage->setReadOnly(true);
    m_pGuid->setReadOnly(true);
    if (m_pLibrary->GetIsLibraryLink()) {
        for (QLineEdit* edit : {m_pName, m_pAuthor, m_pVersion})
            edit->setReadOnly(true);
        m_pComment->setReadOnly(true);
        m_pBrowse->setEnabled(false);
        m_pSetGuid->setEnabled(false);
        // Nothing of a linked library is written back, so the code and the
        // two boxes are closed too rather than offering edits that vanish.
        m_pCode->setReadOnly(true);
        m_pSameAsName->setEnabled(false);
        m_pUseNamespace->setEnabled(false);
    }

    const auto modified = [this]() { SetModified(true); };
    for (QLineEdit* edit : {m_pName, m_pCode, m_pAuthor, m_pVersion})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(m_pComment, &QPlainTextEdit::textChanged, this, modified);
    connect(m_pUseNamespace, &QCheckBox::clicked, this, modified);
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            SetModified(true);
    });
    connect(m_pBrowse, &QPushButton::clicked, this, &CLibraryGeneralPropertyPage::OnBrowseLanguage);
    connect(m_pSetGuid, &QPushButton::clicked, this, &CLibraryGeneralPropertyPage::OnSetGuid);
}

bool CLibraryGeneralPropertyPage::OnKillActive()
{
    return CheckGuidText(*Context().services, m_pLibrary, m_pGuid->text());
}

void CLibraryGeneralPropertyPage::OnPageSave()
{
    if (m_pLibrary->GetIsLibraryLink())
        return;
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuid->text(), m_pLibrary->GetGuid(), guid))
        m_pLibrary->SetGuid(guid);
    m_pLibrary->SetAuthor(m_pAuthor->text().toStdString());
    m_pLibrary->SetComment(m_pComment->toPlainText().toStdString());
    m_pLibrary->SetLanguage(m_pLanguage->text().toStdString());
    m_pLibrary->SetVersion(m_pVersion->text().toStdString());
    m_pLibrary->SetUseNamespace(m_pUseNamespace->isChecked() ? 1 : 0);
    m_pLibrary->SetCodeName(m_pCode->text().toStdString());
    const std::string name = m_pName->text().toStdString();
    if (name != m_pLibrary->GetName()) {
        m_pLibrary->SetName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfLibrary(m_pLibrary);
    }
}

void CLibraryGeneralPropertyPage::OnBrowseLanguage()
{
    CChangeCurrentLanguageDialog dialog(m_pLibrary, Context().languages, Context().templateFolder,
                                        Context().showLanguage);
    if (Context().services->RunDialog(dialog) != QDialog::Accepted)
        return;
    m_pLanguage->setText(dialog.NewLanguage());
    SetModified(true);
}

void CLibraryGeneralPropertyPage::OnSetGuid()
{
    QString text = m_pGuid->text();
    if (!AskForNewGuid(*Context().services, m_pLibrary->GetGuid(), text))
        return;
    m_pGuid->setText(text);
    SetModified(true);
}
