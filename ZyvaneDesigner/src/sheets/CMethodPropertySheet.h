#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QRect>

#include "CPropertyPageBase.h"
#include "PageProtocol.h"
#include "PropertySheetContext.h"

class CParameterGridPage;
class CMethodImplementPropertyPage;
class QPushButton;
class QTabWidget;
class ZyMethod;
class ZyObjectRoot;

// The modal sheet of one operation of a class or an interface: its
// parameters and its body. The body is shown in the code language of the
// template that the owner's model or library names; the caption and the
// pages follow the operation's kind (0 method, 1 function, 2 macro,
// 3 typedef). In a linked library the sheet only offers Cancel.
class CMethodPropertySheet : public QDialog, public IPropertyPageSheet
{
    Q_OBJECT

public:
    // `initialRect`: where the sheet opens, in screen coordinates; an empty
    // rectangle leaves the place to the window system.
    CMethodPropertySheet(ZyObjectRoot* owner, ZyMethod* method, int captionId, const QRect& initialRect,
                         const PropertySheetContext& context, QWidget* parent = nullptr);
    ~CMethodPropertySheet() override;

    // The syntax language of the owner's document: the language of the first
    // template whose key is the document's language text; plain text when
    // there is no owner, no such template, or a language the editor lacks.
    static int DetermineLanguage(const ZyObjectRoot* owner, const std::vector<CodeLanguageEntry>* templates);
    // The same for a document whose language text is `key`.
    static int LanguageOfKey(const std::string& key, const std::vector<CodeLanguageEntry>* templates);

    // Called before DoModal, for an operation of a class only.
    void SetMethodKind(int kind) { m_iMethodKind = kind; }
    // Called before DoModal by a grid whose row may hold a name or return
    // type typed since the last Apply: the caption and the signature show
    // those, as the user sees them.
    void ShowAsTyped(const std::string& name, const std::string& returnType);
    int MethodKind() const { return m_iMethodKind; }
    int LanguageIndex() const { return m_iLanguage; }
    bool IsReadOnly() const { return m_bReadOnly; }

    // Prepares the sheet (InitDialog) and runs it through the UI services.
    int DoModal();
    // Labels the sheet and tells the pages the kind; runs once.
    void InitDialog();

    CParameterGridPage* ParametersPage() const { return m_pParameters; }
    CMethodImplementPropertyPage* ImplementPage() const { return m_pImplement; }
    QTabWidget* Tabs() const { return m_pTabs; }

    void OnOK();
    void OnCancel();
    void OnApplyNow();
    // Every page's check in order, up to the first refusal.
    bool ValidatePages();
    void reject() override;

    // IPropertyPageSheet
    void PageModified(bool modified) override;
    int ShowClassTab(int, const QString&) override { return 0; }
    int HideClassTab(int) override { return 0; }
    int SetClassTabText(int, const QString&) override { return 0; }
    void ClassKindChanged(int) override {}

private:
    void OnTabChanged(int index);
    void MarkOwnerModified();

    ZyObjectRoot* m_pOwner;
    ZyMethod* m_pMethod;
    QRect m_initialRect;
    PropertySheetContext m_context;
    std::vector<CPropertyPageBase*> m_listPages;
    int m_iLanguage = 0;
    int m_iMethodKind = 0;
    bool m_bTyped = false;
    std::string m_strTypedName;
    bool m_bInitialised = false;
    bool m_bReadOnly = false;

    CParameterGridPage* m_pParameters = nullptr;
    CMethodImplementPropertyPage* m_pImplement = nullptr;
    QTabWidget* m_pTabs = nullptr;
    PageProtocol::Buttons m_buttons{};
    PageProtocol m_protocol{m_listPages, m_pTabs};
};
