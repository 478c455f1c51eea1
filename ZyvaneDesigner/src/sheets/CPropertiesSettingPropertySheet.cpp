/*
 * Runs the modeless properties sheet of one model, package, diagram, element or library. The
 * constructor makes and loads the pages, then hands the first one to m_protocol, which decides
 * when pages are checked, written or cancelled; the sheet passes button clicks, tab changes and
 * change reports on to it. After a write, RefreshAfterWrite brings the tree, the diagrams and the
 * title up to date. For a class, three of the tabs can also be hidden, shown and renamed. However
 * the sheet goes, the switchboard is told once.
 */
#include "CPropertiesSettingPropertySheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "CComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "FirstFieldFocus.h"
#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "PictureResources.h"
#include "PropertyPageFactory.h"
#include "SheetKeyboard.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// What a class kind (1..9) makes of a class sheet: its name, and the
// sub-kind the attributes and operations pages are re-labelled with (-1:
// that page is left alone).
struct ClassKindRow
{
    int nameId;
    int attributesKind;
    int operationsKind;
};

// The order is the key: class kind n is row n - 1. Kind 7, for example, is row 6, which re-labels
// the attributes page with 3 and the operations page with 1.
constexpr ClassKindRow kClassKinds[] = {
    {StringTable::kClassKind, 0, 0},          {StringTable::kClassTemplateKind, 0, 0},
    {StringTable::kFunctionTemplateKind, -1, 1}, {StringTable::kEnumKind, 1, -1},
    {StringTable::kMacroKind, -1, 2},         {StringTable::kUnionKind, 2, -1},
    {StringTable::kFunctionsKind, 3, 1},      {StringTable::kTypedefKind, -1, 3},
    {StringTable::kStructKind, 4, -1},
};

// A type without a name here gives 0, which KindName turns into an empty text.
int ElementKindNameId(int type)
{
    switch (type) {
    case TypeActor: return StringTable::kActorKind;
    case TypeUseCase: return StringTable::kUseCaseKind;
    case TypeClass: return StringTable::kClassKind;
    case TypeInterface: return StringTable::kInterfaceKind;
    case TypeObject: return StringTable::kObjectKind;
    case TypeState: return StringTable::kStateKind;
    case TypeActivity: return StringTable::kActivityKind;
    case TypeDecision: return StringTable::kDecisionKind;
    case TypeSwimlane: return StringTable::kSwimlaneKind;
    case TypeComponent: return StringTable::kComponentKind;
    case TypeNode: return StringTable::kNodeKind;
    case TypeDevice: return StringTable::kDeviceKind;
    case TypeNote: return StringTable::kNoteKind;
    case TypePackage: return StringTable::kPackageKind;
    case TypeStart: return StringTable::kStartStateKind;
    case TypeEnd: return StringTable::kEndStateKind;
    case TypeSynchronization: return StringTable::kSynchronizationKind;
    case TypeAssociationRelation: return StringTable::kAssociationKind;
    case TypeAggregationRelation: return StringTable::kAggregationKind;
    case TypeCompositionRelation: return StringTable::kCompositionKind;
    case TypeDependencyRelation: return StringTable::kDependencyKind;
    case TypeGeneralizationRelation: return StringTable::kGeneralizationKind;
    case TypeRealizeRelation: return StringTable::kRealizationKind;
    case TypeRelationshipOfNode: return StringTable::kNodeConnectionKind;
    case TypeRelationshipOfUseCaseWithActor: return StringTable::kActorUseCaseAssociationKind;
    case TypeRelationshipOfNoteWithTheObject: return StringTable::kNoteLineKind;
    case TypeMessage: return StringTable::kMessageKind;
    case TypeTransition: return StringTable::kTransitionKind;
    default: return 0;
    }
}

QString Caption(const QString& kindName, const QString& name)
{
    return StringTable::PropertiesCaption(kindName, name);
}

// Callback for TraverseGraphObject. The untyped pointer must be a FrameSwitchboard, as the cast
// cannot check it; RefreshAfterWrite passes the address of m_switchboard.
void RedrawDiagramOf(ZyGraphObject* graphObject, void* switchboard)
{
    if (graphObject)
        static_cast<FrameSwitchboard*>(switchboard)->RedrawDiagram(graphObject->GetDiagram());
}

} // namespace

// The request value carries both the kind of sheet and the read-only flag. The active window is
// noted here, before the sheet is shown, because afterwards it would be the sheet itself.
CPropertiesSettingPropertySheet::CPropertiesSettingPropertySheet(FrameSwitchboard& switchboard,
                                                                 PropertySheetContext context, ZyRoot* object,
                                                                 std::uint32_t value, QWidget* parent)
    : QDialog(parent, Qt::Window), m_switchboard(switchboard), m_context(std::move(context)), m_pObject(object),
      m_kind(KindOfPropertiesRequest(value)), m_bReadOnly(IsReadOnlyPropertiesRequest(value)),
      m_pOpenedFrom(QApplication::activeWindow())
{
    setObjectName(QStringLiteral("CPropertiesSettingPropertySheet"));
    // Qt deletes the sheet once it has closed, so it has to be created with new, and a pointer to
    // it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (!m_context.switchboard)
        m_context.switchboard = &m_switchboard;

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("PropertyTabs"));
    // The pin is kept for its place on the sheet; nothing reads it.
    m_pPin = new QToolButton(this);
    m_pPin->setObjectName(QStringLiteral("Pin"));
    m_pPin->setCheckable(true);
    m_pPin->setAutoRaise(true);
    m_pPin->setIcon(PictureResources::Icon(PictureResources::Path("pin")));
    m_pPin->setToolTip(tr("Pin"));

    m_buttons = m_protocol.MakeButtons(this);
    m_buttons.apply->setEnabled(false);
    m_protocol.SetAfterWrite([this] { RefreshAfterWrite(); });
    connect(m_buttons.ok, &QPushButton::clicked, this, &CPropertiesSettingPropertySheet::OnOK);
    connect(m_buttons.cancel, &QPushButton::clicked, this, &CPropertiesSettingPropertySheet::OnCancel);
    connect(m_buttons.apply, &QPushButton::clicked, this, &CPropertiesSettingPropertySheet::OnApplyNow);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_pPin);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pTabs, 1);
    layout->addLayout(m_buttons.row);

    // Remembers the link state the pages are built for; AccessChanged compares against it later.
    m_bPagesLinked = ObjectIsLinked();
    // The context can bring its own page maker; otherwise the factory is used. The member is
    // passed because the parameter was moved from in the initialiser list.
    m_listPages = m_context.makePages ? m_context.makePages(m_kind, m_pObject, m_context)
                                      : MakePropertyPages(m_kind, m_pObject, m_context);
    // An element without pages gets a message, but the sheet is still built, with no tabs.
    if (m_listPages.empty() && m_kind == PropertySheetKind::Element && m_context.services)
        m_context.services->ShowMessage(StringTable::kNoPropertyPages, IUiServices::Icon::Information);
    for (CPropertyPageBase* page : m_listPages) {
        page->SetSheet(this);
        m_pTabs->addTab(page, page->Caption());
    }
    // Every page is loaded before any page message is sent.
    for (CPropertyPageBase* page : m_listPages)
        page->OnInitPage();
    // Done before currentChanged is connected, so OnTabChanged does not run for it; the protocol
    // is given its first page directly, or null if there is none.
    m_pTabs->setCurrentIndex(0);
    m_protocol.SetCurrentPage(m_listPages.empty() ? nullptr : m_listPages.front());
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertiesSettingPropertySheet::OnTabChanged);
    // Loading set no change of the user's.
    m_buttons.apply->setEnabled(false);

    // The class tabs are saved first because RefreshContent calls into the front page, and the
    // methods that show, hide or rename a tab work only on saved pages.
    SaveClassTabs();
    RefreshContent();
    SheetKeyboard::Install(*this, *m_pTabs, {m_buttons.ok, m_buttons.cancel, m_buttons.apply, m_pPin});
    // A read-only sheet has no visible OK or Apply, so the focus goes to Cancel instead of a
    // field.
    if (m_bReadOnly)
        m_buttons.cancel->setFocus();
    else if (!m_listPages.empty())
        FirstFieldFocus::Give(*m_listPages.front());
}

// Also covers a sheet destroyed without having been closed, for instance along with its parent;
// after a normal close the notice is not sent again.
CPropertiesSettingPropertySheet::~CPropertiesSettingPropertySheet()
{
    m_protocol.CancelPending();
    NotifyClosed();
}

bool CPropertiesSettingPropertySheet::IsClassSheet() const
{
    return m_kind == PropertySheetKind::Element && m_pObject && m_pObject->GetType() == TypeClass;
}

void CPropertiesSettingPropertySheet::ActivateSheet()
{
    raise();
    activateWindow();
}

void CPropertiesSettingPropertySheet::CascadeFrom(const IPropertySheet& front)
{
    // The offset a sheet opened from another sheet has everywhere.
    constexpr int kCascadeOffset = 30;
    // The front sheet is known only by its interface, so it is first asked whether it is a widget;
    // if not, this sheet stays where it is. From a front sheet at (100, 80) it moves to (130,
    // 110).
    if (const auto* widget = dynamic_cast<const QWidget*>(&front))
        move(widget->pos() + QPoint(kCascadeOffset, kCascadeOffset));
}

bool CPropertiesSettingPropertySheet::ValidatePages()
{
    return m_protocol.Validate();
}

void CPropertiesSettingPropertySheet::OnApplyNow()
{
    m_protocol.ApplyNow(m_bReadOnly);
}

// The sheet closes only if the protocol reports success; otherwise it stays open with what the
// user typed.
void CPropertiesSettingPropertySheet::OnOK()
{
    if (m_protocol.Ok(m_bReadOnly))
        close();
}

void CPropertiesSettingPropertySheet::OnCancel()
{
    m_protocol.CancelPending();
    close();
}

void CPropertiesSettingPropertySheet::reject()
{
    // Esc, and the dialog's own handling of a close from the caption.
    m_protocol.CancelPending();
    NotifyClosed();
    // Has to come before QDialog::reject() hides the sheet, since it acts only while this is still
    // the active window.
    ReturnActivationLater();
    QDialog::reject();
}

void CPropertiesSettingPropertySheet::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close, and then nothing may be cancelled
    // or reported. For a visible sheet it calls reject(), so the steps below can run a second
    // time; NotifyClosed guards against a double notice.
    QDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_protocol.CancelPending();
    NotifyClosed();
    ReturnActivationLater();
}

void CPropertiesSettingPropertySheet::ReturnActivationLater()
{
    // Without a window manager (or with one that activates nothing) no window
    // of the program is active once the sheet has gone, and Ctrl+S and the
    // other keys of the main window reach nothing. Only the sheet the user
    // was in hands the activation on; it goes back where the sheet came from.
    if (!isActiveWindow())
        return;
    // A QPointer, since the window the sheet came from may have been deleted meanwhile. If it is
    // gone, hidden or this sheet itself, the parent's window takes its place, and without a parent
    // nothing is activated.
    QPointer<QWidget> target = m_pOpenedFrom;
    if (!target || target == this || !target->isVisible())
        target = parentWidget() ? parentWidget()->window() : nullptr;
    if (!target)
        return;
    // Waits for the event loop, so the sheet has gone by then. With the target as context, Qt
    // drops the call if the target is deleted first. A modal dialog or another visible active
    // window keeps the activation.
    QTimer::singleShot(0, target, [target] {
        if (!target->isVisible() || QApplication::activeModalWidget())
            return;
        const QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible())
            return;
        target->activateWindow();
    });
}

void CPropertiesSettingPropertySheet::NotifyClosed()
{
    if (m_bClosedSent)
        return;
    // Set before the call, so that a close arriving again from within PropertiesClosed returns at
    // once.
    m_bClosedSent = true;
    m_switchboard.PropertiesClosed(this);
}

// The first page in tab order with a non-empty answer wins; an empty result means that no page has
// one.
QString CPropertiesSettingPropertySheet::TypedCodeName() const
{
    for (const CPropertyPageBase* page : m_listPages)
        if (QString typed = page->TypedCodeName(); !typed.isEmpty())
            return typed;
    return {};
}

void CPropertiesSettingPropertySheet::PageModified(bool modified)
{
    m_protocol.PageModified(modified, m_bReadOnly);
}

void CPropertiesSettingPropertySheet::OnTabChanged(int index)
{
    m_protocol.TabChanged(index);
}

// Called by the protocol after a write. Each kind updates its own tree item, if there is a tree;
// packages and elements also redraw the diagrams of their graph objects, and all kinds but
// elements retitle diagrams. An object that is not of the expected class is passed over, yet
// NamesChanged and the new caption still follow.
void CPropertiesSettingPropertySheet::RefreshAfterWrite()
{
    IModelTree* tree = m_switchboard.GetModelTree();
    switch (m_kind) {
    case PropertySheetKind::Model:
        if (auto* model = dynamic_cast<ZyvaneModel*>(m_pObject)) {
            if (tree)
                tree->UpdateModelItem(model);
            m_switchboard.RetitleDiagramsOfModel(model);
        }
        break;
    case PropertySheetKind::Package:
        if (auto* package = dynamic_cast<ZyPackage*>(m_pObject)) {
            if (tree)
                tree->UpdatePackageItem(package);
            package->TraverseGraphObject(&RedrawDiagramOf, &m_switchboard);
            m_switchboard.RetitleDiagramsOfPackage(package);
        }
        break;
    case PropertySheetKind::Diagram:
        if (auto* diagram = dynamic_cast<ZyDiagram*>(m_pObject)) {
            if (tree)
                tree->UpdateDiagramItem(diagram);
            m_switchboard.RetitleDiagram(diagram);
        }
        break;
    case PropertySheetKind::Element:
        if (auto* element = dynamic_cast<ZyObjectRoot*>(m_pObject)) {
            if (tree)
                tree->UpdateElementItem(element);
            element->TraverseGraphObject(&RedrawDiagramOf, &m_switchboard);
        }
        break;
    case PropertySheetKind::Library:
        if (auto* library = dynamic_cast<ZyPackage*>(m_pObject)) {
            if (tree)
                tree->UpdateLibraryItem(library);
            m_switchboard.RetitleDiagramsOfLibrary(library);
        }
        break;
    }
    m_switchboard.NamesChanged();
    // The object may have a new name, which the title shows.
    ShowCaption();
}

QString CPropertiesSettingPropertySheet::KindName() const
{
    switch (m_kind) {
    case PropertySheetKind::Model: return StringTable::Text(StringTable::kModelKind);
    case PropertySheetKind::Package: return StringTable::Text(StringTable::kPackageKind);
    case PropertySheetKind::Diagram: return StringTable::Text(StringTable::kDiagramKind);
    case PropertySheetKind::Library: return StringTable::Text(StringTable::kLibraryKind);
    case PropertySheetKind::Element:
        // The name set by ClassKindChanged goes before the general one, so a class of the enum
        // kind is titled as an enum.
        if (IsClassSheet() && !m_strClassKindName.isEmpty())
            return m_strClassKindName;
        if (const int id = m_pObject ? ElementKindNameId(m_pObject->GetType()) : 0)
            return StringTable::Text(id);
        return {};
    }
    return {};
}

QString CPropertiesSettingPropertySheet::ObjectName() const
{
    return m_pObject ? QString::fromStdString(m_pObject->GetName()) : QString();
}

void CPropertiesSettingPropertySheet::ShowWriteButtons(bool show)
{
    m_buttons.ok->setVisible(show);
    m_buttons.apply->setVisible(show);
}

// Models and libraries always answer false here; the other kinds ask the object itself, and a null
// object counts as not linked.
bool CPropertiesSettingPropertySheet::ObjectIsLinked() const
{
    if (m_kind != PropertySheetKind::Package && m_kind != PropertySheetKind::Diagram &&
        m_kind != PropertySheetKind::Element)
        return false;
    const auto* placed = dynamic_cast<const ZyObjectRoot*>(m_pObject);
    return placed && placed->IsInLinkLibrary();
}

// Compares with the state at the time the pages were built, not with m_bReadOnly, which
// RefreshContent moves along. A sheet opened on an unlinked package answers true once the package
// is linked, and false again if the link goes.
bool CPropertiesSettingPropertySheet::AccessChanged() const
{
    return ObjectIsLinked() != m_bPagesLinked;
}

void CPropertiesSettingPropertySheet::TakeEditInProgress()
{
    for (CComboGridCtrl* grid : findChildren<CComboGridCtrl*>())
        grid->FinishOpenEditor();
}

// True means the caller may go on, false that the user cancelled or a page refused its input.
// Discard also returns true, but leaves the typed values in the pages.
bool CPropertiesSettingPropertySheet::SettleUnappliedChanges()
{
    // Comes before the test of Apply, because finishing an open cell editor can itself be the
    // change that enables the button.
    TakeEditInProgress();
    // The state of the Apply button stands for unapplied changes. Without services there is no way
    // to ask, so the answer is to go on.
    if (m_bReadOnly || !m_buttons.apply->isEnabled() || !m_context.services)
        return true;
    // The user sees which sheet is meant.
    ActivateSheet();
    switch (m_context.services->AskApplyDiscardCancel(StringTable::kSheetChangesNotApplied,
                                                      StringTable::Text(StringTable::kAppTitle), windowTitle())) {
    case IUiServices::Answer::Ok:
    case IUiServices::Answer::Save:
        // A page that refuses what was typed has said why; the sheet stays.
        return m_protocol.ApplyNow(m_bReadOnly);
    case IUiServices::Answer::Discard:
        return true;
    case IUiServices::Answer::Cancel:
        break;
    }
    return false;
}

// Brings the sheet in line with its object's present state. The read-only flag is settled first,
// since the buttons and the caption both depend on it.
void CPropertiesSettingPropertySheet::RefreshContent()
{
    // A model or library keeps the flag it was opened with; anything else
    // follows its library link, which may have changed since.
    if (m_kind == PropertySheetKind::Package || m_kind == PropertySheetKind::Diagram ||
        m_kind == PropertySheetKind::Element)
        m_bReadOnly = ObjectIsLinked();
    if (IsClassSheet() && !m_listPages.empty())
        m_listPages.front()->OnSheetRefresh();
    ShowWriteButtons(!m_bReadOnly);
    ShowCaption();
}

void CPropertiesSettingPropertySheet::ShowCaption()
{
    QString caption = Caption(KindName(), ObjectName());
    if (m_bReadOnly)
        caption = StringTable::ReadOnlyCaption(caption, true);
    setWindowTitle(caption);
}

void CPropertiesSettingPropertySheet::NamesChanged()
{
    for (CPropertyPageBase* page : m_listPages)
        page->OnNamesChanged();
}

// Kinds 1 to 9 set the name and re-label the pages; any other value clears the name, so KindName
// goes back to that of the element type. Page 1 takes the attributes kind and page 2 the
// operations kind, each only if it exists and the row is not -1. Kind 5, for example, leaves page
// 1 alone and sends 2 to page 2.
void CPropertiesSettingPropertySheet::ClassKindChanged(int classKind)
{
    if (!IsClassSheet() || classKind < 1 || classKind > 9) {
        if (IsClassSheet())
            m_strClassKindName.clear();
        return;
    }
    const ClassKindRow& row = kClassKinds[classKind - 1];
    m_strClassKindName = StringTable::Text(row.nameId);
    if (row.attributesKind >= 0 && m_listPages.size() > 1)
        m_listPages[1]->OnPageSetKind(row.attributesKind);
    if (row.operationsKind >= 0 && m_listPages.size() > 2)
        m_listPages[2]->OnPageSetKind(row.operationsKind);
    setWindowTitle(Caption(m_strClassKindName, ObjectName()));
}

// Tabs 1 to 3 are the pages after the first, kept in slots 0 to 2; the first page is not among
// them and so cannot be hidden. With fewer than four pages nothing is saved.
void CPropertiesSettingPropertySheet::SaveClassTabs()
{
    if (!IsClassSheet() || m_listPages.size() < 4)
        return;
    for (int tab = 0; tab < 3; ++tab) {
        m_classTabPages[tab] = m_listPages[tab + 1];
        m_classTabShown[tab] = true;
    }
}

// Counts the shown tabs before this one, starting at 1 for the first page. With tab 2 hidden, tab
// 3 sits at position 2; with both others shown, at 3. The tab's own state does not count, so the
// result serves for inserting as well as for removing.
int CPropertiesSettingPropertySheet::ClassTabPosition(int tab) const
{
    int position = 1;
    for (int below = 1; below < tab; ++below)
        if (m_classTabShown[below - 1])
            ++position;
    return position;
}

// Returns 1 on success and 0 for a sheet without such a tab. A tab already shown is not inserted
// again but only takes the new caption.
int CPropertiesSettingPropertySheet::ShowClassTab(int tab, const QString& caption)
{
    if (!IsClassSheet() || tab < 1 || tab > 3 || !m_classTabPages[tab - 1])
        return 0;
    if (m_classTabShown[tab - 1])
        return SetClassTabText(tab, caption);
    m_pTabs->insertTab(ClassTabPosition(tab), m_classTabPages[tab - 1], caption);
    m_classTabShown[tab - 1] = true;
    return 1;
}

// Hiding a hidden tab changes nothing and still returns 1. The page pointer stays in its slot,
// from which ShowClassTab puts the page back.
int CPropertiesSettingPropertySheet::HideClassTab(int tab)
{
    if (!IsClassSheet() || tab < 1 || tab > 3 || !m_classTabPages[tab - 1])
        return 0;
    if (m_classTabShown[tab - 1]) {
        // The page stays a page of the sheet; only its tab goes.
        m_pTabs->removeTab(ClassTabPosition(tab));
        m_classTabShown[tab - 1] = false;
    }
    return 1;
}

int CPropertiesSettingPropertySheet::SetClassTabText(int tab, const QString& caption)
{
    if (!IsClassSheet() || tab < 1 || tab > 3 || !m_classTabPages[tab - 1])
        return 0;
    // The caption of a hidden tab is not remembered, though the result is still 1; ShowClassTab
    // brings its own caption when the tab returns.
    if (m_classTabShown[tab - 1])
        m_pTabs->setTabText(ClassTabPosition(tab), caption);
    return 1;
}
