#pragma once

#include <string>

#include "FileKind.h"

class FrameSwitchboard;
class ZyApplicationConfig;
class ZyPackage;
class ZyWorkspace;
class ZyvaneModel;

// A model, a library or the workspace, seen by the commands that save and
// close them: the three differ only in their file kind, the question asked
// before closing, the recent list, the write and the windows that show them.
class SavableDocument
{
public:
    explicit SavableDocument(ZyvaneModel* model) : m_kind(FileKind::Kind::Model), m_pModel(model) {}
    explicit SavableDocument(ZyPackage* library) : m_kind(FileKind::Kind::Library), m_pLibrary(library) {}
    explicit SavableDocument(ZyWorkspace* workspace) : m_kind(FileKind::Kind::Workspace), m_pWorkspace(workspace) {}

    FileKind::Kind Kind() const { return m_kind; }
    std::string Name() const;
    // UTF-8; empty for a document never saved.
    std::string FileName() const;
    void SetFileName(const std::string& path) const;
    bool IsModified() const;
    // "The model/library/workspace has been changed..."
    int ChangedQuestion() const;

    // Lets the open diagram windows store their graphs, then writes: 1, or
    // the core's failure (0, 5000 or 5001).
    int Write(FrameSwitchboard* switchboard) const;
    void AddRecentEntry(ZyApplicationConfig& config) const;
    // Closes the diagram windows, then the property sheets, that show it.
    void CloseWindows(FrameSwitchboard* switchboard) const;

private:
    FileKind::Kind m_kind;
    ZyvaneModel* m_pModel = nullptr;
    ZyPackage* m_pLibrary = nullptr;
    ZyWorkspace* m_pWorkspace = nullptr;
};
