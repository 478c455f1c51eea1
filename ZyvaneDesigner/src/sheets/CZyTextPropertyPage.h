#pragma once

#include <string>

#include "CZyFormatPageBase.h"

class QPlainTextEdit;

// "Text": the text of a free text shape. The model keeps line breaks as
// carriage return + line feed; the edit shows plain line feeds.
class CZyTextPropertyPage : public CZyFormatPageBase
{
    Q_OBJECT

public:
    explicit CZyTextPropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    QPlainTextEdit* m_pText;
    // The edit's text as loaded.
    QString m_strLoaded;
};
