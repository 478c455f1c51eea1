#pragma once

#include <string>
#include <vector>

// File operations below a root folder that never pass through a symbolic
// link: every level under the root is opened without following links, a
// file is written to a new name and renamed over the target (so a link
// planted at the target is replaced, never written through), and only the
// entry itself is ever unlinked.
namespace ZySetup::SafeTree {

// Makes every missing level of `rel` under `root` (mode 0755); `created`
// gets the relative paths of the levels made, outer first.
bool MakeFolders(const std::string& root, const std::string& rel, std::vector<std::string>* created,
                 std::string* error);

// Writes `rel` under `root` with `mode`, from the bytes or from a copy of
// the regular file `source`, making missing folders on the way.
bool WriteBytes(const std::string& root, const std::string& rel, const std::string& bytes, unsigned mode,
                std::vector<std::string>* created, std::string* error);
bool CopyFile(const std::string& root, const std::string& rel, const std::string& source, unsigned mode,
              std::vector<std::string>* created, std::string* error);

enum class Removal { Removed, AlreadyGone, KeptNotEmpty, Failed };
Removal RemoveFile(const std::string& root, const std::string& rel, std::string* error);
Removal RemoveFolder(const std::string& root, const std::string& rel, std::string* error);

} // namespace ZySetup::SafeTree
