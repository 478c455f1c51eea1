#pragma once

#include <vector>

#include "CMemberListPage.h"
#include "ZyPara.h"

class ZyMethod;

// "Parameters": an operation's parameters (name, data type, initial value)
// in the member grid. New and pasted parameters keep their names.
class CParameterGridPage : public CMemberListPage<ZyPara, CMemberGridPage>
{
    Q_OBJECT

public:
    CParameterGridPage(ZyMethod* owner, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    // A macro's parameters have a name only.
    void OnPageSetKind(int subKind) override;

    const std::vector<ZyPara*>& ShownParas() const { return Shown(); }
    int SubKind() const { return m_iSubKind; }
    // The parameters as their rows show them, typed edits included.
    std::vector<ZyPara> RowParas() const;

protected:
    std::vector<ZyPara*> OwnerMembers() const override;
    void GiveToOwner(const std::vector<ZyPara*>& members) override;
    ZyPara* Produce(bool appended) override;
    void StoreRow(int row, ZyPara& para) const override;
    bool KeepsNames() const override { return true; }
    void FillRow(int row, int index) override;

private:
    ZyMethod* m_pMethod;
    int m_iSubKind = 0;
};
