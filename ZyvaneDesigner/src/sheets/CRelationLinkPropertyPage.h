#pragma once

#include <vector>

#include "CPropertyPageBase.h"
#include "ZyGuid.h"

class CZyComboGridCtrl;
class ZyRelation;
class ZyStaticObject;

// "Navigation": every relation the element is an end of, with buttons that
// open the other end's or the relation's sheet, or delete the relation. It
// edits nothing of the element; a removal takes effect at once.
class CRelationLinkPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CRelationLinkPropertyPage(ZyStaticObject* element, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnNamesChanged() override;

    void OnGotoElement();
    void OnGotoRelation();
    void OnRemoveRelation();

    CZyComboGridCtrl* Grid() const { return m_pGrid; }

private:
    // The relation of the focused row while it is still attached to the
    // element; null for a header row or a relation gone meanwhile.
    ZyRelation* SelectedRelation() const;
    int SelectedRow() const;
    // The relation of that identifier while the element is still one of its ends.
    ZyRelation* AttachedRelation(const ZyGuid& guid) const;
    void FillRow(int row, const ZyRelation& relation);
    void FitColumns();

    static constexpr int kColumnWidths[] = {60, 95, 65, 90, 145};

    ZyStaticObject* m_pElement;
    // A row keeps its relation's identifier, not a pointer: a relation
    // deleted elsewhere cannot be mistaken for one made later at its address.
    std::vector<ZyGuid> m_listRelations;
    CZyComboGridCtrl* m_pGrid = nullptr;
};
