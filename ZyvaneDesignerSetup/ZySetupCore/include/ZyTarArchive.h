#pragma once

#include <string>
#include <vector>

namespace ZySetup {

struct UnpackResult
{
    bool ok = false;
    // The archive itself could not be read to its end (damaged, cut short,
    // over the limit): what was written is incomplete.
    bool damaged = false;
    // Written, relative to the target folder, folders before what they hold.
    std::vector<std::string> folders;
    std::vector<std::string> files;
    // One line per entry refused or error met.
    std::vector<std::string> problems;
};

// Unpacks a tar archive (ustar) whose entries lie in the one top folder
// `topFolder` into `targetDir`, a folder that must not exist yet. Only plain
// files and folders are written; an entry with an absolute path, a ".."
// level, outside the top folder, a link, device or FIFO writes nothing and
// is listed as a problem, as is a damaged archive or one over `sizeLimit`
// bytes of content. Nothing is ever written outside `targetDir`.
UnpackResult UnpackTopFolder(const std::string& archivePath, const std::string& topFolder,
                             const std::string& targetDir, unsigned long long sizeLimit = 1ull << 30);

} // namespace ZySetup
