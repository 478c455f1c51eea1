#pragma once

#include "CNewDocumentPropertyPage.h"

// The start sheet's page for a new package library (".zvk"). A library's
// first diagram is a class or a component diagram.
class CNewLibraryPropertyPage : public CNewDocumentPropertyPage
{
    Q_OBJECT

public:
    CNewLibraryPropertyPage(ZyApplicationConfig& config, const std::vector<CodeLanguageEntry>& templates,
                            IUiServices& services, QWidget* parent = nullptr);

private:
    static Texts PageTexts();
};
