#include "CModelGeneralPropertyPage.h"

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
#include "StringTable.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

CModelGeneralPropertyPage::CModelGeneralPropertyPage(ZyvaneModel* model, PropertySheetContext& context,
                                                     QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pModel(model)
{
    setObjectName(QStringLiteral("CModelGeneralPropertyPage"));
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
    layout->addWidget(new QLabel(tr("Modelname:"), this), 0, 0);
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

    // The model page copies only code edits into the name: a model's code
    // name is not expected to follow every rename.
    new SameAsNameLink(m_pName, m_pCode, m_pSameAsName, SameAsNameLink::Mode::CodeToNameOnly);
}

void CModelGeneralPropertyPage::OnInitPage()
{
    const QString name = QString::fromStdString(m_pModel->GetModelName());
    QString code = QString::fromStdString(m_pModel->GetStoredCodeName());
    m_pSameAsName->setChecked(SameAsNameLink::LoadCodeText(name, code));
    m_pName->setText(name);
    m_pCode->setText(code);
    m_pUseNamespace->setChecked(m_pModel->GetUseNamespace() != 0);
    m_pFile->setText(QString::fromWCharArray(m_pModel->GetUnicodeFileName()));
    m_pAuthor->setText(QString::fromStdString(m_pModel->GetAuthor()));
    m_pVersion->setText(QString::fromStdString(m_pModel->GetVersion()));
    m_pLanguage->setText(QString::fromStdString(m_pModel->GetLanguage()));
    m_pGuid->setText(QString::fromStdString(m_pModel->GetGuid().ToString()));
    m_pComment->setPlainText(QString::fromStdString(m_pModel->GetComment()));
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
    connect(m_pBrowse, &QPushButton::clicked, this, &CModelGeneralPropertyPage::OnBrowseLanguage);
    connect(m_pSetGuid, &QPushButton::clicked, this, &CModelGeneralPropertyPage::OnSetGuid);
}

bool CModelGeneralPropertyPage::OnKillActive()
{
    IUiServices& services = *Context().services;
    ZyGuid guid;
    if (!ReadGuidText(services, m_pGuid->text(), m_pModel->GetGuid(), guid))
        return false;
    if (guid != m_pModel->GetGuid() && m_pModel->FindGuid(guid)) {
        services.ShowMessage(StringTable::kGuidConflict, IUiServices::Icon::Information);
        return false;
    }
    const std::string name = m_pName->text().toStdString();
    if (name != m_pModel->GetModelName()) {
        if (name.empty()) {
            services.ShowMessage(StringTable::kNameEmpty, IUiServices::Icon::Information);
            return false;
        }
        ZyWorkspace* workspace = Context().workspace ? Context().workspace() : nullptr;
        if (workspace && workspace->SearchUMLModel(name)) {
            services.ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
            return false;
        }
    }
    return true;
}

void CModelGeneralPropertyPage::OnPageSave()
{
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuid->text(), m_pModel->GetGuid(), guid))
        m_pModel->SetGuid(guid);
    m_pModel->SetAuthor(m_pAuthor->text().toStdString());
    m_pModel->SetComment(m_pComment->toPlainText().toStdString());
    m_pModel->SetLanguage(m_pLanguage->text().toStdString());
    m_pModel->SetVersion(m_pVersion->text().toStdString());
    m_pModel->SetUseNamespace(m_pUseNamespace->isChecked() ? 1 : 0);
    m_pModel->SetCodeName(m_pCode->text().toStdString());
    const std::string name = m_pName->text().toStdString();
    if (name != m_pModel->GetModelName()) {
        m_pModel->SetModelName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfModel(m_pModel);
    }
}

void CModelGeneralPropertyPage::OnBrowseLanguage()
{
    CChangeCurrentLanguageDialog dialog(m_pModel, Context().languages, Context().templateFolder,
                                        Context().showLanguage);
    if (Context().services->RunDialog(dialog) != QDialog::Accepted)
        return;
    m_pLanguage->setText(dialog.NewLanguage());
    SetModified(true);
}

void CModelGeneralPropertyPage::OnSetGuid()
{
    QString text = m_pGuid->text();
    if (!AskForNewGuid(*Context().services, m_pModel->GetGuid(), text))
        return;
    m_pGuid->setText(text);
    SetModified(true);
}
