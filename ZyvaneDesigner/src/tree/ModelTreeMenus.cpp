#include "ModelTreeMenus.h"

#include <map>

#include <QMenu>

#include "ElementTypeCode.h"
#include "ModelTreeItem.h"
#include "ZyPackage.h"

namespace {

using Entry = ModelTreeMenus::Entry;

const Entry kSep{0, nullptr, {}};

std::vector<Entry> ModelNewItems()
{
    return {{32792, "Package", {}},
            kSep,
            {32793, "Use Case Diagram", {}},
            {32794, "Class Diagram", {}},
            {32801, "Object Diagram", {}},
            {32802, "Statechart Diagram", {}},
            {32857, "Activity Diagram", {}},
            {32804, "Sequence Diagram", {}},
            {32805, "Collaboration Diagram", {}},
            {32806, "Component Diagram", {}},
            {32807, "Deployment Diagram", {}}};
}

std::vector<Entry> LibraryNewItems()
{
    return {{32792, "Package", {}}, kSep, {32794, "Class Diagram", {}}, {32806, "Component Diagram", {}}};
}

// The diagram menu keeps the text its Cut item has always had.
std::vector<Entry> EditItems(const char* cutText = "Cut")
{
    return {{32882, cutText, {}}, {32883, "Paste", {}}, {32884, "Delete", {}}, {32885, "Copy", {}}};
}

Entry Sub(const char* text, std::vector<Entry> entries)
{
    return {0, text, std::move(entries)};
}

const std::map<int, std::vector<Entry>>& Menus()
{
    static const std::map<int, std::vector<Entry>> menus = {
        {173,
         {{32828, "Open...", {}},
          {32829, "Save", {}},
          {32830, "Save as...", {}},
          {32831, "Close", {}},
          kSep,
          Sub("New", {{32841, "Model...", {}}}),
          {32842, "Add Model", {}},
          {32837, "Rename", {}}}},
        {172,
         {{32844, "Save", {}},
          {32845, "Save As...", {}},
          {32937, "Save As Library...", {}},
          {32843, "Close", {}},
          kSep,
          {32942, "Using Library...", {}},
          kSep,
          Sub("New", ModelNewItems()),
          kSep,
          {32837, "Rename", {}},
          {32800, "Properties...", {}}}},
        {174,
         {Sub("New", ModelNewItems()),
          kSep,
          Sub("Edit", EditItems()),
          {32837, "Rename", {}},
          {32945, "Properties...", {}},
          kSep,
          {32939, "Convert to Library...", {}},
          {32941, "Save As Library...", {}},
          {32943, "Using Library...", {}}}},
        {175,
         {{32838, "Open", {}},
          kSep,
          Sub("Edit", EditItems("Cute")),
          {32837, "Rename", {}},
          {32871, "Properties...", {}}}},
        {190, {{32838, "Open", {}}, kSep, Sub("Edit", {{32885, "Copy", {}}}), {32871, "Properties", {}}}},
        {176, {{32835, "New", {}}}},
        {177, {Sub("Edit", EditItems()), kSep, {32837, "Rename", {}}, {32867, "Properties", {}}}},
        {184,
         {Sub("Edit", EditItems()),
          {32837, "Rename", {}},
          {32867, "Properties...", {}},
          kSep,
          {32870, "Generate code", {}}}},
        {189, {Sub("Edit", {{32885, "Copy", {}}}), kSep, {32867, "Properties...", {}}}},
        {187,
         {{32931, "Save", {}},
          {32932, "Save As...", {}},
          {32933, "Close", {}},
          kSep,
          Sub("New", LibraryNewItems()),
          kSep,
          {32837, "Rename", {}},
          {32934, "Properties...", {}},
          kSep,
          {32946, "Using Library...", {}}}},
        {188,
         {Sub("New", LibraryNewItems()),
          kSep,
          Sub("Edit", EditItems()),
          {32837, "Rename", {}},
          {32945, "Properties...", {}},
          kSep,
          {32941, "Save As Library...", {}},
          {32939, "Convert to Library...", {}},
          {32943, "Using Library...", {}}}},
        {191,
         {{32940, "Convert to Common Package", {}},
          Sub("Edit", {{32884, "Delete", {}}, {32885, "Copy", {}}}),
          kSep,
          {32945, "Properties...", {}}}},
        {192, {Sub("Edit", {{32885, "Copy", {}}}), kSep, {32945, "Properties...", {}}}},
    };
    return menus;
}

void Fill(QMenu* menu, const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries) {
        if (!entry.text) {
            menu->addSeparator();
        } else if (!entry.sub.empty()) {
            Fill(menu->addMenu(QString::fromLatin1(entry.text)), entry.sub);
        } else {
            QAction* action = menu->addAction(QString::fromLatin1(entry.text));
            action->setData(entry.id);
        }
    }
}

QString Describe(const std::vector<Entry>& entries)
{
    QStringList parts;
    for (const Entry& entry : entries) {
        if (!entry.text)
            parts << QStringLiteral("-");
        else if (!entry.sub.empty())
            parts << QString::fromLatin1(entry.text) + QStringLiteral(">(") + Describe(entry.sub) + u')';
        else
            parts << QString::fromLatin1(entry.text);
    }
    return parts.join(u'|');
}

bool InLinkLibrary(const QTreeWidgetItem* item)
{
    const auto* object = dynamic_cast<const ZyObjectRoot*>(ModelTreeItem::ObjectOf(item));
    return object && object->IsInLinkLibrary();
}

} // namespace

int ModelTreeMenus::MenuIdFor(const QTreeWidgetItem* item)
{
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeWorkspace:
        return 173;
    case TreeNodeModel:
        return 172;
    case TreeNodePackage:
        return 174;
    case TreeNodeDiagram:
        return InLinkLibrary(item) ? 190 : 175;
    case TreeNodeFolder:
        return 176;
    case TreeNodeElement:
    case TreeNodeRelation: {
        if (InLinkLibrary(item))
            return 189;
        const int code = ModelTreeItem::ObjectOf(item)->GetType();
        return code == TypeClass || code == TypeInterface ? 184 : 177;
    }
    case TreeNodeLibrary:
        return 187;
    case TreeNodeLibraryPackage: {
        const auto* package = static_cast<const ZyPackage*>(ModelTreeItem::ObjectOf(item));
        if (package->GetIsLibraryLink())
            return 191;
        return InLinkLibrary(item) ? 192 : 188;
    }
    default:
        return 0;
    }
}

QString ModelTreeMenus::Title(int menuId)
{
    static const std::map<int, const char*> titles = {
        {173, "WORKSPACE"}, {172, "UMLMODEL"}, {174, "Package"},     {175, "Diagram"},
        {190, "Link Diagram"}, {176, "Text"},  {189, "Link Object"}, {184, "Class"},
        {177, "Object"},    {187, "Library"},  {191, "Link Library"}, {192, "Link Package"},
        {188, "Package In Library"}};
    const auto found = titles.find(menuId);
    return found == titles.end() ? QString() : QString::fromLatin1(found->second);
}

const std::vector<ModelTreeMenus::Entry>& ModelTreeMenus::Entries(int menuId)
{
    static const std::vector<Entry> none;
    const auto found = Menus().find(menuId);
    return found == Menus().end() ? none : found->second;
}

std::unique_ptr<QMenu> ModelTreeMenus::Build(int menuId)
{
    auto menu = std::make_unique<QMenu>(Title(menuId));
    Fill(menu.get(), Entries(menuId));
    return menu;
}

QString ModelTreeMenus::Describe(int menuId)
{
    return ::Describe(Entries(menuId));
}
