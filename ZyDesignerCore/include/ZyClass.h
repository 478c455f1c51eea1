#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZyClassifier.h"
#include "ZyNodeKind.h"

class ZyAttribute;
class ZyPara;

// A class of the model (also class and function templates, enumerations,
// macros, unions, structures and typedefs, told apart by the stereotype).
// Owns its attributes, operations and template parameters.
class ZyClass final : public ZyNodeKind<ZyClass, ZyClassifier>
{
public:
    static constexpr int kTypeCode = TypeClass;
    static constexpr const char* kElementName = "Class";
    static constexpr const char* kTempPrefix = "Class";

    ZyClass() = default;
    ZyClass(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // Element part and flag word; no members.
    ZyClass(const ZyClass& other);
    // Element part and flag word; the members stay as they are.
    ZyClass& operator=(const ZyClass& other);
    ~ZyClass() override;

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    void Init() override;
    ZyObjectRoot* Duplicate() override;

    int GetAttr() const { return m_iVisual; }
    int SetAttr(int flags);
    int TestAttr(int mask) const;

    // Attributes; names compare exactly, positions count from 1.
    ZyAttribute* SearchAttribute(const std::string& name) const;
    // The same attribute, or one of the same name.
    ZyAttribute* SearchAttribute(ZyAttribute* attribute) const;
    int AddAttribute(ZyAttribute* attribute);
    ZyAttribute* CutAttribute(int position);
    int DelAttribute(int position);
    int GetAttributeCount() const { return static_cast<int>(m_vecAttributes.size()); }
    // Takes the attributes in this order; one no longer listed is the
    // caller's to free.
    void SetAttributes(std::vector<ZyAttribute*> attributes) { m_vecAttributes = std::move(attributes); }
    // Width in characters of the widest attribute line of the class's box.
    int GetMaxLengthOfAttribute() const;

    // Template parameters, as attributes.
    ZyPara* SearchTPara(const std::string& name) const;
    ZyPara* SearchTPara(ZyPara* para) const;
    int AddTPara(ZyPara* para);
    ZyPara* CutTPara(int position);
    int DelTPara(int position);
    // As SetAttributes, for the template parameters.
    void SetTemplateParas(std::vector<ZyPara*> paras) { m_vecTParas = std::move(paras); }

    // Appends copies of the non-static attributes of this class and of its
    // ancestor classes, each named "Class::attribute". The caller owns them.
    void GetAllAttributeOfObject(std::vector<ZyAttribute*>& attributes) const;
    // 0 when a generalization or realization from this class to `other`
    // would close a cycle.
    int CanGeneralizationFromTheOtherClass(ZyClass* other) const;

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    std::vector<ZyAttribute*> m_vecAttributes;
    std::vector<ZyPara*> m_vecTParas;
    // No visibility plus the bits 0x40 and 0x80, which every new class carries.
    int m_iVisual = 192;

protected:
    bool InheritsFromClasses() const override { return true; }

private:
    // Each class is visited once, so a cyclic hierarchy read from a file ends.
    void CollectAttributes(std::vector<ZyAttribute*>& attributes, std::set<const ZyClass*>& visited) const;
};

extern template class ZyTempNamed<ZyClass>;
extern template class ZyNodeKind<ZyClass, ZyClassifier>;
