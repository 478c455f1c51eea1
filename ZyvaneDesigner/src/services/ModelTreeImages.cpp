/*
 * Turns a tree picture's index into a name, the name into a resource path, and the path into a
 * pixmap or icon. Path is the one place that checks the index: out of range or without a name,
 * such as 6, it gives an empty path.
 */
#include "ModelTreeImages.h"

#include <map>
#include <utility>

#include "PictureResources.h"

namespace {

// By index; null for the index no item uses.
constexpr const char* kNames[ModelTreeImages::kCount] = {
    "workspace", "model", "package", "package_open", "folder", "folder_open", nullptr,
    // diagrams by type code
    "diagram_use_case", "diagram_class", "diagram_object", "diagram_statechart", "diagram_activity",
    "diagram_sequence", "diagram_collaboration", "diagram_component", "diagram_deployment",
    // elements
    "role", "use_case", "class", "interface", "object", "state", "activity", "decision", "swimlane", "component",
    "node", "device", "note",
    // relations
    "generalization", "association", "aggregation", "composition", "dependency", "realization", "transition",
    "message", "note_anchor", "actor_use_case", "node_connection",
    // marks
    "start", "end", "synchronization",
    // libraries
    "library", "library_open", "linked_library", "linked_library_open",
};

} // namespace

QString ModelTreeImages::Path(int index)
{
    if (index < 0 || index >= kCount || !kNames[index])
        return QString();
    return PictureResources::Path(kNames[index]);
}

QPixmap ModelTreeImages::Picture(int index)
{
    const QString path = Path(index);
    if (path.isEmpty()) {
        // A new QPixmap holds undefined pixels until it is filled.
        QPixmap blank(kSize, kSize);
        blank.fill(Qt::transparent);
        return blank;
    }
    return PictureResources::Icon(path).pixmap(kSize, kSize);
}

// Each pair of indices is built once and then shared; 2 with 3 and 2 with 2 are separate entries.
QIcon ModelTreeImages::Icon(int image, int selectedImage)
{
    static std::map<std::pair<int, int>, QIcon> icons;
    const auto key = std::make_pair(image, selectedImage);
    auto found = icons.find(key);
    if (found != icons.end())
        return found->second;
    QIcon icon(Path(image));
    // The second picture is added only when it differs and exists; otherwise Qt derives the
    // selected look from the first.
    if (selectedImage != image && !Path(selectedImage).isEmpty())
        icon.addFile(Path(selectedImage), QSize(), QIcon::Selected);
    return icons.emplace(key, icon).first->second;
}
