/*
 * Exercises classes and interfaces from their flag words and member lists up to inheritance
 * queries and registration in a package. Members are built on the heap and handed to an element,
 * which keeps them once the add call returns 1; a refused member stays with the test. Inheritance
 * tests join local elements through relations held by a fixture, then query the elements. Tests
 * that touch process-wide state, such as the name counters or the error count, set it first,
 * because they compare exact values.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRealizeRelation.h"
#include "ZyTextMetric.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// The caller owns the result until an AddAttribute call accepts it.
ZyAttribute* NewAttribute(const std::string& name, const std::string& type = "int", int flags = 1)
{
    auto* attribute = new ZyAttribute(name);
    attribute->SetType(type);
    attribute->SetAttr(flags);
    return attribute;
}

// The default flags 3 set visibility alone, so such an operation is neither virtual, abstract nor
// static, and the override queries pass it over.
ZyMethod* NewMethod(const std::string& name, int flags = 3)
{
    auto* method = new ZyMethod(name, "void");
    method->SetAttr(flags);
    return method;
}

// Classes and interfaces joined by generalizations and realizations; the
// fixture owns the relations, each test its elements.
class Hierarchy : public ::testing::Test
{
protected:
    // The relation is stored before its ends are set, so the fixture owns it from the start. The
    // argument order is child, then parent; swapping them would turn the hierarchy upside down.
    void Generalize(ZyStaticObject* child, ZyStaticObject* parent)
    {
        m_relations.push_back(std::make_unique<ZyGeneralizationRelation>("g", nullptr));
        m_relations.back()->SetRelationObject(child, parent);
    }
    void Realize(ZyStaticObject* child, ZyStaticObject* parent)
    {
        m_relations.push_back(std::make_unique<ZyRealizeRelation>("r", nullptr));
        m_relations.back()->SetRelationObject(child, parent);
    }
    // Takes the list over: it deletes the attributes and empties the vector, so a caller must not
    // use the pointers afterwards. That fits GetAllAttributeOfObject, which fills the list with
    // copies that belong to the caller.
    static std::vector<std::string> NamesOf(std::vector<ZyAttribute*>& attributes)
    {
        std::vector<std::string> names;
        for (ZyAttribute* attribute : attributes)
        {
            names.push_back(attribute->GetName());
            delete attribute;
        }
        attributes.clear();
        return names;
    }

    // The elements are locals of a test body and are destroyed before the fixture, so a relation's
    // destructor runs when the elements it joined are already gone.
    std::vector<std::unique_ptr<ZyRelation>> m_relations;
};

} // namespace

TEST(ZyClass, FlagWordOfNewClassesAndInterfaces)
{
    ZyClass cls;
    EXPECT_EQ(cls.GetType(), TypeClass);
    // 192 is 0x40 + 0x80. Its two low bits are zero, which is why none of the visibility values 1
    // to 3 matches below, while each of the two high flags does.
    EXPECT_EQ(cls.GetAttr(), 192);
    EXPECT_EQ(cls.TestAttr(0x40), 1);
    EXPECT_EQ(cls.TestAttr(0x80), 1);
    for (int visibility : {1, 2, 3})
        EXPECT_EQ(cls.TestAttr(visibility), 0);
    EXPECT_EQ(ZyClass("Named", nullptr).GetAttr(), 192);
    // Init replaces the whole word instead of adding to it: 192 becomes 3, and the two high flags
    // are lost.
    cls.Init();
    EXPECT_EQ(cls.GetAttr(), 3);
    EXPECT_EQ(cls.TestAttr(3), 1);
    EXPECT_EQ(cls.TestAttr(0), 0);

    ZyInterface face;
    // An interface starts out differently from a class: visibility 3 and a stereotype are there
    // without a call to Init.
    EXPECT_EQ(face.GetAttr(), 3);
    EXPECT_EQ(face.GetStereoType(), "interface");
    EXPECT_TRUE(face.HasStereoType());
    EXPECT_EQ(face.GetType(), TypeInterface);
}

TEST(ZyClass, TemporaryNamesHaveOwnCounters)
{
    // Both counters are static and shared by the whole test program, so they are set to a known
    // start and put back at the end.
    const unsigned long classes = ZyClass::SetTempNumber(1);
    const unsigned long interfaces = ZyInterface::SetTempNumber(1);
    EXPECT_EQ(ZyClass().GetName(), "Class_1");
    EXPECT_EQ(ZyInterface().GetName(), "Interface_1");
    // The number of the first class is not given back when that temporary object dies, and the
    // interface made in between has not moved the class counter.
    EXPECT_EQ(ZyClass().GetName(), "Class_2");
    ZyClass::SetTempNumber(classes);
    ZyInterface::SetTempNumber(interfaces);
}

TEST(ZyClass, MakingAnInterfaceInAPackageIsNoEdit)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    // Cleared after the default package is fetched, so that the flag can be raised only by the
    // constructor of the interface that follows.
    model.SetModifyFlag(false);
    ZyInterface face("Shape", package);
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_EQ(face.GetStereoType(), "interface");
    EXPECT_EQ(face.GetParentPkg(), package);
}

TEST(ZyClass, MemberListsRefuseDuplicatesAndCountFromOne)
{
    ZyClass cls("C", nullptr);
    ZyAttribute* a = NewAttribute("a");
    ZyAttribute* b = NewAttribute("b");
    // Add calls answer 1 when the member is taken and 0 when it is not; null counts as a refusal.
    EXPECT_EQ(cls.AddAttribute(nullptr), 0);
    ASSERT_EQ(cls.AddAttribute(a), 1);
    EXPECT_EQ(cls.AddAttribute(a), 0);
    // Another object with the same name is refused as well, so the comparison goes by name and not
    // by address. It can live on the stack because the class does not take it over.
    ZyAttribute namesake("a");
    EXPECT_EQ(cls.AddAttribute(&namesake), 0);
    // Searching with an attribute gives the one held under the same name, not the argument itself.
    EXPECT_EQ(cls.SearchAttribute(&namesake), a);
    ASSERT_EQ(cls.AddAttribute(b), 1);
    EXPECT_EQ(cls.SearchAttribute("b"), b);
    EXPECT_EQ(cls.SearchAttribute("B"), nullptr);
    // Positions count from 1, unlike the index of m_vecAttributes: with two attributes, 0 and 3
    // are both outside and give null.
    EXPECT_EQ(cls.CutAttribute(0), nullptr);
    EXPECT_EQ(cls.CutAttribute(3), nullptr);
    // A cut hands the member back to the caller, whereas a delete destroys it. The list closes up,
    // so b moves from position 2 to position 1, where DelAttribute(1) then finds it.
    std::unique_ptr<ZyAttribute> cut(cls.CutAttribute(1));
    EXPECT_EQ(cut.get(), a);
    ASSERT_EQ(cls.GetAttributeCount(), 1);
    EXPECT_EQ(cls.m_vecAttributes[0], b);
    EXPECT_EQ(cls.DelAttribute(1), 1);
    EXPECT_EQ(cls.GetAttributeCount(), 0);

    // Overloads are kept; the same signature is refused.
    ZyMethod* f1 = NewMethod("f");
    f1->InsertPara(1, new ZyPara("x"));
    ZyMethod* f2 = NewMethod("f");
    f2->InsertPara(1, new ZyPara("y"));
    f2->m_vecParas[0]->SetType("char");
    // A new ZyPara has type int, so this operation and f1 both read f(int). The other parameter
    // name and the other return type do not make it an overload. The unique_ptr keeps it because
    // the class refuses it.
    std::unique_ptr<ZyMethod> sameSignature(NewMethod("f"));
    sameSignature->InsertPara(1, new ZyPara("z"));
    sameSignature->SetReturnType("int");
    ASSERT_EQ(cls.AddMethod(f1), 1);
    ASSERT_EQ(cls.AddMethod(f2), 1);
    EXPECT_EQ(cls.AddMethod(sameSignature.get()), 0);
    // With overloads, a search by name alone gives the first one added; to reach a particular
    // overload, search with a method of that signature.
    EXPECT_EQ(cls.SearchMethod("f"), f1);
    EXPECT_EQ(cls.SearchMethod(sameSignature.get()), f1);
    EXPECT_EQ(cls.GetMethodCount(), 2);
    EXPECT_EQ(cls.DelMethod(3), 0);
    EXPECT_EQ(cls.DelMethod(1), 1);
    EXPECT_EQ(cls.m_vecMethods[0], f2);

    // Template parameters follow the same rules as attributes: names must differ and positions
    // count from 1.
    ZyPara* t = new ZyPara("T");
    ASSERT_EQ(cls.AddTPara(t), 1);
    ZyPara sameName("T");
    EXPECT_EQ(cls.AddTPara(&sameName), 0);
    EXPECT_EQ(cls.SearchTPara("T"), t);
    EXPECT_EQ(cls.CutTPara(2), nullptr);
    EXPECT_EQ(cls.DelTPara(1), 1);
    EXPECT_TRUE(cls.m_vecTParas.empty());
}

// The class page changes flags and members through these; each change must
// reach the model so that it is offered for saving.
TEST(ZyClass, EveryMemberAndFlagChangeMarksTheModel)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* cls = package->CreateClass("C");
    ZyInterface* face = package->CreateInterface("I");
    // Members are put in beforehand because the cut steps need something at position 1.
    cls->AddMethod(NewMethod("f"));
    cls->AddTPara(new ZyPara("T"));
    face->AddMethod(NewMethod("g"));

    struct Step
    {
        const char* what;
        // A plain function pointer is enough, as lambdas without captures convert to it.
        void (*run)(ZyClass*, ZyInterface*);
    };
    // The rows run on the same two elements, so their order counts: DelAttribute removes what the
    // row before it added. What a cut returns belongs to the caller and is deleted on the spot.
    const Step steps[] = {
        {"class SetAttr", [](ZyClass* c, ZyInterface*) { c->SetAttr(3); }},
        {"interface SetAttr", [](ZyClass*, ZyInterface* i) { i->SetAttr(1); }},
        {"class CutMethod", [](ZyClass* c, ZyInterface*) { delete c->CutMethod(1); }},
        {"class CutTPara", [](ZyClass* c, ZyInterface*) { delete c->CutTPara(1); }},
        {"interface CutMethod", [](ZyClass*, ZyInterface* i) { delete i->CutMethod(1); }},
        {"class AddAttribute", [](ZyClass* c, ZyInterface*) { c->AddAttribute(new ZyAttribute("a")); }},
        {"class DelAttribute", [](ZyClass* c, ZyInterface*) { c->DelAttribute(1); }},
    };
    for (const Step& step : steps)
    {
        // Without this reset the first step would leave the flag up, and the later steps would
        // pass whatever they did.
        model.SetModifyFlag(false);
        step.run(cls, face);
        EXPECT_TRUE(model.GetModifyFlag()) << step.what;
    }
}

TEST(ZyClass, BoxWidths)
{
    ZyClass cls("C", nullptr);
    // An empty list still has a width: 6 columns are added to the longest attribute and 8 to the
    // longest operation, and here the longest is 0.
    EXPECT_EQ(cls.GetMaxLengthOfAttribute(), 6);
    EXPECT_EQ(cls.GetMaxLengthOfMethod(), 8);
    cls.AddAttribute(NewAttribute("count", "int"));    // 8
    cls.AddAttribute(NewAttribute("name", "string"));  // 10
    // The longest attribute decides, not the sum: name and string make 10, plus 6 is 16.
    EXPECT_EQ(cls.GetMaxLengthOfAttribute(), 16);

    ZyMethod* f = new ZyMethod("f", "int");
    f->InsertPara(1, new ZyPara("a"));
    f->InsertPara(2, new ZyPara("b"));
    f->m_vecParas[1]->SetType("char");
    cls.AddMethod(f);
    // Name and return type give 1 + 3, the parameters 1 + 3 + 2 and 1 + 4 + 2, together 17. One
    // column comes off for the two parameters, and the fixed 8 make 24.
    EXPECT_EQ(cls.GetMaxLengthOfMethod(), 24);
    ZyMethod* grow = new ZyMethod("grow", "void");
    grow->InsertPara(1, new ZyPara("value")); // 4 + 4 + (5 + 3 + 2), no comma to take away
    cls.AddMethod(grow);
    EXPECT_EQ(cls.GetMaxLengthOfMethod(), 26);

    ZyInterface face("I", nullptr);
    EXPECT_EQ(face.GetMaxLengthOfMethod(), 8);
    face.AddMethod(new ZyMethod("run", "bool"));
    // An interface reckons like a class: run and bool make 7, plus 8 is 15.
    EXPECT_EQ(face.GetMaxLengthOfMethod(), 15);
}

// A Chinese letter is reckoned two columns, as wide as it is drawn, not by
// its three bytes of UTF-8: the box of a Chinese class is no wider than the
// box of a Latin one with the same drawn width.
TEST(ZyClass, BoxWidthsCountAChineseLetterAsTwoColumns)
{
    ZyClass cls("\u56fe\u4e66", nullptr);
    cls.AddAttribute(NewAttribute("\u4e66\u540d", "std::string")); // 4 + 11
    // Counted in bytes, the name would take 6 instead of 4 and the result would be 23 instead of
    // 21.
    EXPECT_EQ(cls.GetMaxLengthOfAttribute(), 4 + 11 + 6);
    ZyMethod* lend = new ZyMethod("\u501f\u51fa", "\u5e03\u5c14"); // 4 + 4
    lend->InsertPara(1, new ZyPara("\u8bfb\u8005 Nr"));             // 7 + "int", + 2
    cls.AddMethod(lend);
    EXPECT_EQ(cls.GetMaxLengthOfMethod(), 4 + 4 + 7 + 3 + 2 + 8);
}

TEST(ZyTextColumns, WideLettersTakeTwoColumnsEverythingElseOne)
{
    // Width depends on the decoded letter, not on its length in bytes: the two-byte letter counts
    // one and the four-byte letter two. Bytes that form no complete letter count one each, so
    // broken text still has a definite width and does not swallow what follows, as the exclamation
    // mark in the last row shows.
    const struct
    {
        const char* text;
        std::size_t columns;
    } cases[] = {
        {"", 0},
        {"Order", 5},
        {"K\u00e4se", 4},                      // a Latin letter of two bytes
        {"\u56fe\u4e66 Item", 9},             // Han letters
        {"\uff08\u7248\u672c\uff09", 8},    // full-width brackets
        {"\u3053\u3093\uac00", 6},           // kana and hangul
        {"\xf0\xa0\x80\x80", 2},            // a letter beyond the first plane
        {"\xe5\x9b", 2},                      // a letter cut short: each byte one
        {"\xff!", 2},                          // a byte no UTF-8 text holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZyTextColumns(c.text), c.columns) << c.text;
}

TEST(ZyClass, ReadVisualAndStereotype)
{
    struct Case
    {
        const char* xml;
        int visual;
        const char* stereoType;
    };
    // A missing Visual leaves the value of a new element, 192 for a class and 3 for an interface.
    // For the stereotype of an interface, a missing HasStereoType and one set to false differ: the
    // first keeps "interface", the second clears it.
    const Case cases[] = {
        {"<Class Name=\"C\"><Guid ID1=\"5\"/></Class>", 192, ""},
        {"<Class Name=\"C\" Visual=\"2x\"><Guid ID1=\"5\"/></Class>", 2, ""},
        {"<Interface Name=\"I\"><Guid ID1=\"5\"/></Interface>", 3, "interface"},
        {"<Interface Name=\"I\" Visual=\"1\" HasStereoType=\"true\" StereoType=\"interface\"><Guid ID1=\"5\"/></Interface>",
         1, "interface"},
        {"<Interface Name=\"I\" HasStereoType=\"true\" StereoType=\"callback\"><Guid ID1=\"5\"/></Interface>", 3,
         "callback"},
        // A stereotype the user removed stays removed.
        {"<Interface Name=\"I\" HasStereoType=\"false\"><Guid ID1=\"5\"/></Interface>", 3, ""},
    };
    for (const Case& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        // Held through the common base so that one pointer can own either kind. The visual value
        // is fetched inside each branch, where the concrete type is still at hand.
        std::unique_ptr<ZyStaticObject> element;
        int visual = 0;
        if (ZyXml::NameIs(zytest::Root(doc), "Class"))
        {
            ZyClass* cls = ZyClass::Read(zytest::Root(doc));
            // Ownership is taken before the check, since a failed ASSERT leaves the test at once;
            // a null result does no harm here.
            element.reset(cls);
            ASSERT_NE(cls, nullptr) << c.xml;
            visual = cls->GetAttr();
        }
        else
        {
            ZyInterface* face = ZyInterface::Read(zytest::Root(doc));
            element.reset(face);
            ASSERT_NE(face, nullptr) << c.xml;
            visual = face->GetAttr();
        }
        EXPECT_EQ(visual, c.visual) << c.xml;
        EXPECT_EQ(element->GetStereoType(), c.stereoType) << c.xml;
    }
}

TEST(ZyClass, ReaderDropsRepeatedMembersAndRecordsIt)
{
    // The first of several equal members wins. The second f(char) is an overload and stays; the
    // third repeats f(int), although its return type and parameter name differ.
    auto doc = zytest::Parse("<Class Name=\"C\"><Guid ID1=\"5\"/>"
                             "<Attribute Name=\"a\" Type=\"int\"/><Attribute Name=\"a\" Type=\"char\"/>"
                             "<Method Name=\"f\"><Parameter Name=\"x\" Type=\"int\"/></Method>"
                             "<Method Name=\"f\"><Parameter Name=\"x\" Type=\"char\"/></Method>"
                             "<Method Name=\"f\" ReturnType=\"int\"><Parameter Name=\"y\" Type=\"int\"/></Method>"
                             "<Parameter Name=\"T\"/><Parameter Name=\"T\" Type=\"class\"/>"
                             "<Unknown/></Class>");
    // The error count belongs to the whole process, so it must start from zero for the totals
    // below to hold: one each for the attribute, the method and the template parameter, and one
    // for the unknown element.
    ResetZyErrorState();
    std::unique_ptr<ZyClass> cls(ZyClass::Read(zytest::Root(doc)));
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(cls->GetAttributeCount(), 1);
    EXPECT_EQ(cls->m_vecAttributes[0]->GetType(), "int");
    ASSERT_EQ(cls->GetMethodCount(), 2);
    EXPECT_EQ(cls->m_vecMethods[1]->m_vecParas[0]->GetType(), "char");
    ASSERT_EQ(cls->m_vecTParas.size(), 1u);
    EXPECT_EQ(cls->m_vecTParas[0]->GetType(), "");
    // The element of an unknown kind is recorded too: a save would lose it.
    EXPECT_EQ(GetZyErrorCount(), 4);
    // Children are handled in document order and the unknown one stands last, so its error is the
    // one remembered.
    EXPECT_EQ(GetZyLastError(), ZyErrorUnknownChild);

    // The error state is not reset in between, so the two errors of this interface are added to
    // the four from above.
    auto faceDoc = zytest::Parse("<Interface Name=\"I\"><Guid ID1=\"5\"/><Method Name=\"f\"/><Method Name=\"f\"/>"
                                 "<Attribute Name=\"a\"/></Interface>");
    std::unique_ptr<ZyInterface> face(ZyInterface::Read(zytest::Root(faceDoc)));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetMethodCount(), 1);
    // The repeated method, and the attribute an interface has no place for.
    EXPECT_EQ(GetZyErrorCount(), 6);
}

TEST(ZyClass, ReaderRefusesWrongElementsAndMissingNames)
{
    // Each text goes through both readers, and neither may accept it. Element names are compared
    // with case, so class is not Class.
    for (const char* xml : {"<class Name=\"C\"><Guid ID1=\"5\"/></class>", "<Class><Guid ID1=\"5\"/></Class>",
                            "<Interface Name=\"I\"><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/></Interface>",
                            "<Actor Name=\"A\"><Guid ID1=\"5\"/></Actor>"})
    {
        auto doc = zytest::Parse(xml);
        EXPECT_EQ(ZyClass::Read(zytest::Root(doc)), nullptr) << xml;
        EXPECT_EQ(ZyInterface::Read(zytest::Root(doc)), nullptr) << xml;
    }
    // An empty Name attribute is enough for the reader, while a missing one, as in the loop above,
    // makes it refuse the element.
    auto doc = zytest::Parse("<Class Name=\"\" Type=\"34\"><Guid ID1=\"5\"/></Class>");
    std::unique_ptr<ZyClass> nameless(ZyClass::Read(zytest::Root(doc)));
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->GetName(), "");
    EXPECT_EQ(nameless->GetType(), TypeClass);
}

TEST(ZyClass, CopyHasNameAndFlagsButNoMembersOrPackage)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* cls = package->CreateClass("Order");
    cls->SetAttr(0x13);
    cls->SetComment("an order");
    cls->AddAttribute(NewAttribute("a"));
    cls->AddMethod(NewMethod("f"));
    cls->AddTPara(new ZyPara("T"));
    // Copy returns the root type, so the result is cast to reach the class members while root goes
    // on owning it. The copy gets an identifier of its own and belongs to no package, so it can be
    // added beside the original.
    std::unique_ptr<ZyObjectRoot> root(cls->Copy());
    auto* copy = dynamic_cast<ZyClass*>(root.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Order");
    EXPECT_EQ(copy->GetComment(), "an order");
    EXPECT_EQ(copy->GetAttr(), 0x13);
    EXPECT_NE(copy->GetGuid(), cls->GetGuid());
    EXPECT_EQ(copy->GetParentPkg(), nullptr);
    EXPECT_EQ(copy->GetAttributeCount(), 0);
    EXPECT_EQ(copy->GetMethodCount(), 0);
    EXPECT_TRUE(copy->m_vecTParas.empty());

    ZyInterface face("I", nullptr);
    face.SetAttr(1);
    face.AddMethod(NewMethod("g"));
    std::unique_ptr<ZyObjectRoot> faceRoot(face.Copy());
    auto* faceCopy = dynamic_cast<ZyInterface*>(faceRoot.get());
    ASSERT_NE(faceCopy, nullptr);
    EXPECT_EQ(faceCopy->GetAttr(), 1);
    EXPECT_EQ(faceCopy->GetMethodCount(), 0);
    // The stereotype was not set in this test; the copy has it just as a newly made interface
    // does.
    EXPECT_EQ(faceCopy->GetStereoType(), "interface");
}

TEST(ZyClass, DuplicateCarriesOwnCopiesOfTheMembers)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* cls = package->CreateClass("Circle");
    cls->AddAttribute(NewAttribute("radius", "double"));
    cls->AddMethod(NewMethod("area"));
    cls->AddMethod(NewMethod("draw"));
    cls->AddTPara(new ZyPara("T"));
    // Unlike Copy, Duplicate brings the members along, in their order, but the result likewise has
    // no package yet.
    std::unique_ptr<ZyObjectRoot> root(cls->Duplicate());
    auto* copy = dynamic_cast<ZyClass*>(root.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Circle");
    EXPECT_EQ(copy->GetParentPkg(), nullptr);
    ASSERT_EQ(copy->GetAttributeCount(), 1);
    EXPECT_EQ(copy->m_vecAttributes[0]->GetType(), "double");
    ASSERT_EQ(copy->GetMethodCount(), 2);
    EXPECT_EQ(copy->m_vecMethods[1]->GetName(), "draw");
    ASSERT_EQ(copy->m_vecTParas.size(), 1u);
    // Own members: the source can go on changing without touching the copy.
    EXPECT_NE(copy->m_vecAttributes[0], cls->m_vecAttributes[0]);
    EXPECT_NE(copy->m_vecMethods[0], cls->m_vecMethods[0]);
    // Removes area from the source. Had both lists shared their methods, the copy would now hold a
    // dangling pointer at index 0.
    cls->DelMethod(1);
    EXPECT_EQ(copy->m_vecMethods[0]->GetName(), "area");

    ZyInterface face("IShape", nullptr);
    face.AddMethod(NewMethod("area"));
    std::unique_ptr<ZyObjectRoot> faceCopy(face.Duplicate());
    EXPECT_EQ(static_cast<ZyInterface*>(faceCopy.get())->GetMethodCount(), 1);

    // An object refers to its classifier without owning it, so the duplicate points to the same
    // class, while its attributes are copied.
    ZyObject object("c1", nullptr);
    object.SetClassifier(cls);
    object.AddAttribute(NewAttribute("radius", "double"));
    std::unique_ptr<ZyObjectRoot> objectCopy(object.Duplicate());
    auto* copiedObject = static_cast<ZyObject*>(objectCopy.get());
    EXPECT_EQ(copiedObject->GetClassifier(), cls);
    ASSERT_EQ(copiedObject->m_vecAttribute.size(), 1u);
    EXPECT_NE(copiedObject->m_vecAttribute[0], object.m_vecAttribute[0]);
}

TEST_F(Hierarchy, CycleCheckFollowsEveryAncestor)
{
    // The argument is the wanted parent, and the answer is 0 if the receiver is that parent or
    // already one of its ancestors. A reaches X only through its second parent D, so a walk along
    // first parents alone would go to B, end there and wrongly allow X to derive from A.
    ZyClass a("A", nullptr), b("B", nullptr), d("D", nullptr), x("X", nullptr);
    Generalize(&a, &b);
    Generalize(&a, &d);
    Generalize(&d, &b);
    Generalize(&d, &x);
    EXPECT_EQ(x.CanGeneralizationFromTheOtherClass(&a), 0);
    EXPECT_EQ(a.CanGeneralizationFromTheOtherClass(&a), 0);
    EXPECT_EQ(b.CanGeneralizationFromTheOtherClass(&a), 0);
    EXPECT_EQ(a.CanGeneralizationFromTheOtherClass(&x), 1);
    EXPECT_EQ(b.CanGeneralizationFromTheOtherClass(&d), 0);

    ZyInterface i("I", nullptr), j("J", nullptr), k("K", nullptr);
    Generalize(&i, &j);
    Realize(&j, &k);
    EXPECT_EQ(k.CanGeneralizationOrRealizeFromTheOtherInterface(&i), 0);
    EXPECT_EQ(i.CanGeneralizationOrRealizeFromTheOtherInterface(&k), 1);
    EXPECT_EQ(i.CanGeneralizationOrRealizeFromTheOtherInterface(&i), 0);
}

TEST_F(Hierarchy, BaseQueries)
{
    ZyClass derived("Derived", nullptr), other("Other", nullptr), plain("Plain", nullptr);
    ZyInterface face("Face", nullptr), faceChild("FaceChild", nullptr);
    // The kind of relation counts here as well as the element at its far end. A generalization
    // makes HasBaseClass true even though the parent is an interface, while a realization of a
    // class counts for none of the three queries.
    Generalize(&derived, &face);
    Realize(&other, &plain);
    Realize(&faceChild, &face);
    EXPECT_EQ(derived.HasBaseClass(), 1);
    EXPECT_EQ(derived.HasBaseInterface(), 0);
    EXPECT_EQ(derived.HasBase(), 1);
    EXPECT_EQ(other.HasBaseClass(), 0);
    EXPECT_EQ(other.HasBaseInterface(), 0);
    EXPECT_EQ(other.HasBase(), 0);
    EXPECT_EQ(plain.HasBase(), 0);
    // An interface has a base only when its relations give it one.
    EXPECT_EQ(face.HasBase(), 0);
    EXPECT_EQ(faceChild.HasBaseInterface(), 1);
    EXPECT_EQ(faceChild.HasBase(), 1);
}

TEST_F(Hierarchy, AttributesOfAnObjectComeFromTheWholeHierarchy)
{
    ZyClass c("C", nullptr), p("P", nullptr), q("Q", nullptr);
    ZyInterface face("Face", nullptr);
    // A static attribute belongs to the class and not to its objects, so s is missing from the
    // expected list.
    c.AddAttribute(NewAttribute("s", "int", 1 | FlagStatic));
    c.AddAttribute(NewAttribute("a"));
    p.AddAttribute(NewAttribute("p"));
    q.AddAttribute(NewAttribute("q"));
    Generalize(&c, &p);
    Realize(&c, &face);
    Realize(&p, &q);
    std::vector<ZyAttribute*> attributes;
    c.GetAllAttributeOfObject(attributes);
    // Names are prefixed with the class that declares them, the class itself first and its
    // ancestors after it. Q is reached although P only realizes it.
    EXPECT_EQ(NamesOf(attributes), (std::vector<std::string>{"C::a", "P::p", "Q::q"}));
    // The prefix went onto copies; the attribute held by the class keeps its bare name.
    EXPECT_EQ(c.m_vecAttributes[1]->GetName(), "a");
}

TEST_F(Hierarchy, OverridableOperationsFirstFoundWins)
{
    ZyClass child("Child", nullptr), first("First", nullptr), second("Second", nullptr), root("Root", nullptr);
    ZyInterface face("Face", nullptr);
    ZyMethod* draw = NewMethod("Draw", 3 | FlagVirtual);
    draw->SetReturnType("int");
    // Both parents declare Draw. The one in First returns int and the one in Second void, so the
    // return type checked below tells which was taken.
    first.AddMethod(draw);
    second.AddMethod(NewMethod("Draw", 3 | FlagVirtual));
    second.AddMethod(NewMethod("Plain"));
    root.AddMethod(NewMethod("Reset", 3 | FlagVirtual));
    face.AddMethod(NewMethod("Notify", 3 | FlagVirtual | FlagAbstract));
    child.AddMethod(NewMethod("Own", 3 | FlagVirtual));
    Generalize(&child, &first);
    Generalize(&child, &second);
    Generalize(&first, &root);
    Realize(&second, &face);

    std::vector<ZyMethod*> methods;
    child.GetAllOverrideMethod(methods);
    std::vector<std::string> names;
    for (ZyMethod* method : methods)
        names.push_back(method->GetName());
    // Own is missing because a class is not offered its own operations, and Plain because it is
    // not virtual. Reset and Notify show that the search goes beyond the direct parents and
    // through realizations too.
    EXPECT_EQ(names, (std::vector<std::string>{"Draw", "Reset", "Notify"}));
    ASSERT_FALSE(methods.empty());
    EXPECT_EQ(methods[0]->GetReturnType(), "int");
    EXPECT_NE(methods[0], draw);
    // The list holds copies, as the check above shows, so the caller must release them.
    for (ZyMethod* method : methods)
        method->ZyRelease();

    // An interface follows interfaces only.
    ZyInterface sub("Sub", nullptr);
    // Root has a virtual Reset, yet Sub must not be offered it, because Root is a class.
    Generalize(&sub, &face);
    Generalize(&sub, &root);
    std::vector<ZyMethod*> inherited;
    sub.GetAllOverrideMethod(inherited);
    ASSERT_EQ(inherited.size(), 1u);
    EXPECT_EQ(inherited[0]->GetName(), "Notify");
    inherited[0]->ZyRelease();
}

// An abstract operation is one a derived class must implement, whether or
// not Virtual is ticked; a static one cannot be overridden at all.
TEST_F(Hierarchy, AbstractOperationsAreOverridableUnlessStatic)
{
    ZyClass child("Child", nullptr), holding("馆藏", nullptr);
    // The abstract flag alone suffices. Visibility does not matter, so hidden with value 1 is
    // offered too, while the static flag rules shared out although it is abstract.
    holding.AddMethod(NewMethod("借期", 3 | FlagAbstract));
    holding.AddMethod(NewMethod("plain"));
    holding.AddMethod(NewMethod("shared", 3 | FlagStatic | FlagAbstract));
    holding.AddMethod(NewMethod("drawn", 3 | FlagVirtual | FlagAbstract));
    holding.AddMethod(NewMethod("hidden", 1 | FlagAbstract));
    Generalize(&child, &holding);

    std::vector<ZyMethod*> methods;
    child.GetAllOverrideMethod(methods);
    std::vector<std::string> names;
    for (ZyMethod* method : methods) {
        // The name is taken first, since the method may be gone after its release.
        names.push_back(method->GetName());
        method->ZyRelease();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"借期", "drawn", "hidden"}));
}

// Model files are outside input: a cyclic hierarchy must not make the
// inheritance queries recurse forever.
TEST_F(Hierarchy, CyclicHierarchyEndsEveryQuery)
{
    ZyClass a("A", nullptr), b("B", nullptr);
    ZyInterface i("I", nullptr), j("J", nullptr);
    a.AddAttribute(NewAttribute("x"));
    b.AddAttribute(NewAttribute("y"));
    a.AddMethod(NewMethod("Draw", 3 | FlagVirtual));
    j.AddMethod(NewMethod("Run", 3 | FlagVirtual));
    Generalize(&a, &b);
    Generalize(&b, &a);
    Realize(&a, &i);
    Generalize(&i, &j);
    Generalize(&j, &i);

    std::vector<ZyAttribute*> attributes;
    a.GetAllAttributeOfObject(attributes);
    // Each class contributes once, although the walk from A leads through B back to A.
    EXPECT_EQ(NamesOf(attributes), (std::vector<std::string>{"A::x", "B::y"}));
    std::vector<ZyMethod*> methods;
    b.GetAllOverrideMethod(methods);
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->GetName(), "Draw");
    EXPECT_EQ(methods[1]->GetName(), "Run");
    for (ZyMethod* method : methods)
        delete method;
    std::vector<ZyMethod*> faceMethods;
    i.GetAllOverrideMethod(faceMethods);
    ASSERT_EQ(faceMethods.size(), 1u);
    delete faceMethods[0];
    EXPECT_EQ(a.CanGeneralizationFromTheOtherClass(&b), 0);
    EXPECT_EQ(i.CanGeneralizationOrRealizeFromTheOtherInterface(&j), 0);
}

TEST(ZyClassRegister, ClassesAndInterfacesShareNamesAndCodeNames)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ASSERT_NE(package->CreateClass("Shape"), nullptr);
    EXPECT_EQ(package->CreateClass("Shape"), nullptr);

    // The second argument decides what happens on a clash: false refuses and leaves name and
    // parent package untouched, true appends _Copy and adds the element. The unique_ptr owns the
    // interface until the package has accepted it, and only then is it released.
    auto face = std::make_unique<ZyInterface>("Shape", nullptr);
    EXPECT_EQ(package->AddInterface(face.get(), false), 0);
    EXPECT_EQ(face->GetName(), "Shape");
    EXPECT_EQ(face->GetParentPkg(), nullptr);
    ASSERT_EQ(package->AddInterface(face.get(), true), 1);
    EXPECT_EQ(face.release()->GetName(), "Shape_Copy");
    EXPECT_EQ(package->SearchClassOrInterface("Shape_Copy"), package->SearchInterface("Shape_Copy"));

    // Order is taken by a class and Order_Copy by an interface.
    package->CreateClass("Order");
    package->CreateInterface("Order_Copy");
    // The suffix is appended again until the name is free among classes and interfaces alike,
    // hence Order, Order_Copy, Order_Copy_Copy.
    auto order = std::make_unique<ZyClass>("Order", nullptr);
    ASSERT_EQ(package->AddClass(order.get(), true), 1);
    ZyClass* added = order.release();
    EXPECT_EQ(added->GetName(), "Order_Copy_Copy");
    EXPECT_EQ(package->m_listClass.back(), added);

    // A free name with a taken code name.
    ZyInterface* printable = package->CreateInterface("Printable");
    printable->SetCodeName("IPrint");
    // Name and code name are checked separately: Printer is free, so only the code name gets the
    // suffix.
    auto clash = std::make_unique<ZyClass>("Printer", nullptr);
    clash->SetCodeName("IPrint");
    EXPECT_EQ(package->AddClass(clash.get(), false), 0);
    EXPECT_EQ(clash->GetCodeName(), "IPrint");
    ASSERT_EQ(package->AddClass(clash.get(), true), 1);
    ZyClass* printer = clash.release();
    EXPECT_EQ(printer->GetName(), "Printer");
    EXPECT_EQ(printer->GetCodeName(), "IPrint_Copy");
    EXPECT_EQ(package->SearchClassOrInterfaceByCodeName("IPrint"), printable);
    EXPECT_EQ(package->SearchClassByCodeName("IPrint_Copy"), printer);

    EXPECT_EQ(package->DelClass("Printer"), 1);
    EXPECT_EQ(package->SearchClassOrInterface("Printer"), nullptr);
    // A cut takes the interface out of the package, clears its parent and passes ownership to the
    // caller.
    std::unique_ptr<ZyInterface> cut(package->CutInterface(printable));
    EXPECT_EQ(cut.get(), printable);
    EXPECT_EQ(cut->GetParentPkg(), nullptr);
}

TEST(ZyClassRegister, PackageFindsAndSavesClassesAndInterfaces)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* cls = package->CreateClass("C");
    ZyInterface* face = package->CreateInterface("I");
    EXPECT_EQ(package->FindGuid(cls->GetGuid()), cls);
    EXPECT_EQ(package->FindGuid(face->GetGuid()), face);
    EXPECT_EQ(package->CanTransToPackageLibrary(), 1);
    auto doc = zytest::NewDoc();
    DOMElement* element = package->Save(doc.get());
    ASSERT_NE(element, nullptr);
    // The children stand in a fixed order: the identifier, then classes, then interfaces.
    EXPECT_EQ(zytest::ChildNames(element), "Guid Class Interface");
    element->release();
}
