#pragma once

#include <list>
#include <set>
#include <string>

#include "ZyObjectRoot.h"

class ZyRelation;

// Base of every node element and of packages: the relations that start or
// end at it, and the objects and states that use it as their classifier.
class ZyStaticObject : public ZyObjectRoot
{
public:
    ZyStaticObject() = default;
    ZyStaticObject(const ZyStaticObject& other);
    ZyStaticObject& operator=(const ZyStaticObject& other);
    ~ZyStaticObject() override;

    using ZyObjectRoot::Save;
    using ZyObjectRoot::ExportXMI;
    void Save(xercesc::DOMElement* element) override;
    void ExportXMI(xercesc::DOMElement* element, int mode) override;
    ZyObjectRoot* Copy() override;
    void Init() override;

    int AddRelation(ZyRelation* relation, bool asSource);
    int AddSourceRelation(ZyRelation* relation);
    int AddDestRelation(ZyRelation* relation);
    ZyRelation* CutSourceRelation(ZyRelation* relation);
    ZyRelation* CutSourceRelation(const std::string& name);
    ZyRelation* CutDestRelation(ZyRelation* relation);
    ZyRelation* CutDestRelation(const std::string& name);
    // Take the relation out of the list without deleting it; 1 when it was listed.
    int DelSourceRelation(ZyRelation* relation);
    int DelSourceRelation(const std::string& name);
    int DelDestRelation(ZyRelation* relation);
    int DelDestRelation(const std::string& name);
    ZyRelation* SearchSourceRelation(const std::string& name) const;
    ZyRelation* SearchSourceRelation(ZyRelation* relation) const;
    ZyRelation* SearchDestRelation(const std::string& name) const;
    ZyRelation* SearchDestRelation(ZyRelation* relation) const;
    // A relation of that kind coming from `other` into this element.
    ZyRelation* SearchSpecificSourceRelation(ZyStaticObject* other, int typeCode) const;
    // A relation of that kind going from this element to `other`.
    ZyRelation* SearchSpecificDestRelation(ZyStaticObject* other, int typeCode) const;
    ZyRelation* SearchSpecificRelation(ZyStaticObject* other, int typeCode) const;

    const std::list<ZyRelation*>& GetSourceRelationList() const { return m_listSourceRelation; }
    const std::list<ZyRelation*>& GetDestRelationList() const { return m_listDestRelation; }

    // Objects and states typed by this element.
    ZyStaticObject* SearchReferObject(ZyStaticObject* object) const;
    int AddReferObject(ZyStaticObject* object);
    int RemoveReferObject(ZyStaticObject* object);
    const std::set<ZyStaticObject*>& GetReferObjects() const { return m_setReferObject; }

    // Called on an object or state when its classifier is destroyed.
    virtual void ForgetClassifier(ZyStaticObject* classifier);

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element) { ZyObjectRoot::Read(object, element); }
    static void ImportXMI(ZyObjectRoot*, const xercesc::DOMElement*, int) {}

private:
    static ZyRelation* CutFrom(std::list<ZyRelation*>& list, ZyRelation* relation);
    static ZyRelation* FindByName(const std::list<ZyRelation*>& list, const std::string& name);

    std::list<ZyRelation*> m_listSourceRelation;
    std::list<ZyRelation*> m_listDestRelation;
    std::set<ZyStaticObject*> m_setReferObject;
};
