#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ZyFgcMemberForms.h"

class ZyActionOfState;
class ZyAttribute;
class ZyClassifier;
class ZyDiagram;
class ZyFgcFileNode;
class ZyFgcIdentifierRules;
class ZyFgcNode;
class ZyFgcRotativeNode;
class ZyFgcTree;
class ZyFgcTypeNames;
class ZyMethod;
class ZyPara;
class ZyRoot;
class ZyStaticObject;
class ZyvaneModel;

// The code-generation engine: walks a template against the whole model, a
// package, a class or an interface and writes the source files. It borrows
// the template and the model; it owns only the file being written and the
// lists of the last run.
class ZyFgcore
{
public:
    // Leaf text stops once a file holds this many bytes.
    static constexpr std::size_t kMaxLeafBytes = 1024000;
    // The walk follows nodes this deep at most; deeper parts are left out
    // and reported.
    static constexpr int kMaxWalkDepth = 1000;
    // Shared nodes let a small template ask for an exponential walk; a run
    // stops and reports after this many node visits. Real templates on real
    // models stay far below.
    static constexpr unsigned long kDefaultMaxNodeVisits = 50000000;

    // Run results besides -1 (nothing could run) and 0 (every file written
    // in full).
    static constexpr int kRunIncomplete = 1;

    // A file the run meant to write and did not write in full.
    struct FailedFile
    {
        enum Kind
        {
            // Its name would leave the code folder or is no file name.
            Refused,
            // The folder or the file could not be written, or the folder
            // could not be flushed at the end of the run.
            NotWritten,
            // Written, but its leaf text stops at kMaxLeafBytes.
            Truncated,
            // The walk left out a part nested too deep, or stopped after too
            // many node visits. The path names the file open at that moment,
            // if any; after a stop that file is not written.
            WalkStopped,
        };
        Kind m_kind;
        std::string m_strPath;
        std::string m_strReason;
    };

    // An operation the template's language cannot have, left out of the
    // code; the model keeps it.
    struct LeftOutOperation
    {
        // The file open when it was left out; may be empty.
        std::string m_strPath;
        std::string m_strClassifier;
        std::string m_strOperation;
        ZyFgcMemberForms::Reason m_reason;
        // Its parameters as the model holds them ("const Book& copyObj,
        // int times"), which tell apart operations of one name.
        std::string m_strParameters;
    };

    // Where the template wrote a class otherwise than its kind (its
    // stereotype) asks, or left part of it out: the template says so with a
    // note (condition 41), whose text is `m_strNote`.
    struct KindNote
    {
        // The file open when the note was met; may be empty.
        std::string m_strPath;
        std::string m_strClassifier;
        std::string m_strStereoType;
        std::string m_strNote;
        // The template parameter the note is about (one the language
        // cannot take), met in a loop over them; empty for the whole class.
        std::string m_strMember;
    };

    using Clock = std::function<std::time_t()>;

    ZyFgcore();
    ZyFgcore(const ZyFgcore&) = delete;
    ZyFgcore& operator=(const ZyFgcore&) = delete;
    ~ZyFgcore();

    // The start node becomes the template's root.
    void SetFgcTree(ZyFgcTree* tree);
    // Binds a package, class, interface or another element kind that has an
    // element type code; any other kind (states among them) clears every
    // binding. A null element changes nothing.
    void SetElem(ZyStaticObject* element);
    // Binds the whole model; the element binding stays.
    void SetModel(ZyvaneModel* model);
    // Binds a diagram; nothing is generated for one.
    void SetDiagram(ZyDiagram* diagram);

    // -1 when nothing is bound, there is no template or it has no element
    // node of the bound kind; kRunIncomplete when some file was refused,
    // not written or cut (GetFailedFileList); else 0.
    int Run();

    // Full paths of the files written by the last run, in the order they
    // were opened.
    const std::vector<std::string>& GetFileNameList() const { return m_listFileName; }
    // What the last run could not write in full, in the order it happened.
    const std::vector<FailedFile>& GetFailedFileList() const { return m_listFailedFile; }
    // The operations the last run left out, each once, in the order met.
    const std::vector<LeftOutOperation>& GetLeftOutList() const { return m_listLeftOut; }
    // The notes the last run met, each once per class, in the order met.
    const std::vector<KindNote>& GetKindNoteList() const { return m_listKindNote; }

    // The time the banner shows; the system clock by default.
    void SetClock(Clock clock);
    // The web address the banner shows.
    void SetWebAddress(const std::string& address) { m_strWebAddress = address; }
    static const char* const kDefaultWebAddress;
    void SetMaxNodeVisits(unsigned long visits) { m_ulMaxNodeVisits = visits; }

private:
    class OutputFile;

    // What a handler gives a child besides its object: the superior object
    // and the members it works on. Fields a handler leaves null are cleared
    // in the child, so a shared node never keeps a member of an earlier use.
    struct Binding
    {
        ZyRoot* superior = nullptr;
        ZyMethod* method = nullptr;
        ZyAttribute* attribute = nullptr;
        ZyPara* para = nullptr;
        const ZyActionOfState* action = nullptr;
    };
    static void Bind(ZyFgcNode* child, ZyRoot* object, const Binding& binding);

    int Scan();
    // Gives every node of the template the rules by which its language
    // writes names as identifiers (none for a language without rules), and
    // the run's index of the classifiers that type texts name.
    static void SetIdentifierRules(ZyFgcNode* root, const ZyFgcIdentifierRules* rules, ZyFgcTypeNames* typeNames);
    // Makes the files of the run durable; a folder that cannot be flushed
    // is reported.
    void FlushWrittenFiles();
    int HandleModel(ZyFgcNode* node, ZyvaneModel* model);
    int HandlePackage(ZyFgcNode* node, ZyRoot* package);
    int HandleClass(ZyFgcNode* node, ZyRoot* cls);
    int HandleInterface(ZyFgcNode* node, ZyRoot* face);
    int HandleValidState(ZyFgcNode* node, ZyRoot* state);
    int HandleTransition(ZyFgcNode* node, ZyRoot* transition);
    int HandleMessage(ZyFgcNode* node, ZyRoot* message);
    int HandleDiagram(ZyFgcNode* node, ZyRoot* diagram);
    int HandleRelation(ZyFgcNode* node, ZyRoot* relation);
    int HandleStaticObject(ZyFgcNode* node, ZyRoot* element);
    int HandleUMLObject(ZyFgcNode* node, ZyRoot* object);
    int HandleMethod(ZyFgcNode* node, ZyMethod* method);
    int HandleAttribute(ZyFgcNode* node, ZyAttribute* attribute);
    // `method` is the operation the parameter belongs to, null for a
    // template parameter.
    int HandleParameter(ZyFgcNode* node, ZyPara* para, ZyMethod* method);
    int HandleAction(ZyFgcNode* node, const ZyActionOfState* action);
    // The leaf and case children of an attribute or parameter node, handed
    // the node's object, its superior object and `members`; `restore` gives
    // the node its own member back before each child.
    template <class Restore>
    void HandleMemberLeaves(ZyFgcNode* node, Binding members, Restore restore);
    int HandleCaseNode(ZyFgcNode* node, ZyRoot* object);
    int HandleRotativeNode(ZyFgcNode* node, ZyRoot* object);
    int HandleFileNode(ZyFgcNode* node, ZyRoot* object);
    int HandleLeafNode(ZyFgcNode* node, ZyRoot* object);

    // The leaf (when `leaves`), rotative, case and file children of a node,
    // each handed `object` and `superior`.
    int HandleContainer(ZyFgcNode* node, ZyRoot* object, ZyRoot* superior, bool leaves);
    // One child of a rotative node, handled by `handle` once per item; with
    // `separate` the rotative's separator follows each item while a file is
    // open, and with `blankLast` the last one written is blanked after the
    // loop.
    template <class Items, class Handle>
    void Loop(const ZyFgcRotativeNode* rotative, const Items& items, bool separate, bool blankLast, Handle handle);

    // Guards of the walk, around each child a handler enters: false when the
    // walk is too deep there or has been stopped.
    bool Enter();
    void Leave() { --m_iDepth; }
    void ReportStop(const std::string& reason);
    // The operations of `classifier` that the template's language can have;
    // the others are reported once.
    std::vector<ZyMethod*> OperationsOfLanguage(ZyClassifier& classifier,
                                                const std::vector<ZyMethod*>& operations);
    void WriteBanner(ZyFgcFileNode* file);

    int m_iKind = 0;
    ZyStaticObject* m_pElem = nullptr;
    ZyvaneModel* m_pModel = nullptr;
    ZyDiagram* m_pDiagram = nullptr;
    std::unique_ptr<OutputFile> m_pOutput;
    // Built again for every run: the model may have changed in between.
    std::unique_ptr<ZyFgcTypeNames> m_pTypeNames;
    ZyFgcTree* m_pFgcTree = nullptr;
    ZyFgcNode* m_pStartNode = nullptr;
    std::vector<std::string> m_listFileName;
    std::vector<FailedFile> m_listFailedFile;
    std::vector<LeftOutOperation> m_listLeftOut;
    std::set<const ZyMethod*> m_setLeftOut;
    std::vector<KindNote> m_listKindNote;
    std::set<std::tuple<const ZyRoot*, std::string, std::string>> m_setKindNote;
    // The rules of the template's language during a run; null for a
    // language without rules, whose operations are all written.
    const ZyFgcIdentifierRules* m_pRules = nullptr;
    // The folders the run made or found for its files; flushed at its end.
    std::set<std::string> m_setFoldersMade;
    // The text of the leaf being written.
    std::string m_strLeafText;
    // The banner's last time and its text.
    std::time_t m_tBannerTime = 0;
    std::string m_strBannerTime;

    Clock m_clock;
    std::string m_strWebAddress;
    unsigned long m_ulMaxNodeVisits = kDefaultMaxNodeVisits;
    unsigned long m_ulNodeVisits = 0;
    int m_iDepth = 0;
    bool m_bStopped = false;
    bool m_bDepthReported = false;
};
