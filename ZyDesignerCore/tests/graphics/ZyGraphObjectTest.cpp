/*
 * Checks the graphic object that shows a model element in a diagram: its identifiers, its two-way
 * link with the element, copying, saving and reading. Read resolves the ObjectGuid child through
 * static maps in ZyPackage: an element entered before with EnterReadObject is bound at once,
 * otherwise the graphic object is queued until ZyvaneModel::AdjustRelation looks again. The
 * identifier counter, the maps and the error count outlive a single test, so the reading tests
 * clear the maps and compare counts as differences. Objects returned by Read and Copy belong to
 * the caller, who deletes them.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyErrorState.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

using namespace xercesc;
using zytest::Attr;
using zytest::Parse;
using zytest::Root;

namespace {

// Something with an identifier that no graphic object can show (as a diagram).
class NotShowable : public ZyObjectRoot
{
};

// Builds the ObjectGuid child in its file form: a Guid element with the attributes ID1 to ID4, one
// 32-bit word each. The cast to a signed type comes first, so a word such as 0xFFFFFFFB is written
// as -5.
std::string ObjectGuidXml(const ZyGuid& guid)
{
    std::string xml = "<ObjectGuid><Guid";
    for (int i = 1; i <= 4; ++i)
        xml += " ID" + std::to_string(i) + "=\"" + std::to_string(static_cast<std::int32_t>(guid.GetWord(i))) + "\"";
    return xml + "/></ObjectGuid>";
}

// Both strings are pasted in without escaping, so callers pass well-formed XML. Empty attributes
// leave just a blank after the tag name, which XML allows.
std::string GraphXml(const std::string& attributes, const std::string& children)
{
    return "<GraphObject " + attributes + ">" + children + "</GraphObject>";
}

// Each test starts and ends with empty read maps, as a file reader does.
class ZyGraphObjectRead : public ::testing::Test
{
protected:
    // The maps are static and hold addresses of objects that die with the test, so an entry left
    // over would hand a dangling pointer to the next one.
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // As a member of the fixture the actor outlives the graphic objects made in a test body, so
    // they can still take themselves off its list when they are deleted.
    ZyActor m_actor{"Customer", nullptr};
};

} // namespace

TEST(ZyGraphObject, NewGraphObjectsDrawIdentifiersFromTheCounter)
{
    // Setting the counter makes the identifiers predictable: two constructions take 500 and 501
    // and leave it at 502. SetID returns the identifier it replaces.
    ZyGraphObject::SetIDCount(500);
    ZyGraphObject first;
    ZyGraphObject second;
    EXPECT_EQ(first.GetID(), 500u);
    EXPECT_EQ(second.GetID(), 501u);
    EXPECT_EQ(ZyGraphObject::GetIDCount(), 502u);
    EXPECT_EQ(first.SetID(7), 500u);
    EXPECT_EQ(first.GetID(), 7u);

    EXPECT_EQ(first.GetObject(), nullptr);
    EXPECT_EQ(first.GetShortcut(), 0);
    EXPECT_EQ(first.m_bAutoAdjust, 1);
    EXPECT_EQ(first.GetColorFill(), 255u);
    EXPECT_EQ(first.m_iWidth, 0);
    EXPECT_EQ(first.m_iHeight, 0);
    EXPECT_EQ(first.m_iHeightLayer[0] + first.m_iHeightLayer[1] + first.m_iHeightLayer[2], 0);
    EXPECT_EQ(first.m_FontFormat.m_ulColor, 0u);
    EXPECT_TRUE(first.GetObjectName().empty());
}

TEST(ZyGraphObject, SetObjectKeepsBothSidesInStep)
{
    // The elements are declared before the graphic objects and so are destroyed after them. Each
    // graphic object can then still remove itself from the list of a living element.
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyGraphObject graph(nullptr, &a);
    ZyGraphObject other(nullptr, &a);
    // The constructor already binds, and each new graphic object is added at the end of the
    // element's list.
    EXPECT_EQ(a.GetGraphObjectList(), (std::list<ZyGraphObject*>{&graph, &other}));

    // Binding the same element again moves the graphic object to the end.
    EXPECT_EQ(graph.SetObject(&a), &a);
    EXPECT_EQ(a.GetGraphObjectList(), (std::list<ZyGraphObject*>{&other, &graph}));

    // SetObject returns the element shown before and moves the entry from the old list to the new
    // one in the same call. Passing null just unbinds.
    EXPECT_EQ(graph.SetObject(&b), &a);
    EXPECT_EQ(a.GetGraphObjectList(), (std::list<ZyGraphObject*>{&other}));
    EXPECT_EQ(b.GetGraphObjectList(), (std::list<ZyGraphObject*>{&graph}));
    EXPECT_EQ(graph.SetObject(nullptr), &b);
    EXPECT_FALSE(b.HaveGraphObject());

    {
        // The destructor unbinds as well. Without that, the list of b would keep a pointer to an
        // object that is gone once the block ends.
        ZyGraphObject shortLived(nullptr, &b);
        EXPECT_TRUE(b.HaveGraphObject());
    }
    EXPECT_FALSE(b.HaveGraphObject());
}

TEST(ZyGraphObject, OnlyElementsPackagesAndRelationsCanBeShown)
{
    ZyActor actor("A", nullptr);
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyAssociationRelation relation("R", nullptr);
    // This object has an identifier like the others, so an identifier alone does not make
    // something showable.
    NotShowable diagramLike;
    EXPECT_TRUE(ZyGraphObject::CanShow(&actor));
    EXPECT_TRUE(ZyGraphObject::CanShow(&package));
    EXPECT_TRUE(ZyGraphObject::CanShow(&relation));
    EXPECT_FALSE(ZyGraphObject::CanShow(&diagramLike));
    // Null is answered with false, so the result of a lookup can be passed in without a check of
    // its own.
    EXPECT_FALSE(ZyGraphObject::CanShow(nullptr));
}

TEST(ZyGraphObject, SizeFormatsAndStartPoint)
{
    ZyGraphObject a;
    ZyGraphObject b;
    // In the base SetSize has no effect; here both overloads store the width and the height.
    a.SetSize(ZySize(30, 40));
    b.SetSize(30, 40);
    EXPECT_EQ(a.m_iWidth, 30);
    EXPECT_EQ(a.m_iHeight, 40);
    EXPECT_EQ(b.m_iWidth, 30);
    EXPECT_EQ(b.m_iHeight, 40);

    EXPECT_EQ(a.SetStartPoint(3, 4), 1);
    EXPECT_EQ(a.GetStartPoint(), ZyPoint(3, 4));
    EXPECT_EQ(a.SetStartPoint(ZyPoint(5, 6)), 1);
    EXPECT_EQ(a.m_StartPoint, ZyPoint(5, 6));
    // Starting from 0 shows that AutoAdjust switches the flag on itself and does not merely report
    // it.
    a.m_bAutoAdjust = 0;
    EXPECT_EQ(a.AutoAdjust(), 1);
    EXPECT_EQ(a.m_bAutoAdjust, 1);

    ZyFormat format;
    format.m_LineFormat.m_iWidth = 5;
    format.m_FillFormat.m_ulColor = 7;
    format.m_FontFormat.m_ulColor = 9;
    // Here the font part travels with the format in both directions, whereas the base leaves it
    // alone.
    a.SetFormat(format);
    EXPECT_EQ(a.GetLineWidth(), 5);
    EXPECT_EQ(a.GetColorFill(), 7u);
    EXPECT_EQ(a.m_FontFormat.m_ulColor, 9u);
    ZyFormat back;
    a.GetFormat(back);
    EXPECT_EQ(back.m_FontFormat.m_ulColor, 9u);
    EXPECT_EQ(back.m_LineFormat.m_iWidth, 5);

    ZyFontFormat font;
    font.m_ulColor = 11;
    a.SetFontFormat(font);
    ZyFontFormat out;
    a.GetFontFormat(out);
    EXPECT_EQ(out.m_ulColor, 11u);
}

TEST(ZyGraphObject, CopyIsUnboundWithAFreshIdentifierAndTheElementName)
{
    ZyActor actor("Customer", nullptr);
    ZyGraphObject source(nullptr, &actor);
    source.SetShortcut(1);
    source.m_iWidth = 80;
    source.m_iHeightLayer[2] = 33;
    source.m_StartPoint = ZyPoint(4, 5);
    source.m_vecCtrlPoint = {ZyPoint(1, 1)};
    source.m_TextMetric.tmHeight = 20;
    source.m_FontFormat.m_ulColor = 0x123;
    source.m_iType = 17;
    // The identifier and the counter are noted before copying, because Copy must leave the source
    // as it was and draw exactly one new number: the copy gets the noted counter value, and the
    // counter moves on by one.
    const std::uint32_t sourceId = source.GetID();
    const unsigned long counter = ZyGraphObject::GetIDCount();

    ZyGraphObjectRoot* root = source.Copy();
    // Copy returns a base pointer. The cast proves that a full graphic object was made, where the
    // base version would have returned null.
    auto* copy = dynamic_cast<ZyGraphObject*>(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetID(), counter);
    EXPECT_EQ(ZyGraphObject::GetIDCount(), counter + 1);
    // The copy shows nothing and belongs to no diagram, but it carries the name of the element the
    // source shows. The source stays bound, and the actor's list still has its single entry.
    EXPECT_EQ(copy->GetObject(), nullptr);
    EXPECT_EQ(copy->GetShortcut(), 0);
    EXPECT_EQ(copy->GetDiagram(), nullptr);
    EXPECT_EQ(copy->GetObjectName(), "Customer");
    EXPECT_EQ(copy->m_iWidth, 80);
    EXPECT_EQ(copy->m_iHeightLayer[2], 33);
    EXPECT_EQ(copy->m_StartPoint, ZyPoint(4, 5));
    EXPECT_EQ(copy->m_vecCtrlPoint.size(), 1u);
    EXPECT_EQ(copy->m_TextMetric.tmHeight, 20);
    EXPECT_EQ(copy->m_FontFormat.m_ulColor, 0x123u);
    EXPECT_EQ(copy->GetType(), 17);
    EXPECT_EQ(source.GetID(), sourceId);
    EXPECT_EQ(source.GetObject(), &actor);
    EXPECT_EQ(actor.GetGraphObjectList().size(), 1u);
    // Deleting through the base pointer needs a virtual destructor in ZyGraphObjectRoot.
    delete root;

    // Like Copy, the copy constructor draws a new identifier and binds nothing; unlike Copy, it
    // leaves the object name empty.
    const ZyGraphObject constructed(source);
    EXPECT_NE(constructed.GetID(), sourceId);
    EXPECT_EQ(constructed.GetObject(), nullptr);
    EXPECT_EQ(constructed.GetShortcut(), 0);
    EXPECT_TRUE(constructed.GetObjectName().empty());
    EXPECT_EQ(constructed.m_iWidth, 80);

    // With no element shown there is no name to take over, so the copy's name is empty too.
    ZyGraphObject unbound;
    ZyGraphObjectRoot* unboundCopy = unbound.Copy();
    EXPECT_TRUE(static_cast<ZyGraphObject*>(unboundCopy)->GetObjectName().empty());
    delete unboundCopy;
}

TEST(ZyGraphObject, ChildNameTable)
{
    struct Case
    {
        const char* name;
        int index;
    };
    // Names must match exactly, including case, and -1 stands for no match. FontFormat gives -1
    // although Save writes a child of that name, so -1 alone does not mean that a child is counted
    // as unknown; the reading tests below show it being skipped silently.
    const Case cases[] = {{"TEXTMETRIC", 0}, {"LOGFONT", 1}, {"CenterPoint", 2}, {"StartPoint", 3},
                          {"CtrlPoint", 4},  {"HeightLayer", 5}, {"ObjectGuid", 6}, {"FontFormat", -1},
                          {"objectguid", -1}, {"", -1}, {"#text", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZyGraphObject::GetNodeNameIndex(c.name), c.index) << c.name;
}

TEST(ZyGraphObject, AnUnboundGraphObjectIsNotSaved)
{
    auto doc = zytest::NewDoc();
    ZyGraphObject graph;
    // Read rejects a graphic object without a usable element identifier, so an unbound one could
    // not be read back. Save returns null for it, and callers must check for that.
    EXPECT_EQ(graph.Save(doc.get()), nullptr);
}

TEST(ZyGraphObject, SavedAttributesUseTheirFileForms)
{
    ZyActor actor("A", nullptr);
    ZyGraphObject graph(nullptr, &actor);
    // Unsigned 32-bit values are written as signed numbers: 0xFFFFFFFB is 4294967291, and taking
    // away 4294967296 leaves -5. The colour 0x80000000 becomes -2147483648 in the same way.
    graph.SetID(0xFFFFFFFB);
    graph.SetColor(0x80000000);
    graph.m_bAutoAdjust = 0;
    graph.SetHollow(1);
    graph.SetShortcut(1);
    graph.m_iHeightLayer[1] = -4;
    auto doc = zytest::NewDoc();
    DOMElement* saved = graph.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Attr(saved, "ID"), "-5");
    EXPECT_EQ(Attr(saved, "Color"), "-2147483648");
    EXPECT_EQ(Attr(saved, "AutoAdjust"), "false");
    EXPECT_EQ(Attr(saved, "Hollow"), "true");
    EXPECT_EQ(Attr(saved, "Shortcut"), "true");
    // The height array becomes one attribute per index, and zeros are written too.
    EXPECT_EQ(zytest::ToXml(ZyXml::FirstChildElement(saved, "HeightLayer")),
              "<HeightLayer HeightLayer_0=\"0\" HeightLayer_1=\"-4\" HeightLayer_2=\"0\"/>");
    EXPECT_EQ(zytest::ChildNames(ZyXml::FirstChildElement(saved, "FontFormat")), "LOGFONT");
    EXPECT_EQ(zytest::ChildNames(ZyXml::FirstChildElement(saved, "ObjectGuid")), "Guid");
}

TEST_F(ZyGraphObjectRead, IdentifierIsKeptWhenMissingAndReadAsA32BitWord)
{
    ZyPackage::EnterReadObject(&m_actor);
    const std::string guid = ObjectGuidXml(m_actor.GetGuid());

    // Read creates the object first, which draws a number from the counter, and a missing ID
    // attribute leaves that number in place. The identifier must therefore equal the counter value
    // noted here.
    const unsigned long next = ZyGraphObject::GetIDCount();
    auto withoutId = Parse(GraphXml("", guid));
    ZyGraphObject* kept = ZyGraphObject::Read(Root(withoutId));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetID(), next);
    delete kept;

    auto negative = Parse(GraphXml("ID=\"-5\"", guid));
    ZyGraphObject* read = ZyGraphObject::Read(Root(negative));
    ASSERT_NE(read, nullptr);
    // The text -5 is taken as a 32-bit word, 4294967296 - 5 = 4294967291, and saving turns it back
    // into -5.
    EXPECT_EQ(read->GetID(), 4294967291u);
    // Two reads have moved the counter on by at least two, although the second object took its
    // identifier from the file.
    EXPECT_GT(ZyGraphObject::GetIDCount(), next + 1);
    auto doc = zytest::NewDoc();
    EXPECT_EQ(Attr(read->Save(doc.get()), "ID"), "-5");
    delete read;
}

TEST_F(ZyGraphObjectRead, Flags)
{
    ZyPackage::EnterReadObject(&m_actor);
    const std::string guid = ObjectGuidXml(m_actor.GetGuid());
    struct Case
    {
        const char* attributes;
        int autoAdjust;
        int hollow;
        int shortcut;
    };
    // AutoAdjust is switched off by the exact text "false", Hollow and Shortcut are switched on by
    // the exact text "true". The other spellings tried here fall back to the default, so "FALSE"
    // and "0" leave AutoAdjust at 1, while "True" and "1" leave the other two at 0.
    const Case cases[] = {
        {"", 1, 0, 0},
        {"AutoAdjust=\"false\" Hollow=\"true\" Shortcut=\"true\"", 0, 1, 1},
        {"AutoAdjust=\"true\" Hollow=\"false\" Shortcut=\"false\"", 1, 0, 0},
        {"AutoAdjust=\"FALSE\" Hollow=\"True\" Shortcut=\"True\"", 1, 0, 0},
        {"AutoAdjust=\"0\" Hollow=\"1\" Shortcut=\"1\"", 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(GraphXml(c.attributes, guid));
        ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
        ASSERT_NE(graph, nullptr) << c.attributes;
        EXPECT_EQ(graph->m_bAutoAdjust, c.autoAdjust) << c.attributes;
        EXPECT_EQ(graph->GetHollow(), c.hollow) << c.attributes;
        EXPECT_EQ(graph->GetShortcut(), c.shortcut) << c.attributes;
        delete graph;
    }
}

TEST_F(ZyGraphObjectRead, FontComesFromColorFontAndLogFontOnly)
{
    ZyPackage::EnterReadObject(&m_actor);
    // The colour 255 and the weight 900 sit inside FontFormat, which Read passes over, so the
    // colour stays 0 and the weight stays at its default of 400.
    auto doc = Parse(GraphXml("", "<FontFormat Color=\"255\"><LOGFONT lfWeight=\"900\"/></FontFormat>" +
                                      ObjectGuidXml(m_actor.GetGuid())));
    const int errorsBefore = GetZyErrorCount();
    ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(GetZyErrorCount() - errorsBefore, 0) << "our own FontFormat child is no drop";
    EXPECT_EQ(graph->m_FontFormat.m_ulColor, 0u);
    EXPECT_EQ(graph->m_FontFormat.m_LogFont.lfWeight, 400);
    delete graph;

    // The same values in the places Read looks at, the ColorFont attribute and a LOGFONT directly
    // below GraphObject, do arrive.
    auto good = Parse(GraphXml("ColorFont=\"255\"", "<LOGFONT lfWeight=\"900\"/>" + ObjectGuidXml(m_actor.GetGuid())));
    graph = ZyGraphObject::Read(Root(good));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->m_FontFormat.m_ulColor, 255u);
    EXPECT_EQ(graph->m_FontFormat.m_LogFont.lfWeight, 900);
    delete graph;
}

TEST_F(ZyGraphObjectRead, HeightLayersAndControlPointsAccumulate)
{
    ZyPackage::EnterReadObject(&m_actor);
    // The points of both lists are appended in document order, 1 + 2 = 3, which puts (3, 3) at
    // index 2. The recorded count of 7 is stored as it stands and neither limits nor corrects the
    // vector. One height attribute sets its own entry and leaves the other two at 0.
    auto doc = Parse(GraphXml("CtrlPointCount=\"7\"",
                              "<HeightLayer HeightLayer_1=\"9\"/>"
                              "<CtrlPoint><Point X=\"1\" Y=\"1\"/></CtrlPoint>"
                              "<CtrlPoint><Point X=\"2\" Y=\"2\"/><Point X=\"3\" Y=\"3\"/></CtrlPoint>" +
                                  ObjectGuidXml(m_actor.GetGuid())));
    ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->m_iHeightLayer[0], 0);
    EXPECT_EQ(graph->m_iHeightLayer[1], 9);
    EXPECT_EQ(graph->m_iHeightLayer[2], 0);
    EXPECT_EQ(graph->m_iCtrlPointCount, 7);
    ASSERT_EQ(graph->m_vecCtrlPoint.size(), 3u);
    EXPECT_EQ(graph->m_vecCtrlPoint[2], ZyPoint(3, 3));
    delete graph;
}

TEST_F(ZyGraphObjectRead, UnknownChildrenAreCountedAndSkipped)
{
    ZyPackage::EnterReadObject(&m_actor);
    // "FontFormat" is one of our own children and a comment is no part of a
    // newer version: both are skipped without a count.
    auto doc = Parse(GraphXml("", "<Note/><FontFormat/>" + ObjectGuidXml(m_actor.GetGuid()) + "<!-- c -->"));
    const int errorsBefore = GetZyErrorCount();
    ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(GetZyErrorCount() - errorsBefore, 1);
    // The unknown child comes before the identifier, so a bound actor proves that reading went on
    // after it.
    EXPECT_EQ(graph->GetObject(), &m_actor);
    delete graph;
}

TEST_F(ZyGraphObjectRead, WrongElementOrMissingIdentifierGivesNothing)
{
    ZyPackage::EnterReadObject(&m_actor);
    // The element name is compared with its case. Another element gives null without an error, in
    // contrast to the cases below, where the name is right but the identifier is unusable.
    auto wrongName = Parse("<graphobject>" + ObjectGuidXml(m_actor.GetGuid()) + "</graphobject>");
    int errorsBefore = GetZyErrorCount();
    EXPECT_EQ(ZyGraphObject::Read(Root(wrongName)), nullptr);
    EXPECT_EQ(GetZyErrorCount(), errorsBefore);

    // These are four ways to lack an identifier: no child, an empty child, a default ZyGuid, and a
    // child with something else inside. Each counts one error and returns null.
    for (const std::string& children : {std::string(), std::string("<ObjectGuid/>"),
                                        ObjectGuidXml(ZyGuid()), std::string("<ObjectGuid><Size/></ObjectGuid>")})
    {
        auto doc = Parse(GraphXml("", children));
        errorsBefore = GetZyErrorCount();
        EXPECT_EQ(ZyGraphObject::Read(Root(doc)), nullptr) << children;
        EXPECT_EQ(GetZyErrorCount() - errorsBefore, 1) << children;
        EXPECT_EQ(GetZyLastError(), ZyErrorNullElementId) << children;
    }
    // Nothing may be left behind for the dropped objects: a request or a list entry would point to
    // an object the caller never received.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    EXPECT_FALSE(m_actor.HaveGraphObject());
}

TEST_F(ZyGraphObjectRead, AnIdentifierNamingWhatNoGraphCanShowIsDropped)
{
    NotShowable diagramLike;
    // The identifier is found straight away, but it names something CanShow refuses. Read gives up
    // on the spot and does not queue the object for the adjusting pass.
    ZyPackage::EnterReadObject(&diagramLike);
    auto doc = Parse(GraphXml("", ObjectGuidXml(diagramLike.GetGuid())));
    const int errorsBefore = GetZyErrorCount();
    EXPECT_EQ(ZyGraphObject::Read(Root(doc)), nullptr);
    EXPECT_EQ(GetZyErrorCount() - errorsBefore, 1);
    EXPECT_EQ(GetZyLastError(), ZyErrorNullElementId);
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    EXPECT_FALSE(diagramLike.HaveGraphObject());
}

TEST_F(ZyGraphObjectRead, ALaterElementIsBoundByTheAdjustingPass)
{
    // The actor has not been entered yet, so Read cannot resolve the identifier. It returns an
    // unbound object and files a request with that object as the key.
    auto doc = Parse(GraphXml("", ObjectGuidXml(m_actor.GetGuid())));
    ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetObject(), nullptr);
    ASSERT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.size(), 1u);
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.begin()->first, graph);

    ZyPackage::EnterReadObject(&m_actor);
    // The pass looks the queued identifiers up among the objects entered by now, links both sides
    // and empties the queue. It has to run after the elements have been entered and before the
    // read maps are cleared, since clearing them removes what it works on.
    ZyvaneModel::AdjustRelation();
    EXPECT_EQ(graph->GetObject(), &m_actor);
    EXPECT_EQ(m_actor.GetGraphObjectList(), (std::list<ZyGraphObject*>{graph}));
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    delete graph;
    EXPECT_FALSE(m_actor.HaveGraphObject());
}

TEST_F(ZyGraphObjectRead, TheAdjustingPassDropsWhatItCannotBind)
{
    NotShowable diagramLike;
    ZyActor never("Never", nullptr);
    // Neither identifier is known at this point, so both reads succeed and queue their object.
    // That the first one names something unshowable comes out only after it has been entered
    // below.
    auto wrongKind = Parse(GraphXml("", ObjectGuidXml(diagramLike.GetGuid())));
    auto missing = Parse(GraphXml("", ObjectGuidXml(never.GetGuid())));
    ZyGraphObject* first = ZyGraphObject::Read(Root(wrongKind));
    ZyGraphObject* second = ZyGraphObject::Read(Root(missing));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.size(), 2u);

    ZyPackage::EnterReadObject(&diagramLike);
    const int errorsBefore = GetZyErrorCount();
    ZyvaneModel::AdjustRelation();
    // One error is for the object of the wrong kind, the other for the identifier that was not
    // entered. Both requests leave the queue all the same, so a second pass would not try them
    // again.
    EXPECT_EQ(GetZyErrorCount() - errorsBefore, 2);
    EXPECT_EQ(GetZyLastError(), ZyErrorNullElementId);
    // The graphic objects survive the pass without an element and still belong to the caller. Save
    // would return null for them as they are.
    EXPECT_EQ(first->GetObject(), nullptr);
    EXPECT_EQ(second->GetObject(), nullptr);
    EXPECT_FALSE(diagramLike.HaveGraphObject());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    delete first;
    delete second;
}

TEST_F(ZyGraphObjectRead, DestroyingAQueuedGraphObjectForgetsItsRequest)
{
    auto doc = Parse(GraphXml("", ObjectGuidXml(m_actor.GetGuid())));
    ZyGraphObject* graph = ZyGraphObject::Read(Root(doc));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.size(), 1u);
    // The queue is keyed by the address of the graphic object, so its destructor has to withdraw
    // the request. Otherwise the pass below would bind through a pointer to freed memory.
    delete graph;
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    // Entering the actor now makes the identifier resolvable, so a request left in the queue would
    // show up as an entry in the actor's list.
    ZyPackage::EnterReadObject(&m_actor);
    ZyvaneModel::AdjustRelation();
    EXPECT_FALSE(m_actor.HaveGraphObject());
}
