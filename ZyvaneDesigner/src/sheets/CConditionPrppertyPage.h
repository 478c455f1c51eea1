#pragma once

#include "CPropertyPageBase.h"

class QLineEdit;
class ZyObjectRoot;

// The "Condition" page of a decision or a transition: the guard's text
// ("Name:") and its comment ("Content:"). Saving replaces the whole guard;
// nothing is checked.
class CConditionPrppertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CConditionPrppertyPage(ZyObjectRoot* element, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    ZyObjectRoot* m_pElement;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pContentEdit = nullptr;
};
