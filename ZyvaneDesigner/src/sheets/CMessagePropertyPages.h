#pragma once

#include "CRelationGeneralPropertyPage.h"

class QComboBox;
class QLineEdit;
class ZyMessage;

// The "General" page of a message: the relation General page with sender
// and receiver for the ends and the message's sequence number, a whole
// number (a text that is not one is refused). The name must be free among
// the messages of the package.
class CMessageGeneralPropertyPage : public CRelationGeneralPropertyPage
{
    Q_OBJECT

public:
    CMessageGeneralPropertyPage(ZyMessage* message, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    ZyMessage* m_pMessage;
    QLineEdit* m_pSequenceEdit = nullptr;
};

// The "Detail" page of a message: its control flow, "Simple" to "Return".
// A stored value outside that range shows no choice and is kept unless the
// user picks one.
class CMessageDetailPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CMessageDetailPropertyPage(ZyMessage* message, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    ZyMessage* m_pMessage;
    QComboBox* m_pControlFlowCombo = nullptr;
};
