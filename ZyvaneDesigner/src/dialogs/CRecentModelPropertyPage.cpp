/*
 * Lists recent models by giving the shared recent-file page its title, column captions, least name
 * column width of 80 and model traversal.
 */
#include "CRecentModelPropertyPage.h"

#include "StringTable.h"
#include "ZyApplicationConfig.h"

CRecentModelPropertyPage::CRecentModelPropertyPage(ZyApplicationConfig& config, QWidget* parent)
    : CRecentFilePropertyPage(
          Texts{tr("Recent models"), StringTable::kModelNameColumn, 80, StringTable::kModelPathColumn}, config,
          &ZyApplicationConfig::TraverseRecentModel, parent)
{
    setObjectName(QStringLiteral("CRecentModelPropertyPage"));
}
