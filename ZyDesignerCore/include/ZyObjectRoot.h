#pragma once

#include <list>
#include <memory>
#include <queue>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ZyRoot.h"

class ZyPackage;
class ZyGraphObject;

// Base of everything a package owns: elements, relations, diagrams and
// packages. Adds the owning package, the stereotype and the back list of
// graphic objects that show the thing on diagrams.
class ZyObjectRoot : public ZyRoot
{
    friend class ZyElementIO;

public:
    ZyObjectRoot();
    ZyObjectRoot(const ZyObjectRoot& other);
    ZyObjectRoot& operator=(const ZyObjectRoot& other);
    ~ZyObjectRoot() override;

    int SetName(const std::string& name) override;
    int SetCodeName(const std::string& codeName) override;
    int SetComment(const std::string& comment) override;
    virtual void ZyRelease();
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc);
    // Writes the attributes and identifier that every element shares.
    virtual void Save(xercesc::DOMElement* element);
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode);
    virtual void ExportXMI(xercesc::DOMElement* element, int mode);
    virtual ZyObjectRoot* Copy();
    // Copy() together with what the element owns (attributes, operations,
    // template parameters, attribute values): a copy or a move in the editor
    // must not lose the members that Copy() leaves behind.
    virtual ZyObjectRoot* Duplicate() { return Copy(); }
    virtual void Init();
    virtual void SetModifyFlag(bool modified);

    // The name under which a package register keys this object.
    virtual std::string GetRegisterName() const { return GetName(); }
    // Raised whenever a name that a package register may key an element by
    // changes (its register name, or a classifier's code name); lookup
    // tables a package built before are stale then.
    static std::uint64_t GetRegisterNameEpoch() { return s_ulRegisterNameEpoch; }
    static void NoteRegisterNameChange() { ++s_ulRegisterNameEpoch; }

    const std::string& GetStereoType() const { return m_strStereoType; }
    bool HasStereoType() const { return m_bHasStereoType; }
    int SetStereoType(const std::string& stereoType);

    ZyPackage* GetParentPkg() const { return m_pParentPkg; }
    ZyPackage* SetParentPkg(ZyPackage* package);

    int AddGraphObjectToList(ZyGraphObject* graph);
    int DelGraphObjectFromList(ZyGraphObject* graph);
    ZyGraphObject* SearchGraphObjectFromList(ZyGraphObject* graph) const;
    bool HaveGraphObject() const { return !m_listGraphObject.empty(); }
    int TraverseGraphObject(void (*visit)(ZyGraphObject*, void*), void* context);
    const std::queue<ZyGraphObject*>& GetAllGraphObjects();
    const std::list<ZyGraphObject*>& GetGraphObjectList() const { return m_listGraphObject; }

    const std::string& GetFullName(const std::string& separator);
    const std::string& GetFullCodeName(const std::string& separator);
    const std::string& GetFullPath(const std::string& separator);
    const std::string& GetRelativePath(ZyObjectRoot* other, const std::string& separator);

    bool IsInLibrary() const;
    bool IsInLinkLibrary() const;
    bool IsInPackageLibrary() const;
    bool IsInModel() const;
    bool IsInModelRoot() const;
    bool CanAddToLibrary() const;
    bool CanBeModify() const;

    static ZyObjectRoot* Read(const xercesc::DOMNode*) { return nullptr; }
    // Reads the shared part into an existing object; throws int 0 when the
    // object ends up without an identifier.
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);
    static ZyObjectRoot* ImportXMI(const xercesc::DOMNode*, int) { return nullptr; }
    static void ImportXMI(ZyObjectRoot* object, const xercesc::DOMElement* element, int) { Read(object, element); }

protected:
    int SetType(int type) override;
    // The package a membership query asks: the object itself for a package,
    // otherwise its owner.
    const ZyPackage* OwningOrSelfPackage() const;
    // Records the owner without reporting an edit (used while an object is made).
    void SetParentPkgDirect(ZyPackage* package) { m_pParentPkg = package; }
    // Set while the object is being destroyed, so that detaching its links
    // does not report edits to packages and models that are going away.
    bool m_bDestroying = false;

private:
    static std::uint64_t s_ulRegisterNameEpoch;
    std::string BuildFullName(const std::string& separator) const;
    std::string BuildFullCodeName(const std::string& separator);

    ZyPackage* m_pParentPkg = nullptr;
    bool m_bHasStereoType = false;
    std::string m_strStereoType;
    std::list<ZyGraphObject*> m_listGraphObject;
    // The buffer GetAllGraphObjects fills, made on its first use: an empty
    // queue already allocates, and a model holds hundreds of thousands of
    // elements that are never asked.
    std::unique_ptr<std::queue<ZyGraphObject*>> m_pGraphObjectBuffer;

    static std::string m_strObjectRootTemp;
};
