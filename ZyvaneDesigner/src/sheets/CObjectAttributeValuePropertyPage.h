#pragma once

#include <vector>

#include "CPropertyPageBase.h"

class CZyComboGridCtrl;
class QPushButton;
class ZyAttribute;
class ZyObject;

// "Attribute Values": an object's value for each attribute of its class, one
// grid row each. The page edits copies it owns; the object gets them on
// Apply or OK, and Cancel releases them.
class CObjectAttributeValuePropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CObjectAttributeValuePropertyPage(ZyObject* object, PropertySheetContext& context, QWidget* parent = nullptr);
    ~CObjectAttributeValuePropertyPage() override;

    void OnInitPage() override;
    void OnPageSave() override;
    void OnPageCancel() override;

    void OnAdd();
    void OnRemove();

    CZyComboGridCtrl* Grid() const { return m_pGrid; }

    static void FillRow(const ZyAttribute& attribute, CZyComboGridCtrl& grid, int row);
    static void ReadRow(const CZyComboGridCtrl& grid, int row, ZyAttribute& attribute);

private:
    void AppendRow(const ZyAttribute& attribute);
    void ReleaseWorkingList();

    ZyObject* m_pObject;
    std::vector<ZyAttribute*> m_listWorking;
    CZyComboGridCtrl* m_pGrid = nullptr;
};
