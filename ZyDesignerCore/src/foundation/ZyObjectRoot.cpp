/*
 * Provides what model elements have in common: names, comment, stereotype, identifier, the parent
 * package and the list of graph objects that show the element. Setters report changes upwards
 * through SetModifyFlag, and name changes also through NoteRegisterNameChange. Full names and the
 * library, model and edit queries are likewise answered by climbing the parent packages. The name
 * and path getters return one static string shared by all elements, so a result must be copied
 * before the next call. Save and Read handle the common XML part, which derived classes call
 * before adding their own.
 */
#include "ZyObjectRoot.h"

#include <vector>

#include "ElementTypeCode.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

std::string ZyObjectRoot::m_strObjectRootTemp;

namespace {
ZyObjectRoot* AsRoot(ZyPackage* package)
{
    return package;
}
}

std::uint64_t ZyObjectRoot::s_ulRegisterNameEpoch = 0;

ZyObjectRoot::ZyObjectRoot()
{
    ZyObjectRoot::Init();
}

ZyObjectRoot::ZyObjectRoot(const ZyObjectRoot& other)
    : ZyRoot() // a copy is a new thing with an identity of its own
{
    // The copy gets no parent package, and neither the graph objects nor the identifier are taken
    // over, so it starts as a free element.
    ZyObjectRoot::Init();
    m_iType = other.m_iType;
    m_strComment = other.m_strComment;
    m_strName = other.m_strName;
    m_strCodeName = other.m_strCodeName;
    m_bHasStereoType = other.m_bHasStereoType;
    m_strStereoType = other.m_strStereoType;
}

ZyObjectRoot& ZyObjectRoot::operator=(const ZyObjectRoot& other)
{
    if (this == &other)
        return *this;
    // The target keeps its own parent package, graph objects and identifier; only the type and the
    // descriptive texts are replaced.
    m_iType = other.m_iType;
    m_strComment = other.m_strComment;
    m_strName = other.m_strName;
    m_strCodeName = other.m_strCodeName;
    m_bHasStereoType = other.m_bHasStereoType;
    m_strStereoType = other.m_strStereoType;
    NoteRegisterNameChange();
    SetModifyFlag(true);
    return *this;
}

ZyObjectRoot::~ZyObjectRoot()
{
    // Set first, so that SetModifyFlag calls caused by the steps below no longer reach the parent
    // package.
    m_bDestroying = true;
    // The loop runs over a copy, so it stays valid even if SetObject takes a graph object off the
    // list.
    const std::vector<ZyGraphObject*> snapshot(m_listGraphObject.begin(), m_listGraphObject.end());
    for (ZyGraphObject* graph : snapshot)
        if (graph)
            graph->SetObject(nullptr);
    m_listGraphObject.clear();
    ZyPackage::ForgetReadReferences(this);
}

int ZyObjectRoot::SetName(const std::string& name)
{
    // A name that the base class refuses changes nothing and raises no flag.
    if (!ZyRoot::SetName(name))
        return 0;
    // Elements being read belong to no package yet: no register to tell.
    // A classifier's name is part of its objects' register names.
    if (m_pParentPkg || m_iType == TypeClass || m_iType == TypeInterface)
        NoteRegisterNameChange();
    SetModifyFlag(true);
    return 1;
}

int ZyObjectRoot::SetCodeName(const std::string& codeName)
{
    ZyRoot::SetCodeName(codeName);
    if (m_pParentPkg)
        NoteRegisterNameChange();
    SetModifyFlag(true);
    return 1;
}

int ZyObjectRoot::SetComment(const std::string& comment)
{
    ZyRoot::SetComment(comment);
    SetModifyFlag(true);
    return 1;
}

int ZyObjectRoot::SetType(int type)
{
    ZyRoot::SetType(type);
    SetModifyFlag(true);
    return 1;
}

void ZyObjectRoot::ZyRelease()
{
    // The object must have been created with new, and the caller must not touch it after this
    // call.
    delete this;
}

// The base class has no element of its own to create; the overload below writes the common
// attributes into an element that a derived class supplies.
DOMElement* ZyObjectRoot::Save(DOMDocument*)
{
    return nullptr;
}

void ZyObjectRoot::Save(DOMElement* element)
{
    // "Name" is always written, even when empty: the readers require it, and
    // an element written without it would vanish at the next load.
    ZyXml::SetAttribute(element, u"Name", m_strName);
    if (!m_strCodeName.empty())
        ZyXml::SetAttribute(element, u"CodeName", m_strCodeName);
    if (!m_strComment.empty())
        ZyXml::SetAttribute(element, u"Comment", m_strComment);
    ZyXml::SetBoolAttribute(element, u"HasStereoType", m_bHasStereoType);
    if (m_bHasStereoType)
        ZyXml::SetAttribute(element, u"StereoType", m_strStereoType);
    ZyXml::SetIntAttribute(element, u"Type", m_iType);
    // The identifier is created in the document that owns the element, because a DOM node cannot
    // be appended to a different document.
    if (DOMElement* guid = m_guid.Save(element->getOwnerDocument()))
        element->appendChild(guid);
}

DOMElement* ZyObjectRoot::ExportXMI(DOMDocument*, int)
{
    return nullptr;
}

void ZyObjectRoot::ExportXMI(DOMElement* element, int)
{
    // The qualified call writes just the common part and skips any Save of a derived class.
    ZyObjectRoot::Save(element);
}

ZyObjectRoot* ZyObjectRoot::Copy()
{
    return nullptr;
}

void ZyObjectRoot::Init()
{
    m_pParentPkg = nullptr;
    m_iType = 0;
    m_bHasStereoType = false;
}

void ZyObjectRoot::SetModifyFlag(bool modified)
{
    if (m_bDestroying)
        return;
    // The flag is not stored in the element itself; without a parent package the call has no
    // effect.
    if (m_pParentPkg)
        m_pParentPkg->SetModifyFlag(modified);
}

int ZyObjectRoot::SetStereoType(const std::string& stereoType)
{
    m_strStereoType = stereoType;
    // The flag follows the text, so setting an empty stereotype removes it.
    m_bHasStereoType = !stereoType.empty();
    SetModifyFlag(true);
    return 1;
}

ZyPackage* ZyObjectRoot::SetParentPkg(ZyPackage* package)
{
    // Only the link is changed here, not the contents of either package. The change is reported to
    // the new package, and the old one is returned to the caller.
    ZyPackage* previous = m_pParentPkg;
    m_pParentPkg = package;
    SetModifyFlag(true);
    return previous;
}

int ZyObjectRoot::AddGraphObjectToList(ZyGraphObject* graph)
{
    // A graph object is listed at most once; adding it again returns 0 and does not mark the model
    // as modified.
    for (ZyGraphObject* listed : m_listGraphObject)
        if (listed == graph)
            return 0;
    m_listGraphObject.push_back(graph);
    SetModifyFlag(true);
    return 1;
}

int ZyObjectRoot::DelGraphObjectFromList(ZyGraphObject* graph)
{
    if (!graph)
        return 0;
    for (auto it = m_listGraphObject.begin(); it != m_listGraphObject.end(); ++it)
        if (*it == graph)
        {
            m_listGraphObject.erase(it);
            SetModifyFlag(true);
            return 1;
        }
    return 0;
}

ZyGraphObject* ZyObjectRoot::SearchGraphObjectFromList(ZyGraphObject* graph) const
{
    for (ZyGraphObject* listed : m_listGraphObject)
        if (listed == graph)
            return graph;
    return nullptr;
}

int ZyObjectRoot::TraverseGraphObject(void (*visit)(ZyGraphObject*, void*), void* context)
{
    // The list itself is walked, so visit must not remove the graph object it is given from this
    // element; that would invalidate the loop.
    for (ZyGraphObject* graph : m_listGraphObject)
        if (graph)
            visit(graph, context);
    return 1;
}

const std::queue<ZyGraphObject*>& ZyObjectRoot::GetAllGraphObjects()
{
    // The queue is created at the first call and refilled at each later one. The caller gets a
    // const reference and has to copy the queue before popping from it.
    if (!m_pGraphObjectBuffer)
        m_pGraphObjectBuffer = std::make_unique<std::queue<ZyGraphObject*>>();
    *m_pGraphObjectBuffer = {};
    for (ZyGraphObject* graph : m_listGraphObject)
        m_pGraphObjectBuffer->push(graph);
    return *m_pGraphObjectBuffer;
}

std::string ZyObjectRoot::BuildFullName(const std::string& separator) const
{
    // The separator goes only before the last name; the levels above are joined with "::". A class
    // A in package Q inside top package P of model M gives "M::P::Q.A" for the separator ".".
    if (m_pParentPkg)
        return static_cast<const ZyObjectRoot*>(AsRoot(m_pParentPkg))->BuildFullName("::") + separator + m_strName;
    // The top package named "Default" stands for the model itself and is left out, so a class A in
    // it gives "M.A".
    if (m_iType == TypePackage)
        if (const ZyvaneModel* model = static_cast<const ZyPackage*>(this)->GetModel())
            return m_strName == "Default" ? model->GetModelName() : model->GetModelName() + separator + m_strName;
    return m_strName;
}

std::string ZyObjectRoot::BuildFullCodeName(const std::string& separator)
{
    // Unlike in BuildFullName, the separator is used at every level, so "/" gives "M/P/Q/A". The
    // "Default" test still looks at the name, not at the code name.
    if (m_pParentPkg)
        return static_cast<ZyObjectRoot*>(AsRoot(m_pParentPkg))->BuildFullCodeName(separator) + separator + GetCodeName();
    if (m_iType == TypePackage)
        if (ZyvaneModel* model = static_cast<ZyPackage*>(this)->GetModel())
            return m_strName == "Default" ? model->GetCodeName() : model->GetCodeName() + separator + GetCodeName();
    return GetCodeName();
}

const std::string& ZyObjectRoot::GetFullName(const std::string& separator)
{
    // The name is built from returned values, so the recursion through the parents never reads the
    // shared string while it is being replaced.
    m_strObjectRootTemp = BuildFullName(separator);
    return m_strObjectRootTemp;
}

const std::string& ZyObjectRoot::GetFullCodeName(const std::string& separator)
{
    m_strObjectRootTemp = BuildFullCodeName(separator);
    return m_strObjectRootTemp;
}

const std::string& ZyObjectRoot::GetFullPath(const std::string& separator)
{
    std::string full = BuildFullCodeName(separator);
    // Everything after the last separator is cut off and the separator stays: "M/P/A" becomes
    // "M/P/". An empty separator would be found at the very end, so it is excluded and the whole
    // name is kept.
    const std::size_t last = separator.empty() ? std::string::npos : full.rfind(separator);
    if (last != std::string::npos)
        full.resize(last + separator.size());
    m_strObjectRootTemp = full;
    return m_strObjectRootTemp;
}

const std::string& ZyObjectRoot::GetRelativePath(ZyObjectRoot* other, const std::string& separator)
{
    // A package is its own container; any other element is contained in its parent package.
    auto container = [](ZyObjectRoot* object) -> ZyObjectRoot* {
        if (!object)
            return nullptr;
        return object->GetType() == TypePackage ? object : object->GetParentPkg();
    };
    // Two elements in the same container need no path. Otherwise the result is the other element's
    // full path from the model down, not one that climbs from this element.
    if (container(this) == container(other))
    {
        m_strObjectRootTemp.clear();
        return m_strObjectRootTemp;
    }
    return other->GetFullPath(separator);
}

const ZyPackage* ZyObjectRoot::OwningOrSelfPackage() const
{
    if (m_iType == TypePackage)
        return static_cast<const ZyPackage*>(this);
    return m_pParentPkg;
}

bool ZyObjectRoot::IsInLibrary() const
{
    const ZyPackage* package = OwningOrSelfPackage();
    // Being a library is a property of the top package, so nested packages and their elements take
    // it from there.
    return package && package->GetTopPackage()->IsLibrary();
}

bool ZyObjectRoot::IsInLinkLibrary() const
{
    if (m_iType == TypePackage)
    {
        // One linked package anywhere on the way up is enough, the package itself included.
        for (const ZyPackage* package = static_cast<const ZyPackage*>(this); package; package = package->GetParentPkg())
            if (package->GetIsLibraryLink())
                return true;
        return false;
    }
    return m_pParentPkg && m_pParentPkg->IsInLinkLibrary();
}

bool ZyObjectRoot::IsInPackageLibrary() const
{
    const ZyPackage* package = OwningOrSelfPackage();
    return package && package->IsPackageLibrary();
}

bool ZyObjectRoot::IsInModel() const
{
    if (m_iType == TypePackage)
        return static_cast<const ZyPackage*>(this)->GetTopPackage()->GetModel() != nullptr;
    // An element that belongs to no package is in no model.
    return m_pParentPkg && m_pParentPkg->IsInModel();
}

bool ZyObjectRoot::IsInModelRoot() const
{
    // Only the top package "Default" of a model is the root. An element directly in it counts, but
    // one in a package nested below does not, because that package has a parent.
    if (m_iType == TypePackage)
        return !m_pParentPkg && static_cast<const ZyPackage*>(this)->GetModel() && m_strName == "Default";
    return m_pParentPkg && m_pParentPkg->IsInModelRoot();
}

bool ZyObjectRoot::CanAddToLibrary() const
{
    switch (m_iType)
    {
    case TypeClassDiagram:
    case TypeComponentDiagram:
    case TypeClass:
    case TypeInterface:
    case TypeComponent:
    case TypeNote:
    case TypeAssociationRelation:
    case TypeAggregationRelation:
    case TypeCompositionRelation:
    case TypeDependencyRelation:
    case TypeGeneralizationRelation:
    case TypeRealizeRelation:
    case TypeRelationshipOfNoteWithTheObject:
        return true;
    case TypePackage:
        // The package decides for itself whether it can become a library.
        return static_cast<const ZyPackage*>(this)->CanTransToPackageLibrary() != 0;
    default:
        return false;
    }
}

bool ZyObjectRoot::CanBeModify() const
{
    if (m_iType == TypePackage)
    {
        // A linked library locks itself and, through the climb to the parents, everything nested
        // in it.
        if (static_cast<const ZyPackage*>(this)->GetIsLibraryLink())
            return false;
        return !m_pParentPkg || m_pParentPkg->CanBeModify();
    }
    // An element that belongs to no package is being built and may be edited.
    return !m_pParentPkg || m_pParentPkg->CanBeModify();
}

void ZyObjectRoot::Read(ZyObjectRoot* object, const DOMElement* element)
{
    // Absent attributes leave the object's values alone. "Name" is not read here, although Save
    // writes it.
    std::string text;
    if (ZyXml::GetAttribute(element, u"CodeName", text))
        object->SetCodeName(text);
    if (ZyXml::GetAttribute(element, u"Comment", text))
        object->SetComment(text);
    if (ZyXml::GetAttribute(element, u"Type", text))
        object->SetType(ZyXml::ParseAtoi(text));
    // "HasStereoType" is not read, since SetStereoType derives the flag from the text.
    if (ZyXml::GetAttribute(element, u"StereoType", text))
        object->SetStereoType(text);
    // Only the element's own "Guid" child: a deeper one is the identifier of
    // something it refers to.
    if (const DOMElement* guid = ZyXml::FirstChildElement(element, u"Guid"))
    {
        // Reading starts from the present identifier, so words missing in the XML keep their old
        // values.
        ZyGuid id = object->GetGuid();
        ZyGuid::Read(guid, id);
        object->SetGuid(id);
    }
    // An element without an identifier is refused. The exception is a plain int, so a handler for
    // std::exception does not catch it, and the object is already partly filled.
    if (object->GetGuid().IsNull())
        throw 0;
}
