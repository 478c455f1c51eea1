/*
 * Answers the start sheet's requests by passing them on to the running application. The only state
 * is a reference to that application, so each call reads its members afresh. The configuration and
 * the workspace document, with its workspace and factory, are dereferenced unchecked and must
 * exist before the sheet asks for them; only the model tree may be absent.
 */
#include "AppStartSheetActions.h"

#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "DocumentSaver.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "SaveTargetGuard.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDocumentFile.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

int AppStartSheetActions::RunSheet(CZyvaneDesignerApp& app, int firstPage)
{
    // Declared before the sheet, which is given a reference to it, so that it is destroyed after
    // the sheet.
    AppStartSheetActions actions(app);
    CNewModelPropertySheet sheet(actions, StringTable::Text(StringTable::kAppTitle), nullptr, firstPage);
    return app.Services().RunDialog(sheet);
}

IUiServices& AppStartSheetActions::Services()
{
    return m_app.Services();
}

ZyApplicationConfig& AppStartSheetActions::Config()
{
    return *m_app.m_pConfig;
}

const std::vector<CodeLanguageEntry>& AppStartSheetActions::Templates()
{
    return m_app.m_listCodeLanguage;
}

ZyWorkspace& AppStartSheetActions::Workspace()
{
    return *m_app.m_pWorkspaceDoc->m_pWorkspace;
}

ZyFactory& AppStartSheetActions::Factory()
{
    return *m_app.m_pWorkspaceDoc->m_pFactory;
}

int AppStartSheetActions::ReportSaveFailure(int result, const wchar_t* path)
{
    // Runs for successful results too: nothing is filtered here, and the caller gets the same code
    // back.
    DocumentSaver::ReportWriteFailure(m_app.Services(), result, QString::fromWCharArray(path));
    return result;
}

bool AppStartSheetActions::MayWriteNewFile(const std::string& path, const std::function<bool()>& askReplace)
{
    // The question about replacing is handed on, not asked here.
    return SaveTargetGuard::Allows(m_app.Services(), *m_app.m_pWorkspaceDoc, path, nullptr, askReplace);
}

int AppStartSheetActions::SaveModel(ZyvaneModel& model)
{
    return ReportSaveFailure(model.SaveModel(), model.GetUnicodeFileName());
}

int AppStartSheetActions::SaveLibrary(ZyPackage& library)
{
    return ReportSaveFailure(library.SaveLibrary(), library.GetUnicodeFileName());
}

int AppStartSheetActions::OpenFileByPath(const std::string& path)
{
    return m_app.OpenFileByPath(path);
}

void AppStartSheetActions::AddModelItem(ZyvaneModel* model)
{
    // Without a tree the call does nothing, and the caller isn't told.
    if (m_app.m_pModelTreeView)
        m_app.m_pModelTreeView->AddModelItem(model);
}

void AppStartSheetActions::AddLibraryItem(ZyPackage* library)
{
    if (m_app.m_pModelTreeView)
        m_app.m_pModelTreeView->AddLibraryItem(library);
}
