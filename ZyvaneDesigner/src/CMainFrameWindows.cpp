// The main frame's window creation: the one place besides main.cpp and the
// application's start-up that names the concrete windows of view/, tree/ and
// sheets/. It stands above every folder, so that frame/ knows its windows
// only by the interfaces beside its switchboard.
#include "CMainFrame.h"

#include <QMdiArea>

#include "CFormatSettingPropertySheet.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyvaneModelTreeView.h"
#include "CommandRegistry.h"
#include "FrameSwitchboard.h"
#include "IFrameApplication.h"
#include "ITreeDocument.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

QWidget* CMainFrame::CreateModelTree(QWidget* parent)
{
    m_pModelTree = new CZyvaneModelTreeView(*m_switchboard, m_app.Services(), parent);
    m_pModelTreeWidget = m_pModelTree;
    m_switchboard->SetModelTree(m_pModelTree);
    m_pModelTree->installEventFilter(this);
    connect(m_pModelTree, &QTreeWidget::itemSelectionChanged, m_pRegistry, &CommandRegistry::UpdateAll);
    m_app.RegisterModelTree(m_pModelTree);
    return m_pModelTree;
}

void CMainFrame::DiagramWindowInFront(QMdiSubWindow* window)
{
    auto* diagramWindow = dynamic_cast<CZyDiagramWnd*>(window);
    ZyDiagram* diagram = diagramWindow ? diagramWindow->GetDiagram() : nullptr;
    if (!diagram || !m_pModelTree)
        return;
    m_pFrontWindow = window;
    if (QTreeWidgetItem* item = m_pModelTree->FindDiagramItem(diagram)) {
        m_pModelTree->setCurrentItem(item);
        m_pModelTree->scrollToItem(item);
    }
}

void CMainFrame::ChooseDiagramInFront()
{
    if (QMdiSubWindow* window = m_pMdiArea ? m_pMdiArea->currentSubWindow() : nullptr)
        DiagramWindowInFront(window);
}

bool CMainFrame::TreeChoiceLiesIn(const ZyDiagram* diagram) const
{
    const ZyPackage* package = diagram ? diagram->GetParentPkg() : nullptr;
    if (!package || !m_pModelTree)
        return false;
    if (const ZyvaneModel* model = package->GetModel())
        return m_pModelTree->GetSelectedModel() == model;
    return m_pModelTree->GetSelectedLibrary() == package->GetTopPackage();
}

void CMainFrame::DestroyWindows()
{
    // Diagram windows, sheets and the tree tell the switchboard when they go:
    // they go while it still exists, also those closed and waiting to be
    // deleted.
    qDeleteAll(findChildren<CZyDiagramWnd*>());
    qDeleteAll(findChildren<CPropertiesSettingPropertySheet*>());
    delete m_pModelTree;
    m_pModelTree = nullptr;
    m_pModelTreeWidget = nullptr;
}

IDiagramWindow* CMainFrame::CreateDiagramWindow()
{
    auto* window = new CZyDiagramWnd(*m_switchboard, m_app.Config());
    window->DiagramView()->SetUiServices(&m_app.Services());
    window->DiagramView()->SetSymbolFormatOpener([this](ZyDrawRoot* graph) {
        PropertySheetContext context;
        context.switchboard = m_switchboard.get();
        context.services = &m_app.Services();
        CFormatSettingPropertySheet sheet(StringTable::Text(StringTable::kSymbolFormat), graph, -1,
                                          std::move(context), this);
        m_app.Services().RunDialog(sheet);
    });
    m_pMdiArea->addSubWindow(window);
    // The palette buttons follow the view's tool mode.
    connect(window->DiagramView(), &CZyDiagramView::CommandStateChanged, m_pRegistry, &CommandRegistry::UpdateAll);
    // The palette shows the tool of the window in front only: a window that
    // goes behind another puts its armed tool down, so that the click that
    // brings it back creates nothing the user no longer sees armed.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* front) {
        if (front && front != window)
            window->DiagramView()->ReturnToSelectTool();
    });
    // Turning back to a diagram after choosing another document in the tree
    // chooses the diagram again: the last thing the user chose is what the
    // model commands act on. Within its own document the tree keeps its
    // choice.
    connect(window->DiagramView(), &CZyDiagramView::TakenUpByUser, this, [this, window] {
        if (!TreeChoiceLiesIn(window->GetDiagram()))
            DiagramWindowInFront(window);
    });
    return window;
}

IPropertySheet* CMainFrame::CreatePropertySheet(ZyRoot* object, std::uint32_t value)
{
    PropertySheetContext context;
    context.switchboard = m_switchboard.get();
    context.services = &m_app.Services();
    context.languages = &m_app.CodeLanguages();
    context.templateFolder = m_app.TemplateFolder();
    context.showLanguage = [this](const QString& language) { SetPaneText(4, language); };
    context.workspace = [this]() { return m_pModelTree ? m_pModelTree->GetWorkspace() : nullptr; };
    context.deleteElement = [this](ZyObjectRoot* element) {
        ITreeDocument* document = m_pModelTree ? m_pModelTree->Document() : nullptr;
        if (!document || !document->SettleSheetsBeforeDeleting(element))
            return 0;
        const int done = document->DeleteElement(element, nullptr);
        // The document takes its current package from the tree's selection again.
        document->TakeSelection();
        return done;
    };
    context.whatDeletingAlsoChanges = [this](ZyObjectRoot* element) {
        ITreeDocument* document = m_pModelTree ? m_pModelTree->Document() : nullptr;
        return document ? document->WhatDeletingAlsoChanges(element) : QString();
    };
    return new CPropertiesSettingPropertySheet(*m_switchboard, std::move(context), object, value, this);
}
