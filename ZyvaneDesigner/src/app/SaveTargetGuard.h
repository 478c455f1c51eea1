#pragma once

#include <functional>
#include <string>

class CZyWorkspaceDoc;
class IUiServices;
class ZySavable;

// One file, one owner: before a save writes its first byte, the file it is
// about to replace is looked at. The file of another document open in this
// program (the workspace, a model, a library, or a library file that one of
// them links) is never replaced: the save is refused with a message naming
// that document, before any other question. A file that another running
// copy holds is replaced only when the user says Overwrite. Any other
// existing file is replaced after the caller's question, when it has one.
class SaveTargetGuard
{
public:
    // Whether an existing file may be replaced; true for yes.
    using ReplaceQuestion = std::function<bool()>;

    // True when `target` may be written by a save of `self` (null for a
    // conversion or a new document, which write a new file for no open
    // document). A document saved onto its own file is not refused, but is
    // asked about like any other file when another copy holds it. Otherwise
    // false after telling the user. When the user agrees to replace a file
    // another copy holds, the workspace document notes it, so that later
    // saves of that file, while it stays open here, do not ask again (a save
    // of the other copy in between is still found by the file's stamp).
    // `askReplace` (none for a document saved in place) is asked only for an
    // existing file that nothing here owns and no other copy holds.
    static bool Allows(IUiServices& services, CZyWorkspaceDoc& document, const std::string& target,
                       const ZySavable* self, const ReplaceQuestion& askReplace);
    // The question the save dialog would have asked about `target`.
    static ReplaceQuestion DialogQuestion(IUiServices& services, const std::string& target);
    // True when both paths reach one file: the same file by another name
    // (a link, "..", a relative path) when both exist, else the same
    // absolute path once links in its existing folders are followed.
    static bool SameFile(const std::string& first, const std::string& second);
};
