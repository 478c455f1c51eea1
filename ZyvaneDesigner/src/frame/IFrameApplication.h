#pragma once

#include <string>
#include <vector>

#include <QString>

#include "CodeLanguageEntry.h"

class ICommandTarget;
class IModelTree;
class IUiServices;
class InterfaceLanguages;
class ZyApplicationConfig;
class ZyDiagram;

// What the main window needs of the application that owns it: the command
// targets, the services and configuration, the workspace's new diagrams,
// files dropped on it and the question whether it may close.
class IFrameApplication
{
public:
    virtual ~IFrameApplication() = default;

    // The targets asked for a command, in order.
    virtual std::vector<ICommandTarget*> CommandTargets() = 0;
    virtual IUiServices& Services() = 0;
    virtual ZyApplicationConfig* Config() = 0;
    // Null before the languages are loaded.
    virtual InterfaceLanguages* Languages() const = 0;
    // The code-generation templates in the order they were read, and the
    // folder they were read from (ending with a separator).
    virtual const std::vector<CodeLanguageEntry>& CodeLanguages() const = 0;
    virtual QString TemplateFolder() const = 0;
    // Empty when the program has no home page.
    virtual QString HomePage() const = 0;
    // The main window made its model tree.
    virtual void RegisterModelTree(IModelTree* tree) = 0;
    // See IFrameHost::MakeNewDiagram.
    virtual ZyDiagram* MakeNewDiagram(int diagramType) = 0;
    virtual int OpenFileByPath(std::string path) = 0;
    // False when the user keeps the workspace open.
    virtual bool SaveAndCloseWorkspace() = 0;
    // The main window is closing: nothing of the workspace is shown any more.
    virtual void MainWindowClosed() = 0;
};
