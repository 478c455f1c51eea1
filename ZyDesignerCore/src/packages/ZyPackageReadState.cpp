/*
 * Keeps the static maps that all packages share while a file is read, and forwards a package's XML
 * save and read to ZyPackageXml. Objects are entered by identifier as they are read, so that a
 * reference to one can be looked up later; whatever goes away is taken out through its
 * ForgetReadReferences overload. The maps hold plain pointers and outlast any one package, so
 * their contents stay visible to the next read until ClearReadMaps runs.
 */
#include "ZyPackage.h"

#include "ZyClassifier.h"
#include "ZyPackageXml.h"
#include "ZySequenceMark.h"

// The read maps a file read fills and resolves, and the package's XML entry
// points.

using namespace xercesc;

std::map<ZyGuid, ZyObjectRoot*> ZyPackage::m_mapIDWithObject;
std::map<ZyObjectRoot*, ZyGuid> ZyPackage::m_mapOfRequestObjectID;
std::map<ZyRelation*, RelationObjectIDPair> ZyPackage::m_mapOfRequestObjectIDForRelation;
std::map<ZyGraphObjectRoot*, ZyGuid> ZyPackage::m_mapOfRequestObjectIDForGraph;
std::map<ZyObjectLink*, RelationObjectIDPair> ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph;

// The position of a name is the tag index that the tables in ZyPackageXml.cpp use: "Class" is 13
// and "LibraryLink" is 40. Inserting a name in the middle would pair every later tag with the
// wrong reader.
const char* const ZyPackage::m_strNodeNameList[50] = {
    "UMLModel", "Package", "UseCaseDiagram", "ClassDiagram", "ObjectDiagram", "StatechartDiagram",
    "ActivityDiagram", "SequenceDiagram", "CollaboratoryDiagram", "ComponentDiagram", "DeploymentDiagram",
    "Actor", "UseCase", "Class", "Interface", "Object", "State", "Activity", "Decision", "Swimlane",
    "Component", "Device", "Node", "Note", "StartState", "EndState", "Synchronization",
    "AggregationRelation", "AssociationRelation", "CompositionRelation", "DependencyRelation",
    "GeneralizationRelation", "RealizeRelation", "Message", "Transition", "NodeAssociation",
    "AnchorNoteToItem", "ActorWithUseCaseAssociation", "PackageLibrary", "UMLLibrary", "LibraryLink",
    "", "", "", "", "", "", "", "", ""};

// ---------------------------------------------------------------------------
// Read state

void ZyPackage::ClearReadMaps()
{
    m_mapIDWithObject.clear();
    m_mapOfRequestObjectID.clear();
    m_mapOfRequestObjectIDForRelation.clear();
    m_mapOfRequestObjectIDForGraph.clear();
    m_mapOfRequestObjectIDForObjectLinkGraph.clear();
}

bool ZyPackage::ReadMapsEmpty()
{
    return m_mapIDWithObject.empty() && m_mapOfRequestObjectID.empty() && m_mapOfRequestObjectIDForRelation.empty() &&
           m_mapOfRequestObjectIDForGraph.empty() && m_mapOfRequestObjectIDForObjectLinkGraph.empty();
}

void ZyPackage::EnterReadObject(ZyObjectRoot* object)
{
    // A repeated identifier keeps the first object read with it.
    m_mapIDWithObject.emplace(object->GetGuid(), object);
}

ZyStaticObject* ZyPackage::FindReadEnd(const ZyGuid& guid)
{
    // An identifier that belongs to an object of another class gives null, just as an unknown one
    // does.
    auto it = m_mapIDWithObject.find(guid);
    return it == m_mapIDWithObject.end() ? nullptr : dynamic_cast<ZyStaticObject*>(it->second);
}

ZyClassifier* ZyPackage::FindReadClassifier(const ZyGuid& guid)
{
    auto it = m_mapIDWithObject.find(guid);
    return it == m_mapIDWithObject.end() ? nullptr : dynamic_cast<ZyClassifier*>(it->second);
}

void ZyPackage::ForgetReadReferences(ZyObjectRoot* object)
{
    // Sequence marks are not in the element's graphic-object list; those that
    // still point at it are cleared here, as it goes.
    ZySequenceMark::ReleaseElement(object);
    // With both maps empty there is nothing to take out, but the marks above have to be released
    // in any case.
    if (m_mapIDWithObject.empty() && m_mapOfRequestObjectID.empty())
        return;
    // The identifier may be held by another object, since the first one read keeps it. Only the
    // object's own entry is erased, so that deleting a repeated one leaves the first findable.
    auto it = m_mapIDWithObject.find(object->GetGuid());
    if (it != m_mapIDWithObject.end() && it->second == object)
        m_mapIDWithObject.erase(it);
    m_mapOfRequestObjectID.erase(object);
}

void ZyPackage::ForgetReadReferences(ZyRelation* relation)
{
    m_mapOfRequestObjectIDForRelation.erase(relation);
}

void ZyPackage::ForgetReadReferences(ZyGraphObjectRoot* graph)
{
    m_mapOfRequestObjectIDForGraph.erase(graph);
}

void ZyPackage::ForgetReadReferences(ZyObjectLink* link)
{
    m_mapOfRequestObjectIDForObjectLinkGraph.erase(link);
}

// ---------------------------------------------------------------------------
// XML

int ZyPackage::GetNodeNameIndex(const std::string& tag)
{
    // The first empty string ends the search, so an empty tag gives -1 and not 41.
    for (int i = 0; i < 50 && m_strNodeNameList[i][0]; ++i)
        if (tag == m_strNodeNameList[i])
            return i;
    return -1;
}

DOMElement* ZyPackage::Save(DOMDocument* doc)
{
    return ZyPackageXml::Save(*this, doc);
}

ZyPackage* ZyPackage::Read(const DOMNode* node)
{
    return ZyPackageXml::Read(node);
}
