#pragma once

#include <string>
#include <vector>

#include "FrameFakes.h"
#include "FakeModelTree.h"
#include "IWorkspaceHost.h"
#include "ScriptedUiServices.h"
#include "ZyApplicationConfig.h"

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
    const std::vector<CodeLanguageEntry>& CodeLanguages() const override { return codeLanguages; }
    QString TemplateFolder() const override { return templateFolder; }

    FakeModelTree tree;
    FakeFrameHost frames;
    std::vector<std::string> languages;
    std::vector<std::string> reads;
    std::vector<int> startPages;
    std::vector<CodeLanguageEntry> codeLanguages;
    QString templateFolder;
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
