#pragma once

#include <QDialog>

class CGeneralCurrentLanguagePropertyPage;
class QTabWidget;

// "Edit current Language": a sheet with one "General" page that shows the
// chosen document's code language. OK and Cancel close it; no data changes,
// so Apply, which would apply a change, stays disabled.
class CEditLanguagePropertySheet : public QDialog
{
    Q_OBJECT

public:
    // The caption given here is replaced by the string table's text, so that
    // the active interface language supplies it.
    CEditLanguagePropertySheet(const QString& caption, QWidget* parent = nullptr, int selectPage = 0);

    CGeneralCurrentLanguagePropertyPage* GeneralPage() const { return m_pageGeneral; }

private:
    CGeneralCurrentLanguagePropertyPage* m_pageGeneral = nullptr;
    QTabWidget* m_pTabs = nullptr;
};
