#pragma once

#include <string>

// The mark a running copy of the program leaves beside a document file it
// has open: a hidden file next to it (".NAME.zylock") that holds the
// process id and the host name. It says "open elsewhere" to another copy;
// it locks nothing. A mark whose process is gone, or that this process
// made, does not count.
class ZyFileLock
{
public:
    struct Holder
    {
        long pid = 0;
        std::string host;
    };

    // The mark's path for a document file.
    static std::string MarkPathOf(const std::string& path);
    // True, with its holder, when another running copy holds `path` open.
    static bool HeldElsewhere(const std::string& path, Holder* holder = nullptr);
    // Leaves this process's mark beside `path` unless another running copy
    // holds it; true when the mark is this process's afterwards.
    static bool Take(const std::string& path);
    // Removes the mark when it is this process's.
    static void Release(const std::string& path);
};
