/*
 * Walks a template tree next to a UML model and writes source files from the two. A Set call binds
 * an element, model or diagram; Run finds the template node of that kind, prepares the tree, and
 * Scan starts the recursive handlers. Containers pass an object down, rotative nodes repeat a
 * child for each item of a list, case nodes filter, and a file node opens the one output that
 * leaves append to. Nodes carry the objects they are expanded for, so Bind comes before a child's
 * handler, and each successful Enter needs its Leave. Failures are gathered in a list that decides
 * Run's result.
 */
#include "ZyFgcore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ElementTypeCode.h"
#include "FgcCaseParaCode.h"
#include "FgcElementTypeCode.h"
#include "FgcNodeTypeCode.h"
#include "ZyActivity.h"
#include "ZyClass.h"
#include "ZyDecision.h"
#include "ZyEnd.h"
#include "ZyFgcAttributeNode.h"
#include "ZyFgcCaseNode.h"
#include "ZyFgcElementNode.h"
#include "ZyFgcFileNode.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyFgcKinds.h"
#include "ZyFgcLeafNode.h"
#include "ZyFgcMethodNode.h"
#include "ZyFgcNamedTypes.h"
#include "ZyFgcTypeNames.h"
#include "ZyFgcParameterNode.h"
#include "ZyFgcStateMachine.h"
#include "ZyFgcRealized.h"
#include "ZyFgcRotativeNode.h"
#include "ZyFgcTree.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyDiagram.h"
#include "ZyRelation.h"
#include "ZyTransition.h"
#include "ZySafeFile.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyvaneModel.h"


const char* const ZyFgcore::kDefaultWebAddress = ZY_WEB_ADDRESS;

// The file being written. Its text is kept in memory until it is complete,
// so that the last separator of a loop can be blanked where it stands; it is
// then written next to the target and renamed over it, so a file that fails
// half-way never replaces an older one. Generated files can be made again:
// they are not flushed one by one, the run flushes them all at its end.
class ZyFgcore::OutputFile
{
public:
    explicit OutputFile(const std::string& path)
        : m_strPath(path)
        , m_file(path, ZySafeFile::Flush::Later)
    {
    }

    bool IsOpen() const { return m_file.IsOpen(); }
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetError() const { return m_file.GetError(); }
    std::size_t GetPosition() const { return m_position; }

    // Writes at the write position, over blanks a separator left behind.
    void Write(std::string_view text)
    {
        // The usual case is appending. The other one follows Blank: after "int a, int b, " the
        // last separator is blanked from offset 12, so a following ")" replaces the first blank
        // and gives "int a, int b) ". Blanks that nothing overwrites stay in the text.
        if (m_position == m_strContent.size())
        {
            m_strContent += text;
            m_position = m_strContent.size();
            return;
        }
        // Replaces only as many old bytes as are left behind the position, while the whole text
        // goes in. With one blank left and two bytes to write, one byte is overwritten and the
        // content grows by one.
        const std::size_t over = std::min(text.size(), m_strContent.size() - m_position);
        m_strContent.replace(m_position, over, text);
        m_position += text.size();
    }

    // Overwrites `length` bytes from `from` with blanks and moves the write
    // position back to `from`.
    void Blank(std::size_t from, std::size_t length)
    {
        // The range must lie inside the content. Loop keeps to this by passing the position and
        // size of a separator it has just written.
        std::fill_n(m_strContent.begin() + static_cast<std::ptrdiff_t>(from), length, ' ');
        m_position = from;
    }

    // Until this call the text exists in memory only. A failed write skips the commit, and
    // GetError then has the reason for the caller's report.
    bool Commit() { return m_file.Write(m_strContent) && m_file.Commit(); }

    // Set by HandleLeafNode when it drops text at the size limit, and read by HandleFileNode after
    // the commit, so a cut file is still written but also reported.
    bool m_bTruncated = false;

private:
    std::string m_strPath;
    ZySafeFile m_file;
    std::string m_strContent;
    std::size_t m_position = 0;
};

namespace {

std::time_t SystemClock()
{
    return std::time(nullptr);
}

// The C library's ctime text: 24 characters and a line break, in English
// whatever the locale.
std::string TimeText(std::time_t when)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (!::localtime_r(&when, &local))
        return "??? ??? ?? ??:??:?? ????\n";
    char text[128];
    // The day's width of three supplies the blank after the month: day 5 gives "Jan  5" and day 12
    // gives "Jan 12". The line break is part of the text, and WriteBanner relies on it.
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", days[local.tm_wday % 7],
                  months[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  1900 + local.tm_year);
    return text;
}

// The element type code of the kind bound with SetElem, or 0.
int KindOfElement(int elementType)
{
    switch (elementType)
    {
    case TypeActor: return FgcElementActor;
    case TypeUseCase: return FgcElementUseCase;
    case TypeClass: return FgcElementClass;
    case TypeInterface: return FgcElementInterface;
    case TypeObject: return FgcElementObject;
    case TypeActivity: return FgcElementActivity;
    case TypeDecision: return FgcElementDecision;
    case TypeSwimlane: return FgcElementSwimlane;
    case TypeComponent: return FgcElementComponent;
    case TypeNode: return FgcElementDeploymentNode;
    case TypeDevice: return FgcElementDevice;
    case TypeNote: return FgcElementNote;
    case TypePackage: return FgcElementPackage;
    case TypeSynchronization: return FgcElementSynchronization;
    default: return 0;
    }
}

bool IsClassOrInterface(const ZyRoot* object)
{
    return object && (object->GetType() == TypeClass || object->GetType() == TypeInterface);
}

bool IsStateKind(int type)
{
    return type == TypeState || type == TypeStart || type == TypeEnd;
}

// A transition from a start state or a state to a state or an end state.
bool IsSignalOfState(const ZyRelation* relation)
{
    // A null pointer or a relation of another class fails the cast and gives false, so callers can
    // pass relations of mixed kinds.
    const auto* transition = dynamic_cast<const ZyTransition*>(relation);
    return transition && transition->IsSignalOfState();
}

// The package's transitions, in the order of its register.
std::vector<ZyRelation*> TransitionsOf(ZyPackage* package)
{
    // A copy, typed as relations: the caller may erase from it without touching the package's
    // register, and the same item handler serves these and an element's outgoing relations.
    return std::vector<ZyRelation*>(package->m_listTransition.begin(), package->m_listTransition.end());
}

} // namespace

ZyFgcore::ZyFgcore()
    : m_clock(&SystemClock)
    , m_strWebAddress(kDefaultWebAddress)
{
}

// The file still open is abandoned: a file is only written once complete.
ZyFgcore::~ZyFgcore() = default;

// The root is a provisional start node; Run picks the start again by the bound kind, so tree and
// element can be set in either order.
void ZyFgcore::SetFgcTree(ZyFgcTree* tree)
{
    m_pFgcTree = tree;
    if (tree)
        m_pStartNode = tree->GetRoot();
}

// Null is ignored and keeps the earlier binding. The last successful Set call decides m_iKind, and
// with it which of the bound objects Scan uses.
void ZyFgcore::SetElem(ZyStaticObject* element)
{
    if (!element)
        return;
    const int kind = KindOfElement(element->GetType());
    // An element of a kind that cannot be bound drops the model and the diagram as well, so that
    // Run returns -1 instead of generating for whatever was bound before.
    if (!kind)
    {
        m_iKind = 0;
        m_pElem = nullptr;
        m_pModel = nullptr;
        m_pDiagram = nullptr;
        return;
    }
    m_pElem = element;
    m_iKind = kind;
}

// The bound element stays where it is; m_iKind alone makes Scan take the model.
void ZyFgcore::SetModel(ZyvaneModel* model)
{
    if (!model)
        return;
    m_pModel = model;
    m_iKind = FgcElementModel;
}

void ZyFgcore::SetDiagram(ZyDiagram* diagram)
{
    if (!diagram)
        return;
    const int type = diagram->GetType();
    // Both ends of the range are valid diagram types. Anything outside clears the bindings, as
    // SetElem does for a kind it doesn't know.
    if (type < UseCaseDiagramCode || type > DeploymentDiagramCode)
    {
        m_iKind = 0;
        m_pElem = nullptr;
        m_pModel = nullptr;
        m_pDiagram = nullptr;
        return;
    }
    m_pDiagram = diagram;
    // Diagram kinds are the diagram type shifted by a base, so this sum must match the element
    // type codes the template's diagram nodes carry.
    m_iKind = FgcElementDiagramBase + type;
}

// An empty function restores the system clock, so WriteBanner can call m_clock without a check. A
// fixed clock makes the banner's time repeatable.
void ZyFgcore::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(&SystemClock);
}

// Returns -1 if nothing is bound, the tree has no root or no node fits the kind; these cases leave
// the results of an earlier run in place. Otherwise the result is 0, or kRunIncomplete once
// m_listFailedFile has an entry. Operations left out and kind notes do not change the result.
int ZyFgcore::Run()
{
    if ((!m_pElem && !m_pModel && !m_pDiagram) || !m_pFgcTree || !m_pFgcTree->GetRoot())
        return -1;
    ZyFgcNode* root = m_pFgcTree->GetRoot();
    // The root is tried first, then the first element node of the bound kind. Parts of the
    // template outside the chosen node are not walked.
    m_pStartNode = root->GetType() == m_iKind ? root : m_pFgcTree->FindFirstElementNode(m_iKind);
    if (!m_pStartNode)
        return -1;

    const ZyFgcIdentifierRules* rules = ZyFgcIdentifierRules::ForLanguage(m_pFgcTree->GetLanguage());
    m_pTypeNames = std::make_unique<ZyFgcTypeNames>();
    SetIdentifierRules(root, rules, m_pTypeNames.get());
    // Results, counters and the sets that suppress repeated reports start afresh, so one object
    // can run several times. A set kept from an earlier run would hide reports that belong in this
    // one.
    m_listFileName.clear();
    m_listFailedFile.clear();
    m_listLeftOut.clear();
    m_setLeftOut.clear();
    m_listKindNote.clear();
    m_setKindNote.clear();
    m_pRules = rules;
    m_setFoldersMade.clear();
    m_pOutput.reset();
    m_ulNodeVisits = 0;
    m_iDepth = 0;
    m_bStopped = false;
    m_bDepthReported = false;
    Scan();
    m_pOutput.reset();
    // The index points into the model, which may change after the run.
    SetIdentifierRules(root, rules, nullptr);
    m_pTypeNames.reset();
    m_pRules = nullptr;
    // Has to come before the return value is worked out, because a flush that fails adds to
    // m_listFailedFile.
    FlushWrittenFiles();
    return m_listFailedFile.empty() ? 0 : kRunIncomplete;
}

// Gives each node below the root the rules and the type index, using a list of pending nodes
// instead of recursion, so a deeply nested template costs no call stack. Run calls it again with a
// null index to take the pointers back before the index is destroyed.
void ZyFgcore::SetIdentifierRules(ZyFgcNode* root, const ZyFgcIdentifierRules* rules, ZyFgcTypeNames* typeNames)
{
    // Shared children are met once; the tree has no cycle.
    std::unordered_set<ZyFgcNode*> seen{root};
    std::vector<ZyFgcNode*> pending{root};
    while (!pending.empty())
    {
        ZyFgcNode* node = pending.back();
        pending.pop_back();
        node->SetIdentifierRules(rules);
        node->SetTypeNames(typeNames);
        for (ZyFgcNode* child : node->GetListChild())
            if (seen.insert(child).second)
                pending.push_back(child);
    }
}

void ZyFgcore::FlushWrittenFiles()
{
    // One flush of each file system written to, instead of two per file
    // (the file, then its folder): that cost most of a run.
    std::set<dev_t> flushed;
    for (const std::string& folder : m_setFoldersMade)
    {
        // The folder is opened only to name its file system: fstat gives the device number, and
        // syncfs works on any descriptor within it.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info;
        // Only the first folder on a device triggers the flush: three folders on one disk lead to
        // one syncfs. The device is recorded before the flush, so a flush that fails is reported
        // once and not tried again for the next folder. The message is built before close, which
        // could change errno.
        if (fd < 0 || ::fstat(fd, &info) != 0 || (flushed.insert(info.st_dev).second && ::syncfs(fd) != 0))
            m_listFailedFile.push_back(
                {FailedFile::NotWritten, folder, std::string("cannot flush the folder: ") + std::strerror(errno)});
        if (fd >= 0)
            ::close(fd);
    }
}

// The handler's result is not looked at by Run; what went wrong has to be in m_listFailedFile to
// count.
int ZyFgcore::Scan()
{
    // What an earlier run left in the start node must not reach this one.
    m_pStartNode->SetSuperiorUMLObj(nullptr);
    switch (m_iKind)
    {
    case FgcElementModel: return HandleModel(m_pStartNode, m_pModel);
    case FgcElementPackage: return HandlePackage(m_pStartNode, m_pElem);
    case FgcElementClass: return HandleClass(m_pStartNode, m_pElem);
    case FgcElementInterface: return HandleInterface(m_pStartNode, m_pElem);
    default: return 0;
    }
}

// Overwrites what the child held from its previous visit. The same template node is expanded for
// many items in turn, so a member a caller leaves out of the binding must replace the old one as
// well; otherwise a leaf could be expanded with the method or parameter of an earlier item. The
// casts below are justified by the name index, which identifies the node's class.
void ZyFgcore::Bind(ZyFgcNode* child, ZyRoot* object, const Binding& binding)
{
    child->SetUMLObj(object);
    child->SetSuperiorUMLObj(binding.superior);
    // Every node the walk enters is bound: one look at its kind.
    switch (child->GetNameIndex())
    {
    case ZyFgcLeafNode::kNameIndex:
    {
        auto* leaf = static_cast<ZyFgcLeafNode*>(child);
        leaf->SetMethod(binding.method);
        leaf->SetAttribute(binding.attribute);
        leaf->SetPara(binding.para);
        leaf->SetAction(binding.action);
        break;
    }
    case ZyFgcCaseNode::kNameIndex:
    {
        auto* test = static_cast<ZyFgcCaseNode*>(child);
        test->SetMethod(binding.method);
        test->SetAttribute(binding.attribute);
        test->SetPara(binding.para);
        test->SetAction(binding.action);
        break;
    }
    // A rotative node keeps the method because its parameter loop chooses by it: with a method it
    // runs over that method's parameters, without one over the class's template parameters.
    case ZyFgcRotativeNode::kNameIndex: static_cast<ZyFgcRotativeNode*>(child)->SetMethod(binding.method); break;
    case ZyFgcMethodNode::kNameIndex: static_cast<ZyFgcMethodNode*>(child)->SetMethod(binding.method); break;
    case ZyFgcAttributeNode::kNameIndex:
        static_cast<ZyFgcAttributeNode*>(child)->SetAttribute(binding.attribute);
        break;
    case ZyFgcParameterNode::kNameIndex:
    {
        auto* parameter = static_cast<ZyFgcParameterNode*>(child);
        parameter->SetPara(binding.para);
        parameter->SetMethod(binding.method);
        break;
    }
    default: break;
    }
}

// Guards each step down the walk. On false the caller must skip the node and must not call Leave,
// since the depth was not raised; on true it must call Leave exactly once. The two limits differ:
// too many visits stop the whole run, too much depth only drops the part below.
bool ZyFgcore::Enter()
{
    if (m_bStopped)
        return false;
    // Counts before comparing, so with a limit of 1000 the visit numbered 1001 stops the run. Loop
    // counts each item too, which is what bounds nested loops over a large model. Nodes refused
    // for their depth have already been counted here.
    if (++m_ulNodeVisits > m_ulMaxNodeVisits)
    {
        m_bStopped = true;
        ReportStop("the template asked for more than " + std::to_string(m_ulMaxNodeVisits) +
                   " node visits; generation was stopped");
        return false;
    }
    // With a limit of N, N nested nodes are entered and the next is refused. The walk goes on with
    // the siblings, and only the first refusal of a run is reported.
    if (m_iDepth >= kMaxWalkDepth)
    {
        if (!m_bDepthReported)
            ReportStop("the template nests deeper than " + std::to_string(kMaxWalkDepth) +
                       " levels; the deeper part was left out");
        m_bDepthReported = true;
        return false;
    }
    ++m_iDepth;
    return true;
}

// Filters the operations for the target language and records those left out. Order is kept, and
// the result is a new list, so the classifier's own operations are untouched.
std::vector<ZyMethod*> ZyFgcore::OperationsOfLanguage(ZyClassifier& classifier,
                                                      const std::vector<ZyMethod*>& operations)
{
    // Without rules there is no language to judge by, and nothing is filtered.
    if (!m_pRules)
        return operations;
    std::vector<ZyMethod*> kept;
    kept.reserve(operations.size());
    for (ZyMethod* method : operations)
    {
        // A null entry counts as not left out and stays in the list; the check is needed because
        // LeftOut takes a reference.
        const ZyFgcMemberForms::Reason reason =
            method ? ZyFgcMemberForms::LeftOut(m_pRules->GetLanguage(), *method, classifier.GetCodeName())
                   : ZyFgcMemberForms::Reason::None;
        // Several loops of a template can meet the same operation. The set lets it be reported
        // once in a run, with the file that was open the first time, while it is still left out of
        // each list.
        if (reason == ZyFgcMemberForms::Reason::None)
            kept.push_back(method);
        else if (m_setLeftOut.insert(method).second)
        {
            // Builds the text that tells overloads apart in the report. A parameter "count" of
            // type "int" followed by a parameter "name" without a type gives "int count, name".
            std::string parameters;
            for (const ZyPara* para : method->m_vecParas)
            {
                if (!para)
                    continue;
                if (!parameters.empty())
                    parameters += ", ";
                parameters += para->GetType().empty() ? para->GetCodeName() : para->GetType() + " " + para->GetCodeName();
            }
            m_listLeftOut.push_back({m_pOutput ? m_pOutput->GetPath() : std::string(), classifier.GetCodeName(),
                                     method->GetCodeName(), reason, parameters});
        }
    }
    return kept;
}

// The path is empty when the walk stops outside an open file, for instance while it is still
// passing through packages.
void ZyFgcore::ReportStop(const std::string& reason)
{
    m_listFailedFile.push_back({FailedFile::WalkStopped, m_pOutput ? m_pOutput->GetPath() : std::string(), reason});
}

// Shared walk for models, packages, classes, interfaces and states. Children are expanded for the
// same object and the same superior object as the node itself; moving on to other elements is left
// to rotative nodes.
int ZyFgcore::HandleContainer(ZyFgcNode* node, ZyRoot* object, ZyRoot* superior, bool leaves)
{
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        node->SetUMLObj(object);
        const int type = child->GetType();
        // Relies on the order of the node codes: leaf lies below rotative, and file is the upper
        // end, so raising the lower bound shuts out leaves. Enter stands last in the condition so
        // that a child of an unfit type uses up neither a visit nor a level.
        if (type < (leaves ? FgcNodeLeaf : FgcNodeRotative) || type > FgcNodeFile || !Enter())
            continue;
        Bind(child, object, {superior});
        switch (type)
        {
        case FgcNodeLeaf: HandleLeafNode(child, object); break;
        case FgcNodeRotative: HandleRotativeNode(child, object); break;
        case FgcNodeCase: HandleCaseNode(child, object); break;
        case FgcNodeFile: HandleFileNode(child, object); break;
        default: break;
        }
        Leave();
    }
    return 0;
}

int ZyFgcore::HandleModel(ZyFgcNode* node, ZyvaneModel* model)
{
    if (!model)
        return -1;
    // Nothing of the model can be written as text: leaves need an element.
    return HandleContainer(node, model, nullptr, false);
}

// Reads the superior object from the node, where Bind put it, so the node must be bound before the
// call. For the start node Scan has set it to null.
int ZyFgcore::HandlePackage(ZyFgcNode* node, ZyRoot* package)
{
    return HandleContainer(node, package, node->GetSuperiorUMLObj(), true);
}

int ZyFgcore::HandleClass(ZyFgcNode* node, ZyRoot* cls)
{
    return HandleContainer(node, cls, node->GetSuperiorUMLObj(), true);
}

int ZyFgcore::HandleInterface(ZyFgcNode* node, ZyRoot* face)
{
    return HandleContainer(node, face, node->GetSuperiorUMLObj(), true);
}

int ZyFgcore::HandleValidState(ZyFgcNode* node, ZyRoot* state)
{
    return HandleContainer(node, state, node->GetSuperiorUMLObj(), true);
}

// Walks the children for the transition itself, except a transition target child, which moves on
// to the destination state.
int ZyFgcore::HandleTransition(ZyFgcNode* node, ZyRoot* transition)
{
    ZyRelation* relation = dynamic_cast<ZyRelation*>(transition);
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        node->SetUMLObj(transition);
        const int type = child->GetType();
        const bool own = type >= FgcNodeLeaf && type <= FgcNodeFile;
        if ((!own && type != FgcElementTransitionTarget) || !Enter())
            continue;
        Bind(child, transition, {node->GetSuperiorUMLObj()});
        switch (type)
        {
        case FgcNodeLeaf: HandleLeafNode(child, transition); break;
        case FgcNodeRotative: HandleRotativeNode(child, transition); break;
        case FgcNodeCase: HandleCaseNode(child, transition); break;
        case FgcNodeFile: HandleFileNode(child, transition); break;
        default:
            // The target child was bound to the transition, and HandleValidState now rebinds it to
            // the destination. The superior object stays the one the transition had. A transition
            // without a destination writes nothing here.
            if (relation && relation->GetDest())
                HandleValidState(child, relation->GetDest());
            break;
        }
        Leave();
    }
    return 0;
}

int ZyFgcore::HandleMessage(ZyFgcNode*, ZyRoot*)
{
    return 0;
}

int ZyFgcore::HandleDiagram(ZyFgcNode*, ZyRoot*)
{
    return 0;
}

// Sends messages and transitions to their own handlers and walks the rest itself, provided the
// type lies between association and realization.
int ZyFgcore::HandleRelation(ZyFgcNode* node, ZyRoot* object)
{
    node->SetUMLObj(object);
    const int type = object ? object->GetType() : 0;
    if (type == TypeMessage)
        return HandleMessage(node, object);
    if (type == TypeTransition)
        return HandleTransition(node, object);
    ZyRelation* relation = dynamic_cast<ZyRelation*>(object);
    if (!relation || type < TypeAssociationRelation || type > TypeRealizeRelation)
        return 0;
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        node->SetUMLObj(object);
        const int childType = child->GetType();
        // Unlike in HandleTransition, a leaf directly below a relation node writes nothing; text
        // has to sit under a case or destination child.
        if ((childType != FgcNodeRotative && childType != FgcNodeCase && childType != FgcElementRelationDestination) ||
            !Enter())
            continue;
        Bind(child, object, {node->GetSuperiorUMLObj()});
        if (childType == FgcNodeRotative)
            HandleRotativeNode(child, object);
        else if (childType == FgcNodeCase)
            HandleCaseNode(child, object);
        else
            HandleStaticObject(child, relation->GetDest());
        Leave();
    }
    return 0;
}

// Picks the handler by the element's own type, not by the node's. Null, as with a relation that
// has no destination, and types without a handler here give 0 and no text.
int ZyFgcore::HandleStaticObject(ZyFgcNode* node, ZyRoot* element)
{
    if (!element)
        return 0;
    node->SetUMLObj(element);
    const int type = element->GetType();
    if (type == TypeClass)
        return HandleClass(node, element);
    if (type == TypeInterface)
        return HandleInterface(node, element);
    if (IsStateKind(type))
        return HandleValidState(node, element);
    return 0;
}

// Lets a file's child node stand for whatever object the file is bound to: the object's type code
// selects the handler. The range tests depend on the numeric order of the type codes, so a new
// code must be placed with that in mind.
int ZyFgcore::HandleUMLObject(ZyFgcNode* node, ZyRoot* object)
{
    if (!object)
        return 0;
    node->SetUMLObj(object);
    const int type = object->GetType();
    if (type >= UseCaseDiagramCode && type <= DeploymentDiagramCode)
        return HandleDiagram(node, object);
    if ((type >= TypeActor && type <= TypeNote) || (type >= TypeStart && type <= TypeSynchronization))
        return HandleStaticObject(node, object);
    if (type == TypePackage)
    {
        // A library package is passed over on this path, so nothing is written for it.
        ZyPackage* package = dynamic_cast<ZyPackage*>(object);
        return package && !package->IsLibrary() ? HandlePackage(node, object) : 0;
    }
    if ((type >= TypeAssociationRelation && type <= TypeRealizeRelation) ||
        (type >= TypeRelationshipOfNode && type <= TypeRelationshipOfNoteWithTheObject) || type == TypeMessage ||
        type == TypeTransition)
        return HandleRelation(node, object);
    return 0;
}

// The owner is read from the node, so the caller binds the node to the class or interface first
// and passes only the method. Leaves, rotative nodes and cases receive the method in their
// binding; that is how a parameter loop further down finds it.
int ZyFgcore::HandleMethod(ZyFgcNode* node, ZyMethod* method)
{
    auto* methodNode = ZyFgcNode::AsKind<ZyFgcMethodNode>(node);
    ZyRoot* owner = node->GetUMLObj();
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        if (methodNode)
            methodNode->SetMethod(method);
        const int type = child->GetType();
        const bool own = type == FgcNodeLeaf || type == FgcNodeRotative || type == FgcNodeCase;
        // A class child makes sense only if the owner is a class; for an interface's method it is
        // skipped before it can count as a visit.
        if (!own && !(type == FgcElementClass && owner && owner->GetType() == TypeClass))
            continue;
        if (!Enter())
            continue;
        switch (type)
        {
        case FgcNodeLeaf:
            Bind(child, owner, {node->GetSuperiorUMLObj(), method});
            HandleLeafNode(child, owner);
            break;
        case FgcNodeRotative:
            Bind(child, owner, {node->GetSuperiorUMLObj(), method});
            HandleRotativeNode(child, owner);
            break;
        case FgcNodeCase:
            Bind(child, owner, {node->GetSuperiorUMLObj(), method});
            HandleCaseNode(child, owner);
            break;
        default:
            // Bound without the method: the subtree below is expanded for the class as a whole.
            Bind(child, owner, {node->GetSuperiorUMLObj()});
            HandleClass(child, owner);
            break;
        }
        Leave();
    }
    return 0;
}

// Common walk for attributes, parameters and actions, which may contain only leaves and cases. The
// binding is taken by value because the superior object is filled in here from the node.
template <class Restore>
void ZyFgcore::HandleMemberLeaves(ZyFgcNode* node, Binding members, Restore restore)
{
    ZyRoot* owner = node->GetUMLObj();
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        // Puts the member back into the node before each child, so the node itself and not just
        // its children shows the current item.
        restore();
        const int type = child->GetType();
        if ((type != FgcNodeLeaf && type != FgcNodeCase) || !Enter())
            continue;
        members.superior = node->GetSuperiorUMLObj();
        Bind(child, owner, members);
        if (type == FgcNodeLeaf)
            HandleLeafNode(child, owner);
        else
            HandleCaseNode(child, owner);
        Leave();
    }
}

int ZyFgcore::HandleAttribute(ZyFgcNode* node, ZyAttribute* attribute)
{
    auto* attributeNode = ZyFgcNode::AsKind<ZyFgcAttributeNode>(node);
    HandleMemberLeaves(node, {nullptr, nullptr, attribute}, [&] {
        if (attributeNode)
            attributeNode->SetAttribute(attribute);
    });
    return 0;
}

// The method is null when the parameter is a template parameter of the class; see the parameter
// loop in HandleRotativeNode.
int ZyFgcore::HandleParameter(ZyFgcNode* node, ZyPara* para, ZyMethod* method)
{
    auto* parameterNode = ZyFgcNode::AsKind<ZyFgcParameterNode>(node);
    HandleMemberLeaves(node, {nullptr, method, nullptr, para}, [&] {
        if (parameterNode)
            parameterNode->SetPara(para);
    });
    return 0;
}

// The action reaches leaves and cases through the binding alone. The node itself has nothing to
// restore, hence the empty function.
int ZyFgcore::HandleAction(ZyFgcNode* node, const ZyActionOfState* action)
{
    HandleMemberLeaves(node, {nullptr, nullptr, nullptr, nullptr, action}, [] {});
    return 0;
}

// Returns -1 when the condition is false or the node is no case node, and 0 when it held, even if
// no text came of it. A parent case builds its else chain on this difference, so another negative
// result must not be added lightly.
int ZyFgcore::HandleCaseNode(ZyFgcNode* node, ZyRoot* object)
{
    node->SetUMLObj(object);
    auto* caseNode = ZyFgcNode::AsKind<ZyFgcCaseNode>(node);
    // The condition is evaluated on what the node holds now, so its object and members have to be
    // bound before this point.
    if (!caseNode || !caseNode->GetCaseResult())
        return -1;
    if (caseNode->GetEPara() == FgcCaseNote)
    {
        // A case of this kind leaves a note when it holds. The set keeps one note for each
        // combination of object, case text and parameter, however often the template comes by;
        // without the parameter's name, notes for two parameters of one method would merge.
        const std::string member = caseNode->GetPara() ? caseNode->GetPara()->GetCodeName() : std::string();
        if (auto* element = dynamic_cast<ZyObjectRoot*>(object);
            element && m_setKindNote.insert({object, caseNode->GetCaseText(), member}).second)
            m_listKindNote.push_back({m_pOutput ? m_pOutput->GetPath() : std::string(), element->GetCodeName(),
                                      element->GetStereoType(), caseNode->GetCaseText(), member});
    }
    // The node's current members are copied before the children run. Nested cases and leaves get
    // them in full, a rotative node gets the method, and file and class children start with the
    // superior object only.
    const Binding members{node->GetSuperiorUMLObj(), caseNode->GetMethod(), caseNode->GetAttribute(),
                          caseNode->GetPara(), caseNode->GetAction()};
    const Binding plain{node->GetSuperiorUMLObj()};

    // The else chain: a last case child with condition 101 runs only when
    // the case children before it were evaluated and all were false.
    bool started = false;
    bool allFalse = true;
    const std::size_t count = node->GetListChild().size();
    std::size_t index = 0;
    for (ZyFgcNode* child : node->GetListChild())
    {
        const bool last = ++index == count;
        if (m_bStopped)
            break;
        node->SetUMLObj(object);
        const int type = child->GetType();
        if (type == FgcNodeCase)
        {
            const auto* childCase = ZyFgcNode::AsKind<ZyFgcCaseNode>(child);
            const bool isElse = childCase && childCase->GetEPara() == FgcCaseElse;
            // With children A, B and a final else: A false and B false leave started and allFalse
            // true, so the else runs. A true sets allFalse to false, and a false B does not raise
            // it again, so the else is skipped. An else that is not the last child, or that has no
            // evaluated case before it, is skipped too.
            if (isElse && !(last && started && allFalse))
                continue;
            if (!Enter())
                continue;
            Bind(child, object, members);
            // A case refused by Enter never gets here and so does not take part in the chain.
            const bool held = HandleCaseNode(child, object) != -1;
            Leave();
            if (last)
                continue;
            if (held)
                allFalse = false;
            else if (!started)
                allFalse = true;
            started = true;
            continue;
        }
        // Leaves and other children standing between the cases are walked in their place and do
        // not alter the state of the else chain.
        const bool handled = type == FgcNodeLeaf || type == FgcNodeRotative || type == FgcNodeFile ||
                             type == FgcElementClass;
        if (!handled || !Enter())
            continue;
        switch (type)
        {
        case FgcNodeLeaf:
            Bind(child, object, members);
            HandleLeafNode(child, object);
            break;
        case FgcNodeRotative:
            Bind(child, object, {plain.superior, members.method});
            HandleRotativeNode(child, object);
            break;
        case FgcNodeFile:
            Bind(child, object, plain);
            HandleFileNode(child, object);
            break;
        default:
            Bind(child, object, plain);
            HandleClass(child, object);
            break;
        }
        Leave();
    }
    return 0;
}

// Runs the handler once for each item. With separate, the separator follows each item entered, the
// last one included and even one that wrote no text. With blankLast, the final separator is then
// blanked, since the loop cannot know beforehand which item will be the last to be entered.
template <class Items, class Handle>
void ZyFgcore::Loop(const ZyFgcRotativeNode* rotative, const Items& items, bool separate, bool blankLast, Handle handle)
{
    const std::string_view separator = separate ? std::string_view(rotative->GetSep()) : std::string_view();
    bool separated = false;
    std::size_t lastSeparator = 0;
    for (auto* item : items)
    {
        if (m_bStopped)
            break;
        // A refused item gets no separator either.
        if (!Enter())
            continue;
        handle(item);
        Leave();
        // Written raw, and only into an open file.
        if (separate && m_pOutput)
        {
            // The position is taken before the write because it is where Blank must start.
            lastSeparator = m_pOutput->GetPosition();
            m_pOutput->Write(separator);
            separated = true;
        }
    }
    // Blanking also moves the write position back, so the next text of the template follows
    // directly after the last item.
    if (blankLast && separated && m_pOutput)
        m_pOutput->Blank(lastSeparator, separator.size());
}

// The type of each child selects the list of the object to loop over; a child whose list the
// object does not have is skipped. Each child runs a loop of its own: with methods a and b and two
// method children X and Y, the order is Xa, Xb, Ya, Yb.
int ZyFgcore::HandleRotativeNode(ZyFgcNode* node, ZyRoot* object)
{
    auto* rotative = ZyFgcNode::AsKind<ZyFgcRotativeNode>(node);
    if (!rotative || !object)
        return 0;
    ZyRoot* superior = node->GetSuperiorUMLObj();
    const int kind = object->GetType();
    // The object as each kind a loop may read it as; null for the others.
    ZyClass* cls = As<ZyClass>(object);
    // One pointer for classes and interfaces, so the loops both support test classifier, and those
    // for classes alone test cls.
    ZyClassifier* classifier = cls ? static_cast<ZyClassifier*>(cls) : As<ZyInterface>(object);
    ZyPackage* package = As<ZyPackage>(object);
    ZyvaneModel* model = As<ZyvaneModel>(object);

    // The relations that start at the bound element and pass `keep`.
    auto outgoing = [object, classifier](auto keep) {
        std::vector<ZyRelation*> relations;
        // States are not classifiers but have outgoing relations too, so the cast covers them. An
        // object that is no static object yields an empty list, and its loop does nothing.
        auto* element = classifier ? classifier : dynamic_cast<ZyStaticObject*>(object);
        if (element)
            for (ZyRelation* relation : element->GetSourceRelationList())
                if (keep(relation))
                    relations.push_back(relation);
        return relations;
    };
    // Relations of one kind that lead to a class or an interface.
    auto toClassOrInterface = [](int type) {
        // Returns the test itself, with the type fixed, to be passed to outgoing.
        return [type](const ZyRelation* relation) {
            return relation->GetType() == type && IsClassOrInterface(relation->GetDest());
        };
    };

    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        node->SetUMLObj(object);
        // Relation and state loops hand each item to its handler with the
        // bound object as the superior object.
        auto relationTo = [this, child, object](ZyRelation* relation) {
            Bind(child, relation, {object});
            HandleRelation(child, relation);
        };
        auto transitionTo = [this, child, object](ZyRelation* relation) {
            Bind(child, relation, {object});
            HandleTransition(child, relation);
        };

        switch (child->GetType())
        {
        case FgcNodeFile:
        {
            // A file belongs to the object as a whole, so the loop has a single item. Going
            // through Loop still applies the limits of Enter to it.
            const std::array<ZyRoot*, 1> once{object};
            Loop(rotative, once, false, false, [&](ZyRoot* item) {
                Bind(child, item, {superior});
                HandleFileNode(child, item);
            });
            break;
        }
        case FgcNodeMethod:
            // The operations are filtered first, so one the language cannot have never reaches the
            // template.
            if (classifier)
                Loop(rotative, OperationsOfLanguage(*classifier, classifier->m_vecMethods), false, false,
                     [&](ZyMethod* method) {
                    Bind(child, object, {superior, method});
                    HandleMethod(child, method);
                });
            break;
        case FgcNodeAttribute:
            if (cls)
                Loop(rotative, cls->m_vecAttributes, false, false, [&](ZyAttribute* attribute) {
                    Bind(child, object, {superior, nullptr, attribute});
                    HandleAttribute(child, attribute);
                });
            break;
        case FgcNodeParameter:
        {
            // The bound method decides: inside a method these are its parameters, otherwise the
            // template parameters of a class. For an interface outside a method there is no list.
            // The last separator is blanked, as a parameter list needs.
            ZyMethod* method = rotative->GetMethod();
            const std::vector<ZyPara*>* paras = method ? &method->m_vecParas : cls ? &cls->m_vecTParas : nullptr;
            if (paras)
                Loop(rotative, *paras, true, true, [&](ZyPara* para) {
                    Bind(child, object, {superior, method, nullptr, para});
                    HandleParameter(child, para, method);
                });
            break;
        }
        case FgcElementPackage:
        {
            // A model gives its packages and a package its child packages, so a package loop
            // placed inside a package node descends one level further.
            std::list<ZyPackage*>* packages =
                model ? &model->GetPackageList() : package ? &package->GetChildrenPackageList() : nullptr;
            if (packages)
                Loop(rotative, *packages, false, false, [&](ZyPackage* item) {
                    Bind(child, item, {object});
                    HandlePackage(child, item);
                });
            break;
        }
        case FgcElementClass:
            if (package)
                Loop(rotative, package->m_listClass, false, false, [&](ZyClass* item) {
                    Bind(child, item, {object});
                    HandleClass(child, item);
                });
            break;
        case FgcElementInterface:
            if (package)
                Loop(rotative, package->m_listInterface, false, false, [&](ZyInterface* item) {
                    Bind(child, item, {object});
                    HandleInterface(child, item);
                });
            break;
        case FgcElementValidStates:
            if (package)
            {
                // Start states, states and end states are gathered into one list in this order, so
                // that one loop with one run of separators covers them.
                std::vector<ZyStateBase*> states;
                auto collect = [&states](const auto& list) {
                    for (ZyStateBase* state : list)
                        if (state->IsValidState())
                            states.push_back(state);
                };
                collect(package->m_listStart);
                collect(package->m_listState);
                collect(package->m_listEnd);
                // The separator after the last state stays in the text, unlike in parameter lists.
                Loop(rotative, states, true, false, [&](ZyStateBase* state) {
                    Bind(child, state, {object});
                    HandleValidState(child, state);
                });
            }
            break;
        case FgcElementStateActions:
        case FgcElementMachineActions:
        {
            // The two child types share the loop but read different objects: a state for its own
            // actions, a package for those of its machine. With the wrong object the list stays
            // empty. The node remains bound to the state or package, and the action travels
            // separately.
            auto* state = dynamic_cast<ZyStateBase*>(object);
            std::vector<const ZyActionOfState*> actions;
            if (child->GetType() == FgcElementStateActions && state)
                actions = ZyFgcStateMachine::Actions(*state);
            else if (child->GetType() == FgcElementMachineActions && package)
                actions = ZyFgcStateMachine::MachineActions(*package, m_pRules);
            Loop(rotative, actions, false, false, [&](const ZyActionOfState* action) {
                Bind(child, object, {superior});
                HandleAction(child, action);
            });
            break;
        }
        case FgcElementInitialState:
            if (package)
                if (ZyStateBase* initial = ZyFgcStateMachine::Initial(*package))
                {
                    // At most one item; a package without an initial state runs no loop at all.
                    const std::array<ZyStateBase*, 1> once{initial};
                    Loop(rotative, once, false, false, [&](ZyStateBase* state) {
                        Bind(child, state, {object});
                        HandleValidState(child, state);
                    });
                }
            break;
        case FgcElementGeneralizations:
            // Relations to anything but a class or an interface are dropped before the loop,
            // because a dropped item inside it would still be followed by a separator.
            if (classifier)
                Loop(rotative, outgoing(toClassOrInterface(TypeGeneralizationRelation)), true, true, relationTo);
            break;
        case FgcElementRealizations:
            // Open to classes only, while generalizations are open to interfaces as well.
            if (cls)
                Loop(rotative, outgoing(toClassOrInterface(TypeRealizeRelation)), true, true, relationTo);
            break;
        case FgcElementStateTransitions:
            if (package)
            {
                std::vector<ZyRelation*> transitions = TransitionsOf(package);
                // Works on the copy from TransitionsOf, so the package keeps its transitions.
                std::erase_if(transitions, [](const ZyRelation* r) { return !IsSignalOfState(r); });
                Loop(rotative, transitions, true, false, transitionTo);
            }
            else if (kind == TypeState || kind == TypeStart)
                Loop(rotative,
                     outgoing([](const ZyRelation* r) { return r->GetType() == TypeTransition && IsSignalOfState(r); }),
                     true, false, transitionTo);
            break;
        case FgcElementAllTransitions:
            if (package)
                Loop(rotative, TransitionsOf(package), true, false, transitionTo);
            else if (IsStateKind(kind))
                Loop(rotative, outgoing([](const ZyRelation*) { return true; }), true, false, transitionTo);
            break;
        case FgcElementOutgoingRelations:
            if (classifier)
            {
                // With Unique, each destination once, and never the element itself.
                std::set<const ZyStaticObject*> reached;
                const bool unique = rotative->IsUnique() != 0;
                auto keep = [&](const ZyRelation* relation) {
                    if (!unique)
                        return true;
                    const ZyStaticObject* dest = relation->GetDest();
                    if (dest == classifier)
                        return false;
                    // For an element A with the relations A to B, A to B and A to A, only the
                    // first passes. Destinations that are neither class nor interface are not
                    // compared with earlier ones.
                    return !IsClassOrInterface(dest) || reached.insert(dest).second;
                };
                Loop(rotative, outgoing(keep), true, true, relationTo);
            }
            break;
        case FgcElementNamedClassifiers:
        case FgcElementRealizedClassifiers:
            if (classifier)
            {
                // The index behind m_pTypeNames lives only as long as Run, so this loop must not
                // be reached from outside a run.
                const std::vector<ZyClassifier*> items = child->GetType() == FgcElementNamedClassifiers
                                                             ? ZyFgcNamedTypes::NamedBy(*classifier, *m_pTypeNames)
                                                             : ZyFgcRealized::Of(*classifier);
                Loop(rotative, items, false, false, [&](ZyClassifier* item) {
                    Bind(child, item, {object});
                    HandleStaticObject(child, item);
                });
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

// Returns 0 once the file is written, -1 on failure or a stop, and -2 if another file is open.
// Failures met here are also recorded, as callers ignore the result. The text is gathered in
// m_pOutput while the children are walked and committed at the end.
int ZyFgcore::HandleFileNode(ZyFgcNode* node, ZyRoot* object)
{
    auto* file = ZyFgcNode::AsKind<ZyFgcFileNode>(node);
    if (!file)
        return -1;
    // One file at a time: a file node met while another file is open is skipped.
    if (m_pOutput)
        return -2;
    node->SetUMLObj(object);
    const std::string path = file->GetFullFileNameA();
    if (!file->GetFileNameProblem().empty())
    {
        m_listFailedFile.push_back({FailedFile::Refused, path, file->GetFileNameProblem()});
        return -1;
    }
    // Most files of a run share their folder with an earlier one.
    // The name has a code folder before its last separator.
    const std::string folder = path.substr(0, path.rfind('/'));
    // The set saves repeated calls for the same folder and also tells FlushWrittenFiles where the
    // run has written. A folder that could not be created is not added, so the next file in it
    // tries again.
    if (!m_setFoldersMade.count(folder))
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
        {
            m_listFailedFile.push_back({FailedFile::NotWritten, path, "cannot create its folder: " + error.message()});
            return -1;
        }
        m_setFoldersMade.insert(folder);
    }
    // From here on leaves and separators have a place to go; outside an open file they write
    // nothing.
    m_pOutput = std::make_unique<OutputFile>(path);
    if (!m_pOutput->IsOpen())
    {
        m_listFailedFile.push_back({FailedFile::NotWritten, path, m_pOutput->GetError()});
        m_pOutput.reset();
        return -1;
    }

    WriteBanner(file);
    const Binding binding{node->GetSuperiorUMLObj()};
    for (ZyFgcNode* child : node->GetListChild())
    {
        if (m_bStopped)
            break;
        node->SetUMLObj(object);
        const int type = child->GetType();
        // Files, models and packages cannot be nested in a file, so these children are passed over
        // before they count as a visit.
        if (type == FgcNodeNone || type == FgcNodeFile || type == FgcNodeCustom || type == FgcElementModel ||
            type == FgcElementPackage || !Enter())
            continue;
        Bind(child, object, binding);
        switch (type)
        {
        case FgcNodeLeaf: HandleLeafNode(child, object); break;
        case FgcNodeRotative: HandleRotativeNode(child, object); break;
        case FgcNodeCase: HandleCaseNode(child, object); break;
        // Any other node stands for the bound object, whatever its own Type says.
        default: HandleUMLObject(child, object); break;
        }
        Leave();
    }
    // The limit on a file's size is tested for leaves only, so the tail is written even when text
    // was cut.
    m_pOutput->Write(file->GetTail());

    // Takes the output out of the member before any return, so that the next file node finds none
    // open and is not turned away with -2.
    const std::unique_ptr<OutputFile> output = std::move(m_pOutput);
    // A walk stopped half-way leaves the file unwritten; the stop is reported.
    if (m_bStopped)
        return -1;
    if (!output->Commit())
    {
        m_listFailedFile.push_back({FailedFile::NotWritten, path, output->GetError()});
        return -1;
    }
    // Holds only files that were committed. A cut file appears here and among the failures, which
    // makes Run return kRunIncomplete.
    m_listFileName.push_back(path);
    if (output->m_bTruncated)
        m_listFailedFile.push_back({FailedFile::Truncated, path,
                                    "its text stops at " + std::to_string(kMaxLeafBytes) + " bytes"});
    return 0;
}

// Builds the banner in one string and writes it in one go. A language with a line-comment mark
// gets that mark at the start of each line; one without it gets a single block comment around the
// whole.
void ZyFgcore::WriteBanner(ZyFgcFileNode* file)
{
    const std::string& line = file->GetLineComment();
    const std::string& begin = file->GetCommentBegin();
    const std::string& end = file->GetCommentEnd();
    const std::string comment = file->GetComment();
    // One line of the banner: the line-comment mark, then the parts.
    std::string text = file->GetHeader();
    text.reserve(text.size() + 512 + comment.size());
    // With the mark "//", the parts "\tAuthor: ", a name and "\n" become one line that starts with
    // "//". The line break is the caller's, so a part that forgets it joins two lines.
    const auto add = [&text, &line](std::initializer_list<std::string_view> parts) {
        text += line;
        for (std::string_view part : parts)
            text += part;
    };

    if (line.empty())
        text += begin;
    // The temporary string of stars lives until the end of the statement, which is long enough for
    // the view that add reads.
    add({std::string(72, '*'), "\n"});
    add({"\tThis file is generated by Zyvane!\n"});
    add({"\t", m_strWebAddress, "\n"});
    add({"\n"});
    add({"\tAuthor: ", file->GetAuthor(), "\n"});
    // Files of a run are written within a few seconds: the time's text is
    // made again only when the second changes.
    const std::time_t now = m_clock();
    // The empty test covers the first banner, when m_tBannerTime has no meaning yet. Files written
    // within the same second share the text.
    if (m_strBannerTime.empty() || now != m_tBannerTime)
    {
        m_strBannerTime = TimeText(now);
        m_tBannerTime = now;
    }
    // No line break is added, because TimeText ends with one.
    add({"\tCreated Time: ", m_strBannerTime});
    add({"\tFile Name : ", file->GetRelativeFileName(), "\n"});
    add({"\tDescription: \n"});
    if (file->GetHasMutiComment() != 0)
    {
        // The description gets a block comment of its own. "a\nb" becomes a tab and "a", then a
        // tab and "b" on the next line, so both lines are indented alike.
        if (!comment.empty())
        {
            std::string body = comment;
            ZyFgcNode::string_replace(body, "\n", "\n\t");
            text += begin;
            text += '\t';
            text += body;
            text += '\n';
            text += end;
            text += '\n';
        }
        add({std::string(73, '*')});
    }
    else
    {
        // The mark is written first and serves either the description or the row of stars. With
        // "//" and the comment "a\nb", the lines begin "//\ta" and "//\tb", and a new "//" then
        // starts the row. An empty comment puts the stars right after the first mark.
        text += line;
        if (!comment.empty())
        {
            std::string body = comment;
            ZyFgcNode::string_replace(body, "\n", "\n" + line + "\t");
            text += '\t';
            text += body;
            text += '\n';
            text += line;
        }
        text.append(73, '*');
    }
    // Closes the block opened at the top under the same condition; the two must change together.
    if (line.empty())
        text += end;
    text += '\n';
    m_pOutput->Write(text);
}

// Expands the leaf from what Bind put into it; the object passed in is not needed. Outside an open
// file the leaf is not even expanded.
int ZyFgcore::HandleLeafNode(ZyFgcNode* node, ZyRoot*)
{
    auto* leaf = ZyFgcNode::AsKind<ZyFgcLeafNode>(node);
    if (!leaf || !m_pOutput)
        return 0;
    // Expanded into one buffer kept for the run: most leaves are short.
    m_strLeafText.clear();
    leaf->AppendData(m_strLeafText);
    // Tests where the leaf starts, not where it ends: a leaf that begins one byte below the limit
    // is written whole, so no leaf is cut in the middle and the file may pass the limit by one
    // leaf. Later leaves are dropped, and an empty one does not mark the file as cut.
    if (m_pOutput->GetPosition() < kMaxLeafBytes)
        m_pOutput->Write(m_strLeafText);
    else if (!m_strLeafText.empty())
        m_pOutput->m_bTruncated = true;
    return 0;
}
