/*
 * Supplies the model's side of the General page for documents: its name, its namespace flag, the
 * language dialog, and the checks and saving that concern the model. OnKillActive refuses a bad or
 * taken identifier or name before OnPageSave writes anything. The model must not be null, since
 * the constructor already dereferences it for the base class.
 */
#include "CModelGeneralPropertyPage.h"

#include <QCheckBox>
#include <QLineEdit>

#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

CModelGeneralPropertyPage::CModelGeneralPropertyPage(ZyvaneModel* model, PropertySheetContext& context,
                                                     QWidget* parent)
    : CDocumentGeneralPropertyPage(*model, *model, tr("Model name:"), context, parent), m_pModel(model)
{
    setObjectName(QStringLiteral("CModelGeneralPropertyPage"));
}

QString CModelGeneralPropertyPage::DocumentName() const
{
    return QString::fromStdString(m_pModel->GetModelName());
}

bool CModelGeneralPropertyPage::UsesNamespace() const
{
    return m_pModel->GetUseNamespace() != 0;
}

bool CModelGeneralPropertyPage::ChooseLanguage(QString& language)
{
    return RunLanguageDialog(m_pModel, language);
}

bool CModelGeneralPropertyPage::OnKillActive()
{
    IUiServices& services = *Context().services;
    ZyGuid guid;
    if (!ReadGuidText(services, m_guid.guid->text(), m_pModel->GetGuid(), guid))
        return false;
    // The model's own identifier passes without a lookup; a changed one must not be found in this
    // model already.
    if (guid != m_pModel->GetGuid() && m_pModel->FindGuid(guid)) {
        services.ShowMessage(StringTable::kGuidConflict, IUiServices::Icon::Information);
        return false;
    }
    // Only a changed name is checked, against the other open models.
    const std::string name = m_named.name->text().toStdString();
    const bool unchanged = name == m_pModel->GetModelName();
    return CheckNames(services, name, unchanged, [&] {
        // Without a workspace there are no other models to compare with, so no conflict is
        // reported.
        ZyWorkspace* workspace = Context().workspace ? Context().workspace() : nullptr;
        return !unchanged && workspace && workspace->SearchUMLModel(name);
    });
}

void CModelGeneralPropertyPage::OnPageSave()
{
    SaveSharedFields();
    m_pModel->SetUseNamespace(m_named.useNamespace->isChecked() ? 1 : 0);
    const std::string name = m_named.name->text().toStdString();
    // An unchanged name skips both steps. A new one is set before the retitling, which receives
    // the model and not the name.
    if (name != m_pModel->GetModelName()) {
        m_pModel->SetModelName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfModel(m_pModel);
    }
}
