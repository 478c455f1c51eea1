// The workspace document: which of its commands may run for each kind of
// tree selection, the current pointers and the status bar's language, and
// no current pointer left behind when the workspace is replaced.

#include <set>

#include <gtest/gtest.h>

#include "CZyWorkspaceDoc.h"
#include "DesignerTestEnvironment.h"
#include "WorkspaceTestSupport.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Checks which document commands are enabled for a tree selection, using groups of command ids
// that are switched on together. The fixture fills a workspace with one model and one library and
// puts a fake tree in front of the document. A selection made in that tree takes effect only when
// GetSelectedPackage turns it into the current model, library and package; the rules then read
// just those pointers. Each test therefore selects, calls GetSelectedPackage, and only then looks
// at rules or pointers.
const std::set<int> kAlways = {32828, 32829, 32830, 32831, 32832, 32841, 32842,
                               32935, 32936, 32867, 32871, 32870, 32796};
// On whenever a model is current, even inside a linked library.
const std::set<int> kModel = {32843, 32844, 32845, 32937, 32942, 32800};
const std::set<int> kLibrary = {32931, 32932, 32933, 32938, 32946, 32934};
// On with either a current model or a current library.
const std::set<int> kCode = {32790, 32791, 32902, 32903};
// On in models and libraries alike, but off in a linked library and anything inside it.
const std::set<int> kNewAnywhere = {32792, 32794, 32806};
const std::set<int> kNewInModel = {32793, 32801, 32802, 32857, 32804, 32805, 32807};
// Needs a package below the model's default package or the library's root, and not one in a linked
// library.
const std::set<int> kConvert = {32941, 32939, 32943};
// On only for the linked package itself, not for packages inside it.
const std::set<int> kLink = {32940};
const std::set<int> kProperties = {32945};

// Builds the union, so an id present in two groups counts once. The size check in the first test
// relies on this.
std::set<int> Join(std::initializer_list<std::set<int>> groups)
{
    std::set<int> all;
    for (const std::set<int>& group : groups)
        all.insert(group.begin(), group.end());
    return all;
}

class CZyWorkspaceDocTest : public testing::Test
{
protected:
    CZyWorkspaceDocTest() : host(env.services), doc(host)
    {
        model = new ZyvaneModel("M");
        model->SetLanguage("C++-key");
        ZyPackage* top = model->CreatePackage("P");
        classInModel = top->CreateClass("C");
        link = top->CreateChildPackage("Link");
        // Only this package is marked as a link. Inner, created below it, is not, so the rules
        // have to tell the two apart.
        link->SetLibraryLink(1);
        insideLink = link->CreateChildPackage("Inner");
        doc.m_pWorkspace->AddModel(model, false);

        library = doc.m_pFactory->ProducePackage("L", nullptr, nullptr, 1);
        library->SetLanguage("Java-key");
        libraryPackage = library->CreateChildPackage("LP");
        doc.m_pWorkspace->AddLibrary(library, false);
    }

    // Scans a whole range of ids instead of just the listed ones, so a command enabled by mistake
    // that is in no group also makes the comparison fail.
    std::set<int> EnabledAfterSelecting(ZyvaneModel* m, ZyPackage* l, ZyPackage* p)
    {
        host.tree.Select(m, l, p);
        doc.GetSelectedPackage();
        std::set<int> enabled;
        for (int id = 32700; id < 33000; ++id)
            if (doc.IsEnabledByRule(id))
                enabled.insert(id);
        return enabled;
    }

    // Members are built in this order: host takes env's services and doc takes host, so neither
    // may move up.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    ZyvaneModel* model = nullptr;
    ZyClass* classInModel = nullptr;
    ZyPackage* link = nullptr;
    ZyPackage* insideLink = nullptr;
    ZyPackage* library = nullptr;
    ZyPackage* libraryPackage = nullptr;
};

TEST_F(CZyWorkspaceDocTest, EveryKindOfSelectionEnablesItsCommands)
{
    struct Case
    {
        const char* selected;
        ZyvaneModel* model;
        ZyPackage* library;
        ZyPackage* package;
        std::set<int> enabled;
    };
    // No row has both a model and a library. The linked library, for example, gets 13 + 6 + 4 + 1
    // + 1 = 25 commands: creating and converting are off, the link command is on.
    const Case cases[] = {
        {"nothing or the workspace item", nullptr, nullptr, nullptr, kAlways},
        {"the model item", model, nullptr, model->GetDefaultPkg(),
         Join({kAlways, kModel, kCode, kNewAnywhere, kNewInModel})},
        {"a class in a model package", model, nullptr, classInModel->GetParentPkg(),
         Join({kAlways, kModel, kCode, kNewAnywhere, kNewInModel, kConvert, kProperties})},
        {"a linked library", model, nullptr, link, Join({kAlways, kModel, kCode, kLink, kProperties})},
        {"an item inside a linked library", model, nullptr, insideLink,
         Join({kAlways, kModel, kCode, kProperties})},
        {"the library item or a class in it", nullptr, library, library,
         Join({kAlways, kLibrary, kCode, kNewAnywhere})},
        {"a package in a library", nullptr, library, libraryPackage,
         Join({kAlways, kLibrary, kCode, kNewAnywhere, kConvert, kProperties})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnabledAfterSelecting(c.model, c.library, c.package), c.enabled) << c.selected;
    // The groups hold 13, 6, 6, 4, 3, 7, 3, 1 and 1 ids, 44 together, so a union of 44 proves that
    // no id is in two groups.
    EXPECT_EQ(Join({kAlways, kModel, kLibrary, kCode, kNewAnywhere, kNewInModel, kConvert, kLink, kProperties}).size(),
              44u);
}

TEST_F(CZyWorkspaceDocTest, ModelAndLibraryExcludeEachOtherAndShowTheirLanguage)
{
    host.tree.Select(model, nullptr, model->GetDefaultPkg());
    EXPECT_EQ(doc.GetSelectedPackage(), model->GetDefaultPkg());
    EXPECT_EQ(doc.GetCurrentModel(), model);
    EXPECT_EQ(doc.GetCurrentLibrary(), nullptr);

    host.tree.Select(nullptr, library, libraryPackage);
    // The model from the first selection has to be cleared here, not just the library set.
    doc.GetSelectedPackage();
    EXPECT_EQ(doc.GetCurrentModel(), nullptr);
    EXPECT_EQ(doc.GetCurrentLibrary(), library);
    EXPECT_EQ(doc.GetCurrentPackage(), libraryPackage);

    // The workspace item changes nothing in the pane.
    host.tree.Select(nullptr, nullptr, nullptr);
    doc.GetSelectedPackage();
    EXPECT_EQ(doc.GetCurrentPackage(), nullptr);
    // Three selections but two entries: the empty one reports no language, so the last one stays
    // on show.
    EXPECT_EQ(host.languages, (std::vector<std::string>{"C++-key", "Java-key"}));
}

TEST_F(CZyWorkspaceDocTest, EveryCommandWhoseRuleHoldsRuns)
{
    host.tree.Select(model, nullptr, classInModel->GetParentPkg());
    doc.GetSelectedPackage();
    ICommandTarget::State state;
    // No document command waits for its handler any more: where its rule
    // holds, it is enabled.
    int holding = 0;
    for (const std::set<int>* ids : {&kAlways, &kModel, &kLibrary, &kCode, &kNewAnywhere, &kNewInModel, &kConvert, &kLink, &kProperties})
        for (int id : *ids) {
            // The return value says whether the document knows the command, enabled or not;
            // whether it may run is in state.
            ASSERT_TRUE(doc.UpdateCommand(id, state)) << id;
            EXPECT_EQ(state.enabled, doc.IsEnabledByRule(id)) << id;
            holding += state.enabled ? 1 : 0;
        }
    // Keeps the loop from passing with everything disabled. For this selection 37 of the 44 rules
    // hold, all but the library and link groups.
    EXPECT_GT(holding, 0);
    // An id the document does not handle gives false.
    EXPECT_FALSE(doc.UpdateCommand(57601, state));
}

TEST_F(CZyWorkspaceDocTest, ReplacingTheWorkspaceLeavesNoCurrentPointerIntoTheOldOne)
{
    // Sets the model and package pointers first, so that the nulls below show they were cleared.
    host.tree.Select(model, nullptr, classInModel->GetParentPkg());
    doc.GetSelectedPackage();
    ZyWorkspace* next = new ZyWorkspace();
    doc.ReplaceWorkspace(next);
    EXPECT_EQ(doc.m_pWorkspace, next);
    EXPECT_EQ(host.tree.shown, next);
    EXPECT_EQ(doc.GetCurrentModel(), nullptr);
    EXPECT_EQ(doc.GetCurrentPackage(), nullptr);
    EXPECT_EQ(doc.GetCurrentLibrary(), nullptr);
    // The rules read only the pointers, which point into nothing deleted.
    EXPECT_FALSE(doc.IsEnabledByRule(32843));
    // Both this rule and the one above held for the selection made before the replacement.
    EXPECT_FALSE(doc.IsEnabledByRule(32945));

    // Null asks for a fresh empty workspace; the document is never left without one.
    doc.ReplaceWorkspace(nullptr);
    ASSERT_NE(doc.m_pWorkspace, nullptr);
    EXPECT_EQ(doc.m_pWorkspace->GetModelCount(), 0);
}

} // namespace
