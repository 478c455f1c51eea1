#pragma once

#include "CRecentFilePropertyPage.h"

// The start sheet's list of recent workspaces.
class CRecentWorkspacePropertyPage : public CRecentFilePropertyPage
{
    Q_OBJECT

public:
    explicit CRecentWorkspacePropertyPage(ZyApplicationConfig& config, QWidget* parent = nullptr);
};
