#include "CEditLanguagePropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CGeneralCurrentLanguagePropertyPage.h"
#include "FirstFieldFocus.h"
#include "SheetKeyboard.h"
#include "StringTable.h"

CEditLanguagePropertySheet::CEditLanguagePropertySheet(const QString& caption, QWidget* parent, int selectPage)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CEditLanguagePropertySheet"));
    setWindowTitle(caption);
    m_pTabs = new QTabWidget(this);
    m_pageGeneral = new CGeneralCurrentLanguagePropertyPage(m_pTabs);
    m_pTabs->addTab(m_pageGeneral, tr("General"));
    m_pTabs->setCurrentIndex(selectPage);
    SheetKeyboard::InstallPageKeys(*this, *m_pTabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("ApplyButton"));
    // Qt's own text for the button is not in the interface language's catalog.
    buttons->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(buttons);

    setWindowTitle(StringTable::Text(StringTable::kEditCurrentLanguage));
    // The user types into the first field at once; the sheet only shows the
    // language, so with nothing to type into, OK has the focus.
    QWidget* front = m_pTabs->currentWidget();
    if (!front || !FirstFieldFocus::Give(*front))
        buttons->button(QDialogButtonBox::Ok)->setFocus();
}
