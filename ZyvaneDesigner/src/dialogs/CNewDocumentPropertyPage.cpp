/*
 * Builds the form on which a new model or library is named and placed, and hands its entries back
 * as plain text and an index. The texts passed in decide the title, labels, extension and diagram
 * list, so derived pages supply only those. The folder is worked out once at construction and then
 * replaced only by a successful browse; each edit of the name rebuilds the file name from it.
 * Nothing is checked or created here: the sheet reads the getters when the user accepts.
 */
#include "CNewDocumentPropertyPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FileFolderHelpers.h"
#include "IUiServices.h"
#include "ZyApplicationConfig.h"
#include "ZyFileKinds.h"

namespace {

// Where the new file is proposed, ending in "/": the folder last used, or the
// nearest folder above it that is still there. A folder moved or renamed
// since must not be made again, empty, by accepting the proposal.
std::string ProposedFolder(const ZyApplicationConfig& config)
{
    std::string folder = FileFolderHelpers::ExistingFolder(FileFolderHelpers::NewDocumentFolder(config));
    // An empty result becomes "/", "/home/a" becomes "/home/a/", and a path already ending in "/"
    // is left alone, so a file name can be appended directly.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

CNewDocumentPropertyPage::CNewDocumentPropertyPage(const Texts& texts, ZyApplicationConfig& config,
                                                   const std::vector<CodeLanguageEntry>& templates,
                                                   IUiServices& services, QWidget* parent)
    : QWidget(parent), m_config(config), m_services(services), m_strExtension(texts.extension),
      m_strFolder(ProposedFolder(config)), m_pName(new QLineEdit(this)),
      m_pFileName(new QLineEdit(this)),
      m_pBrowse(new QPushButton(tr("Browse..."), this)), m_pLanguage(new QComboBox(this)),
      m_pFirstDiagram(new QComboBox(this))
{
    setWindowTitle(texts.title);
    m_pName->setObjectName(QStringLiteral("name"));
    m_pFileName->setObjectName(QStringLiteral("fileName"));
    m_pFileName->setText(QString::fromStdString(m_strFolder));
    for (const CodeLanguageEntry& entry : templates)
        m_pLanguage->addItem(QString::fromStdString(entry.m_strKey));
    // With no templates the box stays empty and GetLanguage returns an empty string.
    if (m_pLanguage->count() > 0)
        m_pLanguage->setCurrentIndex(0);
    m_pFirstDiagram->addItems(texts.diagrams);
    // The items must be in the list first; an index set on an empty box selects nothing.
    m_pFirstDiagram->setCurrentIndex(texts.defaultDiagram);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(texts.nameLabel, this), 0, 0);
    grid->addWidget(m_pName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("File Name:"), this), 1, 0);
    grid->addWidget(m_pFileName, 1, 1, 1, 2);
    auto* browseRow = new QHBoxLayout();
    browseRow->addStretch();
    browseRow->addWidget(m_pBrowse);
    browseRow->addStretch();
    grid->addLayout(browseRow, 2, 1, 1, 2);
    grid->addWidget(new QLabel(texts.languageLabel, this), 3, 0);
    grid->addWidget(m_pLanguage, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("First Diagram:"), this), 4, 0);
    grid->addWidget(m_pFirstDiagram, 4, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);

    connect(m_pName, &QLineEdit::textChanged, this, &CNewDocumentPropertyPage::OnNameChange);
    connect(m_pBrowse, &QPushButton::clicked, this, &CNewDocumentPropertyPage::OnBrowse);
}

std::string CNewDocumentPropertyPage::GetName() const
{
    return m_pName->text().toStdString();
}

std::string CNewDocumentPropertyPage::GetFileName() const
{
    return m_pFileName->text().toStdString();
}

std::string CNewDocumentPropertyPage::GetLanguage() const
{
    return m_pLanguage->currentText().toStdString();
}

int CNewDocumentPropertyPage::GetFirstDiagram() const
{
    return m_pFirstDiagram->currentIndex();
}

// With folder "/home/a/", extension "zvo" and name "Shop" this gives "/home/a/Shop.zvo"; a cleared
// name leaves "/home/a/.zvo".
void CNewDocumentPropertyPage::OnNameChange()
{
    // A file name typed by hand gives way to the name: the file always
    // follows the name within the chosen folder.
    m_pFileName->setText(QString::fromStdString(m_strFolder) + m_pName->text() + u'.' + m_strExtension);
}

void CNewDocumentPropertyPage::OnBrowse()
{
    // The kind's filter, named as the file commands name it.
    QString filter = QStringLiteral("(*.%1);;All Files (*)").arg(m_strExtension);
    // An extension with no entry in the table keeps the generic filter built above.
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
        if (m_strExtension == QLatin1String(kind.extension))
            filter = QString::fromUtf8(kind.filter);
    const std::string path =
        FileFolderHelpers::ChooseSavePathInRecentFolder(m_services, m_config, filter, m_strExtension);
    // An empty path leaves both the file name and the folder as they were.
    if (path.empty())
        return;
    m_pFileName->setText(QString::fromStdString(path));
    // Later name edits now build their path in the chosen folder; the name field itself is not
    // changed by browsing.
    m_strFolder = FileFolderHelpers::FolderOf(path) + '/';
}
