/*
 * Lets the user pick the folder for generated code and stores it in the document on request. The
 * choice lives in m_strDirectory, which OnBrowse replaces and ShowDirectory displays; the document
 * changes only in OnApply, after the folder has proved writable.
 */
#include "CGeneralGenerateCodePropertyPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FileFolderHelpers.h"
#include "FirstFieldFocus.h"
#include "IUiServices.h"
#include "ReadOnlyField.h"
#include "StringTable.h"
#include "ZyDoc.h"

CGeneralGenerateCodePropertyPage::CGeneralGenerateCodePropertyPage(ZyDoc* document, IUiServices& services,
                                                                   QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_services(services)
{
    setObjectName(QStringLiteral("CGeneralGenerateCodePropertyPage"));
    // The document is used at once, so it must not be null; the page keeps the pointer without
    // owning it.
    m_strDirectory = QString::fromStdWString(m_pDocument->GetCodePath());

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Directory:"), this), 0, 0);
    m_pDirectory = new QLineEdit(this);
    m_pDirectory->setObjectName(QStringLiteral("DirectoryEdit"));
    ReadOnlyField::Show(m_pDirectory);
    ShowDirectory();
    layout->addWidget(m_pDirectory, 0, 1);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    FirstFieldFocus::MarkChooser(*browse);
    layout->addWidget(browse, 0, 2);
    m_pCheckModel = new QCheckBox(tr("Check model"), this);
    m_pCheckModel->setObjectName(QStringLiteral("CheckModel"));
    layout->addWidget(m_pCheckModel, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);

    connect(browse, &QPushButton::clicked, this, &CGeneralGenerateCodePropertyPage::OnBrowse);
}

void CGeneralGenerateCodePropertyPage::OnBrowse()
{
    // The dialog is given the current folder, and an empty answer leaves the page as it was,
    // without a Modified signal.
    const QString chosen = m_services.ChooseFolder(StringTable::kSelectDirectory, m_strDirectory);
    if (chosen.isEmpty())
        return;
    m_strDirectory = chosen;
    ShowDirectory();
    emit Modified();
}

void CGeneralGenerateCodePropertyPage::ShowDirectory()
{
    // The box grows to the whole path up to a bound; a longer path scrolls
    // in it and stands whole in its tool tip.
    constexpr int kWidestBox = 560;
    m_pDirectory->setText(m_strDirectory);
    m_pDirectory->setToolTip(m_strDirectory);
    const QFontMetrics metrics = m_pDirectory->fontMetrics();
    // Four average characters are added as a margin. With 7-pixel characters, a 300-pixel path
    // asks for 328, while a 700-pixel path asks for 728 and is held to 560.
    const int wanted = metrics.horizontalAdvance(m_strDirectory) + 4 * metrics.averageCharWidth();
    m_pDirectory->setMinimumWidth(std::min(wanted, kWidestBox));
    m_pDirectory->setCursorPosition(0);
}

bool CGeneralGenerateCodePropertyPage::OnApply()
{
    if (!FileFolderHelpers::IsDirectoryWritable(m_strDirectory.toStdString())) {
        m_services.ShowText(m_strDirectory + u'\n' + StringTable::Text(StringTable::kNoAuthorityToWrite),
                            StringTable::Text(StringTable::kAppTitle));
        return false;
    }
    // The folder is written in the document's file: a new one makes the
    // document changed, so that closing asks to save it instead of losing it.
    const bool changed = QDir::cleanPath(QString::fromStdWString(m_pDocument->GetStoredCodePath())) !=
                         QDir::cleanPath(m_strDirectory);
    // The comparison above has to come before this call, which replaces the path it reads.
    // Cleaning both sides makes "/gen/" and "/gen" equal, so a mere difference in spelling does
    // not mark the document.
    m_pDocument->SetCodePath(m_strDirectory.toStdWString().c_str());
    if (changed)
        m_pDocument->SetModifyFlag(true);
    return true;
}
