#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "CodeLanguageEntry.h"
#include "FrameFakes.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"

class ZyWorkspace;

// What a General page is given when a test makes it alone: scripted
// services, a switchboard over fake windows, two templates (listed out of
// alphabetical order) and a status pane that records what it shows.
struct PageTestContext
{
    static CodeLanguageEntry Template(const char* name, const char* language)
    {
        CodeLanguageEntry entry;
        entry.m_strName = name;
        entry.m_strLanguage = language;
        entry.m_strAuthor = "Ann";
        entry.m_strVersion = "1.0";
        return entry;
    }

    explicit PageTestContext(ZyWorkspace* workspace = nullptr)
        : languages{Template("Zeta", "C++"), Template("Alpha", "Java")}
    {
        context.switchboard = &host.switchboard;
        context.services = &ui;
        context.languages = &languages;
        context.templateFolder = QStringLiteral("/opt/zyvane/FgcConfigFiles/");
        context.showLanguage = [this](const QString& text) { statusTexts.append(text); };
        context.workspace = [workspace]() { return workspace; };
    }

    static constexpr const char* kFirstKey = "Zeta-C++-Ann-1.0";
    static constexpr const char* kSecondKey = "Alpha-Java-Ann-1.0";

    FakeFrameHost host;
    ScriptedUiServices ui;
    std::vector<CodeLanguageEntry> languages;
    QStringList statusTexts;
    PropertySheetContext context;
};
