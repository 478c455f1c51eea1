#pragma once

#include "CZyFormatPageBase.h"

class CColorPicker;
class CZyLineStyleCmb;
class CZyLineWidthCmb;
class QLineEdit;

// "Line Style": line colour, pen width and pen style of a graph or of a
// default format.
class CZyLineStylePropertyPage : public CZyFormatPageBase
{
    Q_OBJECT

public:
    explicit CZyLineStylePropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    CColorPicker* m_wndColor;
    QLineEdit* m_pColorText;
    CZyLineWidthCmb* m_wndLineWidth;
    CZyLineStyleCmb* m_wndLineStyle;
};
