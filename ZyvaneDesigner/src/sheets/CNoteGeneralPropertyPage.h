#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyNote;

// The "General" page of a note: where the note lies, its stereotype,
// identifier and content. A note has no name, so only the identifier is
// checked.
class CNoteGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CNoteGeneralPropertyPage(ZyNote* note, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    ZyNote* m_pNote;
    QLabel* m_pModelLabel = nullptr;
    QLineEdit* m_pModelEdit = nullptr;
    QLineEdit* m_pPackageEdit = nullptr;
    QComboBox* m_pStereotypeCombo = nullptr;
    GeneralPageRows::GuidRow m_guid{};
    QPlainTextEdit* m_pContentEdit = nullptr;
};
