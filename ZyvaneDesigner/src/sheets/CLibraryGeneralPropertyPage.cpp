#include "CLibraryGeneralPropertyPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "FileFolderHelpers.h"
#include "FirstFieldFocus.h"
#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyPackage.h"

CLibraryGeneralPropertyPage::CLibraryGeneralPropertyPage(ZyPackage* library, PropertySheetContext& context,
                                                         QWidget* parent)
    : CDocumentGeneralPropertyPage(*library, *library, tr("Name:"), context, parent), m_pLibrary(library)
{
    setObjectName(QStringLiteral("CLibraryGeneralPropertyPage"));
    if (library->GetIsLibraryLink()) {
        m_pBrowseFile = new QPushButton(tr("Browse..."), this);
        m_pBrowseFile->setObjectName(QStringLiteral("BrowseLinkFile"));
        FirstFieldFocus::MarkChooser(*m_pBrowseFile);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_pBrowseFile, 2, 5);
        connect(m_pBrowseFile, &QPushButton::clicked, this, &CLibraryGeneralPropertyPage::OnBrowseLinkFile);
    }
}

void CLibraryGeneralPropertyPage::OnBrowseLinkFile()
{
    if (!Context().services)
        return;
    const std::string folder = FileFolderHelpers::ExistingFolder(FileFolderHelpers::FolderOf(m_pFile->text().toStdString()));
    // The file dialog names each kind of file in the interface language.
    const QString chosen = Context().services->ChooseOpenFile(
        QString::fromStdString(folder), QStringLiteral("ZyvaneDesigner Library Files (*.zvk);;All Files (*)"));
    if (chosen.isEmpty() || chosen == m_pFile->text())
        return;
    // The sheet of a link writes nothing else, so this acts at once, as its
    // message says; the model is saved with the new file name.
    m_pFile->setText(chosen);
    m_pLibrary->SetUnicodeFileName(FileFolderHelpers::Wide(chosen.toStdString()).c_str());
    m_pLibrary->SetModifyFlag(true);
    Context().services->ShowText(StringTable::Text(StringTable::kLinkFileChosen).arg(chosen),
                                 StringTable::Text(StringTable::kAppTitle));
}

QString CLibraryGeneralPropertyPage::DocumentName() const
{
    return QString::fromStdString(m_pLibrary->GetName());
}

bool CLibraryGeneralPropertyPage::UsesNamespace() const
{
    return m_pLibrary->GetUseNamespace() != 0;
}

bool CLibraryGeneralPropertyPage::ChooseLanguage(QString& language)
{
    return RunLanguageDialog(m_pLibrary, language);
}

bool CLibraryGeneralPropertyPage::KnowsIdentifier() const
{
    // A link stores only its file; the library's identifier is in that file.
    return !m_pLibrary->IsLibraryPlaceholder();
}

void CLibraryGeneralPropertyPage::OnInitPage()
{
    CDocumentGeneralPropertyPage::OnInitPage();
    // Nothing of a linked library is written back, so no control offers an
    // edit that would vanish.
    if (m_pLibrary->GetIsLibraryLink())
        MakeReadOnly();
}

bool CLibraryGeneralPropertyPage::OnKillActive()
{
    return CheckGuidText(*Context().services, m_pLibrary, m_guid.guid->text());
}

void CLibraryGeneralPropertyPage::OnPageSave()
{
    if (m_pLibrary->GetIsLibraryLink())
        return;
    SaveSharedFields();
    m_pLibrary->SetUseNamespace(m_named.useNamespace->isChecked() ? 1 : 0);
    const std::string name = m_named.name->text().toStdString();
    if (name != m_pLibrary->GetName()) {
        m_pLibrary->SetName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfLibrary(m_pLibrary);
    }
}
