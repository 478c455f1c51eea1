#pragma once

#include <memory>

#include "ICommandTarget.h"
#include "ZyFactory.h"

class ZyWorkspace;

// The one hidden document of the program: it holds the open workspace and
// is the last stop of every command that no window handles. Its commands
// come with the workspace document itself.
class CZyWorkspaceDoc : public ICommandTarget
{
public:
    // Starts with an empty workspace.
    CZyWorkspaceDoc();
    ~CZyWorkspaceDoc() override;
    CZyWorkspaceDoc(const CZyWorkspaceDoc&) = delete;
    CZyWorkspaceDoc& operator=(const CZyWorkspaceDoc&) = delete;

    bool UpdateCommand(int, State&) override { return false; }
    bool ExecuteCommand(int) override { return false; }

    // Owned; null between closing one workspace and installing the next.
    ZyWorkspace* m_pWorkspace = nullptr;
    // Frees model objects that were read but not kept.
    ZyFactory* m_pFactory;

private:
    std::unique_ptr<ZyFactory> m_factory;
};
