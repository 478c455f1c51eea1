/*
 * Runs the modal dialog that edits one operation through a parameter page and an implementation
 * page. The constructor builds both pages and finds the code language; InitDialog then loads them,
 * applies the operation's kind, sets the caption and connects the tab changes. The implementation
 * page reads the parameter page's rows through a callback, so its signature follows edits that are
 * not saved yet. OK, Apply, Cancel and page changes go through the shared page protocol, which
 * also receives the read-only state. SetMethodKind and ShowAsTyped must be called before
 * InitDialog to take effect in the caption and on the pages.
 */
#include "CMethodPropertySheet.h"

#include <algorithm>

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CMethodImplementPropertyPage.h"
#include "CParameterGridPage.h"
#include "FirstFieldFocus.h"
#include "IUiServices.h"
#include "SheetKeyboard.h"
#include "StringTable.h"
#include "SyntaxLanguage.h"
#include "ZyMethod.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

CMethodPropertySheet::CMethodPropertySheet(ZyObjectRoot* owner, ZyMethod* method, int captionId,
                                           const QRect& initialRect, const PropertySheetContext& context,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint), m_pOwner(owner),
      m_pMethod(method), m_initialRect(initialRect), m_context(context)
{
    setObjectName(QStringLiteral("CMethodPropertySheet"));
    setModal(true);
    setSizeGripEnabled(true);
    setWindowTitle(StringTable::Text(captionId));

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("PropertyTabs"));
    m_buttons = m_protocol.MakeButtons(this);
    connect(m_buttons.ok, &QPushButton::clicked, this, &CMethodPropertySheet::OnOK);
    connect(m_buttons.cancel, &QPushButton::clicked, this, &CMethodPropertySheet::OnCancel);
    connect(m_buttons.apply, &QPushButton::clicked, this, &CMethodPropertySheet::OnApplyNow);
    m_protocol.SetAfterWrite([this] { MarkOwnerModified(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs, 1);
    layout->addLayout(m_buttons.row);

    m_pParameters = new CParameterGridPage(method, m_context);
    m_pImplement = new CMethodImplementPropertyPage(method, m_context);
    // The rows are read at the time of the call, so the signature shows parameters as they stand
    // in the grid, not as last stored in the operation.
    m_pImplement->SetParametersSource([this]() { return m_pParameters->RowParas(); });
    // This order is the order of the tabs and of loading.
    m_listPages = {m_pParameters, m_pImplement};
    m_iLanguage = DetermineLanguage(owner, m_context.languages);
    // Must come before InitDialog, because the implementation page hands the language to its
    // editor while loading.
    m_pImplement->SetLanguageIndex(m_iLanguage);
    for (CPropertyPageBase* page : m_listPages) {
        page->SetSheet(this);
        m_pTabs->addTab(page, page->Caption());
    }
}

CMethodPropertySheet::~CMethodPropertySheet()
{
    // Covers a sheet destroyed without passing through reject. The pages are child widgets and
    // still exist here, since QWidget deletes its children after this body has run.
    m_protocol.CancelPending();
}

int CMethodPropertySheet::DetermineLanguage(const ZyObjectRoot* owner,
                                            const std::vector<CodeLanguageEntry>* templates)
{
    if (!owner)
        return 0;
    const ZyPackage* package = owner->GetParentPkg();
    const ZyDoc* document = nullptr;
    // For an owner in a model the document is the package's model; otherwise it is the package's
    // top package. Without a package there is no document and the result is plain text.
    if (owner->IsInModel())
        document = package ? package->GetModel() : nullptr;
    else if (package)
        document = package->GetTopPackage();
    return document ? LanguageOfKey(document->GetLanguage(), templates) : kSyntaxPlainText;
}

// The key must match exactly and the first matching template wins. A template with an empty
// language counts like a missing one. The language name is put in upper case for the lookup, so
// "Java" is looked up as "JAVA".
int CMethodPropertySheet::LanguageOfKey(const std::string& key, const std::vector<CodeLanguageEntry>* templates)
{
    std::string language;
    if (templates) {
        const auto found = std::find_if(templates->begin(), templates->end(),
                                        [&key](CodeLanguageEntry entry) { return entry.GetKey() == key; });
        if (found != templates->end())
            language = found->m_strLanguage;
    }
    if (language.empty())
        return kSyntaxPlainText;
    return GetSyntaxLanguageIndex(QString::fromStdString(language).toUpper().toStdString());
}

void CMethodPropertySheet::ShowAsTyped(const std::string& name, const std::string& returnType)
{
    m_bTyped = true;
    m_strTypedName = name;
    // The sheet keeps just the name, for its caption; the return type matters to the signature
    // alone.
    m_pImplement->ShowAsTyped(name, returnType);
}

void CMethodPropertySheet::InitDialog()
{
    // DoModal calls this each time, and a second run would load the pages again and connect their
    // signals twice.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    // Loading comes before the kind is passed on: it writes the frame for an ordinary method,
    // which OnSetMethodKind then replaces for a macro or typedef.
    for (CPropertyPageBase* page : m_listPages)
        page->OnInitPage();

    int prefixId = 0;
    switch (m_iMethodKind) {
    case 0:
        prefixId = StringTable::kMethodTab;
        m_pParameters->OnPageSetKind(0);
        break;
    // A function is framed like a method, so the implementation page is not told and keeps kind 0;
    // the caption's prefix is what differs.
    case 1:
        prefixId = StringTable::kFunctionsKind;
        m_pParameters->OnPageSetKind(0);
        break;
    case 2:
        prefixId = StringTable::kMacroKind;
        m_pParameters->OnPageSetKind(2);
        m_pImplement->OnSetMethodKind(2);
        break;
    case 3:
        prefixId = StringTable::kTypedefKind;
        // A typedef has no parameters: its parameter page keeps its place
        // among the pages but can no longer be reached.
        m_pTabs->removeTab(m_pTabs->indexOf(m_pParameters));
        m_pImplement->OnSetMethodKind(3);
        break;
    default:
        break;
    }
    // The implementation page is made current for a moment and then the first tab is shown: the
    // parameters, or for a typedef the implementation page, which is the one left. OnTabChanged is
    // not connected yet, so OnSetActive and SetCurrentPage are called by hand.
    m_pTabs->setCurrentWidget(m_pImplement);
    m_pImplement->OnSetActive();
    m_pTabs->setCurrentIndex(0);
    m_protocol.SetCurrentPage(qobject_cast<CPropertyPageBase*>(m_pTabs->currentWidget()));
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CMethodPropertySheet::OnTabChanged);

    // A typed name comes first, even an empty one, then the operation's own name; without an
    // operation the name is empty.
    QString caption = StringTable::PropertiesCaption(
        prefixId ? StringTable::Text(prefixId) : QString(),
        QString::fromStdString(m_bTyped ? m_strTypedName : m_pMethod ? m_pMethod->GetName() : std::string()));
    m_bReadOnly = m_pOwner && m_pOwner->IsInLinkLibrary();
    const bool readOnly = m_bReadOnly;
    if (readOnly)
        caption = StringTable::ReadOnlyCaption(caption, true);
    m_buttons.ok->setVisible(!readOnly);
    m_buttons.apply->setVisible(!readOnly);
    // Loading set no change of the user's.
    m_buttons.apply->setEnabled(false);
    setWindowTitle(caption);

    SheetKeyboard::Install(*this, *m_pTabs, {m_buttons.ok, m_buttons.cancel, m_buttons.apply});
    // With OK and Apply hidden, Cancel is the button left to take the focus.
    if (readOnly)
        m_buttons.cancel->setFocus();
    else if (QWidget* front = m_pTabs->currentWidget())
        FirstFieldFocus::Give(*front);

    // The sheet may grow but never become smaller than its natural size.
    setMinimumSize(sizeHint());
    // Set after the minimum size, so Qt enlarges a rectangle that is too small. An invalid
    // rectangle leaves the placing to the window system.
    if (m_initialRect.isValid())
        setGeometry(m_initialRect);
}

int CMethodPropertySheet::DoModal()
{
    InitDialog();
    if (m_context.services)
        return m_context.services->RunDialog(*this);
    return exec();
}

bool CMethodPropertySheet::ValidatePages()
{
    return m_protocol.Validate();
}

void CMethodPropertySheet::MarkOwnerModified()
{
    // The operation itself keeps no modified mark: its owner's document must
    // know that it has something to save.
    if (m_pOwner)
        m_pOwner->SetModifyFlag(true);
}

void CMethodPropertySheet::OnOK()
{
    // The sheet stays open when the protocol returns false.
    if (m_protocol.Ok(m_bReadOnly))
        accept();
}

void CMethodPropertySheet::OnApplyNow()
{
    m_protocol.ApplyNow(m_bReadOnly);
}

void CMethodPropertySheet::OnCancel()
{
    reject();
}

// QDialog also calls this for the Escape key and the close box, so each of these ways out drops
// pending changes just as the Cancel button does.
void CMethodPropertySheet::reject()
{
    m_protocol.CancelPending();
    QDialog::reject();
}

void CMethodPropertySheet::PageModified(bool modified)
{
    m_protocol.PageModified(modified, m_bReadOnly);
}

void CMethodPropertySheet::OnTabChanged(int index)
{
    CPropertyPageBase* next = m_protocol.TabChanged(index);
    // The parameter rows may have changed while the other tab was in front, so the signature is
    // rebuilt when the implementation page comes back.
    if (next && next == m_pImplement)
        m_pImplement->OnSetActive();
}
