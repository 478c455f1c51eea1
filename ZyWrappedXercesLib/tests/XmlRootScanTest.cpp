// The root attribute read from the start of a document: it gives the value
// the parser gives, and no answer wherever it could differ.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ZyXml.h"
#include "ZyXmlRootScan.h"

namespace {

// Stands in for an empty optional, so one string comparison covers both outcomes. It also keeps
// "no answer" apart from a value that is present but empty.
constexpr const char* kNoAnswer = "(none)";

// Every row asks for "Name" on a root "M". An answer is checked twice, against the expected text
// and against what a full parse reads from the same bytes.
TEST(XmlRootScan, GivesTheParsersValueOrNoAnswer)
{
    struct Case
    {
        const char* name;
        // A std::string and not a char pointer, because the UTF-16 row contains NUL bytes and
        // needs its explicit length.
        std::string text;
        const char* value;
    };
    // The rows down to "damaged body" expect a value; those after it expect none. In "references",
    // "&#x1F600;" covers the four-byte form and must give F0 9F 98 80.
    const Case cases[] = {
        {"plain", "<M Name=\"Shop\"><P/></M>", "Shop"},
        {"declaration and a later attribute", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                                              "<M Author=\"Ann\" Name=\"Shop\" Version=\"1\"/>", "Shop"},
        {"byte order mark, comment and instruction", "\xEF\xBB\xBF<?xml version='1.0'?><!-- a > b --><?pi x?>\n"
                                                     "<M\tName = 'Sh\"op'></M>", "Sh\"op"},
        {"references", "<M Name=\"a&amp;b&lt;&gt;&quot;&apos;&#65;&#x4e2D;&#x1F600;\"/>",
         "a&b<>\"'A\xE4\xB8\xAD\xF0\x9F\x98\x80"},
        {"UTF-8 text", "<M Name=\"\xE5\x95\x86\xE5\xBA\x97\"/>", "\xE5\x95\x86\xE5\xBA\x97"},
        {"empty value", "<M Name=\"\"/>", ""},
        // Whatever follows the start tag is not looked at.
        {"damaged body", "<M Name=\"Shop\"><P Name=", "Shop"},

        {"other root", "<L Name=\"Shop\"/>", kNoAnswer},
        {"longer root name", "<MM Name=\"Shop\"/>", kNoAnswer},
        {"no such attribute", "<M Named=\"Shop\" name=\"x\"/>", kNoAnswer},
        {"repeated attribute", "<M Name=\"a\" Name=\"b\"/>", kNoAnswer},
        {"document type", "<!DOCTYPE M [<!ATTLIST M Name CDATA \"x\">]><M/>", kNoAnswer},
        {"document type before the value", "<!DOCTYPE M><M Name=\"Shop\"/>", kNoAnswer},
        {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><M Name=\"Shop\"/>", kNoAnswer},
        {"entity of the document", "<M Name=\"&shop;\"/>", kNoAnswer},
        {"reference to no character", "<M Name=\"&#0;\"/>", kNoAnswer},
        {"line break normalized by the parser", "<M Name=\"a\nb\"/>", kNoAnswer},
        {"start tag cut short", "<M Name=\"Shop\" Author=\"A", kNoAnswer},
        {"value cut short", "<M Name=\"Sh", kNoAnswer},
        {"attributes not apart", "<M Name=\"Shop\"Author=\"A\"/>", kNoAnswer},
        {"unquoted value", "<M Name=Shop/>", kNoAnswer},
        {"text before the root", "x<M Name=\"Shop\"/>", kNoAnswer},
        {"empty text", "", kNoAnswer},
        {"UTF-16", std::string("\xFF\xFE<\0M\0", 6), kNoAnswer},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> value = ZyXmlRootScan::RootAttribute(c.text, "M", "Name");
        // An answer that is empty yields "", not the marker, so the "empty value" row really tests
        // presence.
        EXPECT_EQ(value.value_or(kNoAnswer), c.value) << c.name;
        // Every answer is the parser's own.
        if (!value)
            continue;
        // The scan stops at the end of the start tag and answers, but the parser refuses the
        // broken body, so there is nothing to compare with.
        if (std::string(c.name) == "damaged body")
            continue;
        ZyXml::DocumentPtr doc = ZyXml::ParseMemory(c.text, "root");
        // Wherever the scan answers, the parser must accept the document too; if it does not, the
        // test ends here, before the null document is used.
        ASSERT_TRUE(doc) << c.name;
        std::string parsed;
        EXPECT_TRUE(ZyXml::GetAttribute(doc->getDocumentElement(), "Name", parsed)) << c.name;
        EXPECT_EQ(parsed, *value) << c.name;
    }
}

} // namespace
