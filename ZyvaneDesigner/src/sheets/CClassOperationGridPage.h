#pragma once

#include <memory>
#include <string>
#include <vector>

#include "COperationGridPage.h"

class QMenu;
class ZyAttribute;
class ZyClass;

namespace MemberGeneration {
enum class Kind;
}

// A class's operations, with the "Add ..." menu of special members and the
// dialog of inherited operations to override.
class CClassOperationGridPage : public COperationGridPage
{
    Q_OBJECT

public:
    CClassOperationGridPage(ZyClass* owner, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnGridCellClick(int row, int col) override;

    // The "Add ..." menu, made when the button first opens it.
    QMenu* AddMemberMenu() const { return m_pAddMemberMenu; }

    void ShowAddMemberMenu();
    void AddDefaultConstructor();
    void AddDestructor();
    void AddCopyConstructor();
    void AddDuplicateOperation();
    void AddOverrideMethods();

protected:
    std::span<const KindLayout> KindLayouts() const override { return OperationLayouts(); }
    ZyMethod* Produce(bool appended) override;
    void PrepareSheet(CMethodPropertySheet& sheet) const override;

private:
    // Adds the special member unless the page's rows hold it.
    void AddSpecialMember(MemberGeneration::Kind kind);
    std::string TypedClassName() const;
    std::vector<std::unique_ptr<ZyAttribute>> RowAttributes() const;

    QMenu* m_pAddMemberMenu = nullptr;
};
