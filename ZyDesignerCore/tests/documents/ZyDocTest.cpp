/*
 * Tests a document's modify flag and its folder names, the header elements by which a model file
 * is recognised, and the shared error state. The modify callback is a plain function pointer
 * without state of its own, so it reports through two file-level globals, and the counter is set
 * to zero before the counting starts. The header tests check the exact XML that is saved, read it
 * back, and then read small hand-written documents. The error state is global to the library, so
 * its test resets it before recording anything.
 */
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyCoreInfo.h"
#include "ZyDoc.h"
#include "ZyErrorState.h"

using namespace xercesc;

namespace {
int g_calls = 0;
void *g_subject = nullptr;
void Count(void* subject)
{
    ++g_calls;
    g_subject = subject;
}
} // namespace

TEST(ZyDoc, CallbackFiresOnlyWhenTheFlagChanges)
{
    ZyDoc doc;
    doc.SetAuthor("Ann");
    // The flag is lowered before the callback is installed, so the counts below start from an
    // unmodified document.
    doc.SetModifyFlag(false);
    EXPECT_EQ(doc.SetFunOfModify(&Count), nullptr);
    g_calls = 0;
    // The author is already Ann, so setting the same value is no change and must not raise the
    // flag.
    doc.SetAuthor("Ann");
    EXPECT_EQ(g_calls, 0);
    doc.SetAuthor("Bob");
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_subject, &doc);
    // The change to Bob has already raised the flag, so raising it again is no transition and the
    // count stays at 1.
    doc.SetModifyFlag(true);
    EXPECT_EQ(g_calls, 1);
    doc.SetModifyFlag(false);
    EXPECT_EQ(g_calls, 2);
    // Two edits follow each other, but the first one raises the flag and the second finds it
    // raised, so the count goes from 2 to 3 and not to 4.
    doc.SetVersion("1.0");
    doc.SetLanguage("C++");
    EXPECT_EQ(g_calls, 3);
    EXPECT_EQ(doc.GetLanguage(), "C++");
}

TEST(ZyDoc, FoldersAreDerivedFromTheFileName)
{
    ZyDoc doc;
    doc.SetUnicodeFileName(L"/models/shop.zvo");
    EXPECT_EQ(std::wstring(doc.GetUnicodePath()), L"/models/");
    EXPECT_EQ(std::wstring(doc.GetCodePath()), L"/models/");
    doc.SetCodePath(L"/gen/");
    EXPECT_EQ(std::wstring(doc.GetCodePath()), L"/gen/");

    // Save As into another folder: the derived folder follows the file,
    // the chosen code folder stays.
    doc.SetUnicodeFileName(L"/elsewhere/shop.zvo");
    EXPECT_EQ(std::wstring(doc.GetUnicodePath()), L"/elsewhere/");
    EXPECT_EQ(std::wstring(doc.GetCodePath()), L"/gen/");

    // A path set by hand is kept in the same way: later file names no longer move it.
    doc.SetUnicodePath(L"/fixed/");
    doc.SetUnicodeFileName(L"/third/shop.zvo");
    EXPECT_EQ(std::wstring(doc.GetUnicodePath()), L"/fixed/");

    ZyDoc bare;
    bare.SetUnicodeFileName(L"shop.zvo");
    EXPECT_EQ(std::wstring(bare.GetUnicodePath()), L"");

    ZyDoc utf8;
    utf8.SetFileNameUtf8("/modèles/größe.zvo");
    EXPECT_EQ(utf8.GetFileNameUtf8(), "/modèles/größe.zvo");
}

TEST(ZyCoreInfo, SaveWritesTheThreeHeaderElementsFirst)
{
    auto doc = ZyXml::NewDocument("UMLModel");
    DOMElement* root = doc->getDocumentElement();
    ZyCoreInfo::Save(doc.get(), root);
    EXPECT_EQ(zytest::ToXml(root), "<UMLModel><GenerateBy>ZyvaneDesigner</GenerateBy>"
                                   "<Warning>Don't modify this file by text editer!</Warning>"
                                   "<VersionInfo>2008.5.25</VersionInfo></UMLModel>");
    EXPECT_EQ(ZyCoreInfo::Read(root), 1);
}

struct HeaderCase
{
    const char* xml;
    int result;
};

TEST(ZyCoreInfo, ReadAcceptsOnlyTheSystemsOwnFiles)
{
    // The text must match exactly and the element may occur once in the whole tree: a nested
    // second one, a trailing blank or a comment before the text each give 0.
    const HeaderCase cases[] = {
        {"<R><GenerateBy>ZyvaneDesigner</GenerateBy></R>", 1},
        {"<R><GenerateBy>ZyvaneDesigner</GenerateBy><X><GenerateBy>ZyvaneDesigner</GenerateBy></X></R>", 0},
        {"<R><GenerateBy>ZyvaneDesigner </GenerateBy></R>", 0},
        {"<R><GenerateBy><!--c-->ZyvaneDesigner</GenerateBy></R>", 0},
        {"<R><GenerateBy/></R>", 0},
        {"<R/>", 0},
        {"<R><GenerateBy>Other</GenerateBy></R>", 0},
    };
    for (const HeaderCase& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        EXPECT_EQ(ZyCoreInfo::Read(zytest::Root(doc)), c.result) << c.xml;
    }
    EXPECT_EQ(ZyCoreInfo::Read(nullptr), 0);
}

TEST(ZyErrorState, CountsEveryErrorAndKeepsTheLast)
{
    ResetZyErrorState();
    SetZyLastError(3);
    SetZyLastError(2);
    EXPECT_EQ(GetZyLastError(), 2);
    EXPECT_EQ(GetZyErrorCount(), 2);
    // Code 1 replaces the last error but is not counted, so the count stays at 2.
    SetZyLastError(1);
    EXPECT_EQ(GetZyLastError(), 1);
    EXPECT_EQ(GetZyErrorCount(), 2);
    ResetZyErrorState();
    EXPECT_EQ(GetZyLastError(), 1);
    EXPECT_EQ(GetZyErrorCount(), 0);
}
