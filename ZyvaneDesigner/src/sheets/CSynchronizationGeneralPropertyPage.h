#pragma once

#include "CTheObjectGeneralPropertyPage.h"

class ZySynchronization;

// The "General" page of a synchronization bar: the element General page
// with the bar's time-out, a whole number.
class CSynchronizationGeneralPropertyPage : public CTheObjectGeneralPropertyPage
{
    Q_OBJECT

public:
    CSynchronizationGeneralPropertyPage(ZySynchronization* element, PropertySheetContext& context,
                                        QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    // Takes the time-out text when it reads as a whole number; otherwise the
    // text goes back to the last value taken, with a message when asked.
    void ReadTimeOut(bool tellUser);

    ZySynchronization* m_pSynchronization;
    QLineEdit* m_pTimeOutEdit = nullptr;
    int m_iTimeOut = 0;
};
