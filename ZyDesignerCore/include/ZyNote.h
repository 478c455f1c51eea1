#pragma once

#include <string>

#include "ZyNodeKind.h"

// A free text on a diagram, which an anchor relation can attach to another
// element.
class ZyNote final : public ZyNodeKind<ZyNote>
{
public:
    static constexpr int kTypeCode = TypeNote;
    static constexpr const char* kElementName = "Note";
    static constexpr const char* kTempPrefix = "Note";

    ZyNote() = default;
    ZyNote(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyNote(const ZyNote& other) = default;
    ZyNote& operator=(const ZyNote& other) = default;

    const std::string& GetContent() const { return m_strContent; }
    int SetContent(const std::string& content);

    // The element at the other end of the note's first relation (relations
    // it starts searched before those it ends), or null.
    ZyStaticObject* GetRelationalObjectOfNote() const;

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

private:
    std::string m_strContent = "Default note";
};

extern template class ZyTempNamed<ZyNote>;
extern template class ZyNodeKind<ZyNote>;
