/*
 * Declares the page that edits one activity's action; it accepts a null activity, for which it
 * loads and saves nothing.
 */
#pragma once

#include "CPropertyPageBase.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class ZyActivity;

// "Action": what an activity does — its action type, content, time-out and
// duration.
class CActionOfActivityPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CActionOfActivityPropertyPage(ZyActivity* activity, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    void OnPageSave() override;

private:
    ZyActivity* m_pActivity;
    // Numbers last loaded or saved, kept for a box that holds no readable number.
    int m_iTimeOut = 0;
    int m_iDuration = 0;
    QComboBox* m_pActionType = nullptr;
    QPlainTextEdit* m_pContent = nullptr;
    QLineEdit* m_pTimeOut = nullptr;
    QLineEdit* m_pDuration = nullptr;
};
