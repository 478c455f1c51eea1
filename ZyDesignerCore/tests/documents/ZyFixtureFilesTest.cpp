// Whole package files read as the model file reads them: a hand-written
// package holding one of every kind, and crafted files whose items must be
// dropped. A fixture notes in comments what the read must change:
// "drop: ..." before an item that must be gone, and "becomes A="v": ..."
// before an item written back with those attribute values. Everything else
// must be written back exactly as the fixture holds it.

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "XmlTestSupport.h"
#include "ZyActivation.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyCoreInfo.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDestructionMarker.h"
#include "ZyDevice.h"
#include "ZyEnCrypt.h"
#include "ZyEnd.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyLine.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyText.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// ---------------------------------------------------------------------------
// Fixture files

// The program writes its files without indentation and without comments;
// the readable fixtures have both, and readers take either for a stray child.
void StripLayout(DOMNode* node)
{
    // The loop has no step of its own: the next sibling is fetched before the child may be
    // released, because a freed node can no longer lead to it.
    for (DOMNode* child = node->getFirstChild(); child;)
    {
        DOMNode* next = child->getNextSibling();
        bool blank = child->getNodeType() == DOMNode::COMMENT_NODE;
        // Text counts as layout when it holds nothing but blanks, tabs and line ends. Other text
        // keeps its blanks too, so "ZyvaneDesigner " would stay unchanged, trailing blank
        // included.
        if (child->getNodeType() == DOMNode::TEXT_NODE)
            blank = StrX(child->getNodeValue()).str().find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank)
            node->removeChild(child)->release();
        else
            StripLayout(child);
        child = next;
    }
}

// Finds the element that a note speaks of: the first one after it under the same parent, whatever
// text or further comments lie between. Two notes in a row therefore share one target. Null when
// the parent ends first.
DOMElement* NextElement(DOMNode* node)
{
    for (node = node->getNextSibling(); node; node = node->getNextSibling())
        if (node->getNodeType() == DOMNode::ELEMENT_NODE)
            return static_cast<DOMElement*>(node);
    return nullptr;
}

// Leading blanks and line ends are cut so that a note may begin on its own line and still match by
// prefix. A comment with nothing else in it gives an empty text, which matches no note.
std::string CommentText(const DOMNode* comment)
{
    const std::string text = StrX(comment->getNodeValue()).str();
    const std::size_t first = text.find_first_not_of(" \r\n");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The name="value" pairs of a note, up to its colon.
std::vector<std::pair<std::string, std::string>> Assignments(const std::string& note)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Without a colon, find gives npos and the whole note is used. The cut is made at the first
    // colon, so the values must not contain one.
    const std::string text = note.substr(0, note.find(':'));
    for (std::size_t equals = text.find("=\""); equals != std::string::npos; equals = text.find("=\"", equals + 1))
    {
        // For the note becomes Type="44" the equals sign is at 12, the blank before the name at 7
        // and the closing quote at 16. So start is 8, the name has 12 - 8 = 4 characters and the
        // value 16 - 12 - 2 = 2. With no blank before the name, npos + 1 wraps to 0, the start of
        // the text.
        const std::size_t start = text.rfind(' ', equals) + 1;
        const std::size_t end = text.find('"', equals + 2);
        // A value without its closing quote ends the scan; the pairs found so far are kept.
        if (end == std::string::npos)
            break;
        pairs.emplace_back(text.substr(start, equals - start), text.substr(equals + 2, end - equals - 2));
    }
    return pairs;
}

// Turns a fixture into what the read must write back: applies its "drop"
// and "becomes" notes.
void ApplyNotes(DOMNode* node)
{
    for (DOMNode* child = node->getFirstChild(); child;)
    {
        // Fetched early because the child's following sibling may be removed below; the drop
        // branch corrects it when needed.
        DOMNode* next = child->getNextSibling();
        if (child->getNodeType() == DOMNode::COMMENT_NODE)
        {
            const std::string text = CommentText(child);
            DOMElement* target = NextElement(child);
            if (text.rfind("drop", 0) == 0)
            {
                // A note with no element after it is a mistake in the fixture, so it fails the
                // test instead of being passed over.
                EXPECT_NE(target, nullptr) << text;
                if (target)
                {
                    // When the note touches its element directly, next is the very element about
                    // to be freed, so the loop has to step past it. With line breaks between them,
                    // next is that text and stays valid.
                    if (next == target)
                        next = target->getNextSibling();
                    node->removeChild(target)->release();
                }
            }
            else if (text.rfind("becomes ", 0) == 0)
            {
                EXPECT_NE(target, nullptr) << text;
                // The changed element follows the comment, so this same loop still reaches it and
                // applies the notes inside it.
                for (const auto& [name, value] : Assignments(text))
                    if (target)
                        ZyXml::SetAttribute(target, name.c_str(), value);
            }
        }
        else
        {
            // Goes down into elements of any depth, so notes may stand beside nested items too; a
            // text node has no children and ends the descent.
            ApplyNotes(child);
        }
        child = next;
    }
}

// A scrambled fixture, unscrambled in memory and parsed, without its layout;
// with `applyNotes`, as the read must write it back.
ZyXml::DocumentPtr LoadFixture(const std::string& stem, bool applyNotes)
{
    std::string plain;
    const std::string path = std::string(ZY_SCRAMBLED_FIXTURES) + "/" + stem + ".zvo";
    // ASSERT macros return without a value and cannot be used in this function, so a failure is
    // recorded here and the caller must check the result for null.
    EXPECT_TRUE(ZyEnCrypt::DecryptFileToMemory(path, ZyEnCrypt::kProgramKey, plain)) << path;
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(plain, stem);
    EXPECT_TRUE(doc) << stem;
    if (!doc)
        return doc;
    // The notes are comments, so they must be applied before StripLayout removes them.
    if (applyNotes)
        ApplyNotes(doc->getDocumentElement());
    StripLayout(doc->getDocumentElement());
    return doc;
}

// Looks at direct children, in document order; without a name it takes each element. The pointers
// belong to the document and must not outlive it.
std::vector<DOMElement*> ChildElements(const DOMNode* node, const char* name = nullptr)
{
    std::vector<DOMElement*> elements;
    for (DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && (!name || ZyXml::NameIs(child, name)))
            elements.push_back(static_cast<DOMElement*>(child));
    return elements;
}

// One line per element and text, attributes sorted by name. The children of
// a package are ordered by kind (stably, so each register keeps its order):
// the order of the registers in the file is not what these tests are about.
void Canonical(const DOMNode* node, int depth, std::string& out)
{
    // Two blanks for each level. LineDifference divides the indentation by two to find the depth
    // again, so the two must change together.
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (node->getNodeType() == DOMNode::TEXT_NODE)
    {
        out += indent + "text " + StrX(node->getNodeValue()).str() + "\n";
        return;
    }
    if (node->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    const auto* element = static_cast<const DOMElement*>(node);
    std::vector<std::string> attributes;
    const DOMNamedNodeMap* map = element->getAttributes();
    for (XMLSize_t i = 0; i < map->getLength(); ++i)
    {
        const std::string name = ZyXml::NodeName(map->item(i));
        attributes.push_back(name + "=\"" + zytest::Attr(element, name.c_str()) + "\"");
    }
    // The order of attributes has no meaning in XML, so sorting keeps it from showing up as a
    // difference.
    std::sort(attributes.begin(), attributes.end());
    out += indent + ZyXml::NodeName(node);
    for (const std::string& attribute : attributes)
        out += " " + attribute;
    out += "\n";
    std::vector<const DOMNode*> children;
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        children.push_back(child);
    // Other elements keep the order of their children, so a changed order there is still reported.
    if (ZyXml::NameIs(node, "Package"))
        std::stable_sort(children.begin(), children.end(), [](const DOMNode* a, const DOMNode* b) {
            // Compares the kind alone. Class A, Actor, Class B becomes Actor, Class A, Class B,
            // and because the sort is stable, a swap of A and B would still be seen.
            return ZyXml::NodeName(a) < ZyXml::NodeName(b);
        });
    for (const DOMNode* child : children)
        Canonical(child, depth + 1, out);
}

std::string Canonical(const DOMNode* node)
{
    std::string out;
    // A null node gives an empty text.
    if (node)
        Canonical(node, 0, out);
    return out;
}

// The lines only one side has, marked "-" (written) and "+" (expected),
// each with its element path; empty when both are equal.
std::string LineDifference(const std::string& written, const std::string& expected)
{
    // Turns a canonical text into sorted lines, each preceded by the names of its parents, so that
    // a reported line can be found in a large package.
    auto lines = [](const std::string& text) {
        std::vector<std::string> result;
        std::vector<std::string> path;
        std::size_t start = 0;
        while (start < text.size())
        {
            // Canonical ends each line with a line break, so this search finds one for as long as
            // text is left.
            const std::size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            const std::size_t depth = line.find_first_not_of(' ') / 2;
            // A line indented by four blanks has depth 2: the path is cut to its two parents,
            // which drops what is left of the previous branch, and the line's own name is then
            // added for its children.
            path.resize(depth);
            std::string where;
            for (const std::string& step : path)
                where += step + " / ";
            // The name ends at the first blank after the indentation. An element without
            // attributes has no such blank; the length is then huge, and substr stops at the end
            // of the line.
            path.push_back(line.substr(depth * 2, line.find(' ', depth * 2) - depth * 2));
            result.push_back(where + line.substr(depth * 2));
            start = end + 1;
        }
        // set_difference needs both ranges sorted. It also counts repeats: a line written three
        // times and expected twice is reported once.
        std::sort(result.begin(), result.end());
        return result;
    };
    const std::vector<std::string> a = lines(written);
    const std::vector<std::string> b = lines(expected);
    std::vector<std::string> onlyWritten;
    std::vector<std::string> onlyExpected;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyWritten));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyExpected));
    std::string report;
    for (const std::string& line : onlyWritten)
        report += "- " + line + "\n";
    for (const std::string& line : onlyExpected)
        report += "+ " + line + "\n";
    // Both sides hold the same lines, yet the texts differ, so something moved. The paths carry
    // names without attributes, so a child that changed places between two parents of the same
    // name ends here too.
    if (report.empty() && written != expected)
        report = "same lines in another order\n";
    return report;
}

// Reads the packages of a model document the way the model file does.
std::unique_ptr<ZyvaneModel> ReadModel(const DOMElement* root)
{
    auto model = std::make_unique<ZyvaneModel>("Fixture");
    // The read maps are static, so entries from an earlier read would otherwise be mixed with the
    // identifiers of this one.
    ZyPackage::ClearReadMaps();
    for (const DOMElement* element : ChildElements(root, "Package"))
    {
        // Null means that the package was refused; the remaining packages are still read.
        ZyPackage* package = ZyPackage::Read(element);
        if (!package)
            continue;
        // A package is entered in the read maps after the model has accepted it. One that the
        // model turns away still belongs to this function and is deleted, without leaving its
        // address in the maps.
        if (model->AddPackage(package, false))
            ZyPackage::EnterReadObject(package);
        else
            delete package;
    }
    ZyvaneModel::ReadAppInfo(root);
    // Must come after the loop: a reference may name an item that stands later in the file or in
    // another package, so the ends can be bound once all packages have been read.
    ZyvaneModel::AdjustRelation();
    return model;
}

// ---------------------------------------------------------------------------
// What a read left behind

template <class List, class Visit>
void Each(List& list, Visit visit)
{
    // The visitor is passed by value, so it has to keep its results behind a reference, as the
    // lambdas in Collect do.
    for (auto* item : list)
        visit(item);
}

// Everything that is registered in the packages of one model. The sets answer whether an address
// is registered; the vectors keep the items whose own references LooseEnds has to follow. The
// pointers are borrowed from the model.
struct Inventory
{
    std::set<const ZyObjectRoot*> elements;
    // Holds placements as well as free shapes and marks, since both live on diagrams.
    std::set<const ZyGraphObjectRoot*> graphs;
    std::vector<ZyRelation*> relations;
    std::vector<ZyObject*> objects;
    std::vector<ZyState*> states;
    std::vector<ZyDiagram*> diagrams;
};

void Collect(ZyPackage* package, Inventory& inventory)
{
    // A package counts as an element because a diagram can show it, as the class diagram of "Shop"
    // shows "Billing".
    inventory.elements.insert(package);
    auto element = [&](ZyObjectRoot* item) { inventory.elements.insert(item); };
    Each(package->m_listActor, element);
    Each(package->m_listClass, element);
    Each(package->m_listInterface, element);
    Each(package->m_listUseCase, element);
    Each(package->m_listActivity, element);
    Each(package->m_listDecision, element);
    Each(package->m_listSwimlane, element);
    Each(package->m_listComponent, element);
    Each(package->m_listDevice, element);
    Each(package->m_listNode, element);
    Each(package->m_listNote, element);
    Each(package->m_listStart, element);
    Each(package->m_listEnd, element);
    Each(package->m_listSynchronization, element);
    for (ZyObject* object : package->m_listObject)
    {
        // Objects and states are entered twice: as possible targets of a reference, and with their
        // own type because they carry a classifier.
        element(object);
        inventory.objects.push_back(object);
    }
    for (ZyState* state : package->m_listState)
    {
        element(state);
        inventory.states.push_back(state);
    }
    auto relation = [&](ZyRelation* item) {
        // A relation is an element too: it can be placed on a diagram, and that placement must
        // find it registered.
        inventory.elements.insert(item);
        inventory.relations.push_back(item);
    };
    Each(package->m_listAggregationRelation, relation);
    Each(package->m_listAssociationRelation, relation);
    Each(package->m_listCompositionRelation, relation);
    Each(package->m_listDependencyRelation, relation);
    Each(package->m_listGeneralizationRelation, relation);
    Each(package->m_listRealizeRelation, relation);
    Each(package->m_listRelationshipOfNode, relation);
    Each(package->m_listRelationshipOfNoteWithTheObject, relation);
    Each(package->m_listRelationshipOfUseCaseWithActor, relation);
    Each(package->m_listMessage, relation);
    Each(package->m_listTransition, relation);
    auto diagram = [&](ZyDiagram* item) {
        // Diagrams are not entered as elements, so a relation end or a classifier that led to a
        // diagram would be reported as loose.
        inventory.diagrams.push_back(item);
        for (ZyGraphObject* graph : item->m_listGraphObject)
            inventory.graphs.insert(graph);
        for (ZyGraphObjectRoot* shape : item->m_listOtherGraphObject)
            inventory.graphs.insert(shape);
    };
    Each(package->m_listUseCaseDiagram, diagram);
    Each(package->m_listClassDiagram, diagram);
    Each(package->m_listObjectDiagram, diagram);
    Each(package->m_listStatechartDiagram, diagram);
    Each(package->m_listActivityDiagram, diagram);
    Each(package->m_listSequenceDiagram, diagram);
    Each(package->m_listCollaboratoryDiagram, diagram);
    Each(package->m_listComponentDiagram, diagram);
    Each(package->m_listDeploymentDiagram, diagram);
    // Child packages go into the same inventory, so a reference from one package into another is
    // not taken for a loose one.
    for (ZyPackage* child : package->GetChildrenPackageList())
        Collect(child, inventory);
}

// Every reference that does not reach a registered item: a relation end, a
// classifier, a graphic object's element (and its back list), a mark's object.
std::vector<std::string> LooseEnds(ZyvaneModel& model)
{
    Inventory inventory;
    // All packages are collected before the first check, because references cross package borders
    // in both directions.
    for (ZyPackage* package : model.GetPackageList())
        Collect(package, inventory);
    std::vector<std::string> loose;
    // Looks the address up without following it, so a pointer to an item that is gone can be
    // tested here. Null is not known.
    auto known = [&](const ZyObjectRoot* item) { return item && inventory.elements.count(item) > 0; };
    // A relation needs both ends, so null counts as loose here. A classifier is optional, and the
    // two loops below report one just when it is set but not registered.
    for (ZyRelation* relation : inventory.relations)
        if (!known(relation->GetSource()) || !known(relation->GetDest()))
            loose.push_back("relation " + relation->GetName());
    for (ZyObject* object : inventory.objects)
        if (object->GetClassifier() && !known(object->GetClassifier()))
            loose.push_back("classifier of " + object->GetName());
    for (ZyState* state : inventory.states)
        if (state->GetClassifier() && !known(state->GetClassifier()))
            loose.push_back("classifier of " + state->GetName());
    // The opposite direction: an element lists its placements, and each of those must still stand
    // on some diagram.
    for (const ZyObjectRoot* element : inventory.elements)
        for (const ZyGraphObject* graph : element->GetGraphObjectList())
            if (!inventory.graphs.count(graph))
                loose.push_back("a placement of " + element->GetName() + " on no diagram");
    for (ZyDiagram* diagram : inventory.diagrams)
    {
        const std::string where = " on " + diagram->GetName();
        for (ZyGraphObject* graph : diagram->m_listGraphObject)
        {
            const ZyObjectRoot* element = graph->GetObject();
            // Element and placement point at each other, and the element must list the placement
            // exactly once; a doubled entry is as wrong as a missing one.
            const bool listed = element && std::count(element->GetGraphObjectList().begin(),
                                                      element->GetGraphObjectList().end(), graph) == 1;
            // The identifier is printed as a signed number, so 4294967289 appears as -7.
            if (!known(element) || !listed || graph->GetDiagram() != diagram)
                loose.push_back("placement " + std::to_string(static_cast<std::int32_t>(graph->GetID())) + where);
        }
        for (ZyGraphObjectRoot* shape : diagram->m_listOtherGraphObject)
        {
            // A plain shape has just its diagram to point back to. An activation or destruction
            // marker also needs a registered object, and an object link needs two.
            bool bound = shape->GetDiagram() == diagram;
            if (auto* activation = dynamic_cast<ZyActivation*>(shape))
                bound = bound && known(activation->GetObject());
            else if (auto* marker = dynamic_cast<ZyDestructionMarker*>(shape))
                bound = bound && known(marker->GetObject());
            else if (auto* link = dynamic_cast<ZyObjectLink*>(shape))
                bound = bound && known(link->GetObject1()) && known(link->GetObject2());
            if (bound)
                continue;
            // The label is taken from the real class by casting and does not rely on the stored
            // type code.
            const char* what = dynamic_cast<ZyActivation*>(shape)          ? "activation"
                               : dynamic_cast<ZyDestructionMarker*>(shape) ? "destruction marker"
                               : dynamic_cast<ZyObjectLink*>(shape)        ? "object link"
                                                                           : "shape";
            loose.push_back(what + where);
        }
    }
    return loose;
}

// An empty list gives an empty text, which is what the table expects of a model without loose
// ends.
std::string Joined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

// ---------------------------------------------------------------------------
// The table

struct FixtureCase
{
    // The file name without its extension; it also serves as the test's name and as the label in
    // failure messages.
    const char* stem;
    // What the readers record in the library's error state.
    int errorCount;
    // Just the code recorded last is compared, so the earlier codes of a read show in the count
    // alone.
    int lastError;
    // Marks left on their diagram without their element (see LooseEnds).
    const char* leftUnbound;
};

// gtest uses this operator to print the parameter in its messages; without it the bytes of the
// struct would be shown.
std::ostream& operator<<(std::ostream& out, const FixtureCase& c)
{
    return out << c.stem;
}

const FixtureCase kFixtures[] = {
    {"every-kind", 0, ZyErrorNone, ""},
    {"forged-types", 0, ZyErrorNone, ""},
    // Eight refused children (code 2), then two placements of the refused
    // class removed by the adjusting pass (code 4). The object refused once
    // classifiers are bound (code 2) takes its two marks with it (code 4).
    {"duplicate-items", 12, ZyErrorNullElementId, ""},
    // Three marks dropped while read, seven placements and marks removed by
    // the adjusting pass (code 4). The relations, message and transition with
    // a wrong end, and the placement of that message, go without a code.
    {"wrong-kind-references", 10, ZyErrorNullElementId, ""},
    // Two placements and two marks without a usable identifier, the placement
    // of the relation without ends and a link whose end never came (code 4).
    // Relations and links without ends, and the placement of the relation
    // whose end is nowhere, go without a code.
    {"connectors-without-ends", 6, ZyErrorNullElementId, ""},
};

class ZyFixtureFiles : public ::testing::TestWithParam<FixtureCase>
{
protected:
    // Runs even when an ASSERT has ended the test early, so the static maps carry no pointers to
    // deleted items into the next test.
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

TEST_P(ZyFixtureFiles, ReadDropsExactlyTheNotedItemsAndWritesTheRestBack)
{
    const FixtureCase& c = GetParam();
    // The fixture is loaded twice because applying the notes changes the document: one copy is
    // what the reader gets, the other is the answer it is measured against.
    auto doc = LoadFixture(c.stem, false);
    auto expected = LoadFixture(c.stem, true);
    ASSERT_TRUE(doc && expected);
    ASSERT_EQ(ZyCoreInfo::Read(doc->getDocumentElement()), 1);

    // Reset directly before the read, so the count covers the read and nothing from loading the
    // fixtures.
    ResetZyErrorState();
    auto model = ReadModel(doc->getDocumentElement());
    EXPECT_EQ(GetZyErrorCount(), c.errorCount);
    EXPECT_EQ(GetZyLastError(), c.lastError);
    // Whatever was queued was bound or removed, and nothing points at a freed item.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.empty());
    // Cleared after the four checks above; clearing earlier would make them pass whatever the read
    // had left behind.
    ZyPackage::ClearReadMaps();
    EXPECT_EQ(Joined(LooseEnds(*model)), c.leftUnbound);

    // Saved elements are created by this document but compared one by one, so it serves as their
    // factory and does not have to form a whole model file.
    auto written = zytest::NewDoc();
    for (const DOMElement* want : ChildElements(expected->getDocumentElement(), "Package"))
    {
        const std::string name = zytest::Attr(want, "Name");
        SCOPED_TRACE(name);
        ZyPackage* package = model->SearchPackage(name);
        ASSERT_NE(package, nullptr);
        DOMElement* element = package->Save(written.get());
        ASSERT_NE(element, nullptr);
        // Both sides go through Canonical, so the order of attributes and of the registers inside
        // a package cannot cause a difference.
        const std::string difference = LineDifference(Canonical(element), Canonical(want));
        EXPECT_TRUE(difference.empty()) << difference;
        // The element was not attached to the document, so it can be released by itself; Xerces
        // refuses to release a node that still has a parent.
        element->release();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ZyFixtureFiles, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                             // gtest allows letters, digits and underscores in these names, so
                             // "every-kind" becomes "every_kind".
                             std::string name = info.param.stem;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

namespace {

// A missing item gets a readable name, so a comparison fails with a message instead of following a
// null pointer.
std::string NameOf(const ZyObjectRoot* item)
{
    return item ? item->GetName() : std::string("(none)");
}

// The element names a diagram's placements show, in order.
std::string Shown(const ZyDiagram* diagram)
{
    std::string names;
    for (const ZyGraphObject* graph : diagram->m_listGraphObject)
        names += (names.empty() ? "" : " ") + NameOf(graph->GetObject());
    return names;
}

// The type codes of a diagram's shapes and marks, in order.
std::string ShapeCodes(const ZyDiagram* diagram)
{
    std::string codes;
    for (const ZyGraphObjectRoot* shape : diagram->m_listOtherGraphObject)
        codes += (codes.empty() ? "" : " ") + std::to_string(shape->GetType());
    return codes;
}

template <class Kind>
Kind* Only(std::list<Kind*>& list)
{
    // With more than one item the failure is recorded and the first is still returned, so later
    // checks can run. An empty list gives null, which callers must test before use.
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? nullptr : list.front();
}

} // namespace

TEST(ZyFixtureFilesEveryKind, ReadResolvesEveryReferenceAndASecondRoundTripWritesTheSame)
{
    auto doc = LoadFixture("every-kind", false);
    ASSERT_TRUE(doc);
    ResetZyErrorState();
    auto model = ReadModel(doc->getDocumentElement());
    // This test has no fixture class to clean up after it, so the maps are cleared before the
    // first ASSERT that could end it early.
    ZyPackage::ClearReadMaps();
    ASSERT_EQ(GetZyErrorCount(), 0);
    ZyPackage* shop = model->SearchPackage("Shop");
    ASSERT_NE(shop, nullptr);
    ZyPackage* billing = shop->SearchChildPackage("Billing");
    ASSERT_NE(billing, nullptr);
    EXPECT_EQ(billing->GetParentPkg(), shop);

    // One element of every kind, each in its own register.
    ZyClass* order = Only(shop->m_listClass);
    ZyClass* invoice = Only(billing->m_listClass);
    ZyActor* customer = Only(shop->m_listActor);
    ZyObject* current = Only(shop->m_listObject);
    ZyState* paid = Only(shop->m_listState);
    ASSERT_TRUE(order && invoice && customer && current && paid);
    // The invoice is left out because its parent is "Billing", while each entry here must name
    // "Shop" as its parent. "Billing" itself is listed, as an element of the package kind.
    const std::pair<ZyObjectRoot*, int> kinds[] = {
        {Only(shop->m_listUseCase), TypeUseCase},     {Only(shop->m_listInterface), TypeInterface},
        {Only(shop->m_listActivity), TypeActivity},   {Only(shop->m_listDecision), TypeDecision},
        {Only(shop->m_listSwimlane), TypeSwimlane},   {Only(shop->m_listComponent), TypeComponent},
        {Only(shop->m_listDevice), TypeDevice},       {Only(shop->m_listNode), TypeNode},
        {Only(shop->m_listNote), TypeNote},           {Only(shop->m_listStart), TypeStart},
        {Only(shop->m_listEnd), TypeEnd},             {Only(shop->m_listSynchronization), TypeSynchronization},
        {order, TypeClass},                           {customer, TypeActor},
        {current, TypeObject},                        {paid, TypeState},
        {billing, TypePackage},
    };
    for (const auto& [element, code] : kinds)
    {
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetType(), code) << element->GetName();
        EXPECT_EQ(element->GetParentPkg(), shop) << element->GetName();
    }

    // Every relation reaches its two ends, forward references included.
    struct Ends
    {
        ZyRelation* relation;
        const char* source;
        const char* dest;
    };
    // Checked before front and back are used below: on an empty list both are undefined, and with
    // one entry both would give the same transition.
    ASSERT_EQ(shop->m_listTransition.size(), 2u);
    // The first row crosses packages: the relation and "Invoice" are in "Billing", while
    // "Customer" is registered in "Shop".
    const Ends ends[] = {
        {Only(billing->m_listAssociationRelation), "Invoice", "Customer"},
        {Only(shop->m_listAggregationRelation), "Order", "Invoice"},
        {Only(shop->m_listAssociationRelation), "Customer", "Order"},
        {Only(shop->m_listCompositionRelation), "Order", "Payable"},
        {Only(shop->m_listDependencyRelation), "Server", "Payable"},
        {Only(shop->m_listGeneralizationRelation), "Order", "Invoice"},
        {Only(shop->m_listRealizeRelation), "Order", "Payable"},
        {Only(shop->m_listRelationshipOfNode), "Host", "Printer"},
        {Only(shop->m_listRelationshipOfNoteWithTheObject), "Remark", "Order"},
        {Only(shop->m_listRelationshipOfUseCaseWithActor), "Customer", "Checkout"},
        {Only(shop->m_listMessage), "Customer", "current"},
        {shop->m_listTransition.front(), "Begin", "Paid"},
        {shop->m_listTransition.back(), "Paid", "Finish"},
    };
    for (const Ends& e : ends)
    {
        ASSERT_NE(e.relation, nullptr);
        SCOPED_TRACE(e.relation->GetName());
        EXPECT_EQ(NameOf(e.relation->GetSource()), e.source);
        EXPECT_EQ(NameOf(e.relation->GetDest()), e.dest);
    }
    EXPECT_EQ(current->GetClassifier(), order);
    // The object's value is found under the attribute's qualified name, class first, which ties it
    // to the classifier checked above.
    ASSERT_NE(current->SearchAttribute("Order::total"), nullptr);
    EXPECT_EQ(current->SearchAttribute("Order::total")->GetInitialValue(), "12.5");
    EXPECT_EQ(paid->GetClassifier(), order);
    ZyMessage* submit = shop->m_listMessage.front();
    // Operation and return value are bound as pointers while reading, so each is checked for null
    // before its name is compared.
    ASSERT_NE(submit->GetOperation(), nullptr);
    EXPECT_EQ(submit->GetOperation()->GetName(), "Place");
    ASSERT_NE(submit->GetReturnValue(), nullptr);
    EXPECT_EQ(submit->GetReturnValue()->GetName(), "placed");
    ASSERT_EQ(submit->GetArguments().size(), 1u);
    EXPECT_EQ(submit->GetControlFlowType(), 1);
    ZyTransition* pay = shop->m_listTransition.front();
    EXPECT_EQ(pay->GetDesc(), "on payment");
    EXPECT_EQ(pay->GetFlowType(), 3);
    EXPECT_EQ(pay->GetCondition().m_strCondition, "amount > 0");

    // Each diagram kind once, with what it shows bound to the elements read.
    struct Contents
    {
        ZyDiagram* diagram;
        int code;
        const char* shown;
        const char* shapes;
    };
    // The third column names the placed elements in order, the fourth gives the codes of the other
    // shapes. In the sequence diagram 10 is the activation and 11 the destruction marker; the 12
    // in the collaboratory diagram is the object link checked below.
    const Contents contents[] = {
        {Only(billing->m_listClassDiagram), ClassDiagramCode, "Invoice Order", ""},
        {Only(shop->m_listUseCaseDiagram), UseCaseDiagramCode, "Checkout starts", ""},
        {Only(shop->m_listClassDiagram), ClassDiagramCode, "Order Invoice Billing is", "2 3 4 5 6 7 8 9"},
        {Only(shop->m_listObjectDiagram), ObjectDiagramCode, "current", ""},
        {Only(shop->m_listStatechartDiagram), StatechartDiagramCode, "Paid pay", ""},
        {Only(shop->m_listActivityDiagram), ActivityDiagramCode, "", ""},
        {Only(shop->m_listSequenceDiagram), SequenceDiagramCode, "current submit", "10 11"},
        {Only(shop->m_listCollaboratoryDiagram), CollaboratoryDiagramCode, "Customer", "12"},
        {Only(shop->m_listComponentDiagram), ComponentDiagramCode, "Server", ""},
        {Only(shop->m_listDeploymentDiagram), DeploymentDiagramCode, "Host", ""},
    };
    for (const Contents& c : contents)
    {
        ASSERT_NE(c.diagram, nullptr);
        SCOPED_TRACE(c.diagram->GetName());
        EXPECT_EQ(c.diagram->GetType(), c.code);
        EXPECT_EQ(Shown(c.diagram), c.shown);
        EXPECT_EQ(ShapeCodes(c.diagram), c.shapes);
    }
    EXPECT_EQ(shop->m_listActivityDiagram.front()->GetPageSize(), ZySize(297, 210));

    // The placement with every field set, and the shortcut across packages.
    const ZyGraphObject* placed = shop->m_listClassDiagram.front()->m_listGraphObject.front();
    // This identifier is 2^32 - 7, above the range of a signed 32-bit number, so it shows that the
    // value is kept unsigned.
    EXPECT_EQ(placed->GetID(), 4294967289u);
    EXPECT_STREQ(placed->m_FontFormat.m_LogFont.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(placed->m_bAutoAdjust, 0);
    EXPECT_EQ(placed->m_iHeightLayer[1], 40);
    ASSERT_EQ(placed->m_vecCtrlPoint.size(), 2u);
    const ZyGraphObject* shortcut = billing->m_listClassDiagram.front()->m_listGraphObject.back();
    EXPECT_EQ(shortcut->GetShortcut(), 1);
    // One placement is in the class diagram of "Shop", the other is the shortcut in the class
    // diagram of "Billing".
    EXPECT_EQ(order->GetGraphObjectList().size(), 2u);
    EXPECT_EQ(order->GetParentPkg(), shop) << "a shortcut leaves its element where it is";
    const auto& marks = shop->m_listSequenceDiagram.front()->m_listOtherGraphObject;
    EXPECT_EQ(dynamic_cast<ZyActivation*>(marks.front())->GetObject(), current);
    EXPECT_EQ(dynamic_cast<ZyDestructionMarker*>(marks.back())->GetObject(), current);
    const auto& talk = shop->m_listCollaboratoryDiagram.front()->m_listOtherGraphObject;
    const auto* link = dynamic_cast<ZyObjectLink*>(talk.front());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetObject1(), customer);
    EXPECT_EQ(link->GetObject2(), current);
    const auto* text = dynamic_cast<ZyText*>(shop->m_listClassDiagram.front()->m_listOtherGraphObject.back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strText, "Draft");

    // What the first read writes, read again, writes exactly the same.
    auto first = ZyXml::NewDocument("UMLModel");
    DOMElement* firstPackage = shop->Save(first.get());
    ASSERT_NE(firstPackage, nullptr);
    // ReadModel looks for packages directly below the root, so the saved one has to be attached
    // there. The document then owns it, which is why it is not released like the second one.
    first->getDocumentElement()->appendChild(firstPackage);
    ResetZyErrorState();
    auto again = ReadModel(first->getDocumentElement());
    ZyPackage::ClearReadMaps();
    EXPECT_EQ(GetZyErrorCount(), 0);
    ASSERT_NE(again->SearchPackage("Shop"), nullptr);
    auto second = zytest::NewDoc();
    DOMElement* secondPackage = again->SearchPackage("Shop")->Save(second.get());
    ASSERT_NE(secondPackage, nullptr);
    // The plain text is compared here, without Canonical: both sides come from the same writer, so
    // even the order of the registers has to agree.
    EXPECT_EQ(zytest::ToXml(secondPackage), zytest::ToXml(firstPackage));
    secondPackage->release();
}

TEST(ZyFixtureFilesForgedTypes, EachItemLandsInTheRegisterOfItsClass)
{
    auto doc = LoadFixture("forged-types", false);
    ASSERT_TRUE(doc);
    auto model = ReadModel(doc->getDocumentElement());
    // The maps have served their purpose once the read is over; clearing them now leaves no
    // pointers to the diagram and the relation that are deleted below.
    ZyPackage::ClearReadMaps();
    ZyPackage* forge = model->SearchPackage("Forge");
    ASSERT_NE(forge, nullptr);

    // Two diagrams "Flow" whose files claim each other's kind: each is filed,
    // and deleted, by its own kind.
    ActivityDiagram* activity = Only(forge->m_listActivityDiagram);
    ClassDiagram* classes = Only(forge->m_listClassDiagram);
    ASSERT_TRUE(activity && classes);
    EXPECT_EQ(activity->GetType(), ActivityDiagramCode);
    EXPECT_EQ(classes->GetType(), ClassDiagramCode);
    // The two diagrams share their name, so the sizes checked next show that the right one went.
    // The pointer must not be used after this.
    EXPECT_EQ(forge->DelDiagram(activity), 1);
    EXPECT_TRUE(forge->m_listActivityDiagram.empty());
    EXPECT_EQ(forge->m_listClassDiagram.size(), 1u);

    // A relation that claims to be a message is deleted as what it is.
    ZyAssociationRelation* buys = Only(forge->m_listAssociationRelation);
    ASSERT_NE(buys, nullptr);
    ZyActor* clerk = Only(forge->m_listActor);
    // The relation must leave its own register and also the list kept by the actor at its source
    // end, which the count for the clerk checks.
    EXPECT_EQ(forge->DelRelation(buys), 1);
    EXPECT_TRUE(forge->m_listAssociationRelation.empty());
    EXPECT_EQ(clerk->GetSourceRelationList().size(), 1u) << "only the message is left";

    // Shapes and marks keep their class's code; placements keep the drawing
    // side's code as read.
    EXPECT_NE(dynamic_cast<ZyLine*>(classes->m_listOtherGraphObject.front()), nullptr);
    EXPECT_EQ(classes->m_listOtherGraphObject.front()->GetType(), 2);
    // This 12 comes from the file and belongs to the placement's own numbering; among the shapes,
    // 12 is the code of an object link.
    EXPECT_EQ(classes->m_listGraphObject.front()->GetType(), 12);
    EXPECT_EQ(NameOf(classes->m_listGraphObject.front()->GetObject()), "Order");
    ZyObject* cart = Only(forge->m_listObject);
    // The marks stand in the child package "Sub" while their object is registered in "Forge", so
    // binding them takes a lookup across packages.
    const auto& early = Only(forge->SearchChildPackage("Sub")->m_listSequenceDiagram)->m_listOtherGraphObject;
    // Exactly two entries are required before front and back are taken as the activation and the
    // marker.
    ASSERT_EQ(early.size(), 2u);
    const auto* activation = dynamic_cast<ZyActivation*>(early.front());
    const auto* marker = dynamic_cast<ZyDestructionMarker*>(early.back());
    ASSERT_TRUE(activation && marker);
    EXPECT_EQ(activation->GetObject(), cart);
    EXPECT_EQ(activation->GetType(), 10);
    EXPECT_EQ(marker->GetObject(), cart);
    EXPECT_EQ(marker->GetType(), 11);
}
