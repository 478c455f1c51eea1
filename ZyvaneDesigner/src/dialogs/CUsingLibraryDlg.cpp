/*
 * Lets the user pick a library file and hands it to the target model or package, which does the
 * actual taking in. A target setter comes first: it records the kind and pointer that accept()
 * later dispatches on, and fills the read-only fields. On OK the path is checked, UsingLibrary is
 * called on the target, and its result code decides between closing the dialog and telling a
 * refusal with the dialog left open. TellRefusal reads the file again to name the library, and
 * takes the target's name and language from the fields the setter filled.
 */
#include "CUsingLibraryDlg.h"

#include <memory>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "FileFolderHelpers.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "LoadReportText.h"
#include "StringTable.h"
#include "UsingLibraryResult.h"
#include "ZyApplicationConfig.h"
#include "ZyFileKinds.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

// The input widgets start as children of the dialog and move into the group boxes when their
// layouts take them in; Qt's parent ownership deletes them all with the dialog.
CUsingLibraryDlg::CUsingLibraryDlg(IUiServices& services, IModelTree* tree, ZyApplicationConfig& config,
                                   QWidget* parent)
    : QDialog(parent), m_services(services), m_pTree(tree), m_config(config), m_pLibraryFile(new QLineEdit(this)),
      m_pUseAsLink(new QRadioButton(tr("Using as a link"), this)),
      m_pImport(new QRadioButton(tr("Import the library and make it as a package"), this)),
      m_pTargetLabel(new QLabel(tr("Current model or library:"), this)), m_pTargetName(new QLineEdit(this)),
      m_pTargetPackageName(new QLineEdit(this)), m_pLanguage(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CUsingLibraryDlg"));
    setWindowTitle(tr("Using Library"));
    m_pLibraryFile->setObjectName(QStringLiteral("LibraryFileEdit"));
    m_pUseAsLink->setObjectName(QStringLiteral("UseAsLink"));
    m_pImport->setObjectName(QStringLiteral("ImportAsPackage"));
    m_pTargetLabel->setObjectName(QStringLiteral("TargetLabel"));
    m_pTargetName->setObjectName(QStringLiteral("TargetNameEdit"));
    m_pTargetPackageName->setObjectName(QStringLiteral("TargetPackageEdit"));
    m_pLanguage->setObjectName(QStringLiteral("LanguageEdit"));
    // These three only mirror the target, and TellRefusal quotes two of them in its messages, so
    // the user must not be able to edit them.
    for (QLineEdit* shown : {m_pTargetName, m_pTargetPackageName, m_pLanguage})
        shown->setReadOnly(true);

    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("Browse"));
    connect(browse, &QPushButton::clicked, this, &CUsingLibraryDlg::OnBrowse);

    auto* using_ = new QGroupBox(tr("Using"), this);
    auto* usingGrid = new QGridLayout(using_);
    usingGrid->addWidget(new QLabel(tr("Library File:"), using_), 0, 0);
    usingGrid->addWidget(m_pLibraryFile, 0, 1);
    usingGrid->addWidget(browse, 0, 2);
    // Both radio buttons end up with the same parent, which is what makes Qt untick one when the
    // other is ticked; no button group is needed.
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_pUseAsLink);
    modes->addWidget(m_pImport);
    usingGrid->addLayout(modes, 1, 0, 1, 3);

    auto* current = new QGroupBox(tr("Current"), this);
    auto* currentGrid = new QGridLayout(current);
    currentGrid->addWidget(m_pTargetLabel, 0, 0);
    currentGrid->addWidget(m_pTargetName, 0, 1);
    currentGrid->addWidget(new QLabel(tr("Current package:"), current), 1, 0);
    currentGrid->addWidget(m_pTargetPackageName, 1, 1);
    currentGrid->addWidget(new QLabel(tr("Current Language:"), current), 2, 0);
    currentGrid->addWidget(m_pLanguage, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    // OK runs the overridden accept(), so the library is used before the dialog closes and a
    // refusal can keep it open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CUsingLibraryDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CUsingLibraryDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(using_);
    layout->addWidget(current);
    layout->addWidget(buttons);
}

// Fills the fields and makes linking the preset way of using. Calling it for a new target also
// puts the choice back to linking, whatever the user had ticked.
void CUsingLibraryDlg::ShowTarget(int labelId, const std::string& name, const std::string& package,
                                  const std::string& language)
{
    m_pUseAsLink->setChecked(true);
    m_pTargetLabel->setText(StringTable::Text(labelId));
    m_pTargetName->setText(QString::fromStdString(name));
    m_pTargetPackageName->setText(QString::fromStdString(package));
    m_pLanguage->setText(QString::fromStdString(language));
}

// Makes the model the target. A null model leaves the fields untouched, and accept() then makes no
// call. The package field is emptied because the library goes into the model itself. Returns the
// dialog so that calls can be chained.
CUsingLibraryDlg& CUsingLibraryDlg::SetTargetModel(ZyvaneModel* model)
{
    m_iTargetKind = kTargetModel;
    m_pTargetModel = model;
    if (model)
        ShowTarget(StringTable::kCurrentModelLabel, model->GetModelName(), std::string(), model->GetLanguage());
    return *this;
}

// Makes the package the target; a pointer set earlier by SetTargetModel stays but is ignored,
// since the kind decides. The pointer is kept even when the package cannot be modified, so
// accept() has to test that again.
CUsingLibraryDlg& CUsingLibraryDlg::SetTargetPackage(ZyPackage* package)
{
    m_iTargetKind = kTargetPackage;
    m_pTargetPackage = package;
    // Content of a linked library takes nothing in: the fields stay empty
    // and no way of using is ticked.
    if (!package || !package->CanBeModify())
        return *this;
    if (package->IsInModel()) {
        ZyvaneModel* model = package->GetModel();
        ShowTarget(StringTable::kCurrentModelLabel, model->GetModelName(), package->GetName(), model->GetLanguage());
    } else {
        // Outside a model the topmost package stands for the library: for package P inside library
        // L, the name field shows L, the package field P, and the language is L's.
        ZyPackage* library = package->GetTopPackage();
        ShowTarget(StringTable::kCurrentLibraryLabel, library->GetName(), package->GetName(), library->GetLanguage());
    }
    return *this;
}

void CUsingLibraryDlg::OnBrowse()
{
    // The chooser starts in the recent folder and offers the library file filter. An empty answer
    // keeps the path already in the field.
    const QString chosen = m_services.ChooseOpenFile(QString::fromStdString(FileFolderHelpers::RecentFolder(m_config)),
                                                     QString::fromUtf8(ZyFileKinds::Of(ZyFileKinds::Kind::Library).filter));
    if (!chosen.isEmpty())
        m_pLibraryFile->setText(chosen);
}

void CUsingLibraryDlg::accept()
{
    const std::string path = m_pLibraryFile->text().toStdString();
    FileFolderHelpers files(m_services);
    // The file is only read: a folder that is not there is not made for it.
    if (!files.ValidatePathText(path))
        return;
    // Only the link button is looked at: 1 links the file, 0 imports it.
    const int asLink = m_pUseAsLink->isChecked() ? 1 : 0;
    const std::wstring wide = FileFolderHelpers::Wide(path);
    // Stays null unless the call hands back the new package, so it is tested before being shown in
    // the tree.
    ZyPackage* added = nullptr;
    ZyLoadReport report;
    // Stays 0 when neither branch below applies: no target set, a null pointer, or a package that
    // cannot be modified.
    int result = 0;
    // A linked library's content stays as its file has it, so nothing is
    // used into it.
    if (m_iTargetKind == kTargetModel && m_pTargetModel)
        result = m_pTargetModel->UsingLibrary(wide.c_str(), &added, asLink, &report);
    else if (m_iTargetKind == kTargetPackage && m_pTargetPackage && m_pTargetPackage->CanBeModify())
        result = m_pTargetPackage->UsingLibrary(wide.c_str(), &added, asLink, &report);
    // Cases that return leave the dialog open with its fields as they are, so the user can correct
    // the choice; cases that break go on to QDialog::accept() and close it.
    switch (result) {
    case UsingLibraryAttached:
        if (m_pTree && added)
            m_pTree->AddPackageItem(added);
        // Told as opening the file tells it, so that nothing the link could
        // not show goes unsaid.
        if (!report.IsEmpty())
            m_services.ShowText(LoadReportText::OfUsedLibrary(report, path), StringTable::Text(StringTable::kAppTitle));
        break;
    case UsingLibraryNameExists:
        m_services.ShowMessage(StringTable::kNameAlreadyExists, IUiServices::Icon::Information);
        return;
    case UsingLibraryGuidExists:
        TellRefusal(StringTable::kGuidAlreadyExists, wide);
        return;
    case UsingLibraryUnreadable:
        m_services.ShowMessage(StringTable::kCannotDistinguishFile, IUiServices::Icon::Information);
        return;
    case UsingLibraryLanguageDiffers:
        TellRefusal(StringTable::kLibraryLanguageDiffers, wide);
        return;
    default:
        break;
    }
    QDialog::accept();
}

// Tells a refusal that needs names filled in. The file is read only for its name and language, and
// the unique_ptr frees that copy on return. If it can't be read, the path stands in for the name
// and the library's language is left blank.
void CUsingLibraryDlg::TellRefusal(int stringId, const std::wstring& path)
{
    // The refused library was let go of; its file says what it is.
    const std::unique_ptr<ZyPackage> library(ZyPackage::ReadLibrary(path.c_str(), 0));
    const QString name = library ? QString::fromStdString(library->GetName()) : QString::fromStdWString(path);
    // Each arg() call fills the lowest-numbered marker left. The name takes %1 here; then the
    // language text gets %2 and %3 in one call, and the other text gets the target's name as %2.
    QString text = StringTable::Text(stringId).arg(name);
    if (stringId == StringTable::kLibraryLanguageDiffers)
        text = text.arg(library ? QString::fromStdString(library->GetLanguage()) : QString(), m_pLanguage->text());
    else
        text = text.arg(m_pTargetName->text());
    m_services.ShowText(text, StringTable::Text(StringTable::kAppTitle));
}
