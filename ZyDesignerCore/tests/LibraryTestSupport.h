#pragma once

// Helpers for the tests of package library files and library links.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "XStr.h"
#include "ZyLoadReport.h"
#include "ZyPackageLibrary.h"

namespace zytest {

inline std::wstring Wide(const std::string& path)
{
    return ZyEnCrypt::ToWide(path);
}

// A library root (package-library flag, no model, no parent) named `name`.
inline std::unique_ptr<ZyPackage> NewLibrary(const std::string& name, const std::string& language = "C++")
{
    auto library = std::make_unique<ZyPackage>(name, nullptr, nullptr, 1);
    library->SetLanguage(language);
    return library;
}

inline std::unique_ptr<ZyPackage> ReadLibraryFile(const std::string& path, ZyLoadReport* report = nullptr)
{
    return std::unique_ptr<ZyPackage>(ZyPackage::ReadLibrary(Wide(path).c_str(), 0, report));
}

// Writes `xml` scrambled, as the program's files are.
inline void WriteScrambled(const std::string& path, const std::string& xml)
{
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, path, ZyEnCrypt::kProgramKey));
}

// The plain text of a scrambled file without the name and identifier
// counters on its root: those are the process's and only grow.
inline std::string PlainWithoutCounters(const std::string& path)
{
    auto doc = Parse(PlainOf(path));
    xercesc::DOMElement* root = Root(doc);
    if (!root)
        return std::string();
    std::vector<std::string> names;
    const xercesc::DOMNamedNodeMap* attributes = root->getAttributes();
    for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
    {
        const std::string name = ZyXml::NodeName(attributes->item(i));
        for (const char* suffix : {"TempNumber", "IDCount"})
            if (name.size() > std::strlen(suffix) &&
                name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
                names.push_back(name);
    }
    for (const std::string& name : names)
        root->removeAttribute(XStr(name.c_str()).unicodeForm());
    return ToXml(root);
}

// The texts of the report's entries of one kind.
inline std::vector<std::string> EntriesOf(const ZyLoadReport& report, ZyLoadReport::Kind kind)
{
    std::vector<std::string> texts;
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        if (entry.kind == kind)
            texts.push_back(entry.text);
    return texts;
}

// The first child element named `name`, or null.
inline xercesc::DOMElement* Child(const xercesc::DOMElement* parent, const char* name)
{
    return ZyXml::FirstChildElement(parent, name);
}

} // namespace zytest
