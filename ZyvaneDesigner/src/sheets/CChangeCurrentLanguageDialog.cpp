/*
 * Lets the user pick a code-generation language for a model or a package library and carries out
 * the change on OK. Both constructors read the name and current language from their document, then
 * Build fills the widgets from those strings. OnOK works out the accessor style of the old and the
 * new language, has RewriteAccessorsInPackages go through the package tree, and only then stores
 * the language, reports it through the callback and closes. m_iObjectKind decides which of the two
 * document pointers is used; the other stays null.
 */
#include "CChangeCurrentLanguageDialog.h"

#include <list>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CMethodPropertySheet.h"
#include "FirstFieldFocus.h"
#include "MemberGeneration.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

QLineEdit* LanguageDialogReadOnlyEdit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

// Linked libraries are read-only here: their classes keep their text.
int RewriteAccessorsInPackages(const std::list<ZyPackage*>& packages, MemberGeneration::Style from,
                               MemberGeneration::Style to)
{
    // The result adds up this level and the levels below it, so the caller can tell whether any
    // class text changed.
    int rewritten = 0;
    for (ZyPackage* package : packages) {
        // The skip comes before the recursion, so the packages below a linked library are left
        // alone too, even those that are not links themselves. Null entries are passed over.
        if (!package || package->GetIsLibraryLink())
            continue;
        for (ZyClass* ownerClass : package->m_listClass)
            rewritten += MemberGeneration::RewriteAccessorBodies(*ownerClass, from, to);
        rewritten += RewriteAccessorsInPackages(package->GetChildrenPackageList(), from, to);
    }
    return rewritten;
}

} // namespace

CChangeCurrentLanguageDialog::CChangeCurrentLanguageDialog(ZyvaneModel* model,
                                                           const std::vector<CodeLanguageEntry>* languages,
                                                           const QString& templateFolder, ShowLanguage showLanguage,
                                                           QWidget* parent)
    : QDialog(parent), m_iObjectKind(0), m_pModel(model), m_pLanguages(languages),
      m_showLanguage(std::move(showLanguage))
{
    // Build shows both strings and preselects the combo entry from the language, so they have to
    // be set before it is called.
    m_strObjectName = QString::fromStdString(model->GetModelName());
    m_strCurrentLanguage = QString::fromStdString(model->GetLanguage());
    Build(languages, templateFolder);
}

CChangeCurrentLanguageDialog::CChangeCurrentLanguageDialog(ZyPackage* library,
                                                           const std::vector<CodeLanguageEntry>* languages,
                                                           const QString& templateFolder, ShowLanguage showLanguage,
                                                           QWidget* parent)
    : QDialog(parent), m_iObjectKind(1), m_pLibrary(library), m_pLanguages(languages),
      m_showLanguage(std::move(showLanguage))
{
    // Only m_pLibrary is set on this path. Object kind 1 keeps OnOK from using m_pModel, which is
    // null here.
    m_strObjectName = QString::fromStdString(library->GetName());
    m_strCurrentLanguage = QString::fromStdString(library->GetLanguage());
    Build(languages, templateFolder);
}

void CChangeCurrentLanguageDialog::Build(const std::vector<CodeLanguageEntry>* languages,
                                         const QString& templateFolder)
{
    setObjectName(QStringLiteral("CChangeCurrentLanguageDialog"));
    setWindowTitle(tr("Change current Language"));

    auto* newBox = new QGroupBox(tr("New"), this);
    auto* newLayout = new QGridLayout(newBox);
    newLayout->addWidget(new QLabel(tr("Folder of the language definitions:"), newBox), 0, 0, 1, 3);
    newLayout->addWidget(LanguageDialogReadOnlyEdit("LanguageFolderEdit", templateFolder, newBox), 1, 1);
    // Choosing another template folder is not offered: the button stays
    // hidden, as the templates are read once at start-up.
    auto* browse = new QPushButton(tr("Browse..."), newBox);
    browse->setObjectName(QStringLiteral("BrowseFolder"));
    browse->hide();
    newLayout->addWidget(browse, 1, 2);
    newLayout->addWidget(new QLabel(tr("Language:"), newBox), 2, 0);
    m_pLanguage = new QComboBox(newBox);
    m_pLanguage->setObjectName(QStringLiteral("LanguageCombo"));
    m_pLanguage->setEditable(false);
    // Without a list the combo stays empty, and OnOK then falls back on the current language.
    if (languages) {
        for (CodeLanguageEntry entry : *languages)
            m_pLanguage->addItem(QString::fromStdString(entry.GetKey()));
    }
    // The current language comes preselected, so that OK without a choice
    // keeps it instead of emptying it.
    m_pLanguage->setCurrentIndex(m_pLanguage->findText(m_strCurrentLanguage, Qt::MatchExactly));
    newLayout->addWidget(m_pLanguage, 2, 1);

    auto* currentBox = new QGroupBox(tr("Current"), this);
    auto* currentLayout = new QGridLayout(currentBox);
    currentLayout->addWidget(new QLabel(tr("Model or Library:"), currentBox), 0, 0);
    currentLayout->addWidget(LanguageDialogReadOnlyEdit("ObjectNameEdit", m_strObjectName, currentBox), 0, 1);
    currentLayout->addWidget(new QLabel(tr("Language:"), currentBox), 1, 0);
    currentLayout->addWidget(LanguageDialogReadOnlyEdit("CurrentLanguageEdit", m_strCurrentLanguage, currentBox),
                             1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    // OK goes to OnOK rather than straight to accept, because the document has to be changed
    // before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CChangeCurrentLanguageDialog::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(newBox);
    layout->addWidget(currentBox);
    layout->addWidget(buttons);
    // The user chooses at once: the folder box only shows where the
    // languages come from.
    FirstFieldFocus::Give(*this);
}

void CChangeCurrentLanguageDialog::OnOK()
{
    // The index is -1 when the current language is not among the entries and nothing was picked.
    // The old key is then kept: a document set to a key that the list lacks still has that key
    // after OK.
    m_strNewLanguage = m_pLanguage->currentIndex() >= 0 ? m_pLanguage->currentText() : m_strCurrentLanguage;
    const std::string language = m_strNewLanguage.toStdString();
    // A key is first resolved to its language through the template list, and the style is taken
    // from that language. The list is held by pointer, so it must outlive the dialog.
    const auto styleOf = [this](const std::string& key) {
        return MemberGeneration::StyleOfLanguage(CMethodPropertySheet::LanguageOfKey(key, m_pLanguages));
    };
    const MemberGeneration::Style from = styleOf(m_strCurrentLanguage.toStdString());
    const MemberGeneration::Style to = styleOf(language);
    // The casts to the common base give both branches one type, so that the language and the
    // modify flag are set the same way for a model and a library.
    ZyDoc* document = m_iObjectKind == 0 ? static_cast<ZyDoc*>(m_pModel) : static_cast<ZyDoc*>(m_pLibrary);
    // The library goes in as a list of one, so it passes the same link check as its child
    // packages.
    const int rewritten = m_iObjectKind == 0
                              ? RewriteAccessorsInPackages(m_pModel->GetPackageList(), from, to)
                              : RewriteAccessorsInPackages({m_pLibrary}, from, to);
    document->SetLanguage(language);
    // Rewritten bodies are changes to the classes, so they mark the document as modified here; a
    // count of 0 adds no mark of its own.
    if (rewritten > 0)
        document->SetModifyFlag(true);
    // Calling an empty std::function would throw, so a dialog opened without a callback skips this
    // step.
    if (m_showLanguage)
        m_showLanguage(m_strNewLanguage);
    accept();
}
