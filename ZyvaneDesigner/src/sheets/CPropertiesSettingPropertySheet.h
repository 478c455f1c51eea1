#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "CPropertyPageBase.h"
#include "IPropertySheet.h"
#include "PageProtocol.h"
#include "PropertySheetContext.h"

class FrameSwitchboard;
class QPushButton;
class QTabWidget;
class QToolButton;

// The modeless properties sheet of one model object: a model, package,
// diagram, model element or library. Its pages come from the object's kind
// (and an element's type); it checks every page before Apply or OK, tells
// each page to write, cancel or re-label, and afterwards has the model tree,
// the diagrams and the window titles refreshed through the switchboard.
class CPropertiesSettingPropertySheet : public QDialog, public IPropertySheet, public IPropertyPageSheet
{
    Q_OBJECT

public:
    // `value`: the sheet kind in the low word, 1 in the high word when the
    // object must not change.
    CPropertiesSettingPropertySheet(FrameSwitchboard& switchboard, PropertySheetContext context, ZyRoot* object,
                                    std::uint32_t value, QWidget* parent);
    ~CPropertiesSettingPropertySheet() override;

    PropertySheetKind GetKind() const override { return m_kind; }
    ZyRoot* GetObject() const override { return m_pObject; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void CloseSheet() override { close(); }
    void RefreshContent() override;
    void NamesChanged() override;
    void TakeEditInProgress() override;
    bool SettleUnappliedChanges() override;
    bool AccessChanged() const override;
    void ShowSheet() override { show(); }
    void ActivateSheet() override;
    bool IsActiveSheet() const override { return isActiveWindow(); }
    void CascadeFrom(const IPropertySheet& front) override;

    const std::vector<CPropertyPageBase*>& Pages() const { return m_listPages; }
    QTabWidget* Tabs() const { return m_pTabs; }

    // The buttons. OK and Apply run the pages' checks first.
    void OnOK();
    void OnApplyNow();
    void OnCancel();
    // Every page's check in tab order, up to the first refusal.
    bool ValidatePages();
    // Esc and the dialog's own rejection are Cancel.
    void reject() override;

    // IPropertyPageSheet
    void PageModified(bool modified) override;
    int ShowClassTab(int tab, const QString& caption) override;
    int HideClassTab(int tab) override;
    int SetClassTabText(int tab, const QString& caption) override;
    void ClassKindChanged(int classKind) override;
    QString TypedCodeName() const override;
    void ElementWrittenAtOnce() override { RefreshAfterWrite(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives the activation back to the window the sheet was opened from once
    // the sheet has closed, when the sheet was the active window.
    void ReturnActivationLater();
    bool IsClassSheet() const;
    int ClassTabPosition(int tab) const;
    void SaveClassTabs();
    void OnTabChanged(int index);
    void RefreshAfterWrite();
    void ShowWriteButtons(bool show);
    // Kind and name of the object, and whether it is read only.
    void ShowCaption();
    void NotifyClosed();
    QString KindName() const;
    QString ObjectName() const;
    // Whether the object lies in a linked library, for the kinds that
    // follow their library link; false for the others.
    bool ObjectIsLinked() const;

    FrameSwitchboard& m_switchboard;
    PropertySheetContext m_context;
    ZyRoot* m_pObject;
    PropertySheetKind m_kind;
    bool m_bReadOnly;
    // The window active when the sheet was opened.
    QPointer<QWidget> m_pOpenedFrom;
    // What the pages were loaded as: they close their fields over an
    // object in a linked library, and never open them again.
    bool m_bPagesLinked = false;
    bool m_bClosedSent = false;
    std::vector<CPropertyPageBase*> m_listPages;
    // A class sheet's tabs 1 to 3 (attributes, operations, template
    // parameters): their pages and whether each is shown.
    std::array<CPropertyPageBase*, 3> m_classTabPages{};
    std::array<bool, 3> m_classTabShown{};
    QString m_strClassKindName;

    QTabWidget* m_pTabs = nullptr;
    QToolButton* m_pPin = nullptr;
    PageProtocol::Buttons m_buttons{};
    PageProtocol m_protocol{m_listPages, m_pTabs};
};
