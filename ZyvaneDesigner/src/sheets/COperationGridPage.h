#pragma once

#include "CMemberListPage.h"

class CMethodPropertySheet;

namespace MemberGeneration {
enum class Style;
}

// "Method": the operations of a class or an interface (name, return type,
// visibility, static, virtual, abstract, inline). Properties opens the
// focused operation's own sheet.
class COperationGridPage : public CMemberListPage<ZyMethod>
{
    Q_OBJECT

public:
    void OnInitPage() override;
    void OnGridCellClick(int row, int col) override;

    const std::vector<ZyMethod*>& ShownMethods() const { return Shown(); }
    // Runs `use` on page-owned copies of the operations as their rows show
    // them, typed edits included, and frees the copies: the generation
    // commands test against what the user sees, and drawing no temporary
    // names leaves the model as it was.
    template <class Use> auto WithRowOperations(Use use) const
    {
        struct Copies
        {
            std::vector<ZyMethod*> methods;
            ~Copies()
            {
                for (ZyMethod* method : methods)
                    Destroy(method);
            }
        } copies{ScratchOperations()};
        return use(static_cast<const std::vector<ZyMethod*>&>(copies.methods));
    }
    // A generated operation joins the page like a row the user made.
    void AppendGeneratedOperation(ZyMethod* method) { AppendMade(method); }
    // How the code language of the classifier's model or library writes the
    // members the commands generate.
    MemberGeneration::Style CodeStyle() const;

    void OnProperties() override;

protected:
    COperationGridPage(ZyClassifier* owner, PropertySheetContext& context, QWidget* parent);

    // The operations' layouts by sub-kind; kind 0 gives every operations
    // grid its widths.
    static std::span<const KindLayout> OperationLayouts();
    // The header row, the columns' kinds and widths.
    virtual void BuildGrid();
    // What the operation's sheet needs of this page besides the operation.
    virtual void PrepareSheet(CMethodPropertySheet&) const {}

    std::vector<ZyMethod*> ScratchOperations() const;
    std::vector<ZyMethod*> OwnerMembers() const override;
    void GiveToOwner(const std::vector<ZyMethod*>& members) override;
    void FillRow(int row, int index) override;
    void StoreRow(int row, ZyMethod& method) const override;
};
