#pragma once

#include <cstdint>

#include <QDialog>

#include "IPropertySheet.h"

class FrameSwitchboard;

// The modeless properties sheet of one model object. Its pages come with the
// property sheets themselves; this window carries the object, the kind and
// the read-only flag, and tells the switchboard when it closes.
class CPropertiesSettingPropertySheet : public QDialog, public IPropertySheet
{
    Q_OBJECT

public:
    // `value`: the sheet kind in the low word, 1 in the high word when the
    // object must not change.
    CPropertiesSettingPropertySheet(FrameSwitchboard& switchboard, ZyRoot* object, std::uint32_t value,
                                    QWidget* parent);
    ~CPropertiesSettingPropertySheet() override;

    int GetKind() const override { return m_iKind; }
    ZyRoot* GetObject() const override { return m_pObject; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void CloseSheet() override { close(); }
    void RefreshContent() override;
    void ShowSheet() override { show(); }
    void ActivateSheet() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void NotifyClosed();

    FrameSwitchboard& m_switchboard;
    ZyRoot* m_pObject;
    int m_iKind;
    bool m_bReadOnly;
    bool m_bClosedSent = false;
};
