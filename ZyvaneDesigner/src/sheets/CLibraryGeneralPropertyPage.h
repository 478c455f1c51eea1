#pragma once

#include "CDocumentGeneralPropertyPage.h"

class ZyPackage;

// The "General" page of a loaded package library: name, code, identifier
// and comment of its root package, the library file, and the document's
// author, version, code language and use-namespace flag. A linked library
// is shown read-only and nothing of it is written but the file it names:
// Browse... points a link whose file moved at the file, at once.
class CLibraryGeneralPropertyPage : public CDocumentGeneralPropertyPage
{
    Q_OBJECT

public:
    CLibraryGeneralPropertyPage(ZyPackage* library, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

protected:
    QString DocumentName() const override;
    bool UsesNamespace() const override;
    bool ChooseLanguage(QString& language) override;
    bool KnowsIdentifier() const override;

private:
    void OnBrowseLinkFile();

    ZyPackage* m_pLibrary;
    QPushButton* m_pBrowseFile = nullptr;
};
