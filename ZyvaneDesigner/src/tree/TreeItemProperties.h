#pragma once

#include <cstdint>
#include <optional>

class QTreeWidgetItem;
class ZyRoot;

// The properties sheet a model-tree item stands for: its object and the
// request (sheet kind and read-only flag) the frame is sent. Content of a
// linked library, and a library link itself, opens read-only.
struct TreeItemProperties
{
    ZyRoot* object = nullptr;
    std::uint32_t request = 0;
};

// Nothing for the workspace item, a kind folder or an item without data.
std::optional<TreeItemProperties> PropertiesOfTreeItem(const QTreeWidgetItem* item);
