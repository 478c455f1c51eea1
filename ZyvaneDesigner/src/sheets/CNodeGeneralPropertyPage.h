#pragma once

#include "CTheObjectGeneralPropertyPage.h"

class QComboBox;
class QLineEdit;
class ZyNode;

// The "General" page of a deployment node: the element General page with
// the node's cardinality and network address, both free texts.
class CNodeGeneralPropertyPage : public CTheObjectGeneralPropertyPage
{
    Q_OBJECT

public:
    CNodeGeneralPropertyPage(ZyNode* node, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    ZyNode* m_pNode;
    QComboBox* m_pCardinalityCombo = nullptr;
    QLineEdit* m_pNetworkAddressEdit = nullptr;
};
