#pragma once

// An open diagram without its widget: a real model and diagram, the select
// tool that holds the graphs, the view's list of pairs, scripted dialogs and
// a host that records what the commands asked of the view and the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "DiagramDropHandler.h"
#include "DiagramEditContext.h"
#include "DiagramMaker.h"
#include "IDiagramEditHost.h"
#include "ObjectDiagram.h"
#include "ScriptedUiServices.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPackage.h"
#include "ZyRelationGraph.h"
#include "ZyvaneModel.h"

class RecordingEditHost : public IDiagramEditHost
{
public:
    void RedrawDiagram() override { ++redraws; }
    void DrawNewGraph(ZyDrawRoot* graph) override { drawn.push_back(graph); }
    void TreeElementAdded(ZyDiagram*, ZyObjectRoot* element) override { treeElements.push_back(element); }
    void TreePackageAdded(ZyDiagram*, ZyPackage* package) override { treePackages.push_back(package); }
    void ShowProperties(ZyRoot* object, std::uint32_t value) override { properties.emplace_back(object, value); }
    void ShowSymbolFormat(ZyDrawRoot* graph) override { formats.push_back(graph); }

    int redraws = 0;
    std::vector<ZyDrawRoot*> drawn;
    std::vector<ZyObjectRoot*> treeElements;
    std::vector<ZyPackage*> treePackages;
    std::vector<std::pair<ZyRoot*, std::uint32_t>> properties;
    std::vector<ZyDrawRoot*> formats;
};

class DiagramEditFixture
{
public:
    // A diagram of the kind in package (the model's Default package when null).
    explicit DiagramEditFixture(int diagramType, ZyvaneModel* sharedModel = nullptr, ZyPackage* package = nullptr)
        : m_ownModel(sharedModel == nullptr ? std::make_unique<ZyvaneModel>("EditModel") : nullptr),
          model(sharedModel != nullptr ? *sharedModel : *m_ownModel),
          package(package != nullptr ? package : model.GetDefaultPkg()), diagram(MakeDiagram(diagramType)),
          context(*diagram, tool, graphs, ui, host), drop(context)
    {
        tool.SetDiagramType(diagramType);
    }

    DiagramEditFixture(const DiagramEditFixture&) = delete;
    DiagramEditFixture& operator=(const DiagramEditFixture&) = delete;

    ~DiagramEditFixture() { context.ReleaseAllGraphs(); }

    // Shows an element of the model the way a drop from the tree does.
    ZyGraphRoot* Show(ZyObjectRoot* element, ZyDrawPoint at = ZyDrawPoint(100, 100))
    {
        drop.AddDroppedElement(at, element);
        return tool.GetGraphRootFromAUMLObject(element);
    }

    // A relation of the package between two elements.
    template <class Relation>
    Relation* Relate(Relation* relation, ZyStaticObject* source, ZyStaticObject* dest)
    {
        relation->SetRelationObject(source, dest);
        return relation;
    }

    // A graph with no element (a shape, a sequence mark, a link), bound to
    // a new record of the diagram and added to the view.
    void AddShape(ZyDrawRoot* graph)
    {
        graph->GenerateUMLGraphObj();
        diagram->AddOtherGraphObject(graph->GetUMLOtherGraphObj());
        context.AddGraph(graph->GetUMLOtherGraphObj(), graph);
    }

    void Select(std::initializer_list<ZyDrawRoot*> selection)
    {
        tool.ClearHotObjs();
        for (ZyDrawRoot* graph : selection)
            tool.AddHotObj(graph);
    }

    bool Holds(ZyDrawRoot* graph) const { return tool.SearchObj(graph) != nullptr; }
    int GraphCount() const { return static_cast<int>(tool.GetAllObjs().size()); }

private:
    std::unique_ptr<ZyvaneModel> m_ownModel;

public:
    ZyvaneModel& model;
    ZyPackage* package;
    ZyDiagram* diagram;
    ZyModifyCmd tool;
    DiagramGraphList graphs;
    ScriptedUiServices ui;
    RecordingEditHost host;
    DiagramEditContext context;
    DiagramDropHandler drop;

private:
    ZyDiagram* MakeDiagram(int code)
    {
        ZyFactory f;
        ZyDiagram* made = DiagramMaker::ProduceDiagram(code, f);
        package->AddDiagram(made, true);
        return made;
    }
};
