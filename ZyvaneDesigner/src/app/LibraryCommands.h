#pragma once

#include <functional>
#include <string>

class CZyWorkspaceDoc;
class FrameSwitchboard;
class IWorkspaceHost;
class ZyPackage;

// The workspace document's commands that move content between models,
// packages and libraries, and that use library files in them. Each takes
// the tree's selection first and stops when it finds nothing to act on.
//
// A file is listed in a recent list only once it was written, and a package
// becomes a link to a library file only when that file holds its content.
class LibraryCommands
{
public:
    LibraryCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host);

    void OnSaveModelAsNewLibrary();
    void OnSaveLibraryAsNewModel();
    void OnSavePackageAsLibrary();
    void OnChangeToLibrary();
    void OnChangeToPackage();
    void OnModelUsingLibrary();
    void OnPackageUsingLibrary();
    void OnLibraryUsingLibrary();
    void OnNewLibrary();

private:
    // The save dialog of the kind in the recent folder; empty on Cancel.
    std::string ChooseLibraryPath();
    std::string ChooseModelPath();
    // False, after telling the user, when `path` is the file of an open
    // document, or another copy holds it and the user cancels.
    bool MayWrite(const std::string& path);
    // True when the write gave 1; else the user has been told.
    bool Written(int result, const std::string& path);
    // Lets the open windows store their graphs, then writes, with the step
    // (a string id) shown meanwhile; the write's result.
    int WriteShowingStep(int stepText, const std::function<void(FrameSwitchboard&)>& storeGraphs,
                         const std::function<int()>& write);
    // The package's item again, with the icon of what it now is.
    void ReinsertItem(ZyPackage* package);
    // Before a conversion deletes what a library cannot hold: the relations
    // of other packages that end at it, and its graphs on their diagrams.
    void ClearTracesOfDroppedContent(ZyPackage* package);

    CZyWorkspaceDoc& m_document;
    IWorkspaceHost& m_host;
};
