#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyObjectRoot;

// The "General" page of the elements that have no General page of their
// own: name, code with "Same as name", where the element lies, stereotype,
// identifier and comment. Pages of kinds with a few more fields derive from
// it and add their rows below the comment.
class CTheObjectGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CTheObjectGeneralPropertyPage(ZyObjectRoot* element, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

protected:
    ZyObjectRoot* Element() const { return m_pElement; }
    QFormLayout* Form() const { return m_pForm; }

private:
    ZyObjectRoot* m_pElement;
    QFormLayout* m_pForm = nullptr;
    GeneralPageRows::ElementRows m_rows{};
    GeneralPageRows::GuidRow m_guid{};
    QPlainTextEdit* m_pCommentEdit = nullptr;
};
