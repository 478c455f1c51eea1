/*
 * Lists recent workspaces by giving the shared recent-file page its title, column captions, least
 * name column width of 120 and workspace traversal.
 */
#include "CRecentWorkspacePropertyPage.h"

#include "StringTable.h"
#include "ZyApplicationConfig.h"

CRecentWorkspacePropertyPage::CRecentWorkspacePropertyPage(ZyApplicationConfig& config, QWidget* parent)
    : CRecentFilePropertyPage(
          Texts{tr("Recent workspaces"), StringTable::kWorkspaceNameColumn, 120, StringTable::kWorkspacePathColumn},
          config, &ZyApplicationConfig::TraverseRecentWorkspace, parent)
{
    setObjectName(QStringLiteral("CRecentWorkspacePropertyPage"));
}
