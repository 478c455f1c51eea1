#pragma once

#include <QString>
#include <QWidget>

struct PropertySheetContext;

// What a page may ask of the sheet that holds it.
class IPropertyPageSheet
{
public:
    virtual ~IPropertyPageSheet() = default;

    // A page's edit state changed; the sheet enables Apply for a change.
    virtual void PageModified(bool modified) = 0;
    // The class tabs (1 attributes, 2 operations, 3 template parameters) of
    // a class sheet; 0 on any other sheet or for another tab number.
    virtual int ShowClassTab(int /*tab*/, const QString& /*caption*/) { return 0; }
    virtual int HideClassTab(int /*tab*/) { return 0; }
    virtual int SetClassTabText(int /*tab*/, const QString& /*caption*/) { return 0; }
    // A class's kind (1..9) changed on its General page; only a class sheet
    // heeds it.
    virtual void ClassKindChanged(int /*classKind*/) {}
    // A page wrote to the sheet's object outside Apply and OK (a confirmed
    // classifier change): what shows the object is refreshed as after a write.
    virtual void ElementWrittenAtOnce() {}
    // The code name the sheet's element has on its pages right now, typed
    // and not yet applied; empty when no page holds one.
    virtual QString TypedCodeName() const { return {}; }
};

// One page of a properties sheet. The sheet makes every page, calls
// OnInitPage once on each before any other call, and then:
//  - OnKillActive on every page in tab order before Apply or OK, stopping at
//    the first page that refuses (that page has shown its message);
//  - OnPageApply (Apply) or OnPageSave (OK) on every page in tab order;
//  - OnPageCancel exactly once when the sheet closes without OK.
// Nothing reaches the model object before OnPageApply or OnPageSave.
class CPropertyPageBase : public QWidget
{
    Q_OBJECT

public:
    CPropertyPageBase(const QString& caption, PropertySheetContext& context, QWidget* parent = nullptr);

    // The tab's caption.
    const QString& Caption() const { return m_strCaption; }

    // Loads the object into the controls.
    virtual void OnInitPage() {}
    // Reads and checks the controls; on the first failure shows its message
    // and returns false, leaving the user's text in place.
    virtual bool OnKillActive() { return true; }
    // Writes every field to the object.
    virtual void OnPageSave() {}
    // As OnPageSave, then the page counts as unchanged.
    virtual void OnPageApply();
    // Drops what the page made or copied for editing.
    virtual void OnPageCancel() {}
    // Re-labels a member grid for a class kind.
    virtual void OnPageSetKind(int /*subKind*/) {}
    // The sheet is about to rebuild its caption (on opening and on every
    // refresh); the class General page re-applies the kind of the class's
    // stored stereotype here.
    virtual void OnSheetRefresh() {}
    // A name this page shows of another object (a relation's other end, say)
    // may have changed; the page's own edits stay as they are.
    virtual void OnNamesChanged() {}
    // The element's code name as this page's controls hold it; empty on a
    // page without one.
    virtual QString TypedCodeName() const { return {}; }

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified = true);

    void SetSheet(IPropertyPageSheet* sheet) { m_pSheet = sheet; }
    IPropertyPageSheet* Sheet() const { return m_pSheet; }
    PropertySheetContext& Context() const { return m_context; }

private:
    QString m_strCaption;
    PropertySheetContext& m_context;
    IPropertyPageSheet* m_pSheet = nullptr;
    bool m_bModified = false;
};

// Stands in for a page that this version does not have yet, so that a
// sheet's tabs are in their final order.
class CPlaceholderPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CPlaceholderPropertyPage(const QString& caption, PropertySheetContext& context, QWidget* parent = nullptr);
};
