/*
 * Writes three fixed elements under a document root and later recognises a file by the generator
 * name among them. The warning and the version are not compared when reading.
 */
#include "ZyCoreInfo.h"

#include "StrX.h"
#include "XStr.h"
#include "ZyXml.h"

using namespace xercesc;

namespace {
const char* const kGenerator = "ZyvaneDesigner";
}

int ZyCoreInfo::Save(DOMDocument* doc, DOMElement* root)
{
    const char* const rows[3][2] = {
        {"GenerateBy", kGenerator},
        {"Warning", "Don't modify this file by text editer!"},
        {"VersionInfo", "2008.5.25"},
    };
    for (const auto& row : rows)
    {
        DOMElement* element = doc->createElement(XStr(row[0]).unicodeForm());
        root->appendChild(element);
        element->appendChild(doc->createTextNode(XStr(row[1]).unicodeForm()));
    }
    return 1;
}

int ZyCoreInfo::Read(const DOMElement* root)
{
    if (!root)
        return 0;
    try
    {
        DOMNodeList* found = root->getElementsByTagName(XStr("GenerateBy").unicodeForm());
        // The search covers all descendants of the root, not just its children, so a second
        // element of this name at any depth rejects the file.
        if (!found || found->getLength() != 1)
            return 0;
        std::string text;
        if (!ZyXml::GetFirstText(found->item(0), text))
            return 0;
        return text == kGenerator ? 1 : 0;
    }
    catch (...)
    {
        return 0;
    }
}
