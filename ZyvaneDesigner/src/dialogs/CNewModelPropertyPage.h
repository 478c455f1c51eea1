#pragma once

#include "CNewDocumentPropertyPage.h"

// The start sheet's page for a new model (".zvo"). The first-diagram list
// holds the nine diagram kinds; index i stands for DiagramTypeCode i + 1.
class CNewModelPropertyPage : public CNewDocumentPropertyPage
{
    Q_OBJECT

public:
    CNewModelPropertyPage(ZyApplicationConfig& config, const std::vector<CodeLanguageEntry>& templates,
                          IUiServices& services, QWidget* parent = nullptr);

private:
    static Texts PageTexts();
};
