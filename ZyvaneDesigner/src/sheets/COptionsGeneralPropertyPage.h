#pragma once

#include <cstdint>

#include "CPropertyPageBase.h"
#include "ZyLogFont.h"

class QLineEdit;
class QPushButton;

// The Options sheet's "General" page: the default font and its colour. They
// reach the configuration only through OK or Apply, and then every time.
class COptionsGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    COptionsGeneralPropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

    // The font dialog, then the colour dialog, each through the services.
    void OnFont();
    void OnColor();

    const ZyLogFont& LogFont() const { return m_logFont; }
    std::uint32_t FontColor() const { return m_crFontColor; }

private:
    void ShowFont();

    QString m_strFaceName;
    ZyLogFont m_logFont;
    std::uint32_t m_crFontColor = 0;
    QLineEdit* m_pFaceName;
    QPushButton* m_pFont;
    QPushButton* m_pColor;
};
