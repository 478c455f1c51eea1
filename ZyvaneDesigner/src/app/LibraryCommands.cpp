#include "LibraryCommands.h"

#include <algorithm>
#include <list>
#include <vector>

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "BusyStep.h"
#include "CUsingLibraryDlg.h"
#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "DocumentSaver.h"
#include "FileFolderHelpers.h"
#include "FileKind.h"
#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "LibraryLoss.h"
#include "ModelDeletion.h"
#include "SaveTargetGuard.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

namespace {

std::string ChooseSavePathOfKind(IWorkspaceHost& host, FileKind::Kind kind)
{
    const FileKind::Entry& entry = FileKind::Of(kind);
    return FileFolderHelpers::ChooseSavePathInRecentFolder(host.Services(), *host.Config(),
                                                           QString::fromUtf8(entry.filter),
                                                           QString::fromUtf8(entry.extension));
}

// OK on the warning that names what the library will not hold.
bool MayLoseContent(IUiServices& services, const LibraryLoss& loss)
{
    return services.AskOkCancelWithDetails(StringTable::kSaveAsMayLoseData, loss.Text()) == IUiServices::Answer::Ok;
}

// The new library or model takes the name of what it is made of.
bool MayNameNewDocument(IWorkspaceHost& host, const std::string& name)
{
    return FileFolderHelpers(host.Services()).ValidateDocumentName(name, StringTable::kNewNameHoldsSlash) == 1;
}

} // namespace

LibraryCommands::LibraryCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host) : m_document(document), m_host(host)
{
}

std::string LibraryCommands::ChooseLibraryPath()
{
    return ChooseSavePathOfKind(m_host, FileKind::Kind::Library);
}

std::string LibraryCommands::ChooseModelPath()
{
    return ChooseSavePathOfKind(m_host, FileKind::Kind::Model);
}

bool LibraryCommands::MayWrite(const std::string& path)
{
    // Each of these writes a new file that no open document owns, not even
    // the model or package it comes from; the path came from a save dialog
    // that left the question whether to replace a file to the guard.
    return SaveTargetGuard::Allows(m_host.Services(), m_document, path, nullptr,
                                   SaveTargetGuard::DialogQuestion(m_host.Services(), path));
}

bool LibraryCommands::Written(int result, const std::string& path)
{
    DocumentSaver::ReportWriteFailure(m_host.Services(), result, QString::fromStdString(path));
    return result == 1;
}

int LibraryCommands::WriteShowingStep(int stepText, const std::function<void(FrameSwitchboard&)>& storeGraphs,
                                      const std::function<int()>& write)
{
    const BusyStep step(m_host, stepText);
    if (FrameSwitchboard* switchboard = m_host.Switchboard())
        storeGraphs(*switchboard);
    return write();
}

void LibraryCommands::ReinsertItem(ZyPackage* package)
{
    IModelTree* tree = m_host.ModelTree();
    if (!tree)
        return;
    QTreeWidgetItem* old = tree->FindPackageItem(package);
    QTreeWidget* view = old ? old->treeWidget() : nullptr;
    const bool wasCurrent = view && view->currentItem() == old;
    delete old;
    tree->AddPackageItem(package);
    // The user goes on with the package they converted.
    if (QTreeWidgetItem* item = wasCurrent ? tree->FindPackageItem(package) : nullptr)
        view->setCurrentItem(item);
}

void LibraryCommands::OnSaveModelAsNewLibrary()
{
    ZyvaneModel* model = m_document.TakeCurrent().model;
    if (!model || !MayNameNewDocument(m_host, model->GetModelName()))
        return;
    if (!model->CanTransToLibrary() && !MayLoseContent(m_host.Services(), LibraryLoss::OfModel(*model)))
        return;
    const std::string path = ChooseLibraryPath();
    if (path.empty() || !MayWrite(path))
        return;
    const int result = WriteShowingStep(
        StringTable::kSavingLibrary, [model](FrameSwitchboard& switchboard) { switchboard.SaveGraphsOfModel(model); },
        [model, &path] { return model->SaveAsLibrary(FileFolderHelpers::Wide(path).c_str()); });
    if (!Written(result, path))
        return;
    m_host.Config()->AddRecentLibrary(RecentFile{model->GetModelName(), FileFolderHelpers::Wide(path)});
}

void LibraryCommands::OnSaveLibraryAsNewModel()
{
    ZyPackage* library = m_document.TakeCurrent().library;
    if (!library || !MayNameNewDocument(m_host, library->GetName()))
        return;
    const std::string path = ChooseModelPath();
    if (path.empty() || !MayWrite(path))
        return;
    const int result = WriteShowingStep(
        StringTable::kSavingModel,
        [library](FrameSwitchboard& switchboard) { switchboard.SaveGraphsOfLibrary(library); },
        [library, &path] { return library->SaveAsModel(FileFolderHelpers::Wide(path).c_str()); });
    if (!Written(result, path))
        return;
    m_host.Config()->AddRecentModel(RecentFile{library->GetName(), FileFolderHelpers::Wide(path)});
}

void LibraryCommands::OnSavePackageAsLibrary()
{
    ZyPackage* package = m_document.GetSelectedPackage();
    if (!package || !MayNameNewDocument(m_host, package->GetName()))
        return;
    // The package stays as it is, but the user must not take the file for
    // all of it.
    const LibraryLoss loss = LibraryLoss::OfExport(*package);
    if (!loss.IsEmpty() && !MayLoseContent(m_host.Services(), loss))
        return;
    const std::string path = ChooseLibraryPath();
    if (path.empty() || !MayWrite(path))
        return;
    const std::wstring previous = package->GetUnicodeFileName();
    const int result = WriteShowingStep(
        StringTable::kSavingLibrary,
        [package](FrameSwitchboard& switchboard) { switchboard.SaveGraphsOfPackage(package); },
        [package, &path] { return package->SaveAsLibrary(FileFolderHelpers::Wide(path).c_str()); });
    if (!Written(result, path)) {
        // The package names no file that does not hold it.
        package->SetUnicodeFileName(previous.c_str());
        return;
    }
    m_host.Config()->AddRecentModel(RecentFile{package->GetName(), FileFolderHelpers::Wide(path)});
}

void LibraryCommands::OnChangeToLibrary()
{
    ZyPackage* package = m_document.GetSelectedPackage();
    // Also refused for a model's default package and a library's own
    // packages, which no link may replace.
    if (!package || !m_document.RuleHolds(CZyWorkspaceDoc::Rule::ConvertiblePackage) ||
        !MayNameNewDocument(m_host, package->GetName()))
        return;
    FrameSwitchboard* switchboard = m_host.Switchboard();
    // The package's sheets close below: what they hold unapplied is asked
    // about first, and goes into the library's file when applied.
    if (switchboard && !switchboard->SettleSheetsOfPackage(package))
        return;
    const bool losesContent = !package->CanTransToPackageLibrary();
    if (losesContent && !MayLoseContent(m_host.Services(), LibraryLoss::OfConversion(*package)))
        return;
    const std::string path = ChooseLibraryPath();
    if (path.empty() || !MayWrite(path))
        return;
    if (switchboard)
        switchboard->SaveGraphsOfPackage(package);
    const std::wstring previous = package->GetUnicodeFileName();
    // A link to a file that does not hold the content would lose it at the
    // next save: the package stays as it was.
    if (!Written(package->SaveAsLibrary(FileFolderHelpers::Wide(path).c_str()), path)) {
        package->SetUnicodeFileName(previous.c_str());
        return;
    }
    m_host.Config()->AddRecentModel(RecentFile{package->GetName(), FileFolderHelpers::Wide(path)});
    if (switchboard) {
        // Sheets opened while the content was editable would still edit it,
        // and some of their objects may be about to go.
        switchboard->ClosePropertiesOfPackage(package);
        // No window is left on a diagram or an element the conversion drops.
        if (losesContent)
            switchboard->CloseDiagramsOfPackage(package);
    }
    if (losesContent)
        ClearTracesOfDroppedContent(package);
    package->TransToPackageLibrary();
    package->SetLibraryLink(1);
    // The model now holds a link instead of the package: its next save must
    // write that.
    package->SetModifyFlag(true);
    ReinsertItem(package);
    // The package still lies in its model, so its own diagrams are
    // retitled, not those of a library.
    if (switchboard)
        switchboard->RetitleDiagramsOfPackage(package);
}

void LibraryCommands::ClearTracesOfDroppedContent(ZyPackage* package)
{
    // The packages the conversion walks: linked libraries inside stay.
    std::vector<ZyPackage*> packages{package};
    for (std::size_t i = 0; i < packages.size(); ++i)
        for (ZyPackage* child : packages[i]->GetChildrenPackageList())
            if (!child->GetIsLibraryLink())
                packages.push_back(child);
    const auto inside = [package](const ZyObjectRoot* object) {
        const ZyPackage* owner = object ? object->GetParentPkg() : nullptr;
        return owner && owner->IsSelfOrAncestor(package);
    };
    std::vector<ZyObjectRoot*> dropped;
    const auto collect = [](ZyObjectRoot* member, void* list) {
        if (LibraryLoss::DropsKind(member->GetType()))
            static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(member);
    };
    for (ZyPackage* each : packages) {
        each->TraverseTheObjects(collect, &dropped);
        each->TraverseRelation(
            [](ZyRelation* relation, void* list) {
                if (LibraryLoss::DropsKind(relation->GetType()))
                    static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(relation);
            },
            &dropped);
    }
    // Relations ending at a dropped node go with it: those of other packages
    // through the document, so their sheets, graphs and tree items go too;
    // those inside join the dropped ones.
    std::vector<ZyRelation*> outside;
    const std::size_t nodes = dropped.size();
    for (std::size_t i = 0; i < nodes; ++i) {
        auto* node = dynamic_cast<ZyStaticObject*>(dropped[i]);
        if (!node)
            continue;
        for (const std::list<ZyRelation*>* list : {&node->GetSourceRelationList(), &node->GetDestRelationList()})
            for (ZyRelation* relation : *list) {
                if (!inside(relation)) {
                    if (std::find(outside.begin(), outside.end(), relation) == outside.end())
                        outside.push_back(relation);
                } else if (std::find(dropped.begin(), dropped.end(), relation) == dropped.end()) {
                    dropped.push_back(relation);
                }
            }
    }
    for (ZyRelation* relation : outside)
        m_document.DeleteElement(relation, nullptr);
    // The graphs of dropped content on diagrams of other packages, which
    // the open windows would still draw.
    FrameSwitchboard* switchboard = m_host.Switchboard();
    for (ZyObjectRoot* member : dropped) {
        if (switchboard)
            switchboard->CloseElementProperties(member);
        ModelDeletion::RemoveGraphsOutside(switchboard, member, package);
    }
}

void LibraryCommands::OnChangeToPackage()
{
    ZyPackage* package = m_document.GetSelectedPackage();
    if (!package || !package->GetIsLibraryLink())
        return;
    // A link whose file could not be read has only stand-ins to give.
    if (package->IsLibraryPlaceholder()) {
        m_host.Services().ShowWarningText(StringTable::Text(StringTable::kLinkUnreadStaysLink)
                                              .arg(QString::fromWCharArray(package->GetUnicodeFileName())),
                                          StringTable::Text(StringTable::kAppTitle));
        return;
    }
    if (!package->TransToPackage())
        return;
    // The model now holds the content itself, no longer a link to a file.
    package->SetModifyFlag(true);
    ReinsertItem(package);
    if (FrameSwitchboard* switchboard = m_host.Switchboard()) {
        switchboard->RetitleDiagramsOfPackage(package);
        // The sheets opened read-only on the link's content would keep
        // their fields closed on what may be changed now.
        switchboard->CloseSheetsWithChangedAccess();
        switchboard->RefreshProperties(package);
    }
}

void LibraryCommands::OnModelUsingLibrary()
{
    if (ZyvaneModel* model = m_document.TakeCurrent().model) {
        CUsingLibraryDlg dialog(m_host.Services(), m_host.ModelTree(), *m_host.Config());
        m_host.Services().RunDialog(dialog.SetTargetModel(model));
    }
}

void LibraryCommands::OnPackageUsingLibrary()
{
    if (ZyPackage* package = m_document.GetSelectedPackage()) {
        CUsingLibraryDlg dialog(m_host.Services(), m_host.ModelTree(), *m_host.Config());
        m_host.Services().RunDialog(dialog.SetTargetPackage(package));
    }
}

void LibraryCommands::OnLibraryUsingLibrary()
{
    if (ZyPackage* library = m_document.TakeCurrent().library) {
        CUsingLibraryDlg dialog(m_host.Services(), m_host.ModelTree(), *m_host.Config());
        m_host.Services().RunDialog(dialog.SetTargetPackage(library));
    }
}

void LibraryCommands::OnNewLibrary()
{
    m_host.ShowStartSheet(CNewModelPropertySheet::kNewLibraryPage);
}
