#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "PropertySheetKind.h"

class IDiagramWindow;
class IEditWindow;
class IFrameHost;
class IModelTree;
class IPropertySheet;
class ZyApplicationConfig;
class ZyDiagram;
class ZyGraphObject;
class ZyObjectRoot;
class ZyPackage;
class ZyRoot;
class ZyvaneModel;

// The frame's switchboard between the model tree, the diagram windows, the
// property sheets and the workspace document: none of them holds a pointer
// to another window; they call one of these methods with the model object
// concerned, and the switchboard finds the windows and sheets that show it.
// It keeps both lists in opening order; it owns neither kind.
class FrameSwitchboard
{
public:
    FrameSwitchboard(IFrameHost& host, ZyApplicationConfig* config);

    IDiagramWindow* FindDiagramWnd(const ZyDiagram* diagram) const;
    IPropertySheet* FindPropertySheet(const ZyRoot* object) const;
    const std::vector<IDiagramWindow*>& DiagramWindows() const { return m_listDiagramWnd; }
    const std::vector<IPropertySheet*>& PropertySheets() const { return m_listPropertySheet; }
    IEditWindow* GetActiveEditWnd() const { return m_pActiveEditWnd; }

    // Diagram windows.
    // With a diagram: activates its window, or opens one. Without: always
    // opens a new window with a new diagram of `diagramType`.
    int OpenDiagram(int diagramType, ZyDiagram* diagram);
    // -1 when the window was listed, else 0.
    int DiagramWndClosed(IDiagramWindow* window);
    int CloseDiagramsOfModel(ZyvaneModel* model);
    int CloseDiagramsOfPackage(ZyPackage* package);
    int CloseDiagramsOfLibrary(ZyPackage* library);
    // -1 when a window was closed, else 0.
    int CloseDiagram(ZyDiagram* diagram);
    int RedrawDiagram(ZyDiagram* diagram);
    int RetitleDiagram(ZyDiagram* diagram);
    int RebuildDiagram(ZyDiagram* diagram);
    int RetitleDiagramsOfPackage(ZyPackage* package);
    int RetitleDiagramsOfModel(ZyvaneModel* model);
    int RetitleDiagramsOfLibrary(ZyPackage* library);
    // The open view deletes the graph; without one the object is removed
    // from the diagram here, and its element is kept.
    int RemoveGraphOfObject(ZyDiagram* diagram, ZyGraphObject* graphObject);
    int SaveGraphsOfModel(ZyvaneModel* model);
    int SaveGraphsOfLibrary(ZyPackage* library);
    int SaveGraphsOfPackage(ZyPackage* package);

    // Property sheets.
    // -1 for a null object; else 0 after activating the object's sheet,
    // which is made when there is none.
    int ShowProperties(ZyRoot* object, std::uint32_t value);
    int PropertiesClosed(IPropertySheet* sheet);
    int ClosePropertiesOfModel(ZyvaneModel* model);
    int ClosePropertiesOfPackage(ZyPackage* package);
    int ClosePropertiesOfLibrary(ZyPackage* library);
    int CloseDiagramProperties(ZyDiagram* diagram);
    // 0 refreshes, 1 closes the element's sheet.
    int UpdateElementProperties(ZyRoot* element, int action);
    int CloseElementProperties(ZyRoot* element);
    // Refreshes the object's sheet, and every sheet's names of other
    // objects, as the object may have been renamed.
    int RefreshProperties(ZyRoot* object);
    void NamesChanged();
    // Closes the sheets opened read-only on what may now be changed, or
    // the other way round; the next request opens a sheet that fits.
    void CloseSheetsWithChangedAccess();

    // Edits in progress. The tree's label editor and every sheet's grid
    // cell editor are taken as Enter takes them, so that a command sees
    // what the user typed.
    void TakeEditsInProgress();
    // The sheets about to close with a model, a library or a package (and
    // everything inside) ask about changes not applied, in opening order;
    // false as soon as the user cancels or a sheet refuses: nothing is to
    // close then.
    bool SettleSheetsOfModel(ZyvaneModel* model);
    bool SettleSheetsOfLibrary(ZyPackage* library);
    bool SettleSheetsOfPackage(ZyPackage* package);
    // The same for the sheets in scope, such as those of what a deletion
    // takes along.
    bool SettleSheetsWhere(const std::function<bool(const IPropertySheet*)>& inScope);

    // The diagram window's and view's way to the frame's UML bar.
    void LoadUmlPalette(int paletteId);
    // A new diagram for a new diagram window (see IFrameHost::MakeNewDiagram).
    ZyDiagram* MakeNewDiagram(int diagramType);

    // Edit routing: the window that last had the focus, or null.
    int SetActiveEditWnd(IEditWindow* window);

    // The model tree's messages from the diagram views: a new element,
    // relation (also message or transition) or package made on `diagram`
    // gets its item below the item of the diagram's package. Always 0.
    void SetModelTree(IModelTree* tree) { m_pModelTree = tree; }
    IModelTree* GetModelTree() const { return m_pModelTree; }
    int TreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element);
    int TreeRelationAdded(ZyDiagram* diagram, ZyObjectRoot* relation);
    int TreePackageAdded(ZyDiagram* diagram, ZyPackage* package);

    // Scope tests: whether a window or sheet shows something of a model, a
    // package subtree or a library. An object without a parent package is
    // in no scope.
    static bool DiagramOfModel(const ZyDiagram* diagram, const ZyvaneModel* model);
    static bool DiagramOfPackage(const ZyDiagram* diagram, const ZyPackage* package);
    static bool DiagramOfLibrary(const ZyDiagram* diagram, const ZyPackage* library);
    static bool SheetOfModel(const IPropertySheet* sheet, const ZyvaneModel* model);
    static bool SheetOfPackage(const IPropertySheet* sheet, const ZyPackage* package);
    static bool SheetOfLibrary(const IPropertySheet* sheet, const ZyPackage* library);

private:
    // Closing re-enters DiagramWndClosed and PropertiesClosed, which edit
    // the lists: the matches are copied first, then acted on in order.
    void EachWindow(const std::function<bool(const ZyDiagram*)>& inScope,
                    const std::function<void(IDiagramWindow*)>& act);
    void CloseSheetsWhere(const std::function<bool(const IPropertySheet*)>& inScope);
    static void SaveGraphsOf(IDiagramWindow* window);
    IPropertySheet* FirstSheet(const ZyRoot* object, PropertySheetKind kind) const;

    IFrameHost& m_host;
    ZyApplicationConfig* m_pConfig;
    std::vector<IDiagramWindow*> m_listDiagramWnd;
    std::vector<IPropertySheet*> m_listPropertySheet;
    IEditWindow* m_pActiveEditWnd = nullptr;
    IModelTree* m_pModelTree = nullptr;
};
