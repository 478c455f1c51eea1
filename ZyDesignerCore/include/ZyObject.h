#pragma once

#include <string>
#include <vector>

#include "ZyNodeKind.h"

class ZyAttribute;

// An instance of a classifier, as object, sequence and collaboration
// diagrams show it. Its name may be empty ("NoName" counts as empty); its
// full name "name:Classifier" is the key its package knows it by. Owns its
// attribute values: copies of the classifier's attributes whose initial
// values carry the object's values.
class ZyObject final : public ZyNodeKind<ZyObject>
{
public:
    static constexpr int kTypeCode = TypeObject;
    static constexpr const char* kElementName = "Object";
    static constexpr const char* kTempPrefix = "Object";

    ZyObject() = default;
    ZyObject(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // Element part, flags and classifier; no attribute values.
    ZyObject(const ZyObject& other);
    // Element part, flags and classifier; the attribute values stay as they are.
    ZyObject& operator=(const ZyObject& other);
    ~ZyObject() override;

    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    void Init() override {}
    ZyObjectRoot* Duplicate() override;

    std::string GetRegisterName() const override;

    // The name, or the empty text for an unnamed object.
    void GetObjectName(std::string& name) const;
    // The object name, then ":" and the classifier's name when there is one.
    void GetFullObjectName(std::string& name) const;

    // Returns the previous classifier. Clearing it deletes the attribute
    // values and gives an unnamed object a temporary name unique in its package.
    ZyStaticObject* SetClassifier(ZyStaticObject* classifier);
    ZyStaticObject* GetClassifier() const { return m_pClassifier; }
    void ForgetClassifier(ZyStaticObject* classifier) override;

    int GetAttr() const { return m_iObjectAttr; }
    void SetAttr(int flags);
    int GetMultiple() const { return m_iMultiple; }
    void SetMultiple(int multiple);

    // Attribute values; names compare exactly, positions count from 1.
    int AddAttribute(ZyAttribute* attribute);
    ZyAttribute* SearchAttribute(ZyAttribute* attribute) const;
    ZyAttribute* SearchAttribute(const std::string& name) const;
    ZyAttribute* CutAttribute(int position);
    int DelAttribute(int position);
    int ClearAttribute();

    // An "Object" element; without "Name" the object is named "NoName".
    static ZyObject* Read(const xercesc::DOMNode* node);
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

private:
    ZyStaticObject* m_pClassifier = nullptr;
    int m_iObjectAttr = 0;
    int m_iMultiple = 0;

public:
    // Filled directly by the object's attribute-values page.
    std::vector<ZyAttribute*> m_vecAttribute;
};

extern template class ZyTempNamed<ZyObject>;
extern template class ZyNodeKind<ZyObject>;
