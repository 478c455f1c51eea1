/*
 * Supplies the shared new-document page with the texts, extension and two diagram kinds of a
 * library.
 */
#include "CNewLibraryPropertyPage.h"

CNewLibraryPropertyPage::CNewLibraryPropertyPage(ZyApplicationConfig& config,
                                                 const std::vector<CodeLanguageEntry>& templates,
                                                 IUiServices& services, QWidget* parent)
    : CNewDocumentPropertyPage(PageTexts(), config, templates, services, parent)
{
    setObjectName(QStringLiteral("CNewLibraryPropertyPage"));
}

CNewDocumentPropertyPage::Texts CNewLibraryPropertyPage::PageTexts()
{
    // The order matters: the sheet takes index 1 as a component diagram and any other as a class
    // diagram.
    return Texts{tr("Creates a library"), tr("Library Name:"),   tr("Language"), QStringLiteral("zvk"),
                 {tr("Class Diagram"), tr("Component Diagram")}, 0};
}
