#include "CPropertiesSettingPropertySheet.h"

#include <QCloseEvent>

#include "FrameSwitchboard.h"
#include "ZyRoot.h"

CPropertiesSettingPropertySheet::CPropertiesSettingPropertySheet(FrameSwitchboard& switchboard, ZyRoot* object,
                                                                 std::uint32_t value, QWidget* parent)
    : QDialog(parent), m_switchboard(switchboard), m_pObject(object), m_iKind(static_cast<int>(value & 0xFFFF)),
      m_bReadOnly((value >> 16) == 1)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    RefreshContent();
}

CPropertiesSettingPropertySheet::~CPropertiesSettingPropertySheet()
{
    NotifyClosed();
}

void CPropertiesSettingPropertySheet::RefreshContent()
{
    setWindowTitle(m_pObject ? QString::fromStdString(m_pObject->GetName()) : QString());
}

void CPropertiesSettingPropertySheet::ActivateSheet()
{
    raise();
    activateWindow();
}

void CPropertiesSettingPropertySheet::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        NotifyClosed();
}

void CPropertiesSettingPropertySheet::NotifyClosed()
{
    if (m_bClosedSent)
        return;
    m_bClosedSent = true;
    m_switchboard.PropertiesClosed(this);
}
