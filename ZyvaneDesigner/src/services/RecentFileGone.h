#pragma once

#include <string>

class IUiServices;
class ZyApplicationConfig;

// A recent file chosen from a list (File > Recent File, the start sheet's
// recent pages) whose file is no longer there: the user is told which one
// and may take it out of its list, so that a moved or deleted file does not
// stay offered.
class RecentFileGone
{
public:
    // Asks about `path` and, on OK, removes every entry of it from the
    // recent models (`model`) or the recent workspaces; true when removed.
    static bool OfferRemoval(IUiServices& services, ZyApplicationConfig& config, const std::string& path, bool model);
};
