#include "ZyPackageGraphBinding.h"

#include <list>

#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyRegisterRouting.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

ZyPackage* ZyPackageGraphBinding::SearchPackageLike(const std::string& name) const
{
    // The model's root package "Default" has no children: packages made on
    // its diagrams are the model's own.
    if (m_package.IsModelDefault())
        return m_package.GetModel()->SearchPackage(name);
    return m_package.SearchChildPackage(name);
}

bool ZyPackageGraphBinding::HoldsPackage(const ZyPackage* package) const
{
    if (m_package.IsModelDefault())
        return package->GetModel() == m_package.GetModel() && package->IsListedByModel();
    return package->GetParentPkg() == &m_package && m_package.SearchChildPackage(const_cast<ZyPackage*>(package));
}

int ZyPackageGraphBinding::BindPackage(ZyGraphObject* graph, ZyPackage* package, bool rename)
{
    // Under itself or one of its descendants the tree would become a cycle;
    // a package another parent or the model holds would have two owners.
    if (m_package.IsSelfOrAncestor(package))
        return 0;
    if (!HoldsPackage(package))
    {
        if (ZyPackage* parent = package->GetParentPkg(); parent && parent->SearchChildPackage(package))
            return 0;
        if (package->IsListedByModel())
            return 0;
        ZyvaneModel* model = m_package.GetModel();
        const bool modelLevel = !m_package.GetParentPkg() && m_package.GetName() == "Default";
        if (modelLevel && !model)
        {
            // A "Default" root outside a model has nowhere to put it.
        }
        else if (modelLevel && package->GetName() == "Default")
        {
            // Never merged into the default package itself: the model renames it.
            if (!model->AddPackage(package, true))
                return 0;
        }
        else if (ZyPackage* namesake = SearchPackageLike(package->GetName()); namesake && !rename)
        {
            graph->SetObject(namesake);
            if (!package->HaveGraphObject())
                delete package;
        }
        else if (!(modelLevel ? model->AddPackage(package, true) : m_package.AddChildPackage(package, rename)))
        {
            return 0;
        }
    }
    m_package.SetModifyFlag(true);
    return 1;
}

int ZyPackageGraphBinding::Bind(ZyGraphObject* graph, bool rename)
{
    if (!graph || graph->GetShortcut())
        return 0;
    ZyObjectRoot* element = graph->GetObject();
    if (!element)
        return 0;
    if (element->GetParentPkg() && element->GetParentPkg() != &m_package)
        return 0;
    if (auto* package = dynamic_cast<ZyPackage*>(element))
        return BindPackage(graph, package, rename);

    // An element listed here already, or of a kind no register takes, needs
    // nothing more.
    if (ZyRegisterRouting::Takes(element, ZyRegisterRouting::kAllKinds) && !m_package.SearchObjectRoot(element))
    {
        // By name, classes and interfaces are looked up in both registers.
        ZyObjectRoot* namesake = m_package.SearchObjectRoot(element->GetRegisterName(), element->GetType());
        if (namesake && !rename && namesake->GetType() == element->GetType())
        {
            // The registered namesake is the element meant: it takes the
            // graphic object and the stand-in's relations over, and the
            // stand-in goes once nothing shows it.
            graph->SetObject(namesake);
            auto* standIn = dynamic_cast<ZyStaticObject*>(element);
            auto* kept = dynamic_cast<ZyStaticObject*>(namesake);
            if (standIn && kept)
            {
                const std::list<ZyRelation*> sources = standIn->GetSourceRelationList();
                for (ZyRelation* relation : sources)
                    relation->SetSource(kept);
                const std::list<ZyRelation*> dests = standIn->GetDestRelationList();
                for (ZyRelation* relation : dests)
                    relation->SetDest(kept);
            }
            if (!element->HaveGraphObject())
                delete element;
        }
        else if (!m_package.AddObjectRoot(element, rename))
        {
            // Refused (a class or interface holds the name or code name):
            // reported, so that the caller does not keep an element that no
            // package would ever save.
            return 0;
        }
    }
    m_package.SetModifyFlag(true);
    return 1;
}

ZyGraphObject* ZyPackageGraphBinding::Unbind(ZyGraphObject* graph, bool deleteElement)
{
    if (!graph || graph->GetShortcut())
        return nullptr;
    ZyObjectRoot* element = graph->GetObject();
    if (!element)
        return nullptr;
    if (element->GetParentPkg() && element->GetParentPkg() != &m_package)
        return nullptr;
    if (auto* package = dynamic_cast<ZyPackage*>(element))
    {
        // Packages are let go of, never deleted.
        if (HoldsPackage(package))
            graph->SetObject(nullptr);
        return graph;
    }
    // An element that no package lists stays with its graphic object, so
    // that the diagram holding it still deletes it in the end.
    if (!m_package.SearchObjectRoot(element))
        return graph;
    graph->SetObject(nullptr);
    if (deleteElement && !element->HaveGraphObject())
        m_package.DelObjectRoot(element);
    return graph;
}
