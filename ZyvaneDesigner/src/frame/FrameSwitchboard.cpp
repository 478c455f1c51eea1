/*
 * Routes requests about models, packages, libraries, diagrams and other objects to the open
 * windows and sheets that show them. A request for one object looks it up in the two lists, while
 * a request for a whole model, package or library runs a static scope test over a list and acts on
 * the matches. The host makes windows and sheets; they are listed here when opened and leave the
 * lists through the two Closed methods. Settling sheets asks its questions and closes nothing, so
 * callers settle first and close afterwards.
 */
#include "FrameSwitchboard.h"

#include <algorithm>

#include "IDiagramView.h"
#include "IDiagramWindow.h"
#include "IFrameHost.h"
#include "IModelTree.h"
#include "IPropertySheet.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Null for a null object too, since dynamic_cast passes null through; the scope tests then read
// the null parent as out of scope.
const ZyPackage* ParentOf(const ZyRoot* object)
{
    const auto* placed = dynamic_cast<const ZyObjectRoot*>(object);
    return placed ? placed->GetParentPkg() : nullptr;
}

// Walks up the parent chain, so nesting depth does not matter. With C inside B inside A, asking
// for C below A visits C, B, A and answers true; asking for A below C never meets C and answers
// false. A null package or a null ancestor gives false, as the loop stops before it could compare
// null.
bool IsSelfOrBelow(const ZyPackage* package, const ZyPackage* ancestor)
{
    for (const ZyPackage* p = package; p; p = p->GetParentPkg())
        if (p == ancestor)
            return true;
    return false;
}

bool InLibrary(const ZyPackage* package, const ZyPackage* library)
{
    // A package that reports a model is left out even when its top package is the library; it
    // falls under the model's scope test instead.
    return package && !package->GetModel() && package->GetTopPackage() == library;
}

} // namespace

FrameSwitchboard::FrameSwitchboard(IFrameHost& host, ZyApplicationConfig* config) : m_host(host), m_pConfig(config)
{
}

// Membership is read from the parent package, not from the diagram itself. A null diagram or model
// gives false, so a request for a null model touches no window.
bool FrameSwitchboard::DiagramOfModel(const ZyDiagram* diagram, const ZyvaneModel* model)
{
    const ZyPackage* parent = diagram ? diagram->GetParentPkg() : nullptr;
    return parent && model && parent->GetModel() == model;
}

// Diagrams in nested packages count as well, at whatever depth.
bool FrameSwitchboard::DiagramOfPackage(const ZyDiagram* diagram, const ZyPackage* package)
{
    return diagram && package && IsSelfOrBelow(diagram->GetParentPkg(), package);
}

bool FrameSwitchboard::DiagramOfLibrary(const ZyDiagram* diagram, const ZyPackage* library)
{
    return diagram && library && InLibrary(diagram->GetParentPkg(), library);
}

// The sheet itself must not be null, but it may have no object, which puts it out of scope. The
// sheet's kind decides how its object is tied to the model.
bool FrameSwitchboard::SheetOfModel(const IPropertySheet* sheet, const ZyvaneModel* model)
{
    const ZyRoot* object = sheet->GetObject();
    if (!object || !model)
        return false;
    switch (sheet->GetKind()) {
    case PropertySheetKind::Model:
        // Both sides are compared as ZyRoot pointers, so the identity test is made on the same
        // base class.
        return object == static_cast<const ZyRoot*>(model);
    // A library linked by the model shows its read-only sheet as the
    // model's package.
    case PropertySheetKind::Package:
    case PropertySheetKind::Library: {
        const auto* package = dynamic_cast<const ZyPackage*>(object);
        return package && package->GetModel() == model;
    }
    case PropertySheetKind::Diagram:
    case PropertySheetKind::Element: {
        // Diagrams and elements are placed by their parent package, so one without a parent is not
        // matched.
        const ZyPackage* parent = ParentOf(object);
        return parent && parent->GetModel() == model;
    }
    default:
        return false;
    }
}

bool FrameSwitchboard::SheetOfPackage(const IPropertySheet* sheet, const ZyPackage* package)
{
    const ZyRoot* object = sheet->GetObject();
    if (!object || !package)
        return false;
    switch (sheet->GetKind()) {
    case PropertySheetKind::Package:
        // The package's own sheet matches too, as the walk starts at the package itself. A failed
        // cast gives null, which the walk answers with false.
        return IsSelfOrBelow(dynamic_cast<const ZyPackage*>(object), package);
    case PropertySheetKind::Diagram:
    case PropertySheetKind::Element:
        return IsSelfOrBelow(ParentOf(object), package);
    case PropertySheetKind::Library:
        // Only the library's own sheet matches here, when the package passed in is that library;
        // sheets of its contents come through the cases above.
        return object == static_cast<const ZyRoot*>(package);
    default:
        return false;
    }
}

bool FrameSwitchboard::SheetOfLibrary(const IPropertySheet* sheet, const ZyPackage* library)
{
    const ZyRoot* object = sheet->GetObject();
    if (!object || !library)
        return false;
    switch (sheet->GetKind()) {
    case PropertySheetKind::Package: {
        const auto* package = dynamic_cast<const ZyPackage*>(object);
        // The top package is compared, so a package nested several levels down in the library
        // matches directly without a walk.
        return package && package->GetTopPackage() == library;
    }
    case PropertySheetKind::Diagram:
    case PropertySheetKind::Element: {
        const ZyPackage* parent = ParentOf(object);
        return parent && parent->GetTopPackage() == library;
    }
    case PropertySheetKind::Library:
        return object == static_cast<const ZyRoot*>(library);
    default:
        return false;
    }
}

IDiagramWindow* FrameSwitchboard::FindDiagramWnd(const ZyDiagram* diagram) const
{
    // Without this test a null argument would match a window that has no diagram yet, and
    // OpenDiagram would reuse it instead of making a new one.
    if (!diagram)
        return nullptr;
    for (IDiagramWindow* window : m_listDiagramWnd)
        if (window->GetDiagram() == diagram)
            return window;
    return nullptr;
}

// Ignores the sheet's kind and takes the earliest opened match; FirstSheet is the variant for
// callers that must not hit a sheet of another kind.
IPropertySheet* FrameSwitchboard::FindPropertySheet(const ZyRoot* object) const
{
    if (!object)
        return nullptr;
    for (IPropertySheet* sheet : m_listPropertySheet)
        if (sheet->GetObject() == object)
            return sheet;
    return nullptr;
}

IPropertySheet* FrameSwitchboard::FirstSheet(const ZyRoot* object, PropertySheetKind kind) const
{
    if (!object)
        return nullptr;
    for (IPropertySheet* sheet : m_listPropertySheet)
        if (sheet->GetKind() == kind && sheet->GetObject() == object)
            return sheet;
    return nullptr;
}

void FrameSwitchboard::EachWindow(const std::function<bool(const ZyDiagram*)>& inScope,
                                  const std::function<void(IDiagramWindow*)>& act)
{
    // Every scope test runs before the first action, so what an action changes cannot alter which
    // windows are chosen. The copied pointers are not looked up again, so acting on one match must
    // leave the later ones alive.
    std::vector<IDiagramWindow*> matches;
    for (IDiagramWindow* window : m_listDiagramWnd)
        if (inScope(window->GetDiagram()))
            matches.push_back(window);
    for (IDiagramWindow* window : matches)
        act(window);
}

void FrameSwitchboard::CloseSheetsWhere(const std::function<bool(const IPropertySheet*)>& inScope)
{
    // As in EachWindow, the choice is complete before the first sheet closes, because
    // PropertiesClosed erases from the list being read here.
    std::vector<IPropertySheet*> matches;
    for (IPropertySheet* sheet : m_listPropertySheet)
        if (inScope(sheet))
            matches.push_back(sheet);
    for (IPropertySheet* sheet : matches)
        sheet->CloseSheet();
}

// True when no sheet is in scope. With sheets A, B and C in scope, if B closes while A asks, B is
// skipped and C is asked next; if C then refuses, the result is false. Sheets opened during the
// questions are not in the copy and are not asked.
bool FrameSwitchboard::SettleSheetsWhere(const std::function<bool(const IPropertySheet*)>& inScope)
{
    // A question lets other windows run: the list is copied, and a sheet
    // closed meanwhile is not asked.
    const std::vector<IPropertySheet*> sheets = m_listPropertySheet;
    for (IPropertySheet* sheet : sheets)
        if (std::find(m_listPropertySheet.begin(), m_listPropertySheet.end(), sheet) != m_listPropertySheet.end() &&
            inScope(sheet) && !sheet->SettleUnappliedChanges())
            return false;
    return true;
}

void FrameSwitchboard::SaveGraphsOf(IDiagramWindow* window)
{
    if (IDiagramView* view = window->GetView())
        view->SaveGraphsToModel();
}

int FrameSwitchboard::OpenDiagram(int diagramType, ZyDiagram* diagram)
{
    // A null diagram finds nothing, so that case falls through to a new window.
    IDiagramWindow* window = FindDiagramWnd(diagram);
    if (!window) {
        window = m_host.CreateDiagramWindow();
        if (!window)
            return 0;
        // An existing diagram brings its own type, and `diagramType` counts only when the view is
        // to make a new one.
        if (diagram)
            window->OpenDiagram(diagram, diagram->GetType(), false);
        else
            window->OpenDiagram(nullptr, diagramType, true);
        // Listed only once it is bound to its diagram, so lookups made while OpenDiagram runs do
        // not find this window.
        m_listDiagramWnd.push_back(window);
        // Without a configuration the window opens maximised, which is state 3.
        window->ShowWindowState(m_pConfig ? m_pConfig->m_iDiagramWndStatus : 3);
    }
    window->ActivateWindow();
    return 0;
}

// Only drops the pointer from the list. A second report for the same window finds nothing and
// returns 0.
int FrameSwitchboard::DiagramWndClosed(IDiagramWindow* window)
{
    const auto found = std::find(m_listDiagramWnd.begin(), m_listDiagramWnd.end(), window);
    if (found == m_listDiagramWnd.end())
        return 0;
    m_listDiagramWnd.erase(found);
    return -1;
}

int FrameSwitchboard::CloseDiagramsOfModel(ZyvaneModel* model)
{
    // Each CloseWindow leads back into DiagramWndClosed, which shortens the list; EachWindow is
    // working on its own copy by then. The result is 0 however many windows closed.
    EachWindow([&](const ZyDiagram* d) { return DiagramOfModel(d, model); }, [](IDiagramWindow* w) { w->CloseWindow(); });
    return 0;
}

int FrameSwitchboard::CloseDiagramsOfPackage(ZyPackage* package)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfPackage(d, package); }, [](IDiagramWindow* w) { w->CloseWindow(); });
    return 0;
}

int FrameSwitchboard::CloseDiagramsOfLibrary(ZyPackage* library)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfLibrary(d, library); }, [](IDiagramWindow* w) { w->CloseWindow(); });
    return 0;
}

int FrameSwitchboard::CloseDiagram(ZyDiagram* diagram)
{
    IDiagramWindow* window = FindDiagramWnd(diagram);
    if (!window)
        return 0;
    // The window reports its own closing, which takes it off the list, so nothing is erased here.
    window->CloseWindow();
    return -1;
}

int FrameSwitchboard::RedrawDiagram(ZyDiagram* diagram)
{
    if (IDiagramWindow* window = FindDiagramWnd(diagram))
        if (IDiagramView* view = window->GetView())
            view->RedrawDiagram();
    return 0;
}

int FrameSwitchboard::RetitleDiagram(ZyDiagram* diagram)
{
    if (IDiagramWindow* window = FindDiagramWnd(diagram))
        window->RefreshContent();
    return 0;
}

int FrameSwitchboard::RebuildDiagram(ZyDiagram* diagram)
{
    if (IDiagramWindow* window = FindDiagramWnd(diagram)) {
        if (IDiagramView* view = window->GetView()) {
            // The page size is brought up to date first, so that the drawing that follows uses it.
            view->UpdatePageSize();
            view->RedrawDiagram();
        }
    }
    return 0;
}

int FrameSwitchboard::RetitleDiagramsOfPackage(ZyPackage* package)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfPackage(d, package); }, [](IDiagramWindow* w) { w->RefreshContent(); });
    return 0;
}

int FrameSwitchboard::RetitleDiagramsOfModel(ZyvaneModel* model)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfModel(d, model); }, [](IDiagramWindow* w) { w->RefreshContent(); });
    return 0;
}

int FrameSwitchboard::RetitleDiagramsOfLibrary(ZyPackage* library)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfLibrary(d, library); }, [](IDiagramWindow* w) { w->RefreshContent(); });
    return 0;
}

int FrameSwitchboard::RemoveGraphOfObject(ZyDiagram* diagram, ZyGraphObject* graphObject)
{
    if (!diagram || !graphObject)
        return 0;
    IDiagramWindow* window = FindDiagramWnd(diagram);
    IDiagramView* view = window ? window->GetView() : nullptr;
    // True means the view has already taken the object out of the diagram, so removing it again
    // below must be avoided. False also comes from an open view that shows no graph of the object,
    // and then the removal below still runs.
    if (view && view->RemoveGraphOfObject(graphObject))
        return 0;
    // Without a view to do it the object leaves the diagram here; an element
    // left without graphic objects stays in the model.
    diagram->DelGraphObject(graphObject, false);
    return 0;
}

int FrameSwitchboard::SaveGraphsOfModel(ZyvaneModel* model)
{
    // Writes the geometry held by open views back into the model; diagrams without an open view
    // have nothing to write and are passed over.
    EachWindow([&](const ZyDiagram* d) { return DiagramOfModel(d, model); }, &SaveGraphsOf);
    return 0;
}

int FrameSwitchboard::SaveGraphsOfLibrary(ZyPackage* library)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfLibrary(d, library); }, &SaveGraphsOf);
    return 0;
}

int FrameSwitchboard::SaveGraphsOfPackage(ZyPackage* package)
{
    EachWindow([&](const ZyDiagram* d) { return DiagramOfPackage(d, package); }, &SaveGraphsOf);
    return 0;
}

int FrameSwitchboard::ShowProperties(ZyRoot* object, std::uint32_t value)
{
    if (!object)
        return -1;
    // An object that already has a sheet keeps it, and `value` is then ignored; it matters only
    // when a sheet is made.
    IPropertySheet* sheet = FindPropertySheet(object);
    if (!sheet) {
        // A sheet asked for from another one (its Goto buttons) opens beside it.
        const auto front = std::find_if(m_listPropertySheet.begin(), m_listPropertySheet.end(),
                                        [](const IPropertySheet* open) { return open->IsActiveSheet(); });
        // A sheet that cannot be made is not listed.
        sheet = m_host.CreatePropertySheet(object, value);
        if (!sheet)
            return 0;
        // Must come before the push_back, which may move the list's storage and leave `front`
        // invalid.
        if (front != m_listPropertySheet.end())
            sheet->CascadeFrom(**front);
        m_listPropertySheet.push_back(sheet);
        sheet->ShowSheet();
    }
    sheet->ActivateSheet();
    return 0;
}

// Counterpart of DiagramWndClosed: -1 when the sheet was listed, 0 when it was not.
int FrameSwitchboard::PropertiesClosed(IPropertySheet* sheet)
{
    const auto found = std::find(m_listPropertySheet.begin(), m_listPropertySheet.end(), sheet);
    if (found == m_listPropertySheet.end())
        return 0;
    m_listPropertySheet.erase(found);
    return -1;
}

int FrameSwitchboard::ClosePropertiesOfModel(ZyvaneModel* model)
{
    // Unlike the diagram variants, which return 0 for null, the sheet variants report a null
    // argument with -1.
    if (!model)
        return -1;
    CloseSheetsWhere([&](const IPropertySheet* s) { return SheetOfModel(s, model); });
    return 0;
}

int FrameSwitchboard::ClosePropertiesOfPackage(ZyPackage* package)
{
    if (!package)
        return -1;
    CloseSheetsWhere([&](const IPropertySheet* s) { return SheetOfPackage(s, package); });
    return 0;
}

int FrameSwitchboard::ClosePropertiesOfLibrary(ZyPackage* library)
{
    if (!library)
        return -1;
    CloseSheetsWhere([&](const IPropertySheet* s) { return SheetOfLibrary(s, library); });
    return 0;
}

int FrameSwitchboard::CloseDiagramProperties(ZyDiagram* diagram)
{
    // Asks for the Diagram kind, so a sheet of another kind on the same object stays open.
    IPropertySheet* sheet = FirstSheet(diagram, PropertySheetKind::Diagram);
    if (!sheet)
        return 0;
    sheet->CloseSheet();
    return -1;
}

// An action other than 0 or 1 does nothing, and the result is 0 in every case.
int FrameSwitchboard::UpdateElementProperties(ZyRoot* element, int action)
{
    IPropertySheet* sheet = FirstSheet(element, PropertySheetKind::Element);
    if (sheet && action == 0)
        sheet->RefreshContent();
    else if (sheet && action == 1)
        sheet->CloseSheet();
    return 0;
}

int FrameSwitchboard::CloseElementProperties(ZyRoot* element)
{
    IPropertySheet* sheet = FirstSheet(element, PropertySheetKind::Element);
    if (!sheet)
        return 0;
    sheet->CloseSheet();
    return -1;
}

int FrameSwitchboard::RefreshProperties(ZyRoot* object)
{
    // Runs before the lookup, because other sheets may show the object's name even when it has no
    // sheet of its own. The result, -1 or 0, tells only whether the object's own sheet was
    // refreshed.
    NamesChanged();
    IPropertySheet* sheet = FindPropertySheet(object);
    if (!sheet)
        return 0;
    sheet->RefreshContent();
    return -1;
}

void FrameSwitchboard::NamesChanged()
{
    // Walks the live list without a copy, so a sheet must not open or close sheets while it
    // handles this call.
    for (IPropertySheet* sheet : m_listPropertySheet)
        sheet->NamesChanged();
}

void FrameSwitchboard::CloseSheetsWithChangedAccess()
{
    CloseSheetsWhere([](const IPropertySheet* sheet) { return sheet->AccessChanged(); });
}

void FrameSwitchboard::TakeEditsInProgress()
{
    // The tree goes first, before the sheets are copied, so the copy reflects what taking its
    // label did to the list.
    if (m_pModelTree)
        m_pModelTree->TakeEditInProgress();
    const std::vector<IPropertySheet*> sheets = m_listPropertySheet;
    for (IPropertySheet* sheet : sheets)
        if (std::find(m_listPropertySheet.begin(), m_listPropertySheet.end(), sheet) != m_listPropertySheet.end())
            sheet->TakeEditInProgress();
}

// A null model puts no sheet in scope, so the answer is true; the library and package variants
// behave the same way.
bool FrameSwitchboard::SettleSheetsOfModel(ZyvaneModel* model)
{
    return SettleSheetsWhere([&](const IPropertySheet* s) { return SheetOfModel(s, model); });
}

bool FrameSwitchboard::SettleSheetsOfLibrary(ZyPackage* library)
{
    return SettleSheetsWhere([&](const IPropertySheet* s) { return SheetOfLibrary(s, library); });
}

bool FrameSwitchboard::SettleSheetsOfPackage(ZyPackage* package)
{
    return SettleSheetsWhere([&](const IPropertySheet* s) { return SheetOfPackage(s, package); });
}

// The pointer is only stored, and null clears it.
int FrameSwitchboard::SetActiveEditWnd(IEditWindow* window)
{
    m_pActiveEditWnd = window;
    return 0;
}

// Only passes on the host's diagram, which may be null; no window is opened or listed here.
ZyDiagram* FrameSwitchboard::MakeNewDiagram(int diagramType)
{
    return m_host.MakeNewDiagram(diagramType);
}

void FrameSwitchboard::LoadUmlPalette(int paletteId)
{
    m_host.LoadUmlPalette(paletteId);
}

// Before a tree is set, these three messages are dropped and answered with 0.
int FrameSwitchboard::TreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element)
{
    return m_pModelTree ? m_pModelTree->OnTreeElementAdded(diagram, element) : 0;
}

int FrameSwitchboard::TreeRelationAdded(ZyDiagram* diagram, ZyObjectRoot* relation)
{
    return m_pModelTree ? m_pModelTree->OnTreeRelationAdded(diagram, relation) : 0;
}

int FrameSwitchboard::TreePackageAdded(ZyDiagram* diagram, ZyPackage* package)
{
    return m_pModelTree ? m_pModelTree->OnTreePackageAdded(diagram, package) : 0;
}
