#pragma once

#include <QDialog>

// The start sheet shown at start-up. Its pages (new model, new library,
// open, recent files) come with the sheet itself; until then it only offers
// to close, which leaves an empty workspace.
class CNewModelPropertySheet : public QDialog
{
    Q_OBJECT

public:
    CNewModelPropertySheet(const QString& caption, QWidget* parent, int firstPage);

    int FirstPage() const { return m_iFirstPage; }

private:
    int m_iFirstPage;
};
