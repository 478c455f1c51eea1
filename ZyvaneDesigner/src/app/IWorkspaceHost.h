#pragma once

#include <string>
#include <vector>

#include <QString>

#include "CodeLanguageEntry.h"

class FrameSwitchboard;
class IModelTree;
class IUiServices;
class ZyApplicationConfig;
class ZyDiagram;

// What the workspace document needs of the program around it: the user's
// answers, the configuration, the model tree, the frame's switchboard, the
// status bar, the file readers and the start sheet.
class IWorkspaceHost
{
public:
    virtual ~IWorkspaceHost() = default;

    virtual IUiServices& Services() = 0;
    virtual ZyApplicationConfig* Config() = 0;
    // Null while there is no tree or no main window.
    virtual IModelTree* ModelTree() = 0;
    virtual FrameSwitchboard* Switchboard() = 0;
    // The status bar's code-language pane.
    virtual void ShowCodeLanguage(const std::string& language) = 0;
    // A step that may take a while (a string id): its text in the status bar
    // and the busy cursor, until ShowStatus(0) puts the prompt back.
    virtual void ShowStatus(int /*stringId*/) {}
    // The code-generation templates in the order they were read, and the
    // folder they were read from (ending with a separator).
    virtual const std::vector<CodeLanguageEntry>& CodeLanguages() const = 0;
    virtual QString TemplateFolder() const = 0;

    virtual int OpenFileByPath(std::string path) = 0;
    virtual int OpenModelFile(std::string path) = 0;
    virtual int OpenWorkspaceFile(std::string path) = 0;
    virtual int OpenLibraryFile(std::string path) = 0;
    // A document of the workspace was opened, saved under another name or
    // closed: the marks beside its files follow.
    virtual void DocumentFilesChanged() {}
    // The start sheet, modal, with the page of that index in front.
    virtual void ShowStartSheet(int page) = 0;
    // The diagram window in front chooses its diagram in the model tree.
    virtual void ChooseDiagramInFront() {}
    // The diagram of the window in front, or null.
    virtual ZyDiagram* DiagramInFront() const { return nullptr; }
};
