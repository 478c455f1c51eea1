/*
 * Brings open models and libraries up to date after a library file was written. The links naming
 * that path are collected first across the workspace, and then each is replaced in turn. For one
 * link the order is fixed: store and close the windows that reach into it, drop its tree item,
 * reread it, build the item again and reopen the windows. Pointers into the link do not outlast
 * the reread, so its own diagrams are remembered by GUID, while diagrams outside it are remembered
 * by pointer.
 */
#include "LinkRefresh.h"

#include <vector>

#include <QTreeWidgetItem>

#include "CZyWorkspaceDoc.h"
#include "FrameSwitchboard.h"
#include "IDiagramWindow.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "LoadReportText.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyEnCrypt.h"
#include "ZyGraphObject.h"
#include "ZyLinkReread.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyStoredPath.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// True for the link itself and for an object whose owning package is the link or lies at any depth
// below it. A null object counts as outside, so a graph that stands for no object does not get its
// diagram reopened.
bool InsideLink(const ZyObjectRoot* object, const ZyPackage* link)
{
    if (object == link)
        return true;
    const ZyPackage* owner = object ? object->GetParentPkg() : nullptr;
    return owner && owner->IsSelfOrAncestor(link);
}

// The links below `package` (itself included) that name `path`.
void CollectLinks(ZyPackage* package, const std::string& path, std::vector<ZyPackage*>& links)
{
    if (package->GetIsLibraryLink() &&
        ZyStoredPath::SamePath(ZyEnCrypt::ToUtf8(package->GetUnicodeFileName()), path)) {
        // The search stops at a matching link. A link to the same file nested inside it would be
        // replaced along with it, and collecting that one too would leave a pointer into content
        // already reread.
        links.push_back(package);
        return;
    }
    for (ZyPackage* child : package->GetChildrenPackageList())
        CollectLinks(child, path, links);
}

// Searches the package's own diagrams, then its child packages depth first, and gives null when no
// diagram has the GUID.
ZyDiagram* FindDiagram(ZyPackage* package, const ZyGuid& guid)
{
    // The traversal takes a plain function and a data pointer, so the GUID and the result travel
    // in this struct.
    struct Search
    {
        const ZyGuid& guid;
        ZyDiagram* found;
    } search{guid, nullptr};
    package->TraverseDiagram(
        [](ZyDiagram* diagram, void* data) {
            auto* wanted = static_cast<Search*>(data);
            if (!wanted->found && diagram->GetGuid() == wanted->guid)
                wanted->found = diagram;
        },
        &search);
    for (ZyPackage* child : package->GetChildrenPackageList())
        if (!search.found)
            search.found = FindDiagram(child, guid);
    return search.found;
}

} // namespace

// Works in two passes: links are gathered from all models and libraries before the first one is
// refreshed, because a refresh replaces packages in the trees that the gathering walks.
void LinkRefresh::LibraryWritten(const std::string& path, const ZyPackage* written)
{
    ZyWorkspace* workspace = m_document.m_pWorkspace;
    if (!workspace)
        return;
    // Of model and library one is set and the other null, which tells Refresh whose graphs to
    // store and how to recognise the owner's diagrams.
    struct Found
    {
        ZyPackage* link;
        ZyvaneModel* model;
        ZyPackage* library;
    };
    std::vector<ZyvaneModel*> models;
    workspace->TraverseModel(
        [](ZyvaneModel* model, void* list) { static_cast<std::vector<ZyvaneModel*>*>(list)->push_back(model); },
        &models);
    std::vector<ZyPackage*> libraries;
    workspace->TraverseLibrary(
        [](ZyPackage* library, void* list) { static_cast<std::vector<ZyPackage*>*>(list)->push_back(library); },
        &libraries);
    std::vector<Found> found;
    for (ZyvaneModel* model : models) {
        std::vector<ZyPackage*> links;
        for (ZyPackage* package : model->GetPackageList())
            CollectLinks(package, path, links);
        for (ZyPackage* link : links)
            found.push_back({link, model, nullptr});
    }
    for (ZyPackage* library : libraries) {
        // The document that wrote the file already holds what was written, so its own links are
        // left alone.
        if (library == written)
            continue;
        std::vector<ZyPackage*> links;
        // The walk starts at the children, so the open library itself is not tested as a link.
        for (ZyPackage* child : library->GetChildrenPackageList())
            CollectLinks(child, path, links);
        for (ZyPackage* link : links)
            found.push_back({link, nullptr, library});
    }
    // The windows reopened on what was read come to the front as they open;
    // the one the user was working in goes back there.
    ZyDiagram* front = m_host.DiagramInFront();
    for (const Found& each : found)
        Refresh(each.link, each.model, each.library, path);
    if (found.empty())
        return;
    if (FrameSwitchboard* switchboard = m_host.Switchboard(); switchboard && front)
        if (IDiagramWindow* window = switchboard->FindDiagramWnd(front))
            window->ActivateWindow();
    // The tree items of the links were deleted and built anew, so the document takes its selection
    // again from what is there now. With no link found nothing was touched, and the return above
    // skips this.
    m_document.TakeSelection();
}

void LinkRefresh::Refresh(ZyPackage* link, ZyvaneModel* model, ZyPackage* library, const std::string& path)
{
    FrameSwitchboard* switchboard = m_host.Switchboard();
    // The windows that show something of the link hold pointers into it:
    // what they show is stored in the document, they close, and they open
    // again on what was read.
    std::vector<ZyDiagram*> reopenOutside;
    std::vector<ZyGuid> reopenInside;
    if (switchboard) {
        // Stored before any window closes, so that the reopened diagrams show the latest layout.
        if (model)
            switchboard->SaveGraphsOfModel(model);
        else if (library)
            switchboard->SaveGraphsOfLibrary(library);
        for (IDiagramWindow* window : switchboard->DiagramWindows()) {
            ZyDiagram* diagram = window->GetDiagram();
            if (!diagram)
                continue;
            if (FrameSwitchboard::DiagramOfPackage(diagram, link)) {
                // The diagram object is replaced by the reread, but its GUID is looked up again in
                // the fresh content.
                reopenInside.push_back(diagram->GetGuid());
                continue;
            }
            const bool ofOwner = model ? FrameSwitchboard::DiagramOfModel(diagram, model)
                                       : FrameSwitchboard::DiagramOfLibrary(diagram, library);
            if (!ofOwner)
                continue;
            for (ZyGraphObject* graph : diagram->m_listGraphObject)
                if (InsideLink(graph->GetObject(), link)) {
                    reopenOutside.push_back(diagram);
                    // One graph that shows something of the link is enough; going on would list
                    // the diagram, and reopen it, once for each such graph.
                    break;
                }
        }
        // The windows to close are gathered first and closed in a loop of their own, so the list
        // of open windows is not walked while it shrinks.
        std::vector<ZyDiagram*> closing = reopenOutside;
        for (IDiagramWindow* window : switchboard->DiagramWindows())
            if (window->GetDiagram() && FrameSwitchboard::DiagramOfPackage(window->GetDiagram(), link))
                closing.push_back(window->GetDiagram());
        for (ZyDiagram* diagram : closing)
            switchboard->CloseDiagram(diagram);
        switchboard->ClosePropertiesOfPackage(link);
    }
    IModelTree* tree = m_host.ModelTree();
    // The item goes while the old link still exists to be looked up; deleting a null item does
    // nothing.
    if (tree)
        delete tree->FindPackageItem(link);

    ZyLoadReport report;
    ZyPackage* fresh = ZyLinkReread::Reread(link, &report);
    // When the reread gives no package, the old link is shown again, and its item and windows come
    // back on the old content.
    ZyPackage* shown = fresh ? fresh : link;
    if (tree)
        tree->AddPackageItem(shown);
    if (switchboard) {
        for (ZyDiagram* diagram : reopenOutside)
            switchboard->OpenDiagram(diagram->GetType(), diagram);
        for (const ZyGuid& guid : reopenInside)
            if (ZyDiagram* diagram = FindDiagram(shown, guid))
                switchboard->OpenDiagram(diagram->GetType(), diagram);
    }
    if (!report.IsEmpty())
        m_host.Services().ShowText(LoadReportText::OfLoadReport(report, path),
                                   StringTable::Text(StringTable::kAppTitle));
}
