#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "CodeLanguageEntry.h"

class FrameSwitchboard;
class IUiServices;

// What the pages of a properties sheet need from the program around them.
struct PropertySheetContext
{
    FrameSwitchboard* switchboard = nullptr;
    IUiServices* services = nullptr;
    // The code-generation templates, in the order they were read; null when
    // the program read none.
    const std::vector<CodeLanguageEntry>* languages = nullptr;
    // The folder the templates were read from, ending with a separator.
    QString templateFolder;
    // Shows a document's language in the status bar; may be empty.
    std::function<void(const QString&)> showLanguage;
};
