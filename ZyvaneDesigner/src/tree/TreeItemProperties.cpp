/*
 * Turns a tree item into a properties request: the item's kind picks the sheet, and for library
 * content the object's place decides whether it is read-only.
 */
#include "TreeItemProperties.h"

#include "ModelTreeItem.h"
#include "PropertySheetKind.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"

namespace {

bool InLinkedLibrary(ZyRoot* object)
{
    // An object that is not a ZyObjectRoot counts as outside a linked library, so its sheet is
    // editable.
    const auto* placed = dynamic_cast<const ZyObjectRoot*>(object);
    return placed && placed->IsInLinkLibrary();
}

} // namespace

std::optional<TreeItemProperties> PropertiesOfTreeItem(const QTreeWidgetItem* item)
{
    ZyRoot* object = item ? ModelTreeItem::ObjectOf(item) : nullptr;
    // A null item ends here too, before KindOf is asked about it.
    if (!object)
        return std::nullopt;
    const auto of = [object](PropertySheetKind kind, bool readOnly) {
        return TreeItemProperties{object, PropertiesRequest(kind, readOnly)};
    };
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeModel:
        return of(PropertySheetKind::Model, false);
    case TreeNodePackage:
        return of(PropertySheetKind::Package, false);
    case TreeNodeDiagram:
        return of(PropertySheetKind::Diagram, InLinkedLibrary(object));
    case TreeNodeElement:
    case TreeNodeRelation:
        return of(PropertySheetKind::Element, InLinkedLibrary(object));
    case TreeNodeLibrary:
        return of(PropertySheetKind::Library, false);
    case TreeNodeLibraryPackage:
        // This kind covers two cases: a package that is itself a library link gets the Library
        // sheet, another one the Package sheet.
        if (const auto* package = dynamic_cast<const ZyPackage*>(object); package && package->GetIsLibraryLink())
            return of(PropertySheetKind::Library, true);
        return of(PropertySheetKind::Package, InLinkedLibrary(object));
    default:
        return std::nullopt;
    }
}
