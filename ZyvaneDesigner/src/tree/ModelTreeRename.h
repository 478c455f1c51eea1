#pragma once

#include <string>

#include <QString>

class CZyvaneModelTreeView;
class QTreeWidgetItem;

// The end of editing an item's label: renames the workspace, model, library,
// package, diagram, element or relation behind it when the name is free in
// its scope, and tells the windows that show it.
class ModelTreeRename
{
public:
    static constexpr int kNameExists = 51475;

    // `text` is null when the edit was cancelled. Blanks at both ends are
    // dropped; an empty or unchanged name changes nothing.
    static void Apply(CZyvaneModelTreeView& tree, QTreeWidgetItem* item, const QString* text);
    // The spaces at both ends removed (tabs and other white space stay).
    static std::string TrimBlanks(const std::string& text);
};
