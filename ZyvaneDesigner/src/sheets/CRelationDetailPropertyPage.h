#pragma once

#include "CPropertyPageBase.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class ZyRelation;

// The "Detail" page of associations, aggregations, compositions, node
// connections and actor-use case links: the role and the multiplicity of
// each end, free texts. A stored multiplicity is shown and written back as
// it stands; a preset choice is selected only when it is exactly that text.
class CRelationDetailPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CRelationDetailPropertyPage(ZyRelation* relation, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    QComboBox* MakeMultiplicityCombo(const char* objectName);

    ZyRelation* m_pRelation;
    QGroupBox* m_pSourceGroup = nullptr;
    QGroupBox* m_pDestGroup = nullptr;
    QLineEdit* m_pSourceRoleEdit = nullptr;
    QLineEdit* m_pDestRoleEdit = nullptr;
    QComboBox* m_pSourceMultiplicity = nullptr;
    QComboBox* m_pDestMultiplicity = nullptr;
};
