/*
 * Decides whether a save may write to a path. The owners of open files are gathered afresh from
 * the workspace for each check, so no list has to follow documents being opened, closed or
 * renamed. Their refusal comes first, then the lock held by another running copy, and last the
 * caller's own question. An agreed overwrite is noted in the workspace document, where a later
 * check finds it.
 */
#include "SaveTargetGuard.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <QString>

#include "CZyWorkspaceDoc.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyFileLock.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// An open document's file, and how the refusal names the document.
struct OpenFileOwner
{
    // Compared with the `self` of a save, so that a document does not stand in its own way.
    const ZySavable* document;
    std::string path;
    // The string table's number of the message, which takes the path, the name and, for a linked
    // library, `linkedBy`.
    int refusal;
    std::string name;
    // The model or library that links a library file.
    std::string linkedBy;
};

// Goes depth first and also enters a linked library, so links nested in it are found. `holder` is
// passed down unchanged: the message names the model or library at the top, not the package beside
// the link.
void AddLinkedLibraries(ZyPackage& package, const std::string& holder, std::vector<OpenFileOwner>& owners)
{
    for (ZyPackage* child : package.GetChildrenPackageList()) {
        if (child->GetIsLibraryLink())
            owners.push_back({child, child->GetFileNameUtf8(), StringTable::kTargetIsLinkedLibrary, child->GetName(),
                              holder});
        AddLinkedLibraries(*child, holder, owners);
    }
}

std::vector<OpenFileOwner> OwnersOfOpenFiles(ZyWorkspace& workspace)
{
    std::vector<OpenFileOwner> owners;
    owners.push_back({&workspace, workspace.GetDocumentFileName(), StringTable::kTargetIsOpenWorkspace,
                      workspace.GetName(), {}});
    workspace.TraverseModel(
        [](ZyvaneModel* model, void* list) {
            auto& found = *static_cast<std::vector<OpenFileOwner>*>(list);
            found.push_back({model, model->GetDocumentFileName(), StringTable::kTargetIsOpenModel,
                             model->GetModelName(), {}});
            // The top packages are tested here because AddLinkedLibraries looks only at the
            // children of the package it is given.
            for (ZyPackage* package : model->GetPackageList()) {
                if (package->GetIsLibraryLink())
                    found.push_back({package, package->GetFileNameUtf8(), StringTable::kTargetIsLinkedLibrary,
                                     package->GetName(), model->GetModelName()});
                AddLinkedLibraries(*package, model->GetModelName(), found);
            }
        },
        &owners);
    workspace.TraverseLibrary(
        [](ZyPackage* library, void* list) {
            auto& found = *static_cast<std::vector<OpenFileOwner>*>(list);
            found.push_back({library, library->GetDocumentFileName(), StringTable::kTargetIsOpenLibrary,
                             library->GetName(), {}});
            AddLinkedLibraries(*library, library->GetName(), found);
        },
        &owners);
    return owners;
}

} // namespace

bool SaveTargetGuard::SameFile(const std::string& first, const std::string& second)
{
    namespace fs = std::filesystem;
    // Narrow paths are taken as the bytes they are: no locale is involved.
    const fs::path a(first);
    const fs::path b(second);
    std::error_code error;
    // Only existing files can be compared by identity. If that comparison fails, the paths decide
    // below.
    if (fs::exists(a, error) && fs::exists(b, error)) {
        const bool same = fs::equivalent(a, b, error);
        if (!error)
            return same;
    }
    // Works for a target not yet created: the existing leading part is resolved and the rest is
    // tidied as text. Without links, "/data/x/../new" and "/data/new" both give "/data/new". On an
    // error the absolute path is tidied as text alone.
    const auto resolved = [](const fs::path& path) {
        std::error_code ignored;
        fs::path full = fs::weakly_canonical(path, ignored);
        if (ignored)
            full = fs::absolute(path, ignored).lexically_normal();
        return full;
    };
    return resolved(a) == resolved(b);
}

SaveTargetGuard::ReplaceQuestion SaveTargetGuard::DialogQuestion(IUiServices& services, const std::string& target)
{
    // `target` is copied, but `services` is held by reference and has to outlive the returned
    // question.
    return [&services, target] { return services.AskReplaceFile(QString::fromStdString(target)); };
}

bool SaveTargetGuard::Allows(IUiServices& services, CZyWorkspaceDoc& document, const std::string& target,
                             const ZySavable* self, const ReplaceQuestion& askReplace)
{
    ZyWorkspace& workspace = *document.m_pWorkspace;
    // Empty for a null `self` and for a document never saved; both then go through the check of
    // open files.
    const std::string own = self ? self->GetDocumentFileName() : std::string();
    // Its own file is the document's to replace, even where an open model
    // links that file as a library.
    const bool ownFile = !own.empty() && SameFile(target, own);
    const QString caption = StringTable::Text(StringTable::kAppTitle);
    if (!ownFile) {
        for (const OpenFileOwner& owner : OwnersOfOpenFiles(workspace)) {
            // `self` can turn up here when it is saved under a new name. An empty path belongs to
            // a document without a file and can match nothing.
            if (owner.document == self || owner.path.empty() || !SameFile(target, owner.path))
                continue;
            // One pass over the text: a name holding "%3" stays as it is.
            const QString path = QString::fromStdString(owner.path);
            const QString name = QString::fromStdString(owner.name);
            const QString refusal = StringTable::Text(owner.refusal);
            const QString text = owner.linkedBy.empty()
                                     ? refusal.arg(path, name)
                                     : refusal.arg(path, name, QString::fromStdString(owner.linkedBy));
            services.ShowWarningText(text, caption);
            return false;
        }
    }
    ZyFileLock::Holder holder;
    if (!ZyFileLock::HeldElsewhere(target, &holder)) {
        std::error_code error;
        // The order matters: the user is asked only when there is a question and the file exists;
        // otherwise the save goes ahead at once.
        return !askReplace || !std::filesystem::exists(std::filesystem::path(target), error) || askReplace();
    }
    // Overwrite already answered whether to replace the file.
    if (document.FileOverwriteAgreed(target))
        return true;
    if (!services.AskOverwriteCancel(StringTable::Text(StringTable::kOverwriteHeldElsewhere)
                                         .arg(QString::fromStdString(target), QString::number(holder.pid),
                                              QString::fromStdString(holder.host)),
                                     caption))
        return false;
    // Noted only after a yes, so a cancelled question leaves no agreement behind for the next
    // save.
    document.FileToldHeldElsewhere(target);
    return true;
}
