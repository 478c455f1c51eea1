/*
 * Builds a small sheet around one settings page and relays its buttons to that page. The two
 * constructors differ only in whether the page edits a model or a package library; both then call
 * Build, which needs the page to exist already. A change on the page arrives as its Modified
 * signal and enables Apply. OK and Apply both go through the page's own OnApply, whose bool result
 * decides whether the sheet may close or the Apply button may go grey again.
 */
#include "CGenerateCodeSettingsPropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CGeneralGenerateCodePropertyPage.h"
#include "FirstFieldFocus.h"
#include "SheetKeyboard.h"
#include "StringTable.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

CGenerateCodeSettingsPropertySheet::CGenerateCodeSettingsPropertySheet(const QString& caption, ZyvaneModel* model,
                                                                       IUiServices& services, QWidget* parent,
                                                                       int selectPage)
    : QDialog(parent)
{
    // The page is made without a parent; addTab in Build places it in the tab widget, and from
    // then on the sheet's widget tree owns and deletes it.
    m_pageGeneral = new CGeneralGenerateCodePropertyPage(model, services);
    Build(caption, selectPage);
}

CGenerateCodeSettingsPropertySheet::CGenerateCodeSettingsPropertySheet(const QString& caption, ZyPackage* library,
                                                                       IUiServices& services, QWidget* parent,
                                                                       int selectPage)
    : QDialog(parent)
{
    m_pageGeneral = new CGeneralGenerateCodePropertyPage(library, services);
    Build(caption, selectPage);
}

void CGenerateCodeSettingsPropertySheet::Build(const QString& caption, int selectPage)
{
    setObjectName(QStringLiteral("CGenerateCodeSettingsPropertySheet"));
    setWindowTitle(caption);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(m_pageGeneral, tr("General"));
    // This must follow addTab, because an index without a tab has no effect. With a single tab, 0
    // is the one valid value of selectPage.
    tabs->setCurrentIndex(selectPage);
    SheetKeyboard::InstallPageKeys(*this, *tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    m_pApply = buttons->button(QDialogButtonBox::Apply);
    // Qt's own text for the button is not in the interface language's catalog.
    m_pApply->setText(tr("&Apply"));
    m_pApply->setObjectName(QStringLiteral("ApplyButton"));
    m_pApply->setEnabled(false);
    // The button box emits accepted and rejected for OK and Cancel but neither for Apply, so Apply
    // needs its own clicked connection.
    connect(buttons, &QDialogButtonBox::accepted, this, &CGenerateCodeSettingsPropertySheet::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pApply, &QPushButton::clicked, this, &CGenerateCodeSettingsPropertySheet::OnApply);
    connect(m_pageGeneral, &CGeneralGenerateCodePropertyPage::Modified, m_pApply, [this] { m_pApply->setEnabled(true); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    setWindowTitle(StringTable::Text(StringTable::kGenerateCodeSettings));
    // The user types into the first field at once.
    if (QWidget* front = tabs->currentWidget())
        FirstFieldFocus::Give(*front);
}

// The page is applied even when Apply is disabled, so OK checks the settings also when nothing was
// edited. If the page refuses, the sheet stays open with the input intact.
void CGenerateCodeSettingsPropertySheet::OnOK()
{
    if (m_pageGeneral->OnApply())
        accept();
}

// After a refusal the button stays enabled, so the user can correct the field and press it again.
void CGenerateCodeSettingsPropertySheet::OnApply()
{
    if (m_pageGeneral->OnApply())
        m_pApply->setEnabled(false);
}
