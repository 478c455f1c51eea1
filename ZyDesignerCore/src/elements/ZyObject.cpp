/*
 * Implements an object that owns a list of attribute values and may refer to a classifier it does
 * not own. The link has two sides: whenever m_pClassifier changes, the old classifier drops this
 * object from its referrers and the new one adds it. The classifier's name is also part of the
 * register name, so switching it may have to be announced through NoteRegisterNameChange. Read
 * binds a classifier that is already known and otherwise leaves a request in ZyPackage.
 */
#include "ZyObject.h"

#include "ZyAttribute.h"
#include "ZyClassifier.h"
#include "ZyErrorState.h"
#include "ZyPackage.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyObject>;
template class ZyNodeKind<ZyObject>;

namespace {
// The name an "Object" element without "Name" gets; it counts as no name.
const char* const kNoName = "NoName";
}

// Attribute values are not taken over here; Duplicate adds them afterwards. The copy has to
// register with the shared classifier as a referrer of its own, since its destructor will remove
// it again.
ZyObject::ZyObject(const ZyObject& other)
    : ZyNodeKind(other), m_pClassifier(other.m_pClassifier), m_iObjectAttr(other.m_iObjectAttr),
      m_iMultiple(other.m_iMultiple)
{
    if (m_pClassifier)
        m_pClassifier->AddReferObject(this);
}

ZyObject& ZyObject::operator=(const ZyObject& other)
{
    if (this == &other)
        return *this;
    ZyNodeKind::operator=(other);
    m_iObjectAttr = other.m_iObjectAttr;
    m_iMultiple = other.m_iMultiple;
    // An unchanged classifier already lists this object, so nothing is done for it. Otherwise the
    // old one must be told before the pointer to it is overwritten.
    if (m_pClassifier != other.m_pClassifier)
    {
        if (m_pClassifier)
            m_pClassifier->RemoveReferObject(this);
        m_pClassifier = other.m_pClassifier;
        NoteRegisterNameChange();
        if (m_pClassifier)
            m_pClassifier->AddReferObject(this);
    }
    return *this;
}

ZyObjectRoot* ZyObject::Duplicate()
{
    auto* copy = static_cast<ZyObject*>(Copy());
    for (const ZyAttribute* value : m_vecAttribute)
        copy->m_vecAttribute.push_back(value->Duplicate());
    return copy;
}

ZyObject::~ZyObject()
{
    for (ZyAttribute* attribute : m_vecAttribute)
        delete attribute;
    m_vecAttribute.clear();
    // Without this the classifier would go on listing a destroyed object. SetClassifier(nullptr)
    // would do more than is needed here, such as choosing a new name for an unnamed object.
    if (m_pClassifier)
        m_pClassifier->RemoveReferObject(this);
    m_pClassifier = nullptr;
}

std::string ZyObject::GetRegisterName() const
{
    std::string name;
    GetFullObjectName(name);
    return name;
}

// An object named "NoName" counts as unnamed and yields an empty text, even if that name was set
// on purpose.
void ZyObject::GetObjectName(std::string& name) const
{
    if (GetName() == kNoName)
        name.clear();
    else
        name = GetName();
}

// With the classifier "Vehicle", an object "car" gives "car:Vehicle" and an unnamed one
// ":Vehicle". Without a classifier the result is just "car", or empty.
void ZyObject::GetFullObjectName(std::string& name) const
{
    GetObjectName(name);
    if (m_pClassifier)
    {
        name += ':';
        name += m_pClassifier->GetName();
    }
}

// Returns the previous classifier, which is neither deleted nor otherwise changed apart from its
// referrers. Passing null also deletes the attribute values and may rename the object.
ZyStaticObject* ZyObject::SetClassifier(ZyStaticObject* classifier)
{
    ZyStaticObject* old = m_pClassifier;
    m_pClassifier = classifier;
    // The classifier's name is part of the register name.
    if (old != classifier && GetParentPkg())
        NoteRegisterNameChange();
    // The pointer already holds the new value here, so a ForgetClassifier call for a replaced
    // classifier would find no match and do nothing.
    if (old)
        old->RemoveReferObject(this);
    if (classifier)
        classifier->AddReferObject(this);
    else
    {
        // An object without classifier keeps no attribute values; pointers to them obtained
        // earlier become invalid here.
        ClearAttribute();
        std::string name;
        GetObjectName(name);
        if (name.empty())
        {
            SetCodeName("");
            // An unnamed object without classifier would have an empty full
            // name; it takes a temporary name that no object of its package has.
            std::string fresh = GetTempName();
            if (ZyPackage* package = GetParentPkg())
                while (package->SearchObject(fresh))
                    fresh = GetTempName();
            SetName(fresh);
        }
    }
    SetModifyFlag(true);
    return old;
}

// Acts only if the given classifier is the current one, so a late or repeated notice changes
// nothing.
void ZyObject::ForgetClassifier(ZyStaticObject* classifier)
{
    if (classifier && classifier == m_pClassifier)
        SetClassifier(nullptr);
}

void ZyObject::SetAttr(int flags)
{
    SetModifyFlag(true);
    m_iObjectAttr = flags;
}

void ZyObject::SetMultiple(int multiple)
{
    SetModifyFlag(true);
    m_iMultiple = multiple;
}

// Names are unique within the object. For null or a name already present the result is 0 and the
// attribute stays with the caller; after a 1 the object owns it and will delete it.
int ZyObject::AddAttribute(ZyAttribute* attribute)
{
    if (!attribute || SearchAttribute(attribute))
        return 0;
    m_vecAttribute.push_back(attribute);
    SetModifyFlag(true);
    return 1;
}

ZyAttribute* ZyObject::SearchAttribute(ZyAttribute* attribute) const
{
    return attribute ? SearchAttribute(attribute->GetName()) : nullptr;
}

ZyAttribute* ZyObject::SearchAttribute(const std::string& name) const
{
    for (ZyAttribute* attribute : m_vecAttribute)
        if (attribute->GetName() == name)
            return attribute;
    return nullptr;
}

// Positions count from 1: with three attributes, position 3 takes index 2, while 0 and 4 return
// null. The attribute that is cut belongs to the caller, who must delete it.
ZyAttribute* ZyObject::CutAttribute(int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > m_vecAttribute.size())
        return nullptr;
    ZyAttribute* attribute = m_vecAttribute[position - 1];
    m_vecAttribute.erase(m_vecAttribute.begin() + (position - 1));
    SetModifyFlag(true);
    return attribute;
}

int ZyObject::DelAttribute(int position)
{
    ZyAttribute* attribute = CutAttribute(position);
    if (!attribute)
        return 0;
    delete attribute;
    return 1;
}

int ZyObject::ClearAttribute()
{
    for (ZyAttribute* attribute : m_vecAttribute)
        delete attribute;
    m_vecAttribute.clear();
    SetModifyFlag(true);
    return 1;
}

void ZyObject::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    ZyXml::SetIntAttribute(element, u"ObjectAttr", m_iObjectAttr);
    ZyXml::SetIntAttribute(element, u"Multiple", m_iMultiple);
    DOMDocument* doc = element->getOwnerDocument();
    if (m_pClassifier)
    {
        // Only the classifier's identifier is stored. The wrapper element tells it apart from a
        // "Guid" directly below the object, which Read passes over.
        DOMElement* classifier = ZyXml::AppendElement(element, "ClassifierGuid");
        if (DOMElement* guid = m_pClassifier->GetGuid().Save(doc))
            classifier->appendChild(guid);
    }
    for (ZyAttribute* attribute : m_vecAttribute)
        if (DOMElement* child = attribute->Save(doc))
            element->appendChild(child);
}

ZyObject* ZyObject::Read(const DOMNode* node)
{
    // The name is fetched ahead of the rest because the constructor needs it; ReadInto then fills
    // the new object from the same node.
    std::string name = kNoName;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        ZyXml::GetAttribute(element, u"Name", name);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
        return nullptr;
    }
    catch (...)
    {
        return nullptr;
    }
    return ZyElementIO::ReadInto<ZyObject>(new ZyObject(name, nullptr), node);
}

void ZyObject::Read(ZyObjectRoot* root, const DOMElement* element)
{
    auto* object = dynamic_cast<ZyObject*>(root);
    if (!object)
        throw 0;
    ZyStaticObject::Read(object, element);
    std::string text;
    if (ZyXml::GetAttribute(element, u"ObjectAttr", text))
        object->SetAttr(ZyXml::ParseAtoi(text));
    if (ZyXml::GetAttribute(element, u"Multiple", text))
        object->SetMultiple(ZyXml::ParseAtoi(text));

    // Only remembered during the loop and resolved after it, so the last usable "ClassifierGuid"
    // wins and the object is bound at most once, wherever the reference stands among the children.
    ZyGuid classifierId;
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        if (ZyXml::NameIs(child, u"Attribute"))
        {
            if (ZyAttribute* attribute = ZyAttribute::Read(child); attribute && !object->AddAttribute(attribute))
            {
                delete attribute;
                SetZyLastError(ZyErrorChildRefused);
            }
        }
        else if (ZyXml::NameIs(child, u"ClassifierGuid"))
        {
            if (!child->getFirstChild())
                continue;
            ZyGuid id;
            ZyGuid::Read(child->getFirstChild(), id);
            classifierId = id;
        }
        else if (!ZyXml::NameIs(child, u"Guid"))
            SetZyLastError(ZyErrorUnknownChild);
    }

    if (classifierId.IsNull())
        return;
    // Only a class or an interface read earlier binds at once; anything else
    // waits for the adjusting pass, which treats it as not found.
    if (ZyClassifier* classifier = ZyPackage::FindReadClassifier(classifierId))
        object->SetClassifier(classifier);
    else
        ZyPackage::m_mapOfRequestObjectID.emplace(object, classifierId);
}
