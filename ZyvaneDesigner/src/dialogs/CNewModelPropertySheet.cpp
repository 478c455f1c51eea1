#include "CNewModelPropertySheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CNewLibraryPropertyPage.h"
#include "CNewModelPropertyPage.h"
#include "CRecentModelPropertyPage.h"
#include "CRecentWorkspacePropertyPage.h"
#include "DiagramMaker.h"
#include "FirstFieldFocus.h"
#include "ElementTypeCode.h"
#include "IStartSheetActions.h"
#include "IUiServices.h"
#include "RecentFileGone.h"
#include "SheetKeyboard.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

void AddFirstDiagram(ZyFactory& factory, ZyPackage& package, ZyDiagram* diagram)
{
    if (!package.AddDiagram(diagram, true))
        factory.DestoryDiagram(&diagram);
}

} // namespace

CNewModelPropertySheet::CNewModelPropertySheet(IStartSheetActions& actions, const QString& caption,
                                               QWidget* parent, int firstPage)
    : QDialog(parent), m_actions(actions), m_files(actions.Services()), m_iFirstPage(firstPage),
      m_bShowStartDialog(actions.Config().m_bShowStartDialog), m_pTabs(new QTabWidget(this)),
      m_pNewModelPage(new CNewModelPropertyPage(actions.Config(), actions.Templates(), actions.Services())),
      m_pNewLibraryPage(new CNewLibraryPropertyPage(actions.Config(), actions.Templates(), actions.Services())),
      m_pRecentModelPage(new CRecentModelPropertyPage(actions.Config())),
      m_pRecentWorkspacePage(new CRecentWorkspacePropertyPage(actions.Config())),
      m_btnDontShowAgain(new QCheckBox(StringTable::Text(StringTable::kDontShowAgain), this)),
      m_pButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("CNewModelPropertySheet"));
    setWindowTitle(caption);
    for (QWidget* page : {static_cast<QWidget*>(m_pNewModelPage), static_cast<QWidget*>(m_pNewLibraryPage),
                          static_cast<QWidget*>(m_pRecentModelPage), static_cast<QWidget*>(m_pRecentWorkspacePage)})
        m_pTabs->addTab(page, page->windowTitle());
    if (firstPage >= 0 && firstPage < m_pTabs->count())
        m_pTabs->setCurrentIndex(firstPage);
    SheetKeyboard::InstallPageKeys(*this, *m_pTabs);

    m_btnDontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    m_btnDontShowAgain->setChecked(!m_bShowStartDialog);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->addWidget(m_btnDontShowAgain);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pButtons);
    layout->addLayout(buttonRow);
    resize(640, 460);

    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CNewModelPropertySheet::OnOK);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_btnDontShowAgain, &QCheckBox::clicked, this, &CNewModelPropertySheet::OnDontShowAgain);
    // Queued, so that the double click has finished before the sheet closes.
    for (CRecentFilePropertyPage* page :
         {static_cast<CRecentFilePropertyPage*>(m_pRecentModelPage),
          static_cast<CRecentFilePropertyPage*>(m_pRecentWorkspacePage)})
        connect(page, &CRecentFilePropertyPage::openRequested, this, &CNewModelPropertySheet::OnOK,
                Qt::QueuedConnection);
    // The user types into the first field at once.
    if (QWidget* front = m_pTabs->currentWidget())
        FirstFieldFocus::Give(*front);
}

void CNewModelPropertySheet::OnDontShowAgain()
{
    m_bShowStartDialog = !m_bShowStartDialog;
    m_btnDontShowAgain->setChecked(!m_bShowStartDialog);
    m_actions.Config().m_bShowStartDialog = m_bShowStartDialog;
}

void CNewModelPropertySheet::OnOK()
{
    int done = 1;
    switch (m_pTabs->currentIndex()) {
    case kNewModelPage:
        done = CreateModel();
        break;
    case kNewLibraryPage:
        done = CreateLibrary();
        break;
    case kRecentModelPage:
        // A recent model whose path can no longer be used leaves the list;
        // a recent workspace stays.
        done = OpenRecent(*m_pRecentModelPage, true);
        break;
    case kRecentWorkspacePage:
        done = OpenRecent(*m_pRecentWorkspacePage, false);
        break;
    default:
        break;
    }
    if (done)
        accept();
}

int CNewModelPropertySheet::CheckNewFile(const CNewDocumentPropertyPage& page)
{
    IUiServices& services = m_actions.Services();
    m_strFileName = page.GetFileName();
    m_strName = page.GetName();
    if (m_strName.empty()) {
        services.ShowMessage(StringTable::kNameEmpty);
        return 0;
    }
    // Checked before the path, whose check makes the missing folders.
    if (!m_files.ValidateDocumentName(m_strName, StringTable::kNameHoldsSlash))
        return 0;
    if (!m_files.ValidatePathText(m_strFileName))
        return 0;
    // A typed relative path means the file beside the working folder now;
    // kept relative, the document would save elsewhere once that changes.
    m_strFileName = QFileInfo(QString::fromStdString(m_strFileName)).absoluteFilePath().toStdString();
    const std::string folder = FileFolderHelpers::FolderOf(m_strFileName);
    // A folder that is not there is made only on the user's word: a project
    // folder moved away would otherwise stand again, empty, where it was,
    // and a typing slip would leave folders behind. The question names the
    // whole folder, a relative one too.
    const QFileInfo folderInfo(QString::fromStdString(folder));
    if (!folder.empty() && !folderInfo.isDir() &&
        services.AskOkCancelWithDetails(StringTable::kMakeMissingFolder, folderInfo.absoluteFilePath()) !=
            IUiServices::Answer::Ok)
        return 0;
    if (!m_files.ValidateFilePath(m_strFileName))
        return 0;
    if (!FileFolderHelpers::IsDirectoryWritable(folder)) {
        services.ShowText(QString::fromStdString(folder) + u'\n' + StringTable::Text(StringTable::kNoAuthorityToWrite),
                          StringTable::Text(StringTable::kAppTitle));
        return 0;
    }
    // A new document never takes over the file of one open here: that is
    // refused before the question whether to replace the file.
    return m_actions.MayWriteNewFile(m_strFileName, [&services] {
        return services.AskOkCancel(StringTable::kFileExistsOverwrite) == IUiServices::Answer::Ok;
    }) ? 1 : 0;
}

int CNewModelPropertySheet::CreateModel()
{
    if (!CheckNewFile(*m_pNewModelPage))
        return 0;
    ZyWorkspace& workspace = m_actions.Workspace();
    if (workspace.SearchUMLModel(m_strName)) {
        m_actions.Services().ShowMessage(StringTable::kModelNameExists);
        return 0;
    }
    ZyFactory& factory = m_actions.Factory();
    ZyvaneModel* model = factory.ProduceUMLModel(m_strName, std::string());
    m_actions.Config().m_strRecentPath = m_strFileName;
    model->SetUnicodeFileName(FileFolderHelpers::Wide(m_strFileName).c_str());
    model->SetLanguage(m_pNewModelPage->GetLanguage());
    // The model page lists the nine kinds in type code order.
    AddFirstDiagram(factory, *model->GetDefaultPkg(),
                    DiagramMaker::ProduceDiagram(m_pNewModelPage->GetFirstDiagram() + 1, factory));
    if (!workspace.AddModel(model, false)) {
        factory.DestoryUMLModel(&model);
        m_actions.Services().ShowMessage(StringTable::kModelNameExists);
        return 0;
    }
    // The recent list names only files that exist: a model whose save failed
    // stays open and modified, so the user can save it elsewhere.
    if (m_actions.SaveModel(*model) == 1)
        m_actions.Config().AddRecentModel(RecentFile{model->GetModelName(), model->GetUnicodeFileName()});
    else
        model->SetModifyFlag(true);
    m_actions.AddModelItem(model);
    return 1;
}

int CNewModelPropertySheet::CreateLibrary()
{
    if (!CheckNewFile(*m_pNewLibraryPage))
        return 0;
    ZyWorkspace& workspace = m_actions.Workspace();
    if (workspace.SearchLibrary(m_strName)) {
        m_actions.Services().ShowMessage(StringTable::kLibraryNameExists);
        return 0;
    }
    ZyFactory& factory = m_actions.Factory();
    ZyPackage* library = factory.ProducePackage(m_strName, nullptr, nullptr, 1);
    m_actions.Config().m_strRecentPath = m_strFileName;
    library->SetUnicodeFileName(FileFolderHelpers::Wide(m_strFileName).c_str());
    library->SetLanguage(m_pNewLibraryPage->GetLanguage());
    // The library page lists a class diagram, then a component diagram.
    const int libraryDiagram = m_pNewLibraryPage->GetFirstDiagram() == 1 ? ComponentDiagramCode : ClassDiagramCode;
    AddFirstDiagram(factory, *library, DiagramMaker::ProduceDiagram(libraryDiagram, factory));
    if (!workspace.AddLibrary(library, false)) {
        factory.DestoryPackage(&library);
        m_actions.Services().ShowMessage(StringTable::kLibraryNameExists);
        return 0;
    }
    if (m_actions.SaveLibrary(*library) == 1)
        m_actions.Config().AddRecentLibrary(RecentFile{library->ZyRoot::GetName(), library->GetUnicodeFileName()});
    else
        library->SetModifyFlag(true);
    m_actions.AddLibraryItem(library);
    return 1;
}

int CNewModelPropertySheet::OpenRecent(CRecentFilePropertyPage& page, bool models)
{
    m_strFileName = page.GetSelectedPath();
    const RecentFile entry{std::string(), FileFolderHelpers::Wide(m_strFileName)};
    // Opening makes no folder: a project folder that moved must not be
    // made again, empty, where it stood.
    if (!m_files.ValidatePathText(m_strFileName)) {
        if (models && !m_strFileName.empty())
            m_actions.Config().RemoveRecentModel(entry);
        return 0;
    }
    if (!QFileInfo::exists(QString::fromStdString(m_strFileName))) {
        if (RecentFileGone::OfferRemoval(m_actions.Services(), m_actions.Config(), m_strFileName, models))
            page.RemoveSelectedRow();
        return 0;
    }
    return m_actions.OpenFileByPath(m_strFileName) ? 1 : 0;
}
