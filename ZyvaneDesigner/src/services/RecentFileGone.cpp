/*
 * Asks whether a recent file that is gone should leave its list and, on OK, has the configuration
 * remove it; otherwise nothing changes.
 */
#include "RecentFileGone.h"

#include <QString>

#include "FileFolderHelpers.h"
#include "IUiServices.h"
#include "RecentFile.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"

bool RecentFileGone::OfferRemoval(IUiServices& services, ZyApplicationConfig& config, const std::string& path,
                                  bool model)
{
    if (services.AskOkCancelWithDetails(StringTable::kRecentFileGone, QString::fromStdString(path)) !=
        IUiServices::Answer::Ok)
        return false;
    // Only the path, in its wide form, is filled in; the first field stays empty.
    const RecentFile entry{std::string(), FileFolderHelpers::Wide(path)};
    if (model)
        config.RemoveRecentModel(entry);
    else
        config.RemoveRecentWorkspace(entry);
    return true;
}
