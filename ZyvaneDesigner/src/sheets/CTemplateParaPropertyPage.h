#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CMemberGridPage.h"
#include "ZyFactory.h"

class ZyClass;
class ZyPara;

// "Template ": a class's template parameters, a name and a data type each,
// edited in a grid under a toolbar.
//
// Ownership: the working list holds the class's own parameters and those the
// page made since the last apply (also listed as created). Delete and Cut
// move a parameter to the removed list; Apply destroys the removed ones and
// hands the working list to the class; Cancel destroys only what the page
// made. The clipboard is always the page's own copy.
class CTemplateParaPropertyPage : public CMemberGridPage
{
    Q_OBJECT

public:
    CTemplateParaPropertyPage(ZyClass* cls, PropertySheetContext& context, QWidget* parent = nullptr);
    ~CTemplateParaPropertyPage() override;

    void OnInitPage() override;
    void OnPageSave() override;
    void OnPageCancel() override;

    // The page's working order, for tests.
    const std::vector<ZyPara*>& WorkingList() const { return m_working; }
    const ZyPara* Clipboard() const { return m_pClipboard.get(); }

protected:
    int EntryCount() const override { return static_cast<int>(m_working.size()); }
    void FillRow(int row, int index) override;
    void MakeEntry(int index, bool appended) override;
    void CopyToClipboard(int index, int row) override;
    bool ClipboardHoldsEntry() const override { return m_pClipboard != nullptr; }
    void PasteEntry(int index) override;
    void TakeOut(int index) override;
    void SwapEntries(int first, int second) override;

private:
    // The row's texts into the parameter.
    void ReadRow(int row, ZyPara* para) const;
    // A name the grid already shows in a data row.
    bool NameTaken(const std::string& name) const;
    void GiveFreeName(ZyPara* para) const;
    void Adopt(int index, ZyPara* para);
    // Destroys what the page made; the class keeps its own.
    void DiscardPageCopies();

    ZyClass* m_pClass;
    ZyFactory m_factory;
    std::vector<ZyPara*> m_working;
    std::vector<ZyPara*> m_created;
    std::vector<ZyPara*> m_removed;
    std::unique_ptr<ZyPara> m_pClipboard;
};
