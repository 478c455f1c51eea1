/*
 * Proves that what is saved can be loaded without loss, for attributes, parameters, operations,
 * classes, interfaces and objects alike. Each row of one table writes an element, which is checked
 * for its name, attributes and children; the element is then read back, written again and compared
 * as text. A loss in reading or writing thus shows up without comparing fields one by one. An
 * object's row also needs its classifier entered in the package's read map before the table runs.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPara.h"

using namespace xercesc;

namespace {

// One kind or member class: how to make a filled instance, write it, and
// read an element back and write that again.
struct RoundTripCase
{
    // Names the row in failure messages.
    const char* what;
    // Returns an element the caller must release. It lives in the document's memory, so the model
    // object it was made from may be gone by then.
    std::function<DOMElement*(DOMDocument*)> write;
    std::function<DOMElement*(const DOMElement*, DOMDocument*)> rewrite;
    const char* elementName;
    // Expected attribute names in alphabetical order. The whole list is compared, so an unexpected
    // attribute fails as well as a missing one.
    std::vector<std::string> attributes;
    // Names of the child elements in document order, separated by blanks.
    const char* children;
};

// Writes what a reader gives back, so that the second text can be compared
// with the first; the reader's result is released here.
template <class Kind, class Reader>
std::function<DOMElement*(const DOMElement*, DOMDocument*)> ReadThenWrite(Reader read)
{
    // A refused element gives null, which the test reports instead of crashing in Save. Kind has
    // to be named by the caller, since it cannot be deduced from the reader.
    return [read](const DOMElement* element, DOMDocument* doc) -> DOMElement* {
        std::unique_ptr<Kind> back(read(element));
        return back ? back->Save(doc) : nullptr;
    };
}

ZyPara* Para(const std::string& name, const std::string& type, const std::string& value = "")
{
    auto* para = new ZyPara(name);
    para->SetType(type);
    para->SetCodeName(name + "_code");
    para->SetDefaultValue(value);
    return para;
}

ZyMethod* Method(const std::string& name)
{
    auto* method = new ZyMethod(name, "int");
    method->SetCodeName(name + "Impl");
    // 0x1B is 16 + 8 + 3, so flags beyond the visibility in the two low bits have to survive as
    // well.
    method->SetAttr(0x1B);
    // The less-than sign here and the quotes in the first parameter's default value need escaping
    // in XML.
    method->SetContent("return a < b;");
    method->InsertPara(1, Para("a", "const char*", "\"x\""));
    // The empty type must come back empty and not as the int of a new parameter.
    method->InsertPara(2, Para("b", ""));
    return method;
}

ZyAttribute* Attribute(const std::string& name, const std::string& type)
{
    auto* attribute = new ZyAttribute(name);
    attribute->SetCodeName("m_" + name);
    attribute->SetType(type);
    attribute->SetAttr(0x7);
    attribute->SetInitialValue("0");
    return attribute;
}

void FillElement(ZyObjectRoot& element, const std::string& codeName)
{
    element.SetCodeName(codeName);
    element.SetComment("a \"quoted\" & <odd> comment");
    element.SetStereoType("entity");
}

// Lets the object's row reach the class that is a local of the test; it is set only while that
// test runs.
ZyClass* g_invoice = nullptr;

} // namespace

TEST(ZyClassifierRoundTrip, EveryKindWritesItsElementAndReadsBackEqual)
{
    // Starts from an empty map, so that nothing entered by earlier tests can be found.
    ZyPackage::ClearReadMaps();
    ZyClass invoice("Invoice", nullptr);
    g_invoice = &invoice;
    // The object binds its classifier through the identifier map.
    ZyPackage::EnterReadObject(&invoice);

    // Rows in pairs, one filled and one bare, show which attributes are optional: an unset code
    // name, comment or stereotype is left out, while an empty Type is written. The casts on the
    // Read functions choose the overload that takes just a node.
    const std::vector<RoundTripCase> cases = {
        {"attribute",
         [](DOMDocument* doc) { return std::unique_ptr<ZyAttribute>(Attribute("count", "long"))->Save(doc); },
         ReadThenWrite<ZyAttribute>(&ZyAttribute::Read), "Attribute",
         {"CodeName", "InitialValue", "Name", "Type", "Visual"}, ""},
        {"enumeration item",
         [](DOMDocument* doc) { return ZyAttribute(1).Save(doc); }, ReadThenWrite<ZyAttribute>(&ZyAttribute::Read),
         "Attribute", {"Name", "Type", "Visual"}, ""},
        {"parameter",
         [](DOMDocument* doc) { return std::unique_ptr<ZyPara>(Para("p", "double", "1.5"))->Save(doc); },
         ReadThenWrite<ZyPara>(&ZyPara::Read), "Parameter", {"CodeName", "HasValue", "Name", "Type", "Value"}, ""},
        {"template parameter",
         [](DOMDocument* doc) { return ZyPara(1).Save(doc); }, ReadThenWrite<ZyPara>(&ZyPara::ReadAsTPara),
         "Parameter", {"HasValue", "Name", "Type"}, ""},
        {"operation",
         [](DOMDocument* doc) { return std::unique_ptr<ZyMethod>(Method("less"))->Save(doc); },
         ReadThenWrite<ZyMethod>(&ZyMethod::Read), "Method",
         {"CodeName", "Content", "Name", "ReturnType", "Visual"}, "Parameter Parameter"},
        {"macro",
         [](DOMDocument* doc) {
             // Built with the kind number instead of a name, so its generated name depends on the
             // counter; that is why the row lists attribute names but no values.
             ZyMethod macro(2);
             macro.InsertPara(1, new ZyPara(2));
             return macro.Save(doc);
         },
         ReadThenWrite<ZyMethod>(&ZyMethod::Read), "Method", {"Name", "ReturnType", "Visual"}, "Parameter"},
        {"class",
         [](DOMDocument* doc) {
             ZyClass cls("Order", nullptr);
             FillElement(cls, "COrder");
             cls.SetAttr(0x13);
             cls.AddAttribute(Attribute("id", "int"));
             // An attribute without a type, as enumeration items have, must survive inside a class
             // too.
             cls.AddAttribute(Attribute("kind", ""));
             cls.AddMethod(Method("less"));
             cls.AddMethod(Method("more"));
             cls.AddTPara(new ZyPara(1));
             return cls.Save(doc);
         },
         ReadThenWrite<ZyClass>(static_cast<ZyClass* (*)(const DOMNode*)>(&ZyClass::Read)), "Class",
         {"CodeName", "Comment", "HasStereoType", "Name", "StereoType", "Type", "Visual"},
         "Guid Attribute Attribute Method Method Parameter"},
        {"plain class",
         [](DOMDocument* doc) { return ZyClass("Empty", nullptr).Save(doc); },
         ReadThenWrite<ZyClass>(static_cast<ZyClass* (*)(const DOMNode*)>(&ZyClass::Read)), "Class",
         {"HasStereoType", "Name", "Type", "Visual"}, "Guid"},
        {"interface",
         [](DOMDocument* doc) {
             ZyInterface face("Comparable", nullptr);
             face.SetCodeName("IComparable");
             face.SetAttr(1);
             face.AddMethod(Method("less"));
             return face.Save(doc);
         },
         ReadThenWrite<ZyInterface>(static_cast<ZyInterface* (*)(const DOMNode*)>(&ZyInterface::Read)), "Interface",
         {"CodeName", "HasStereoType", "Name", "StereoType", "Type", "Visual"}, "Guid Method"},
        {"object",
         [](DOMDocument* doc) {
             ZyObject object("order", nullptr);
             FillElement(object, "theOrder");
             object.SetClassifier(g_invoice);
             object.SetAttr(4);
             object.SetMultiple(1);
             // Attribute names carry the class prefix that GetAllAttributeOfObject produces, and
             // must pass through XML unchanged.
             object.AddAttribute(Attribute("Invoice::total", "double"));
             object.AddAttribute(Attribute("Invoice::paid", "bool"));
             return object.Save(doc);
         },
         ReadThenWrite<ZyObject>(static_cast<ZyObject* (*)(const DOMNode*)>(&ZyObject::Read)), "Object",
         {"CodeName", "Comment", "HasStereoType", "Multiple", "Name", "ObjectAttr", "StereoType", "Type"},
         "Guid ClassifierGuid Attribute Attribute"},
        {"unnamed object without classifier",
         [](DOMDocument* doc) { return ZyObject("", nullptr).Save(doc); },
         ReadThenWrite<ZyObject>(static_cast<ZyObject* (*)(const DOMNode*)>(&ZyObject::Read)), "Object",
         {"HasStereoType", "Multiple", "Name", "ObjectAttr", "Type"}, "Guid"},
    };

    auto doc = zytest::NewDoc();
    for (const RoundTripCase& c : cases)
    {
        DOMElement* written = c.write(doc.get());
        ASSERT_NE(written, nullptr) << c.what;
        EXPECT_EQ(ZyXml::NodeName(written), c.elementName) << c.what;
        EXPECT_EQ(zytest::AttributeNameList(written), c.attributes) << c.what;
        EXPECT_EQ(zytest::ChildNames(written), c.children) << c.what;
        // Reads the element while it is still detached from the document, and writes the second
        // one into the same document.
        DOMElement* rewritten = c.rewrite(written, doc.get());
        ASSERT_NE(rewritten, nullptr) << c.what;
        // The text includes the identifier, so reading must keep the stored one and not draw a new
        // one.
        EXPECT_EQ(zytest::ToXml(rewritten), zytest::ToXml(written)) << c.what;
        written->release();
        rewritten->release();
    }
    // The map still points to invoice, which is destroyed at the end of this test.
    ZyPackage::ClearReadMaps();
    g_invoice = nullptr;
}
