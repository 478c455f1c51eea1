/*
 * Reads small XML records of lifeline marks and object links and checks whether each is bound,
 * refused or left waiting. A record whose guids name elements already entered in ZyPackage's read
 * maps is settled while it is read; one with an unknown guid comes back unbound and is queued in a
 * request map until ZyvaneModel::AdjustRelation binds or drops it. These maps and the error count
 * are shared state, so they are cleared before the steps whose effects are counted. Copying, the
 * load report and the destruction of a bound element are covered as well.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SequenceDiagram.h"
#include "XmlTestSupport.h"
#include "ZyActivation.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyDestructionMarker.h"
#include "ZyErrorState.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// The element belongs to the local document, so it is turned into text before the document goes
// out of scope.
std::string GuidXml(const ZyGuid& guid)
{
    auto doc = zytest::NewDoc();
    return zytest::ToXml(guid.Save(doc.get()));
}

// Puts the guid's own element inside a parent named by wrapper, the form in which a record refers
// to another element. The name goes in unescaped, so it must be a valid element name.
std::string Wrapped(const char* wrapper, const ZyGuid& guid)
{
    return std::string("<") + wrapper + ">" + GuidXml(guid) + "</" + wrapper + ">";
}

class ZySequenceMarkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        ResetZyErrorState();
        // The casts give the list one common pointer type, without which its element type could
        // not be deduced. Once entered, these elements can be found by guid when a mark is read.
        for (ZyObjectRoot* element : {static_cast<ZyObjectRoot*>(&m_object), static_cast<ZyObjectRoot*>(&m_other),
                                      static_cast<ZyObjectRoot*>(&m_actor), static_cast<ZyObjectRoot*>(&m_class),
                                      static_cast<ZyObjectRoot*>(&m_diagram)})
            ZyPackage::EnterReadObject(element);
    }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    ZyObject m_object{"lane", nullptr};
    ZyObject m_other{"other", nullptr};
    ZyActor m_actor{"User", nullptr};
    ZyClass m_class{"Order", nullptr};
    SequenceDiagram m_diagram{"Flow", nullptr};
    const ZyGuid m_later{777, 1, 2, 3};
};

} // namespace

TEST_F(ZySequenceMarkTest, LifelineMarksBindOnlyObjects)
{
    // A null bound is expected both for a refused mark and for one that waits; read and queued
    // tell the two apart. The error count is exact, so a row expecting 0 also proves that the
    // reader stayed silent.
    struct MarkCase
    {
        const char* what;
        std::string xml;
        bool read;
        ZyObject* bound;
        bool queued;
        int errors;
        int lastError;
    };
    const std::string forged = " Type=\"5\"";
    // The guid decides the outcome: a known object binds at once, a known actor, diagram or class
    // refuses the mark with one error, and an unknown guid gives an unbound mark that is queued
    // without an error. A wrong element name is refused by both readers, but only the marker's
    // counts an error. The stray Note child counts one error, yet its mark is still read and
    // bound.
    const std::vector<MarkCase> cases = {
        {"activation on an object read earlier", "<Activation" + forged + ">" + Wrapped("ObjectGuid", m_object.GetGuid()) +
                                                     "<Begin><Point X=\"1\" Y=\"2\"/></Begin></Activation>",
         true, &m_object, false, 0, ZyErrorNone},
        {"activation on an actor", "<Activation>" + Wrapped("ObjectGuid", m_actor.GetGuid()) + "</Activation>", false,
         nullptr, false, 1, ZyErrorNullElementId},
        {"activation on a diagram", "<Activation>" + Wrapped("ObjectGuid", m_diagram.GetGuid()) + "</Activation>",
         false, nullptr, false, 1, ZyErrorNullElementId},
        {"activation without identifier", "<Activation><Begin/></Activation>", false, nullptr, false, 1,
         ZyErrorNullElementId},
        {"activation on an object read later", "<Activation>" + Wrapped("ObjectGuid", m_later) + "</Activation>", true,
         nullptr, true, 0, ZyErrorNone},
        {"activation with another element name", "<activation>" + Wrapped("ObjectGuid", m_object.GetGuid()) +
                                                     "</activation>",
         false, nullptr, false, 0, ZyErrorNone},
        {"marker with a stray child", "<DestructionMarker>" + Wrapped("ObjectGuid", m_object.GetGuid()) +
                                          "<Note/><CenterPoint/><CtrlPoint/></DestructionMarker>",
         true, &m_object, false, 1, ZyErrorUnknownChild},
        {"marker on a class", "<DestructionMarker>" + Wrapped("ObjectGuid", m_class.GetGuid()) + "</DestructionMarker>",
         false, nullptr, false, 1, ZyErrorNullElementId},
        {"marker with another element name", "<Destruction>" + Wrapped("ObjectGuid", m_object.GetGuid()) +
                                                 "</Destruction>",
         false, nullptr, false, 1, ZyErrorNullElementId},
    };
    for (const MarkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Map and counters are shared by all rows and checked for exact values, so each row starts
        // from empty ones.
        ZyPackage::m_mapOfRequestObjectIDForGraph.clear();
        ResetZyErrorState();
        auto doc = zytest::Parse(c.xml);
        const DOMElement* root = zytest::Root(doc);
        std::unique_ptr<ZyGraphObjectRoot> mark;
        ZyObject* bound = nullptr;
        // The element name Destruction has to reach the marker reader to be refused there;
        // everything else, lowercase activation included, goes to the activation reader.
        if (ZyXml::NodeName(root) == "DestructionMarker" || ZyXml::NodeName(root) == "Destruction")
        {
            ZyDestructionMarker* marker = ZyDestructionMarker::Read(root);
            mark.reset(marker);
            if (marker)
            {
                bound = marker->GetObject();
                EXPECT_EQ(marker->GetType(), 11);
            }
        }
        else
        {
            ZyActivation* activation = ZyActivation::Read(root);
            mark.reset(activation);
            if (activation)
            {
                bound = activation->GetObject();
                EXPECT_EQ(activation->GetType(), 10);
            }
        }
        EXPECT_EQ(mark != nullptr, c.read);
        EXPECT_EQ(bound, c.bound);
        // The map is keyed by the mark's address. For a refused mark the key is null, and no such
        // entry may exist.
        EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.count(mark.get()), c.queued ? 1u : 0u);
        EXPECT_EQ(GetZyErrorCount(), c.errors);
        EXPECT_EQ(GetZyLastError(), c.lastError);
    }
    // Destroying a queued mark takes it out of the request map.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
}

TEST_F(ZySequenceMarkTest, ObjectLinksJoinObjectsAndActors)
{
    struct LinkCase
    {
        const char* what;
        std::string children;
        bool read;
        ZyObjectRoot* first;
        ZyObjectRoot* second;
        bool queued;
        int errors;
    };
    // A link binds both ends or neither: in the last row the actor is already known, yet the first
    // end stays null while the second one waits. A class as an end counts one error, while a
    // missing second end is refused without counting one.
    const std::vector<LinkCase> cases = {
        {"actor and object", Wrapped("Object1Guid", m_actor.GetGuid()) + Wrapped("Object2Guid", m_object.GetGuid()),
         true, &m_actor, &m_object, false, 0},
        {"class and object", Wrapped("Object1Guid", m_class.GetGuid()) + Wrapped("Object2Guid", m_object.GetGuid()),
         false, nullptr, nullptr, false, 1},
        {"no second end", Wrapped("Object1Guid", m_actor.GetGuid()), false, nullptr, nullptr, false, 0},
        {"second end read later", Wrapped("Object1Guid", m_actor.GetGuid()) + Wrapped("Object2Guid", m_later), true,
         nullptr, nullptr, true, 0},
    };
    for (const LinkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetZyErrorState();
        auto doc = zytest::Parse("<ObjectLink Type=\"2\">" + c.children + "</ObjectLink>");
        std::unique_ptr<ZyObjectLink> link(ZyObjectLink::Read(zytest::Root(doc)));
        EXPECT_EQ(link != nullptr, c.read);
        EXPECT_EQ(GetZyErrorCount(), c.errors);
        if (!link)
            continue;
        EXPECT_EQ(link->GetType(), 12);
        EXPECT_EQ(link->GetObject1(), c.first);
        EXPECT_EQ(link->GetObject2(), c.second);
        const auto queued = ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.find(link.get());
        EXPECT_EQ(queued != ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.end(), c.queued);
        if (c.queued)
        {
            // The entry keeps both guids, the known one too, so the pass can look up the two ends
            // together.
            EXPECT_EQ(queued->second.m_SourceID, m_actor.GetGuid());
            EXPECT_EQ(queued->second.m_DestID, m_later);
        }
    }
    // The waiting link was destroyed at the end of its round, which must have removed its entry.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.empty());
}

TEST_F(ZySequenceMarkTest, ADiagramSaysWhichRecordsItLeftOut)
{
    // One entry per dropped record: the link without a second end says so
    // itself; the link to a class already leaves a generic entry.
    const std::string noSecondEnd = "<ObjectLink Type=\"12\">" + Wrapped("Object1Guid", m_actor.GetGuid()) +
                                    GuidXml(ZyGuid(901, 1, 1, 1)) + "</ObjectLink>";
    const std::string toAClass = "<ObjectLink Type=\"12\">" + Wrapped("Object1Guid", m_class.GetGuid()) +
                                 Wrapped("Object2Guid", m_object.GetGuid()) + GuidXml(ZyGuid(902, 1, 1, 1)) +
                                 "</ObjectLink>";
    // The link without a second end comes first, so its entry is expected at index 0 of the
    // report.
    auto doc = zytest::Parse("<SequenceDiagram Name=\"S\">" + GuidXml(ZyGuid(900, 1, 1, 1)) + noSecondEnd + toAClass +
                             "</SequenceDiagram>");
    ZyLoadReport report;
    // The previous report is restored right after the read, before an ASSERT can leave the test:
    // report is a local object and must not stay active once it is gone.
    ZyLoadReport* previous = ZyLoadReport::SetActive(&report);
    std::unique_ptr<SequenceDiagram> diagram(SequenceDiagram::Read(zytest::Root(doc)));
    ZyLoadReport::SetActive(previous);
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->m_listOtherGraphObject.empty());
    ASSERT_EQ(report.GetEntries().size(), 2u);
    EXPECT_EQ(report.GetEntries()[0].kind, ZyLoadReport::Kind::UnreadableChild);
    EXPECT_NE(report.GetEntries()[0].text.find("\"ObjectLink\""), std::string::npos) << report.GetEntries()[0].text;
}

TEST_F(ZySequenceMarkTest, CopiesStartUnboundAndSettersReturnThePrevious)
{
    ZyActivation activation;
    activation.m_BeginPoint = ZyPoint(3, 4);
    activation.m_EndPoint = ZyPoint(3, 90);
    activation.SetObject(&m_object);
    std::unique_ptr<ZyActivation> copy(static_cast<ZyActivation*>(activation.Copy()));
    EXPECT_EQ(copy->m_BeginPoint, ZyPoint(3, 4));
    EXPECT_EQ(copy->m_EndPoint, ZyPoint(3, 90));
    // The two points are carried over but the binding is not, so a copy has to be given its object
    // through SetObject.
    EXPECT_EQ(copy->GetObject(), nullptr);
    EXPECT_EQ(copy->GetType(), 10);
    EXPECT_EQ(activation.SetObject(&m_other), &m_object);

    ZyObjectLink link;
    link.SetObject(&m_actor, &m_object);
    // Replaces the first end alone: the actor comes back as the previous value and the second end
    // stays m_object.
    EXPECT_EQ(link.SetObject1(&m_other), &m_actor);
    EXPECT_EQ(link.GetObject1(), &m_other);
    EXPECT_EQ(link.GetObject2(), &m_object);
    std::unique_ptr<ZyGraphObjectRoot> linkCopy(link.Copy());
    EXPECT_EQ(static_cast<ZyObjectLink*>(linkCopy.get())->GetObject1(), nullptr);
}

// The elements keep no list of the marks on them: a mark on an element that
// is destroyed lets go of it, and the diagram then writes no record for it.
TEST_F(ZySequenceMarkTest, MarksLetGoOfADestroyedElement)
{
    auto* object = new ZyObject("doomed", nullptr);
    auto* activation = new ZyActivation();
    activation->SetObject(object);
    auto* marker = new ZyDestructionMarker();
    marker->SetObject(object);
    auto* link = new ZyObjectLink();
    link->SetObject(object, &m_actor);
    m_diagram.AddOtherGraphObject(activation);
    m_diagram.AddOtherGraphObject(marker);
    m_diagram.AddOtherGraphObject(link);

    delete object;
    EXPECT_EQ(activation->GetObject(), nullptr);
    EXPECT_EQ(marker->GetObject(), nullptr);
    // A link loses just the end that was destroyed; with one end left it is still not written
    // below.
    EXPECT_EQ(link->GetObject1(), nullptr);
    EXPECT_EQ(link->GetObject2(), &m_actor);

    auto doc = zytest::NewDoc();
    DOMElement* saved = m_diagram.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zytest::ChildNames(saved), "Guid Size");
}

TEST_F(ZySequenceMarkTest, AdjustingPassBindsOrDropsQueuedMarksAndGraphicObjects)
{
    const ZyGuid laterObject(801, 1, 1, 1);
    const ZyGuid laterActor(802, 1, 1, 1);
    auto parse = [](const std::string& xml) { return zytest::Parse(xml); };
    auto onObject = parse("<Activation>" + Wrapped("ObjectGuid", laterObject) + "</Activation>");
    auto onActor = parse("<DestructionMarker>" + Wrapped("ObjectGuid", laterActor) + "</DestructionMarker>");
    auto onNothing = parse("<Activation>" + Wrapped("ObjectGuid", ZyGuid(803, 1, 1, 1)) + "</Activation>");
    auto goodLink = parse("<ObjectLink>" + Wrapped("Object1Guid", laterActor) + Wrapped("Object2Guid", laterObject) +
                          "</ObjectLink>");
    auto classLink = parse("<ObjectLink>" + Wrapped("Object1Guid", laterObject) +
                           Wrapped("Object2Guid", m_class.GetGuid()) + "</ObjectLink>");
    // Reading the marks before their elements queues every one.
    ZyActivation* bound = ZyActivation::Read(zytest::Root(onObject));
    // The guid is unknown at this point, so the kind of its element cannot be checked and the
    // marker is queued, although it will turn out to name an actor.
    ZyDestructionMarker* wrongKind = ZyDestructionMarker::Read(zytest::Root(onActor));
    ZyActivation* missing = ZyActivation::Read(zytest::Root(onNothing));
    ZyObjectLink* link = ZyObjectLink::Read(zytest::Root(goodLink));
    ZyObjectLink* badLink = ZyObjectLink::Read(zytest::Root(classLink));
    for (ZyGraphObjectRoot* mark : std::vector<ZyGraphObjectRoot*>{bound, wrongKind, missing, link, badLink})
    {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(m_diagram.AddOtherGraphObject(mark), 1);
    }
    auto lost = parse("<GraphObject>" + Wrapped("ObjectGuid", ZyGuid(804, 1, 1, 1)) + "</GraphObject>");
    ZyGraphObject* graph = ZyGraphObject::Read(zytest::Root(lost));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(m_diagram.AddGraphObject(graph, true), 1);
    // The two activations and the marker make three, the graphic object is the fourth; the two
    // links wait in a map of their own.
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForGraph.size(), 4u);
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.size(), 2u);

    ZyObject object("late", nullptr);
    // Takes the guid the marks ask for before the object is entered, so that the lookup can find
    // it.
    object.SetGuid(laterObject);
    ZyActor actor("Late", nullptr);
    actor.SetGuid(laterActor);
    ZyPackage::EnterReadObject(&object);
    ZyPackage::EnterReadObject(&actor);
    ResetZyErrorState();
    // Settles both request maps against the read maps. After this the test leaves wrongKind,
    // missing, badLink and graph alone, because the pass has dropped them.
    ZyvaneModel::AdjustRelation();

    EXPECT_EQ(bound->GetObject(), &object);
    EXPECT_EQ(link->GetObject1(), &actor);
    EXPECT_EQ(link->GetObject2(), &object);
    // The marker on an actor, the activation on nothing, the link to a
    // class and the graphic object of a missing element are dropped by their
    // diagram and counted.
    EXPECT_EQ(m_diagram.m_listOtherGraphObject, (std::list<ZyGraphObjectRoot*>{bound, link}));
    EXPECT_TRUE(m_diagram.m_listGraphObject.empty());
    EXPECT_EQ(GetZyErrorCount(), 4);
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.empty());
    // Taken out while object and actor still exist: they are locals and go before the diagram,
    // which is a fixture member.
    m_diagram.DelOtherGraphObject(bound);
    m_diagram.DelOtherGraphObject(link);
}
