#pragma once

#include "CDocumentGeneralPropertyPage.h"

class ZyvaneModel;

// The "General" page of a model: name, code, identifier and comment, the
// model file, and the document's author, version, code language and
// use-namespace flag. A new name must be free among the open models.
class CModelGeneralPropertyPage : public CDocumentGeneralPropertyPage
{
    Q_OBJECT

public:
    CModelGeneralPropertyPage(ZyvaneModel* model, PropertySheetContext& context, QWidget* parent = nullptr);

    bool OnKillActive() override;
    void OnPageSave() override;

protected:
    QString DocumentName() const override;
    bool UsesNamespace() const override;
    bool ChooseLanguage(QString& language) override;

private:
    ZyvaneModel* m_pModel;
};
