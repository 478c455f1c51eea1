#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "CodeLanguageEntry.h"
#include "PropertySheetKind.h"

class CPropertyPageBase;
class FrameSwitchboard;
class IUiServices;
class ZyObjectRoot;
class ZyRoot;
class ZyWorkspace;
struct PropertySheetContext;

// Makes a sheet's pages in tab order; the sheet owns them.
using PropertyPagesMaker =
    std::function<std::vector<CPropertyPageBase*>(PropertySheetKind, ZyRoot*, PropertySheetContext&)>;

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
    // The pages of a sheet; empty for the program's own table.
    PropertyPagesMaker makePages;
    // The workspace whose open models a model's new name must not repeat;
    // may be empty or give null.
    std::function<ZyWorkspace*()> workspace;
    // Deletes an element or relation as the workspace document does (its
    // sheet, graphs and tree item go too); 1 done, 0 refused. May be empty.
    std::function<int(ZyObjectRoot*)> deleteElement;
    // What that deletion changes besides the element, for the question
    // asked before it. May be empty.
    std::function<QString(ZyObjectRoot*)> whatDeletingAlsoChanges;
};
