/*
 * Pins down how ZyMethod and ZyPara number their temporary names, compare, copy, edit their
 * parameter list and go to and from XML. Several tests build a method with Operation, change it
 * and check getters or written attributes, while the reader tests parse short XML literals. The
 * temporary-number counters are static and shared by the whole process, so the test that expects
 * fixed numbers sets them first and puts the old values back. Parameters travel as raw pointers:
 * an accepted InsertPara hands one to the method, and CutPara hands it back to the caller.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyErrorState.h"
#include "ZyMethod.h"
#include "ZyPara.h"

using namespace xercesc;

namespace {

// An operation with the given name and parameter types (parameters named p1, p2, ...).
std::unique_ptr<ZyMethod> Operation(const std::string& name, const std::vector<std::string>& types,
                                    const std::string& returnType = "void")
{
    auto method = std::make_unique<ZyMethod>(name, returnType);
    for (const std::string& type : types)
    {
        // The size is taken before the insertion, so the first parameter becomes p1. The insert
        // position below uses the same count plus one, which is the position behind the last
        // parameter and therefore appends.
        auto* para = new ZyPara("p" + std::to_string(method->m_vecParas.size() + 1));
        para->SetType(type);
        method->InsertPara(static_cast<int>(method->m_vecParas.size()) + 1, para);
    }
    return method;
}

} // namespace

TEST(ZyMethod, TemporaryNamesAndDefaultTypes)
{
    // SetTempNumber returns the value it replaces. Both old values are put back at the end, so
    // later tests in the same process go on counting from where they were.
    const unsigned long methods = ZyMethod::SetTempNumber(1);
    const unsigned long paras = ZyPara::SetTempNumber(1);

    // The number passed in picks the name prefix and the default return type, but one counter runs
    // through all kinds. Starting from 1, kind 2 gives MACRO_1, 0 gives Method_2, 1 gives Func_3
    // and 3 gives Type_4; 9 falls back to the prefix of kind 0 and gives Method_5.
    ZyMethod macro(2);
    EXPECT_EQ(macro.GetName(), "MACRO_1");
    EXPECT_EQ(macro.GetReturnType(), "");
    ZyMethod method(0);
    EXPECT_EQ(method.GetName(), "Method_2");
    EXPECT_EQ(method.GetReturnType(), "void");
    EXPECT_EQ(method.GetAttr(), 3);
    EXPECT_EQ(ZyMethod(1).GetName(), "Func_3");
    ZyMethod typedefinition(3);
    EXPECT_EQ(typedefinition.GetName(), "Type_4");
    EXPECT_EQ(typedefinition.GetReturnType(), "");
    EXPECT_EQ(ZyMethod(9).GetName(), "Method_5");

    ZyPara templatePara(1);
    EXPECT_EQ(templatePara.GetName(), "TemplatePara_1");
    EXPECT_EQ(templatePara.GetType(), "");
    ZyPara macroPara(2);
    EXPECT_EQ(macroPara.GetName(), "MacroPara_2");
    EXPECT_EQ(macroPara.GetType(), "");
    EXPECT_EQ(ZyPara(0).GetName(), "Parameter_3");
    // Three parameters were made since the counter was set to 1, so it stands at 4 here. Copy
    // draws that number although the copy ends up with the source's name.
    std::unique_ptr<ZyPara> copy(templatePara.Copy());
    EXPECT_EQ(ZyPara::GetTempNumber(), 5u); // the copy used up number 4
    EXPECT_EQ(copy->GetName(), "TemplatePara_1");
    EXPECT_EQ(copy->GetType(), "");

    ZyMethod::SetTempNumber(methods);
    ZyPara::SetTempNumber(paras);
}

TEST(ZyMethod, EqualityIsCodeNameAndParameterTypes)
{
    struct Case
    {
        const char* name;
        const char* codeName;
        std::vector<std::string> types;
        const char* otherName;
        const char* otherCodeName;
        std::vector<std::string> otherTypes;
        bool equal;
    };
    // A code name, where set, takes the place of the name on either side: "f" coded "g" equals a
    // plain "g", and "f" differs from an "f" coded "h". Letter case counts, and so do both the
    // number and the types of the parameters.
    const Case cases[] = {
        {"f", "", {"int"}, "f", "", {"int"}, true},
        {"f", "", {"int"}, "f", "", {"int", "int"}, false},
        {"f", "", {"int"}, "F", "", {"int"}, false},
        {"f", "", {"int"}, "f", "", {"char"}, false},
        {"f", "g", {}, "g", "", {}, true},
        {"g", "", {}, "f", "g", {}, true},
        {"f", "", {}, "f", "h", {}, false},
    };
    for (const Case& c : cases)
    {
        // The two sides get different return types, so each row that expects equality also shows
        // that the return type is ignored.
        auto a = Operation(c.name, c.types, "int");
        auto b = Operation(c.otherName, c.otherTypes, "void");
        a->SetCodeName(c.codeName);
        b->SetCodeName(c.otherCodeName);
        EXPECT_EQ(*a == *b, c.equal) << c.name << "/" << c.otherName;
        EXPECT_EQ(*a != *b, !c.equal) << c.name << "/" << c.otherName;
    }

    // Parameter names, return types, flags and bodies play no part.
    auto a = Operation("f", {"int"}, "int");
    auto b = Operation("f", {"int"}, "void");
    b->m_vecParas[0]->SetName("other");
    b->SetAttr(0x19);
    b->SetContent("return;");
    EXPECT_TRUE(*a == *b);
}

TEST(ZyMethod, ComparingFillsTheLeftCodeNameWhichIsThenWritten)
{
    ZyMethod left("f", "void");
    ZyMethod right("f", "void");
    auto doc = zytest::NewDoc();
    // Saved before any comparison, so the missing attribute shows that Save does not fill in the
    // code name by itself.
    DOMElement* before = left.Save(doc.get());
    EXPECT_FALSE(ZyXml::HasAttribute(before, "CodeName"));
    // The comparison changes its left operand: an empty code name is filled with the name, while
    // the right operand stays as it was. Which side a method stands on therefore decides what is
    // saved for it later.
    EXPECT_TRUE(left == right);
    EXPECT_EQ(left.m_strCodeName, "f");
    EXPECT_EQ(right.m_strCodeName, "");
    DOMElement* after = left.Save(doc.get());
    EXPECT_EQ(zytest::Attr(after, "CodeName"), "f");
    // The filled code name stays after a rename.
    left.SetName("g");
    EXPECT_EQ(left.GetCodeName(), "f");
    // Xerces allows release() only on a node that has no parent, so this relies on Save returning
    // an element that is not yet attached to the document.
    before->release();
    after->release();
}

TEST(ZyMethod, ParameterPositionsCountFromOne)
{
    ZyMethod method("f", "void");
    auto* a = new ZyPara("a");
    auto* b = new ZyPara("b");
    // Insert positions run from 1 to the size plus one. On the empty method 0 and 2 are refused;
    // with one parameter inside, 3 is refused and 1 puts the newcomer in front. A refused
    // parameter stays with the caller, which is why the same pointer can be offered again.
    EXPECT_EQ(method.InsertPara(1, nullptr), 0);
    EXPECT_EQ(method.InsertPara(0, a), 0);
    EXPECT_EQ(method.InsertPara(2, a), 0);
    ASSERT_EQ(method.InsertPara(1, b), 1);
    EXPECT_EQ(method.InsertPara(3, a), 0);
    ASSERT_EQ(method.InsertPara(1, a), 1); // a before b
    ASSERT_EQ(method.m_vecParas.size(), 2u);

    // Cutting accepts 1 to the size, one position fewer than inserting. With two parameters, 0 and
    // 3 return null and leave the list alone.
    EXPECT_EQ(method.CutPara(0), nullptr);
    EXPECT_EQ(method.CutPara(3), nullptr);
    // The cut parameter no longer belongs to the method, so the unique_ptr has to own it. DelPara
    // below returns only 1 or 0 and leaves the caller nothing to free.
    std::unique_ptr<ZyPara> cut(method.CutPara(1));
    EXPECT_EQ(cut.get(), a);
    ASSERT_EQ(method.m_vecParas.size(), 1u);
    EXPECT_EQ(method.m_vecParas[0], b);
    EXPECT_EQ(method.DelPara(2), 0);
    EXPECT_EQ(method.DelPara(1), 1);
    EXPECT_TRUE(method.m_vecParas.empty());
}

TEST(ZyMethod, ParameterListText)
{
    auto method = Operation("f", {"int", "const char*"});
    method->m_vecParas[0]->SetName("x");
    method->m_vecParas[1]->SetName("s");
    // Each entry is the type, one space and the name; entries are joined by a comma with no space
    // after it.
    EXPECT_EQ(method->GetParaList(), "int x,const char* s");
    EXPECT_EQ(ZyMethod("g", "void").GetParaList(), "");
}

TEST(ZyMethod, CopyIsDeepAndHasNoCodeName)
{
    auto source = Operation("f", {"int", "char"}, "int");
    source->SetCodeName("f_impl");
    source->SetAttr(0xB);
    source->SetContent("return 1;");
    std::unique_ptr<ZyMethod> copy(source->Copy());
    EXPECT_EQ(copy->GetName(), "f");
    EXPECT_EQ(copy->m_strCodeName, "");
    EXPECT_EQ(copy->GetReturnType(), "int");
    EXPECT_EQ(copy->GetAttr(), 0xB);
    EXPECT_EQ(copy->GetContent(), "return 1;");
    ASSERT_EQ(copy->m_vecParas.size(), 2u);
    EXPECT_NE(copy->m_vecParas[0], source->m_vecParas[0]);
    EXPECT_EQ(copy->m_vecParas[1]->GetType(), "char");
    // With the copy gone, the source's parameters must still be readable. Had the two shared
    // parameter objects, this would leave the source with dangling pointers.
    copy.reset();
    EXPECT_EQ(source->m_vecParas[1]->GetType(), "char");

    // The copy constructor must clone the parameters as Copy does, or both destructors would end
    // up with the same pointers.
    ZyMethod constructed(*source);
    EXPECT_EQ(constructed.GetAttr(), 0xB);
    ASSERT_EQ(constructed.m_vecParas.size(), 2u);
    EXPECT_NE(constructed.m_vecParas[0], source->m_vecParas[0]);
}

TEST(ZyPara, HasValueReaderTable)
{
    struct Case
    {
        const char* xml;
        const char* defaultValue;
        bool hasValue;
    };
    // Only the exact text "true" sets the flag; with "TRUE" or no flag the value is dropped too.
    // When the flag is true, an empty Value switches it off, but a missing Value leaves it on.
    const Case cases[] = {
        {"<Parameter Name=\"p\" HasValue=\"true\" Value=\"0\"/>", "0", true},
        {"<Parameter Name=\"p\" HasValue=\"TRUE\" Value=\"0\"/>", "", false},
        {"<Parameter Name=\"p\" HasValue=\"true\" Value=\"\"/>", "", false},
        {"<Parameter Name=\"p\" HasValue=\"true\"/>", "", true},
        {"<Parameter Name=\"p\" Value=\"3\"/>", "", false},
    };
    for (const Case& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyPara> para(ZyPara::Read(zytest::Root(doc)));
        ASSERT_NE(para, nullptr) << c.xml;
        EXPECT_EQ(para->GetDefaultValue(), c.defaultValue) << c.xml;
        EXPECT_EQ(para->GetHasValue(), c.hasValue) << c.xml;
    }
}

TEST(ZyPara, DefaultValueDecidesHasValueWhenWritten)
{
    auto doc = zytest::NewDoc();
    ZyPara withValue("p");
    withValue.SetDefaultValue("0");
    DOMElement* written = withValue.Save(doc.get());
    EXPECT_EQ(zytest::Attr(written, "HasValue"), "true");
    EXPECT_EQ(zytest::Attr(written, "Value"), "0");

    // A flag without a default value does not survive saving: the writer looks at the value alone,
    // puts "false" and leaves Value out.
    ZyPara flagOnly("q");
    flagOnly.SetHasValue(true);
    DOMElement* flagged = flagOnly.Save(doc.get());
    EXPECT_EQ(zytest::Attr(flagged, "HasValue"), "false");
    EXPECT_FALSE(ZyXml::HasAttribute(flagged, "Value"));
    written->release();
    flagged->release();
}

TEST(ZyPara, MissingTypeDependsOnWhatIsRead)
{
    // One element is read in two ways. Read fills a missing type with int, whereas ReadAsTPara
    // keeps it empty.
    auto doc = zytest::Parse("<Parameter Name=\"T\"/>");
    std::unique_ptr<ZyPara> para(ZyPara::Read(zytest::Root(doc)));
    std::unique_ptr<ZyPara> templatePara(ZyPara::ReadAsTPara(zytest::Root(doc)));
    ASSERT_NE(para, nullptr);
    ASSERT_NE(templatePara, nullptr);
    EXPECT_EQ(para->GetType(), "int");
    EXPECT_EQ(templatePara->GetType(), "");

    // Both readers return null for an element without a Name attribute and for a tag that differs
    // only in case.
    for (const char* xml : {"<Parameter Type=\"int\"/>", "<parameter Name=\"p\"/>"})
    {
        auto bad = zytest::Parse(xml);
        EXPECT_EQ(ZyPara::Read(zytest::Root(bad)), nullptr) << xml;
        EXPECT_EQ(ZyPara::ReadAsTPara(zytest::Root(bad)), nullptr) << xml;
    }
    EXPECT_EQ(ZyPara::Read(nullptr), nullptr);
}

// A macro (empty return type, untyped and nameless parameters) used to come
// back as a void function of ints, and lose its nameless parameters.
TEST(ZyMethod, MacroSurvivesSaveAndLoad)
{
    ZyMethod macro(2);
    macro.InsertPara(1, new ZyPara(2));
    macro.InsertPara(2, new ZyPara(""));
    macro.m_vecParas[1]->SetType("");
    auto doc = zytest::NewDoc();
    // Save must write the empty texts as attributes, because the readers treat a missing one
    // differently: no ReturnType becomes void, no Type becomes int, and a Parameter without Name
    // is skipped.
    DOMElement* element = macro.Save(doc.get());
    std::unique_ptr<ZyMethod> back(ZyMethod::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetReturnType(), "");
    ASSERT_EQ(back->m_vecParas.size(), 2u);
    EXPECT_EQ(back->m_vecParas[0]->GetType(), "");
    EXPECT_EQ(back->m_vecParas[1]->GetName(), "");
    element->release();
}

TEST(ZyMethod, ReaderTable)
{
    struct Case
    {
        const char* xml;
        bool read;
        int visual;
        const char* returnType;
        std::size_t parameters;
    };
    // Name has to be present but may be empty. Visual takes the leading digits, so "9z" gives 9,
    // and it is 3 when missing. In the third row the unknown child and the nameless Parameter are
    // skipped, which leaves 2 parameters.
    const Case cases[] = {
        {"<Method Name=\"f\"/>", true, 3, "void", 0},
        {"<Method Name=\"\" Visual=\"9z\" ReturnType=\"int\"/>", true, 9, "int", 0},
        {"<Method Name=\"f\"><Parameter Name=\"a\"/><Bogus/><Parameter/><Parameter Name=\"b\"/></Method>", true, 3,
         "void", 2},
        {"<Method ReturnType=\"int\"/>", false, 0, "", 0},
        {"<method Name=\"f\"/>", false, 0, "", 0},
    };
    for (const Case& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyMethod> method(ZyMethod::Read(zytest::Root(doc)));
        // The fatal check comes first, so the continue below is reached only in rows that expect a
        // refusal.
        ASSERT_EQ(method != nullptr, c.read) << c.xml;
        if (!method)
            continue;
        EXPECT_EQ(method->GetAttr(), c.visual) << c.xml;
        EXPECT_EQ(method->GetReturnType(), c.returnType) << c.xml;
        EXPECT_EQ(method->m_vecParas.size(), c.parameters) << c.xml;
    }
}

// Copy uses up a parameter number per parameter; an editor's working copy
// must not, since the counters are saved with the model.
TEST(ZyMethod, DuplicateIsDeepAndDrawsNoTemporaryNumber)
{
    auto source = Operation("f", {"int", "char"}, "int");
    source->SetAttr(0xB);
    source->SetContent("return 1;");
    source->m_vecParas[1]->SetDefaultValue("'x'");
    // Read after the source is complete, so that only numbers drawn by Duplicate itself could make
    // a difference.
    const unsigned long methods = ZyMethod::GetTempNumber();
    const unsigned long paras = ZyPara::GetTempNumber();
    std::unique_ptr<ZyMethod> copy(source->Duplicate());
    std::unique_ptr<ZyPara> para(source->m_vecParas[0]->Duplicate());
    EXPECT_EQ(ZyMethod::GetTempNumber(), methods);
    EXPECT_EQ(ZyPara::GetTempNumber(), paras);
    EXPECT_EQ(copy->GetName(), "f");
    EXPECT_EQ(copy->m_strCodeName, "");
    EXPECT_EQ(copy->GetReturnType(), "int");
    EXPECT_EQ(copy->GetAttr(), 0xB);
    EXPECT_EQ(copy->GetContent(), "return 1;");
    ASSERT_EQ(copy->m_vecParas.size(), 2u);
    EXPECT_NE(copy->m_vecParas[0], source->m_vecParas[0]);
    EXPECT_EQ(copy->GetParaList(), "int p1,char p2");
    EXPECT_EQ(copy->m_vecParas[1]->GetDefaultValue(), "'x'");
    EXPECT_EQ(para->GetName(), "p1");
}
