#pragma once

#include "CRecentFilePropertyPage.h"

// The start sheet's list of recent models.
class CRecentModelPropertyPage : public CRecentFilePropertyPage
{
    Q_OBJECT

public:
    explicit CRecentModelPropertyPage(ZyApplicationConfig& config, QWidget* parent = nullptr);
};
