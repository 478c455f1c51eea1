#pragma once

#include <string>

#include "ZyClassifier.h"
#include "ZyNodeKind.h"

// An interface of the model. Owns its operations; carries the stereotype
// "interface" from creation.
class ZyInterface final : public ZyNodeKind<ZyInterface, ZyClassifier>
{
public:
    static constexpr int kTypeCode = TypeInterface;
    static constexpr const char* kElementName = "Interface";
    static constexpr const char* kTempPrefix = "Interface";

    ZyInterface() { MarkAsInterface(); }
    ZyInterface(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) { MarkAsInterface(); }
    // Element part; no operations, the flag word public.
    ZyInterface(const ZyInterface& other) : ZyNodeKind(other) {}
    // Element part and flag word; the operations stay as they are.
    ZyInterface& operator=(const ZyInterface& other);
    ~ZyInterface() override = default;

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    void Init() override;
    ZyObjectRoot* Duplicate() override;

    int GetAttr() const { return m_iVisual; }
    int SetAttr(int flags);
    int TestAttr(int mask) const;

    // 0 when a generalization or realization from this interface to `other`
    // would close a cycle.
    int CanGeneralizationOrRealizeFromTheOtherInterface(ZyInterface* other) const;

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    int m_iVisual = 3;

protected:
    bool InheritsFromClasses() const override { return false; }

private:
    // Sets the stereotype as part of making the interface, not as an edit.
    void MarkAsInterface();
};

extern template class ZyTempNamed<ZyInterface>;
extern template class ZyNodeKind<ZyInterface, ZyClassifier>;
