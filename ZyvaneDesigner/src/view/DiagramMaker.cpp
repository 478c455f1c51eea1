/*
 * Creates diagrams by type code and places them in a package. CreateNewDiagram has ProduceDiagram
 * make a candidate, offers it to the package and destroys it when refused, until one is accepted
 * or trying again is pointless. Only an accepted diagram is announced to the tree.
 */
#include "DiagramMaker.h"

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ElementTypeCode.h"
#include "IModelTree.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"

ZyDiagram* DiagramMaker::CreateNewDiagram(int diagramType, ZyPackage* package, ZyFactory& factory, IModelTree* tree)
{
    if (package == nullptr)
        return nullptr;
    for (;;)
    {
        ZyDiagram* diagram = ProduceDiagram(diagramType, factory);
        if (diagram == nullptr)
            return nullptr;
        // If the temporary names start at ClassDiagram_1 and the first two are taken, two
        // candidates are refused and the third is added.
        if (package->AddDiagram(diagram, false) != 0)
        {
            if (tree != nullptr)
                tree->AddDiagramItem(package, diagram);
            return diagram;
        }
        // Every try takes the kind's next temporary name, so a taken name
        // ends at the first free one; any other refusal would repeat forever.
        const bool nameTaken = package->SearchDiagram(diagram->GetName(), diagramType) != nullptr;
        // The name had to be looked up first, because it is read from the diagram destroyed here.
        // A refused diagram has no other holder.
        factory.DestoryDiagram(&diagram);
        if (!nameTaken)
            return nullptr;
    }
}

ZyDiagram* DiagramMaker::ProduceDiagram(int diagramType, ZyFactory& factory)
{
    switch (diagramType)
    {
    case UseCaseDiagramCode:
        return factory.ProduceUseCaseDiagram();
    case ClassDiagramCode:
        return factory.ProduceClassDiagram();
    case ObjectDiagramCode:
        return factory.ProduceObjectDiagram();
    case StatechartDiagramCode:
        return factory.ProduceStatechartDiagram();
    case ActivityDiagramCode:
        return factory.ProduceActivityDiagram();
    case SequenceDiagramCode:
        return factory.ProduceSequenceDiagram();
    case CollaboratoryDiagramCode:
        return factory.ProduceCollaboratoryDiagram();
    case ComponentDiagramCode:
        return factory.ProduceComponentDiagram();
    case DeploymentDiagramCode:
        return factory.ProduceDeploymentDiagram();
    // An unknown type gives null, which ends CreateNewDiagram before the package is touched.
    default:
        return nullptr;
    }
}
