/*
 * Supplies the shared new-document page with the texts, extension and nine diagram kinds of a
 * model.
 */
#include "CNewModelPropertyPage.h"

CNewModelPropertyPage::CNewModelPropertyPage(ZyApplicationConfig& config,
                                             const std::vector<CodeLanguageEntry>& templates, IUiServices& services,
                                             QWidget* parent)
    : CNewDocumentPropertyPage(PageTexts(), config, templates, services, parent)
{
    setObjectName(QStringLiteral("CNewModelPropertyPage"));
}

CNewDocumentPropertyPage::Texts CNewModelPropertyPage::PageTexts()
{
    // The sheet adds 1 to the chosen index to get the type code, so the preselected index 1, Class
    // Diagram, gives code 2; reordering the list would create the wrong kind.
    return Texts{tr("Creates a model"),
                 tr("Model Name:"),
                 tr("Language:"),
                 QStringLiteral("zvo"),
                 {tr("Use Case Diagram"), tr("Class Diagram"), tr("Object Diagram"), tr("State Diagram"),
                  tr("Activity Diagram"), tr("Sequence Diagram"), tr("Collaboration Diagram"),
                  tr("Component Diagram"), tr("Deployment Diagram")},
                 1};
}
