#include "CNewModelPropertySheet.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CNewModelPropertySheet::CNewModelPropertySheet(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), m_iFirstPage(firstPage)
{
    setObjectName(QStringLiteral("CNewModelPropertySheet"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
