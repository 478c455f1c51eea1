#pragma once

#include <QDialog>

class CGeneralCurrentLanguagePropertyPage;
class QTabWidget;

// "Edit current Language": a sheet with one inert "General" page. Its
// buttons close it (OK, Cancel) or do nothing (Apply); no data changes.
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
