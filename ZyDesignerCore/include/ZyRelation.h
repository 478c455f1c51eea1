#pragma once

#include <string>

#include "RelationObjectIDPair.h"
#include "ZyObjectRoot.h"

class ZyStaticObject;

// Base of every link of the model: a source and a destination element,
// a multiplicity and a role at each end, and a visibility.
class ZyRelation : public ZyObjectRoot
{
public:
    ZyRelation();
    ZyRelation(const std::string& name, ZyPackage* package);
    ZyRelation(const ZyRelation& other);
    ZyRelation& operator=(const ZyRelation& other);
    ~ZyRelation() override;

    using ZyObjectRoot::Save;
    using ZyObjectRoot::ExportXMI;
    void Save(xercesc::DOMElement* element) override;
    void ExportXMI(xercesc::DOMElement* element, int mode) override;
    ZyObjectRoot* Copy() override;
    void Init() override;

    // Both return the previous end; each end's back list follows.
    ZyStaticObject* SetSource(ZyStaticObject* source);
    ZyStaticObject* SetDest(ZyStaticObject* dest);
    int SetRelationObject(ZyStaticObject* source, ZyStaticObject* dest);
    ZyStaticObject* GetSource() const { return m_pSource; }
    ZyStaticObject* GetDest() const { return m_pDest; }

    const std::string& GetSourceMultiplicity() const { return m_strSourceMultiplicity; }
    const std::string& GetDestMultiplicity() const { return m_strDestMultiplicity; }
    const std::string& GetSourceRole() const { return m_strSourceRole; }
    const std::string& GetDestRole() const { return m_strDestRole; }
    void SetSourceMultiplicity(const std::string& text);
    void SetDestMultiplicity(const std::string& text);
    void SetSourceRole(const std::string& text);
    void SetDestRole(const std::string& text);
    int GetVisibility() const { return m_iVisibility; }
    void SetVisibility(int visibility) { m_iVisibility = visibility; }

    // Copies the end texts and the visibility of another relation (not its ends).
    void CopyRelationTexts(const ZyRelation& other);

    // A relation read without ends, kept aside by its package so that a save
    // writes it back: an end that is not set is written as this identifier.
    void KeepUnresolvedEnds(const RelationObjectIDPair& ends) { m_KeptEnds = ends; }
    const RelationObjectIDPair& GetKeptEnds() const { return m_KeptEnds; }

    // Reads the shared part and the relation part; binds both ends when both
    // were read already, otherwise queues the pair for the adjusting pass.
    // Throws int 0 for a missing identifier or end.
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);
    static void ImportXMI(ZyObjectRoot*, const xercesc::DOMElement*, int) {}

protected:
    int CreateRelation(const std::string& name, ZyPackage* package);

private:
    void SetText(std::string& member, const std::string& text);

    ZyStaticObject* m_pSource = nullptr;
    ZyStaticObject* m_pDest = nullptr;
    std::string m_strSourceMultiplicity;
    std::string m_strDestMultiplicity;
    std::string m_strSourceRole;
    std::string m_strDestRole;
    int m_iVisibility = 3;
    RelationObjectIDPair m_KeptEnds;
};
