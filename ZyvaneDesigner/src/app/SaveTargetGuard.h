#pragma once

#include <string>

class CZyWorkspaceDoc;
class IUiServices;
class ZySavable;

// One file, one owner: before a save writes its first byte, the file it is
// about to replace is looked at. The file of another document open in this
// program (the workspace, a model, a library, or a library file that one of
// them links) is never replaced: the save is refused with a message naming
// that document. A file that another running copy holds is replaced only
// when the user says Overwrite.
class SaveTargetGuard
{
public:
    // True when `target` may be written by a save of `self` (null for a
    // conversion or a new document, which write a new file for no open
    // document). A document saved onto its own file passes unasked.
    // Otherwise false after telling the user. When the user agrees to
    // replace a file another copy holds, the workspace document notes that
    // the user was told, so that it does not tell again.
    static bool Allows(IUiServices& services, CZyWorkspaceDoc& document, const std::string& target,
                       const ZySavable* self);
    // True when both paths reach one file: the same file by another name
    // (a link, "..", a relative path) when both exist, else the same
    // absolute path once links in its existing folders are followed.
    static bool SameFile(const std::string& first, const std::string& second);
};
