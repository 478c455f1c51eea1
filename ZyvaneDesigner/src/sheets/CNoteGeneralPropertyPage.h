#pragma once

#include "CPropertyPageBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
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

    // "Set GUID...": as on the element General page.
    void OnSetGuid();

private:
    ZyNote* m_pNote;
    QLabel* m_pModelLabel = nullptr;
    QLineEdit* m_pModelEdit = nullptr;
    QLineEdit* m_pPackageEdit = nullptr;
    QComboBox* m_pStereotypeCombo = nullptr;
    QLineEdit* m_pGuidEdit = nullptr;
    QPushButton* m_pSetGuid = nullptr;
    QPlainTextEdit* m_pContentEdit = nullptr;
};
