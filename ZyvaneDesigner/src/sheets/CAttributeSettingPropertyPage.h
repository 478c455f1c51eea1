#pragma once

#include <string>
#include <vector>

#include "CMemberGridPage.h"

class QMenu;
class QPushButton;
class ZyAttribute;
class ZyClassifier;
class ZyMethod;

// One grid of the members of a model item: a class's attributes, or a
// class's or an interface's operations. The page works
// on its own list of the members and on members it made; the owner sees
// nothing before Apply or OK, and Cancel frees what the page made.
class CAttributeSettingPropertyPage : public CMemberGridPage
{
    Q_OBJECT

public:
    enum Mode
    {
        MemberGridAttributes = 1,
        MemberGridOperations = 2,
        MemberGridInterfaceOperations = 4,
    };

    // Attributes or operations of a class, or operations of an interface.
    CAttributeSettingPropertyPage(ZyClassifier* owner, int mode, PropertySheetContext& context,
                                  QWidget* parent = nullptr);
    void OnInitPage() override;
    void OnPageSave() override;
    void OnPageCancel() override;
    void OnPageSetKind(int subKind) override;

    int Mode() const { return m_iMode; }
    int SubKind() const { return m_iSubKind; }
    // The button under the grid on the left ("Add accessors", "Add ...") and
    // the one on the right ("Add setters", "Override virtual methods...").
    QPushButton* FirstButton() const { return m_pFirstButton; }
    QPushButton* SecondButton() const { return m_pSecondButton; }
    // The "Add ..." menu, made when the button first opens it.
    QMenu* AddMemberMenu() const { return m_pAddMemberMenu; }

    // The operations page of the same class sheet, which the accessor
    // commands fill; found among the sheet's pages when not set.
    void SetOperationsPage(CAttributeSettingPropertyPage* page) { m_pOperationsPage = page; }

    const std::vector<ZyAttribute*>& ShownAttributes() const { return m_vecAttributes; }
    const std::vector<ZyMethod*>& ShownMethods() const { return m_vecMethods; }

    // Opens the focused operation's own sheet (operations grids only).
    void OnProperties();

    void OnGridCellClick(int row, int col) override;

    // The generation commands.
    void AddGetter();
    void AddSetter();
    void ShowAddMemberMenu();
    void AddDefaultConstructor();
    void AddDestructor();
    void AddCopyConstructor();
    void AddDuplicateOperation();
    void AddOverrideMethods();

protected:
    int EntryCount() const override;
    void FillRow(int row, int index) override;
    void MakeEntry(int index, bool appended) override;
    void CopyToClipboard(int index, int row) override;
    bool ClipboardHoldsEntry() const override { return m_pClip != nullptr; }
    void PasteEntry(int index) override;
    void TakeOut(int index) override;
    void SwapEntries(int first, int second) override;

private:
    void BuildLayout();
    void BuildGrid();
    void ApplyColumnWidths();
    void ShowButtons(bool shown);

    // Rows and members.
    void FillAttributeRow(const ZyAttribute& attribute, int row);
    void FillMethodRow(const ZyMethod& method, int row);
    void StoreAttributeRow(int row, ZyAttribute& attribute) const;
    void StoreMethodRow(int row, ZyMethod& method) const;
    ZyAttribute* FindAttributeByName(const ZyAttribute& attribute) const;
    ZyMethod* FindMethodByName(const ZyMethod& method) const;

    // New members: made, renamed away from shown names, and owned by the
    // page until Apply.
    ZyAttribute* NewAttribute(int kind);
    ZyMethod* NewMethod(int kind, bool interfaceVirtual);
    void* CopyOfRow(int row) const;
    void DestroyMember(void* member) const;
    void DestroyClip();

    // Scratch copies of rows, so that tests of what a page holds see the
    // typed texts without writing to the model.
    ZyAttribute* ScratchAttribute(int row) const;
    std::vector<ZyMethod*> ScratchOperations() const;
    static void DestroyScratch(std::vector<ZyMethod*>& methods);
    CAttributeSettingPropertyPage* OperationsPage();
    void AppendGeneratedOperation(ZyMethod* method);
    // Adds the special member unless the page's rows hold it.
    void AddSpecialMember(int kind);
    std::string TypedClassName() const;
    void AddAccessor(bool getter);
    void UpdateAccessorButtons(int row);

    ZyClassifier* m_pClassifier = nullptr;
    int m_iMode;
    int m_iSubKind = 0;

    std::vector<ZyAttribute*> m_vecAttributes;
    std::vector<ZyAttribute*> m_vecRemovedAttributes;
    std::vector<ZyAttribute*> m_vecNewAttributes;
    std::vector<ZyMethod*> m_vecMethods;
    std::vector<ZyMethod*> m_vecRemovedMethods;
    std::vector<ZyMethod*> m_vecNewMethods;
    // Always a page-owned copy of the row that Cut or Copy took, so that
    // Paste gives what the row showed and Cancel cannot reach an owner's
    // member through it.
    void* m_pClip = nullptr;

    QPushButton* m_pFirstButton = nullptr;
    QPushButton* m_pSecondButton = nullptr;
    QMenu* m_pAddMemberMenu = nullptr;
    CAttributeSettingPropertyPage* m_pOperationsPage = nullptr;
    // The process-wide counter of temporary names (saved with each model)
    // before the page's first new member and after its last one: Cancel
    // puts it back unless something else has drawn from it since.
    void MarkTempCounter(bool beforeMaking);
    unsigned long TempCounter() const;
    bool m_bTempCounterMarked = false;
    unsigned long m_ulTempCounterBefore = 0;
    unsigned long m_ulTempCounterAfter = 0;
};
