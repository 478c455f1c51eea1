#pragma once

#include <memory>
#include <vector>

#include "CMemberListPage.h"

class COperationGridPage;
class ZyClass;

// "Attribute": a class's attributes (name, type, visibility, static,
// initial value), with the buttons that add a getter and a setter of the
// focused attribute to the operations page of the same sheet.
class CAttributeGridPage : public CMemberListPage<ZyAttribute>
{
    Q_OBJECT

public:
    CAttributeGridPage(ZyClass* owner, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnGridCellClick(int row, int col) override;

    const std::vector<ZyAttribute*>& ShownAttributes() const { return Shown(); }
    // Copies of the attributes as their rows show them, typed edits
    // included: what a generated copy constructor copies.
    std::vector<std::unique_ptr<ZyAttribute>> RowAttributes() const;
    // The operations page of the same class sheet, which the accessor
    // commands fill; found among the sheet's pages when not set.
    void SetOperationsPage(COperationGridPage* page) { m_pOperationsPage = page; }

    void AddGetter();
    void AddSetter();

protected:
    std::span<const KindLayout> KindLayouts() const override;
    std::vector<ZyAttribute*> OwnerMembers() const override;
    void GiveToOwner(const std::vector<ZyAttribute*>& members) override;
    ZyAttribute* Produce(bool appended) override;
    void FillRow(int row, int index) override;
    void StoreRow(int row, ZyAttribute& attribute) const override;

private:
    COperationGridPage* OperationsPage();
    void AddAccessor(bool getter);
    void UpdateAccessorButtons(int row);

    ZyClass* m_pClass;
    COperationGridPage* m_pOperationsPage = nullptr;
};
