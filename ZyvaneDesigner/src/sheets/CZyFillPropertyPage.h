#pragma once

#include "CZyFormatPageBase.h"

class CColorPicker;
class CZyFillStyleCmb;
class QCheckBox;
class QLineEdit;

// "Fill": fill colour, fill style and the no-fill flag of a graph or of a
// default format.
class CZyFillPropertyPage : public CZyFormatPageBase
{
    Q_OBJECT

public:
    explicit CZyFillPropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    void OnHollow();

    CColorPicker* m_wndColor;
    QLineEdit* m_pColorText;
    CZyFillStyleCmb* m_wndFillStyle;
    QCheckBox* m_pHollow;
};
