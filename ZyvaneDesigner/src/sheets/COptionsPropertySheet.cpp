/*
 * Builds the modal Options dialog from two pages and passes its buttons' work on to them. The
 * constructor attaches and loads each page before adding its tab, then makes the buttons. After
 * that a page reports a change through PageModified, which turns Apply on, and OK, Apply and
 * Cancel each call the matching method on the General page first and the Format page second.
 */
#include "COptionsPropertySheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "COptionsFormatPropertyPage.h"
#include "COptionsGeneralPropertyPage.h"
#include "FirstFieldFocus.h"
#include "SheetKeyboard.h"
#include "StringTable.h"

COptionsPropertySheet::COptionsPropertySheet(const QString& caption, PropertySheetContext context, QWidget* parent,
                                             int startPage)
    : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("COptionsPropertySheet"));
    setWindowTitle(caption);
    setModal(true);

    m_pGeneralPage = new COptionsGeneralPropertyPage(m_context, this);
    m_pFormatPage = new COptionsFormatPropertyPage(m_context, this);
    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("OptionsTabs"));
    layout->addWidget(m_pTabs);
    for (CPropertyPageBase* page : {static_cast<CPropertyPageBase*>(m_pGeneralPage),
                                    static_cast<CPropertyPageBase*>(m_pFormatPage)}) {
        page->SetSheet(this);
        page->OnInitPage();
        m_pTabs->addTab(page, page->Caption());
    }
    // A start page outside the tabs falls back to the first: with two tabs, 1 opens the second,
    // while 2 or -1 gives index 0.
    m_pTabs->setCurrentIndex(startPage >= 0 && startPage < m_pTabs->count() ? startPage : 0);
    SheetKeyboard::InstallPageKeys(*this, *m_pTabs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    m_pApply = new QPushButton(tr("&Apply"), this);
    m_pApply->setObjectName(QStringLiteral("Apply"));
    m_pApply->setEnabled(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pApply);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &COptionsPropertySheet::OnOK);
    connect(cancel, &QPushButton::clicked, this, &COptionsPropertySheet::reject);
    connect(m_pApply, &QPushButton::clicked, this, &COptionsPropertySheet::OnApplyNow);

    setWindowTitle(StringTable::Text(StringTable::kOptionsTitle));
    // The user types into the first field at once.
    if (QWidget* front = m_pTabs->currentWidget())
        FirstFieldFocus::Give(*front);
}

COptionsPropertySheet::~COptionsPropertySheet() = default;

// Both pages are saved whether or not Apply is enabled, and the dialog then closes without asking
// them for a check.
void COptionsPropertySheet::OnOK()
{
    m_pGeneralPage->OnPageSave();
    m_pFormatPage->OnPageSave();
    accept();
}

void COptionsPropertySheet::OnApplyNow()
{
    m_pGeneralPage->OnPageApply();
    m_pFormatPage->OnPageApply();
    m_pApply->setEnabled(false);
}

// The Cancel button, Esc and closing from the caption all arrive here, so the pages hear of the
// cancel before the dialog goes.
void COptionsPropertySheet::reject()
{
    m_pGeneralPage->OnPageCancel();
    m_pFormatPage->OnPageCancel();
    QDialog::reject();
}

// A report of false is ignored, because the other page may still hold changes that Apply has to
// write.
void COptionsPropertySheet::PageModified(bool modified)
{
    if (modified)
        m_pApply->setEnabled(true);
}
