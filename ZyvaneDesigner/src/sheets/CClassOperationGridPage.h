#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>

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
    void OnPageSave() override;
    void OnPageCancel() override;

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
    // A row this page made and whose return type the user has not chosen:
    // named like the class (a constructor) or its destructor it has none,
    // otherwise the type the row was made with.
    void ReturnTypeFollowsName(int row, int col);

    QMenu* m_pAddMemberMenu = nullptr;
    // The operations this page made for a row, with the return type they
    // were made with and the one the page last gave their row; one leaves
    // when the user types another.
    struct GivenReturnType
    {
        QString made;
        QString shown;
    };
    std::map<const ZyMethod*, GivenReturnType> m_givenReturnTypes;
};
