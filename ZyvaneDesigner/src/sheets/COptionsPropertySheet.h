#pragma once

#include <QDialog>

#include "CPropertyPageBase.h"
#include "PropertySheetContext.h"

class COptionsFormatPropertyPage;
class COptionsGeneralPropertyPage;
class QPushButton;
class QTabWidget;

// The modal Options sheet of Tools > General Options: the default font and
// the default formats new graphs take. Nothing here writes the
// configuration file; the program writes it when it exits.
class COptionsPropertySheet : public QDialog, public IPropertyPageSheet
{
    Q_OBJECT

public:
    // The caption is replaced by the string table's "Options".
    COptionsPropertySheet(const QString& caption, PropertySheetContext context, QWidget* parent = nullptr,
                          int startPage = 0);
    ~COptionsPropertySheet() override;

    COptionsGeneralPropertyPage* GeneralPage() const { return m_pGeneralPage; }
    COptionsFormatPropertyPage* FormatPage() const { return m_pFormatPage; }
    QTabWidget* Tabs() const { return m_pTabs; }

    // The buttons' work, also for tests.
    void OnOK();
    void OnApplyNow();

    // IPropertyPageSheet
    void PageModified(bool modified) override;

public slots:
    void reject() override;

private:
    PropertySheetContext m_context;
    COptionsGeneralPropertyPage* m_pGeneralPage;
    COptionsFormatPropertyPage* m_pFormatPage;
    QTabWidget* m_pTabs;
    QPushButton* m_pApply;
};
