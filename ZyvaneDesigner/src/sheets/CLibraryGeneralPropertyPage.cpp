#include "CLibraryGeneralPropertyPage.h"

#include <QCheckBox>
#include <QLineEdit>

#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "ZyPackage.h"

CLibraryGeneralPropertyPage::CLibraryGeneralPropertyPage(ZyPackage* library, PropertySheetContext& context,
                                                         QWidget* parent)
    : CDocumentGeneralPropertyPage(*library, *library, tr("Name:"), context, parent), m_pLibrary(library)
{
    setObjectName(QStringLiteral("CLibraryGeneralPropertyPage"));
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
