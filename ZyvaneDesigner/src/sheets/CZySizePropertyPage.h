#pragma once

#include "CZyFormatPageBase.h"

class QCheckBox;
class QLineEdit;

// "Size": the current width and height of a graph and its "Adjust to text"
// flag, with its normal size for reference.
class CZySizePropertyPage : public CZyFormatPageBase
{
    Q_OBJECT

public:
    explicit CZySizePropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    void OnAdjustToText();
    // The graph's flag and sizes into the page's fields.
    void ShowGraphSize();

    QCheckBox* m_pAutoAdjust;
    QLineEdit* m_pWidth;
    QLineEdit* m_pHeight;
    QLineEdit* m_pNormalWidth;
    QLineEdit* m_pNormalHeight;
};
