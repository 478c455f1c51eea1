/*
 * Exercises ZyObject, an instance that may have a class or interface as its classifier: naming,
 * values, XML reading, binding and registration in a package. Object and classifier know each
 * other, so the tests look at both the object's pointer and the classifier's refer set. Reading
 * binds a classifier at once if its identifier is already known; otherwise the object is queued
 * and ZyvaneModel::AdjustRelation settles it once the packages are in. The read maps, the error
 * count and the temporary-number counters are static, so tests reset them where the result depends
 * on them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyCoreInfo.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

std::string FullName(const ZyObject& object)
{
    std::string name;
    object.GetFullObjectName(name);
    return name;
}

std::string ObjectName(const ZyObject& object)
{
    std::string name;
    object.GetObjectName(name);
    return name;
}

// The caller receives an attribute that nothing owns yet; an object that accepts it takes it over,
// a refused one would stay with the caller.
ZyAttribute* Value(const std::string& name, const std::string& value)
{
    auto* attribute = new ZyAttribute(name);
    attribute->SetInitialValue(value);
    return attribute;
}

std::string GuidXml(const ZyGuid& guid)
{
    std::string xml = "<Guid";
    // The signed cast gives the form the elements write: a word above 2147483647 appears as a
    // negative number.
    for (int word = 1; word <= 4; ++word)
        xml += " ID" + std::to_string(word) + "=\"" + std::to_string(static_cast<int32_t>(guid.GetWord(word))) + "\"";
    return xml + "/>";
}

// The read maps keep addresses of objects that are local to a test, so they are emptied on both
// sides of each one.
class ObjectReadState : public ::testing::Test
{
protected:
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

// Reads the packages of a model document the way the model file does.
std::unique_ptr<ZyvaneModel> ReadModel(const DOMElement* root)
{
    auto model = std::make_unique<ZyvaneModel>(0);
    ZyPackage::ClearReadMaps();
    for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
    {
        if (!ZyXml::NameIs(child, "Package"))
            continue;
        // Read returns a package that the caller owns. AddPackage takes it over when it accepts
        // it; a refused one is deleted in the loop.
        ZyPackage* package = ZyPackage::Read(child);
        if (!package)
            continue;
        // Only an accepted package is entered into the read maps, so no entry can point to the
        // deleted one.
        if (model->AddPackage(package, false))
            ZyPackage::EnterReadObject(package);
        else
            delete package;
    }
    // This must wait until the loop is done, since an object may refer to a class in a later
    // package. The maps may be cleared only afterwards, because the queued requests are in them.
    ZyvaneModel::AdjustRelation();
    ZyPackage::ClearReadMaps();
    return model;
}

} // namespace

TEST(ZyObject, NamesAndFullNames)
{
    ZyClass invoice("Invoice", nullptr);
    struct Case
    {
        const char* name;
        bool typed;
        const char* objectName;
        const char* fullName;
    };
    // The full name is the object name, then a colon and the classifier's name if there is one.
    // The exact text "NoName" counts as unnamed, so with Invoice it gives ":Invoice", while
    // "noname" is a name like any other.
    const Case cases[] = {
        {"order", true, "order", "order:Invoice"}, {"", true, "", ":Invoice"},      {"NoName", true, "", ":Invoice"},
        {"order", false, "order", "order"},        {"", false, "", ""},             {"NoName", false, "", ""},
        {"noname", false, "noname", "noname"},
    };
    for (const Case& c : cases)
    {
        ZyObject object(c.name, nullptr);
        if (c.typed)
            object.SetClassifier(&invoice);
        EXPECT_EQ(ObjectName(object), c.objectName) << c.name;
        EXPECT_EQ(FullName(object), c.fullName) << c.name;
        // The register name follows the full name, so two objects of the same name but different
        // classifiers have different keys.
        EXPECT_EQ(object.GetRegisterName(), c.fullName) << c.name;
    }
}

TEST(ZyObject, ClassifierAndReferSetMoveTogether)
{
    ZyClass a("A", nullptr);
    ZyInterface b("B", nullptr);
    ZyObject object("o", nullptr);
    object.m_vecAttribute.push_back(Value("A::x", "1"));
    EXPECT_EQ(object.SetClassifier(&a), nullptr);
    EXPECT_EQ(a.SearchReferObject(&object), &object);
    // SetClassifier returns the previous classifier and moves the object from the old refer set to
    // the new one. A stale entry in the old set would later lead that class to an object that is
    // no longer its own.
    EXPECT_EQ(object.SetClassifier(&b), &a);
    EXPECT_EQ(a.SearchReferObject(&object), nullptr);
    EXPECT_EQ(b.SearchReferObject(&object), &object);
    // Going from one classifier to another keeps the values; only setting null, further down,
    // removes them.
    EXPECT_EQ(object.m_vecAttribute.size(), 1u);

    {
        // The copy enters the classifier's refer set itself, which makes two members, but it
        // starts without values.
        ZyObject copy(object);
        EXPECT_EQ(copy.GetClassifier(), &b);
        EXPECT_TRUE(copy.m_vecAttribute.empty());
        EXPECT_EQ(b.GetReferObjects().size(), 2u);
        // Assignment takes over the missing classifier as well, so the copy has to leave the refer
        // set and the count falls back to one.
        copy = ZyObject("other", nullptr);
        EXPECT_EQ(copy.GetClassifier(), nullptr);
        EXPECT_EQ(b.GetReferObjects().size(), 1u);
    }
    EXPECT_EQ(object.SetClassifier(nullptr), &b);
    EXPECT_TRUE(b.GetReferObjects().empty());
    EXPECT_TRUE(object.m_vecAttribute.empty());
    EXPECT_EQ(object.GetName(), "o");
}

TEST(ZyObject, ClearingTheClassifierNamesAnUnnamedObjectUniquely)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* invoice = package->CreateClass("Invoice");
    package->CreateObject("Object_1");
    package->CreateObject("Object_2");
    ZyObject* anonymous = package->CreateObject("");
    anonymous->SetClassifier(invoice);
    anonymous->SetCodeName("anon");
    anonymous->AddAttribute(Value("Invoice::total", "3"));
    ZyObject* named = package->CreateObject("kept");
    named->SetClassifier(invoice);
    named->SetCodeName("keptCode");
    named->AddAttribute(Value("Invoice::total", "4"));

    // The package already holds Object_1 and Object_2, so with the counter at 1 the first two
    // numbers are drawn and found taken. The object becomes Object_3 and the counter ends at 4.
    const unsigned long saved = ZyObject::SetTempNumber(1);
    model.SetModifyFlag(false);
    anonymous->SetClassifier(nullptr);
    EXPECT_EQ(anonymous->GetName(), "Object_3");
    EXPECT_EQ(ZyObject::GetTempNumber(), 4u);
    // An unnamed object loses its code name along with its values when it is given a new name. The
    // named object below loses only the values and keeps both name and code name.
    EXPECT_EQ(anonymous->GetStoredCodeName(), "");
    EXPECT_TRUE(anonymous->m_vecAttribute.empty());
    EXPECT_TRUE(model.GetModifyFlag());

    named->SetClassifier(nullptr);
    EXPECT_EQ(named->GetName(), "kept");
    EXPECT_EQ(named->GetStoredCodeName(), "keptCode");
    EXPECT_TRUE(named->m_vecAttribute.empty());

    // Outside a package there are no names to clash with, so the first number drawn is used as it
    // comes and gives Object_1.
    ZyObject loose("", nullptr);
    ZyObject::SetTempNumber(1);
    loose.SetClassifier(nullptr);
    EXPECT_EQ(loose.GetName(), "Object_1");
    ZyObject::SetTempNumber(saved);
}

TEST(ZyObject, DeletingTheClassifierClearsEveryObjectOfIt)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyPackage* other = model.CreatePackage("Other");
    ZyClass* invoice = package->CreateClass("Invoice");
    ZyObject* first = package->CreateObject("");
    ZyObject* second = other->CreateObject("NoName");
    ZyObject* named = package->CreateObject("order");
    for (ZyObject* object : {first, second, named})
    {
        object->SetClassifier(invoice);
        object->AddAttribute(Value("Invoice::total", "1"));
    }
    // The copy is in no package but is in the refer set. Deleting the class must therefore reach
    // its objects through that set; walking the packages' object lists would miss this one.
    std::unique_ptr<ZyObjectRoot> copy(named->Copy());
    auto* copied = dynamic_cast<ZyObject*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetClassifier(), invoice);
    EXPECT_TRUE(copied->m_vecAttribute.empty());

    // The class is gone after this call, so the checks below compare only with null and do not
    // touch the old pointer.
    ASSERT_EQ(package->DelClass(invoice), 1);
    for (ZyObject* object : {first, second, named, copied})
    {
        EXPECT_EQ(object->GetClassifier(), nullptr);
        EXPECT_TRUE(object->m_vecAttribute.empty());
    }
    EXPECT_EQ(named->GetName(), "order");
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(first->GetName().rfind("Object_", 0), 0u);
    EXPECT_EQ(second->GetName().rfind("Object_", 0), 0u);
    EXPECT_NE(first->GetName(), second->GetName());
    // The search must go by the new name; the object was unnamed when it was created.
    EXPECT_EQ(package->SearchObject(first->GetName()), first);
}

TEST(ZyObject, AttributeValues)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyObject* object = package->CreateObject("o");
    EXPECT_EQ(object->AddAttribute(nullptr), 0);
    ZyAttribute* a = Value("a", "1");
    ASSERT_EQ(object->AddAttribute(a), 1);
    // The namesake lives on the stack, which works because a duplicate name is refused and not
    // taken over. Searching with it returns the stored attribute, so the match goes by name and
    // not by address.
    ZyAttribute namesake("a");
    EXPECT_EQ(object->AddAttribute(&namesake), 0);
    EXPECT_EQ(object->SearchAttribute(&namesake), a);
    EXPECT_EQ(object->SearchAttribute(nullptr), nullptr);
    ASSERT_EQ(object->AddAttribute(Value("b", "2")), 1);
    EXPECT_EQ(object->SearchAttribute("b")->GetInitialValue(), "2");
    // Positions count from one here as well: 0 is refused, and so is 3 when there are two
    // attributes. Cutting hands the attribute to the caller, so it needs an owner.
    EXPECT_EQ(object->CutAttribute(0), nullptr);
    EXPECT_EQ(object->DelAttribute(3), 0);
    std::unique_ptr<ZyAttribute> cut(object->CutAttribute(1));
    EXPECT_EQ(cut.get(), a);
    EXPECT_EQ(object->DelAttribute(1), 1);
    EXPECT_TRUE(object->m_vecAttribute.empty());

    model.SetModifyFlag(false);
    // The list is already empty here, yet clearing still reports success and marks the model as
    // modified.
    EXPECT_EQ(object->ClearAttribute(), 1);
    EXPECT_TRUE(model.GetModifyFlag());
    // The flag is reset before each call, so each setter has to raise it on its own.
    for (void (ZyObject::*set)(int) : {&ZyObject::SetAttr, &ZyObject::SetMultiple})
    {
        model.SetModifyFlag(false);
        (object->*set)(0);
        EXPECT_TRUE(model.GetModifyFlag());
    }
}

TEST(ZyObject, ReaderTable)
{
    struct Case
    {
        const char* xml;
        bool read;
        const char* name;
        int attr;
        int multiple;
    };
    // A missing Name becomes "NoName", an empty one stays empty. Numbers skip leading blanks and
    // stop at the first character that is no digit: "4x" gives 4, " 1" gives 1 and "x4" gives 0. A
    // tag in the wrong case or an identifier of four zero words makes the reader return null; one
    // nonzero word is enough.
    const Case cases[] = {
        {"<Object><Guid ID1=\"7\"/></Object>", true, "NoName", 0, 0},
        {"<Object Name=\"\"><Guid ID1=\"7\"/></Object>", true, "", 0, 0},
        {"<Object Name=\"o\" ObjectAttr=\"4x\" Multiple=\" 1\"><Guid ID1=\"7\"/></Object>", true, "o", 4, 1},
        {"<Object Name=\"o\" ObjectAttr=\"x4\" Multiple=\"-2\"><Guid ID1=\"7\"/></Object>", true, "o", 0, -2},
        {"<object Name=\"o\"><Guid ID1=\"7\"/></object>", false, "", 0, 0},
        {"<Object Name=\"o\"><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/></Object>", false, "", 0, 0},
    };
    for (const Case& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyObject> object(ZyObject::Read(zytest::Root(doc)));
        ASSERT_EQ(object != nullptr, c.read) << c.xml;
        if (!object)
            continue;
        EXPECT_EQ(object->GetName(), c.name) << c.xml;
        EXPECT_EQ(object->GetAttr(), c.attr) << c.xml;
        EXPECT_EQ(object->GetMultiple(), c.multiple) << c.xml;
        EXPECT_EQ(object->GetType(), TypeObject) << c.xml;
    }
}

TEST(ZyObject, NoNameIsWrittenBackAsRead)
{
    auto doc = zytest::Parse("<Object><Guid ID1=\"7\"/></Object>");
    std::unique_ptr<ZyObject> object(ZyObject::Read(zytest::Root(doc)));
    ASSERT_NE(object, nullptr);
    auto out = zytest::NewDoc();
    DOMElement* element = object->Save(out.get());
    // The name that the reader filled in is written like a real one, so an element that had no
    // Name attribute has one after a load and a save.
    EXPECT_EQ(zytest::Attr(element, "Name"), "NoName");
    EXPECT_EQ(zytest::Attr(element, "ObjectAttr"), "0");
    EXPECT_EQ(zytest::Attr(element, "Multiple"), "0");
    EXPECT_EQ(zytest::ChildNames(element), "Guid");
    element->release();
}

// Only the refused value and unknown elements are reported; the object's
// own "Guid" and the white space between children are no news.
TEST(ZyObject, ReaderReportsRefusedValuesAndUnknownChildrenOnly)
{
    auto doc = zytest::Parse("<Object Name=\"o\">\n  <Guid ID1=\"7\"/>\n"
                             "  <Attribute Name=\"a\" InitialValue=\"1\"/>\n  <Attribute Name=\"a\" InitialValue=\"2\"/>\n"
                             "</Object>");
    // The error count adds up across reads, so it is set back right before the one being checked.
    ResetZyErrorState();
    std::unique_ptr<ZyObject> object(ZyObject::Read(zytest::Root(doc)));
    ASSERT_NE(object, nullptr);
    // The second attribute of the same name is refused, so the first value, "1", stays and is not
    // overwritten.
    ASSERT_EQ(object->m_vecAttribute.size(), 1u);
    EXPECT_EQ(object->m_vecAttribute[0]->GetInitialValue(), "1");
    EXPECT_EQ(GetZyErrorCount(), 1);
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);

    auto odd = zytest::Parse("<Object Name=\"o\"><Guid ID1=\"7\"/><Extra/></Object>");
    ResetZyErrorState();
    std::unique_ptr<ZyObject> withExtra(ZyObject::Read(zytest::Root(odd)));
    // An unknown child is counted as an error but does not stop the reading; the object still
    // comes back.
    ASSERT_NE(withExtra, nullptr);
    EXPECT_EQ(GetZyErrorCount(), 1);
    EXPECT_EQ(GetZyLastError(), ZyErrorUnknownChild);
}

TEST_F(ObjectReadState, ClassifierReadEarlierBindsAtOnce)
{
    ZyClass invoice("Invoice", nullptr);
    ZyPackage::EnterReadObject(&invoice);
    auto doc = zytest::Parse("<Object><Guid ID1=\"7\"/><ClassifierGuid>" + GuidXml(invoice.GetGuid()) +
                             "</ClassifierGuid></Object>");
    std::unique_ptr<ZyObject> object(ZyObject::Read(zytest::Root(doc)));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClassifier(), &invoice);
    EXPECT_EQ(FullName(*object), ":Invoice");
    // An empty request map shows that the object was bound inside Read, without waiting for
    // AdjustRelation.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());

    auto out = zytest::NewDoc();
    DOMElement* element = object->Save(out.get());
    EXPECT_EQ(zytest::ChildNames(element), "Guid ClassifierGuid");
    // Only a reference goes into the object's element; the class itself is not repeated there.
    EXPECT_EQ(zytest::ToXml(element->getLastChild()), "<ClassifierGuid>" + GuidXml(invoice.GetGuid()) + "</ClassifierGuid>");
    element->release();
}

TEST_F(ObjectReadState, AnythingButAClassOrInterfaceIsNoClassifier)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyGeneralizationRelation relation("g", nullptr);
    ZyObject decoy("decoy", nullptr);
    // All three identifiers are made known first, so the lookup succeeds and the object must be
    // turned down for its kind, not for being missing.
    ZyPackage::EnterReadObject(&relation);
    ZyPackage::EnterReadObject(&decoy);
    ZyPackage::EnterReadObject(package);
    for (ZyObjectRoot* named : std::vector<ZyObjectRoot*>{&relation, &decoy, package})
    {
        auto doc = zytest::Parse("<Object Name=\"o\"><Guid ID1=\"7\"/><ClassifierGuid>" + GuidXml(named->GetGuid()) +
                                 "</ClassifierGuid><Attribute Name=\"v\"/></Object>");
        ZyObject* object = ZyObject::Read(zytest::Root(doc));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassifier(), nullptr);
        ASSERT_EQ(package->AddObject(object, false), 1);
        // The late pass must not bind the object either. It also drops the value, which has no
        // classifier to belong to, while the name and the object itself remain.
        ZyvaneModel::AdjustRelation();
        EXPECT_EQ(object->GetClassifier(), nullptr);
        EXPECT_TRUE(object->m_vecAttribute.empty());
        EXPECT_EQ(object->GetName(), "o");
        EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
        package->DelObject(object);
    }
}

TEST_F(ObjectReadState, RefusedQueuedObjectLeavesNoEntry)
{
    auto doc = zytest::Parse("<Object Name=\"o\"><Guid ID1=\"7\"/><ClassifierGuid><Guid ID1=\"55\"/></ClassifierGuid></Object>");
    ZyObject* object = ZyObject::Read(zytest::Root(doc));
    ASSERT_NE(object, nullptr);
    // No object with this identifier has been entered, so the classifier stays open and the object
    // is queued with its own address as the key.
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectID.count(object), 1u);
    // The destructor has to remove the object's entry from the request map. If it stayed, the
    // AdjustRelation call below would work with the address of a deleted object.
    delete object;
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
    ZyvaneModel::AdjustRelation();
}

TEST(ZyObjectFile, ClassifiersBoundNowLaterOrNever)
{
    std::string plain;
    // The fixture is stored scrambled, so it is decrypted into memory and parsed from there; no
    // plain file is written.
    ASSERT_TRUE(ZyEnCrypt::DecryptFileToMemory(ZY_SCRAMBLED_FIXTURES "/classifiers.zvo", ZyEnCrypt::kProgramKey, plain));
    auto doc = ZyXml::ParseMemory(plain, "classifiers");
    ASSERT_TRUE(doc);
    // The information on the root element has to be accepted before the packages below it are
    // read.
    ASSERT_EQ(ZyCoreInfo::Read(doc->getDocumentElement()), 1);
    ResetZyErrorState();
    auto model = ReadModel(doc->getDocumentElement());
    EXPECT_EQ(GetZyErrorCount(), 2); // a repeated value, a repeated unnamed object
    EXPECT_TRUE(ZyPackage::ReadMapsEmpty());

    ASSERT_EQ(model->GetPackageList().size(), 1u);
    ZyPackage* package = model->GetPackageList().front();
    ZyClass* invoice = package->SearchClass("Invoice");
    ZyInterface* listener = package->SearchInterface("Listener");
    ASSERT_NE(invoice, nullptr);
    ASSERT_NE(listener, nullptr);
    ASSERT_EQ(package->m_listObject.size(), 6u);

    ZyObject* order = package->SearchObject("order:Invoice");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetAttr(), 4);
    EXPECT_EQ(order->GetMultiple(), 1);
    ASSERT_EQ(order->m_vecAttribute.size(), 1u);
    EXPECT_EQ(order->m_vecAttribute[0]->GetInitialValue(), "12.5");

    ZyObject* later = package->SearchObject("listener:Listener");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->m_vecAttribute.size(), 1u);
    ZyObject* unnamed = package->SearchObject(":Listener");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetName(), "NoName");
    // These are the named and the unnamed object just found, so both were bound and entered in the
    // refer set.
    EXPECT_EQ(listener->GetReferObjects().size(), 2u);

    // These three end up without a classifier, so they are found under the bare name with no
    // colon, and the late pass has emptied their values.
    for (const char* name : {"lost", "forged", "clerkish"})
    {
        ZyObject* object = package->SearchObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetClassifier(), nullptr) << name;
        EXPECT_TRUE(object->m_vecAttribute.empty()) << name;
        EXPECT_EQ(object->GetAttr(), 0) << name;
    }

    // The cyclic hierarchy answers every query.
    ZyClass* a = package->SearchClass("A");
    ZyClass* b = package->SearchClass("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->GetSourceRelationList().size(), 1u);
    std::vector<ZyAttribute*> attributes;
    // The walk has to stop at classes it has already seen, or the cycle would never end. The
    // attributes it hands out belong to the caller, hence the loop that deletes them.
    b->GetAllAttributeOfObject(attributes);
    EXPECT_EQ(attributes.size(), 2u);
    for (ZyAttribute* attribute : attributes)
        delete attribute;
    std::vector<ZyMethod*> methods;
    b->GetAllOverrideMethod(methods);
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0]->GetName(), "Draw");
    // The method is given back through ZyRelease instead of delete, unlike the attributes above.
    methods[0]->ZyRelease();
    EXPECT_EQ(a->CanGeneralizationFromTheOtherClass(b), 0);
    EXPECT_EQ(a->HasBase(), 1);
}

TEST(ZyObjectFile, CountersOfTheseKindsAreKeptInTheFile)
{
    // Pointers to the static accessors let one loop run the same steps for each kind of counter.
    struct Counter
    {
        const char* attribute;
        unsigned long (*get)();
        unsigned long (*set)(unsigned long);
    };
    const Counter counters[] = {
        {"ClassTempNumber", &ZyClass::GetTempNumber, &ZyClass::SetTempNumber},
        {"InterfaceTempNumber", &ZyInterface::GetTempNumber, &ZyInterface::SetTempNumber},
        {"AttributeTempNumber", &ZyAttribute::GetTempNumber, &ZyAttribute::SetTempNumber},
        {"MethodTempNumber", &ZyMethod::GetTempNumber, &ZyMethod::SetTempNumber},
        {"ParameterTempNumber", &ZyPara::GetTempNumber, &ZyPara::SetTempNumber},
        {"ObjectTempNumber", &ZyObject::GetTempNumber, &ZyObject::SetTempNumber},
    };
    for (const Counter& counter : counters)
    {
        // Reading keeps the larger of the two numbers. The file holds 40: a counter at 9 is raised
        // to 40, a counter at 50 stays at 50. Lowering it could hand out numbers that are already
        // in use in this session.
        const unsigned long saved = counter.set(40);
        auto doc = zytest::NewDoc();
        ZyvaneModel::SaveAppInfo(doc->getDocumentElement());
        EXPECT_EQ(zytest::Attr(doc->getDocumentElement(), counter.attribute), "40") << counter.attribute;
        counter.set(9);
        ZyvaneModel::ReadAppInfo(doc->getDocumentElement());
        EXPECT_EQ(counter.get(), 40u) << counter.attribute;
        counter.set(50);
        ZyvaneModel::ReadAppInfo(doc->getDocumentElement());
        EXPECT_EQ(counter.get(), 50u) << counter.attribute;
        counter.set(saved);
    }
}

TEST(ZyObjectRegister, ObjectsAreKeyedByFullObjectName)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* c = package->CreateClass("C");
    ZyClass* d = package->CreateClass("D");
    ZyObject* ac = package->CreateObject("a");
    // The object was created as plain "a" and gets its classifier afterwards. From then on it is
    // found as "a:C" and no longer as "a", so the lookup follows the current full name.
    ac->SetClassifier(c);
    auto ad = std::make_unique<ZyObject>("a", nullptr);
    // With D as classifier the key is "a:D", which does not clash with "a:C", so the same name is
    // accepted without renaming.
    ad->SetClassifier(d);
    ASSERT_EQ(package->AddObject(ad.release(), false), 1);
    auto again = std::make_unique<ZyObject>("a", nullptr);
    again->SetClassifier(c);
    // A refused object stays with the unique_ptr. When the last argument is true, the clash is
    // solved by renaming instead and the package takes the object, so the pointer is released only
    // after that call has succeeded.
    EXPECT_EQ(package->AddObject(again.get(), false), 0);
    ASSERT_EQ(package->AddObject(again.get(), true), 1);
    EXPECT_EQ(again.release()->GetName(), "a_Copy");
    EXPECT_EQ(package->SearchObject("a"), nullptr);
    EXPECT_EQ(package->SearchObject("a:C"), ac);
    // Both creations succeed although the names are equal: "NoName" without a classifier gives an
    // empty full name, and such objects do not block each other.
    EXPECT_NE(package->CreateObject("NoName"), nullptr);
    EXPECT_NE(package->CreateObject("NoName"), nullptr);
    EXPECT_EQ(package->FindGuid(ac->GetGuid()), ac);
    EXPECT_EQ(package->CanTransToPackageLibrary(), 0);

    auto doc = zytest::NewDoc();
    DOMElement* element = package->Save(doc.get());
    ASSERT_NE(element, nullptr);
    // The five objects are a:C, a:D, the renamed a_Copy and the two unnamed ones. The classes
    // stand before the objects that refer to them.
    EXPECT_EQ(zytest::ChildNames(element), "Guid Class Class Object Object Object Object Object");
    element->release();
}
