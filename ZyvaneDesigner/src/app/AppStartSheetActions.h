#pragma once

#include <QCoreApplication>

#include "IStartSheetActions.h"

class CZyvaneDesignerApp;

// Binds the start sheet to the running program: the application's services,
// configuration and template list, the workspace document, the model tree
// and the application's opening by path.
class AppStartSheetActions : public IStartSheetActions
{
    Q_DECLARE_TR_FUNCTIONS(AppStartSheetActions)

public:
    explicit AppStartSheetActions(CZyvaneDesignerApp& app) : m_app(app) {}

    // Shows the start sheet modally with the application title as caption
    // and that page in front; returns the dialog's result, which callers
    // may ignore.
    static int RunSheet(CZyvaneDesignerApp& app, int firstPage);

    IUiServices& Services() override;
    ZyApplicationConfig& Config() override;
    const std::vector<CodeLanguageEntry>& Templates() override;
    ZyWorkspace& Workspace() override;
    ZyFactory& Factory() override;
    bool MayWriteNewFile(const std::string& path, const std::function<bool()>& askReplace) override;
    int SaveModel(ZyvaneModel& model) override;
    int SaveLibrary(ZyPackage& library) override;
    int OpenFileByPath(const std::string& path) override;
    void AddModelItem(ZyvaneModel* model) override;
    void AddLibraryItem(ZyPackage* library) override;

private:
    // The core tells the user about a folder it may not write; every other
    // failure is told here.
    int ReportSaveFailure(int result, const wchar_t* path);

    CZyvaneDesignerApp& m_app;
};
