#pragma once

#include <string>
#include <vector>

#include "FrameFakes.h"
#include "IModelTree.h"
#include "IWorkspaceHost.h"
#include "ScriptedUiServices.h"
#include "ZyApplicationConfig.h"

// A tree whose selection a test sets: the model, library and package the
// real tree would find above the selected item. Showing a workspace clears
// the selection, as rebuilding the real tree does.
class FakeModelTree : public IModelTree
{
public:
    void ShowWorkspace(ZyWorkspace* workspace) override
    {
        shown = workspace;
        ++shows;
        Select(nullptr, nullptr, nullptr);
    }
    void AddModelItem(ZyvaneModel*) override {}
    void AddLibraryItem(ZyPackage*) override {}
    void AddPackageItem(ZyPackage*) override {}
    void UpdateElementItem(ZyRoot*) override {}
    ZyPackage* GetSelectedPackage() override { return package; }
    ZyvaneModel* GetSelectedModel() override { return model; }
    ZyPackage* GetSelectedLibrary() override { return library; }

    void Select(ZyvaneModel* m, ZyPackage* l, ZyPackage* p)
    {
        model = m;
        library = l;
        package = p;
    }

    ZyWorkspace* shown = nullptr;
    int shows = 0;
    ZyvaneModel* model = nullptr;
    ZyPackage* library = nullptr;
    ZyPackage* package = nullptr;
};

// The program around the workspace document, made of fakes: scripted
// answers, the current configuration, a fake tree, a switchboard over fake
// windows, and readers that only record what they were asked to open.
class FakeWorkspaceHost : public IWorkspaceHost
{
public:
    explicit FakeWorkspaceHost(ScriptedUiServices& services) : m_services(services) {}

    IUiServices& Services() override { return m_services; }
    ZyApplicationConfig* Config() override { return ZyApplicationConfig::GetCurrConfig(); }
    IModelTree* ModelTree() override { return &tree; }
    FrameSwitchboard* Switchboard() override { return &frames.switchboard; }
    void ShowCodeLanguage(const std::string& language) override { languages.push_back(language); }
    int OpenFileByPath(std::string path) override { return Read("any:" + path); }
    int OpenModelFile(std::string path) override { return Read("model:" + path); }
    int OpenWorkspaceFile(std::string path) override { return Read("workspace:" + path); }
    int OpenLibraryFile(std::string path) override { return Read("library:" + path); }
    void ShowStartSheet(int page) override { startPages.push_back(page); }

    FakeModelTree tree;
    FakeFrameHost frames;
    std::vector<std::string> languages;
    std::vector<std::string> reads;
    std::vector<int> startPages;
    // What the kind's own reader answers; the any-kind reader always reads.
    int readResult = 1;

private:
    int Read(const std::string& entry)
    {
        reads.push_back(entry);
        return entry.starts_with("any:") ? 1 : readResult;
    }

    ScriptedUiServices& m_services;
};
