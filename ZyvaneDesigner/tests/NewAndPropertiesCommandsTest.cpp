// The workspace document's new package, new diagram and properties commands
// with a fake tree and frame: generated package names already taken, the
// refusals inside a linked library, the diagram kind each New command asks
// for, and which sheet (kind, read-only) each selection opens.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CZyWorkspaceDoc.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "ModelTreeItem.h"
#include "NewAndPropertiesCommands.h"
#include "StringTable.h"
#include "WorkspaceTestSupport.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Sets up a workspace with a model and an open library, where the model also holds a package
// marked as a linked library. A test selects a package or a tree item, runs a command through
// doc.ExecuteCommand, and reads the outcome from the fakes: packages added to the tree, windows
// and sheets asked of the frame, and messages in the log. The fakes keep their entries from one
// command to the next, so tests that run several commands clear them or compare counts taken
// before and after.
class NewAndPropertiesCommandsTest : public testing::Test
{
protected:
    NewAndPropertiesCommandsTest() : host(env.services), doc(host)
    {
        model = new ZyvaneModel("Shop");
        orders = model->CreatePackage("Orders");
        order = orders->CreateClass("Order");
        diagram = doc.m_pFactory->ProduceClassDiagram();
        // EXPECT and not ASSERT, since the fatal form returns from the function and cannot be used
        // in a constructor.
        EXPECT_EQ(orders->AddDiagram(diagram, true), 1);
        link = orders->CreateChildPackage("Remote");
        inLink = link->CreateChildPackage("Inner");
        classInLink = inLink->CreateClass("Far");
        doc.m_pWorkspace->AddModel(model, false);
        // Only link itself gets the mark. inLink and classInLink lie below it and must be treated
        // as linked because of where they are.
        link->SetLibraryLink(1);

        // Opened in the workspace in its own right and not marked as a link, so its sheets are
        // expected without the read-only flag.
        library = doc.m_pFactory->ProducePackage("Lib", nullptr, nullptr, 1);
        libraryPackage = library->CreateChildPackage("Parts");
        doc.m_pWorkspace->AddLibrary(library, false);
    }

    void Select(ZyPackage* package)
    {
        // A package with a model is selected under that model, any other under the library:
        // libraryPackage gives (null, library, libraryPackage). A null package clears all three.
        host.tree.Select(package && package->GetModel() ? package->GetModel() : nullptr,
                         package && !package->GetModel() ? library : nullptr, package);
        // Called for its effect, the result being dropped: the document takes over the selection
        // just made in the tree.
        doc.GetSelectedPackage();
    }
    // The generated name the next new package gets.
    static std::string NextName(unsigned long ahead = 0)
    {
        // Reading the number does not use it up. With the number at 7, NextName() is Package_7 and
        // NextName(1) is Package_8.
        return "Package_" + std::to_string(ZyPackage::GetTempNumber() + ahead);
    }
    QStringList Messages() const { return env.services.log.filter(QStringLiteral("message:")); }

    // The order of these three matters: host is built from env.services and doc from host, so each
    // must be declared after the one it uses.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    ZyvaneModel* model = nullptr;
    ZyPackage* orders = nullptr;
    ZyClass* order = nullptr;
    ClassDiagram* diagram = nullptr;
    ZyPackage* link = nullptr;
    ZyPackage* inLink = nullptr;
    ZyClass* classInLink = nullptr;
    ZyPackage* library = nullptr;
    ZyPackage* libraryPackage = nullptr;
};

TEST_F(NewAndPropertiesCommandsTest, NewPackageSkipsGeneratedNamesItsContainerHolds)
{
    struct Case
    {
        const char* where;
        bool inModel;
    };
    for (const Case& c : {Case{"model", true}, Case{"package", false}}) {
        SCOPED_TRACE(c.where);
        // Selecting the default package stands for selecting the model itself: the new package
        // then lands at the top of the model, with no parent.
        ZyPackage* container = c.inModel ? model->GetDefaultPkg() : orders;
        // Both names are worked out before the command runs, because it moves the number on. With
        // the number at 7, Package_7 is taken and the command must arrive at Package_8.
        const std::string taken = NextName();
        const std::string expected = NextName(1);
        if (c.inModel)
            model->CreatePackage(taken);
        else
            orders->CreateChildPackage(taken);
        host.tree.addedPackages.clear();
        Select(container);

        ASSERT_TRUE(doc.ExecuteCommand(ID_NEW_PACKAGE));

        ZyPackage* added = c.inModel ? model->SearchPackage(expected) : orders->SearchChildPackage(expected);
        ASSERT_TRUE(added);
        EXPECT_EQ(host.tree.addedPackages, std::vector<ZyPackage*>{added});
        EXPECT_EQ(added->GetParentPkg(), c.inModel ? nullptr : orders);
        EXPECT_EQ(added->GetModel(), model);
        EXPECT_TRUE(Messages().isEmpty());
    }
}

TEST_F(NewAndPropertiesCommandsTest, NewPackageGivesUpAfterItsAttemptsAndSaysSo)
{
    doc.ObjectCommands().SetNewPackageAttempts(3);
    // One taken name for each allowed attempt: with the number at 7, Package_7, Package_8 and
    // Package_9 are all in use, so the command runs out of attempts before it meets a free name.
    for (unsigned long i = 0; i < 3; ++i)
        orders->CreateChildPackage(NextName(i));
    const std::size_t children = orders->GetChildrenPackageList().size();
    Select(orders);

    ASSERT_TRUE(doc.ExecuteCommand(ID_NEW_PACKAGE));

    EXPECT_EQ(orders->GetChildrenPackageList().size(), children);
    EXPECT_TRUE(host.tree.addedPackages.empty());
    // Compares the whole list, so the failure must be told exactly once and not once per attempt.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("message:%1").arg(StringTable::kNoFreePackageName)});
    // The next attempt starts at the first name not tried.
    doc.ObjectCommands().SetNewPackageAttempts(NewAndPropertiesCommands::kNewPackageAttempts);
    ASSERT_TRUE(doc.ExecuteCommand(ID_NEW_PACKAGE));
    EXPECT_EQ(orders->GetChildrenPackageList().size(), children + 1);
}

TEST_F(NewAndPropertiesCommandsTest, EachNewDiagramCommandAsksTheFrameForANewDiagramOfItsKind)
{
    // Pairs each command with the diagram type number the frame must receive.
    const std::pair<int, int> commands[] = {
        {ID_NEW_USE_CASE_DIAGRAM, 1},  {ID_NEW_CLASS_DIAGRAM, 2},         {ID_NEW_OBJECT_DIAGRAM, 3},
        {ID_NEW_STATECHART_DIAGRAM, 4}, {ID_NEW_ACTIVITY_DIAGRAM, 5},      {ID_NEW_SEQUENCE_DIAGRAM, 6},
        {ID_NEW_COLLABORATION_DIAGRAM, 7}, {ID_NEW_COMPONENT_DIAGRAM, 8}, {ID_NEW_DEPLOYMENT_DIAGRAM, 9},
    };
    // Selected once for the whole loop, so every command must also leave the current package as it
    // was.
    Select(orders);
    for (const auto& [id, type] : commands) {
        SCOPED_TRACE(id);
        const std::size_t windows = host.frames.windows.size();
        ASSERT_TRUE(doc.ExecuteCommand(id));
        // Windows pile up over the loop, so each command must add exactly one. This check is fatal
        // because back() below needs the new window.
        ASSERT_EQ(host.frames.windows.size(), windows + 1);
        EXPECT_EQ(host.frames.windows.back()->diagramType, type);
        EXPECT_TRUE(host.frames.windows.back()->madeNew);
        // The window makes its diagram in the document's current package.
        EXPECT_EQ(doc.GetCurrentPackage(), orders);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(NewAndPropertiesCommandsTest, NothingIsAddedInsideALinkedLibrary)
{
    // Covers the marked package and one nested in it, which carries no mark of its own.
    for (ZyPackage* package : {link, inLink}) {
        for (const int id : {ID_NEW_PACKAGE, ID_NEW_CLASS_DIAGRAM, ID_NEW_DEPLOYMENT_DIAGRAM}) {
            SCOPED_TRACE(id);
            // Cleared on each round, so the comparison below sees the message of this command
            // alone.
            env.services.log.clear();
            const std::size_t children = package->GetChildrenPackageList().size();
            Select(package);

            ASSERT_TRUE(doc.ExecuteCommand(id));

            EXPECT_EQ(Messages(), QStringList{QStringLiteral("message:%1").arg(StringTable::kLinkingLibraryReadOnly)});
            EXPECT_TRUE(host.frames.windows.empty());
            EXPECT_EQ(package->GetChildrenPackageList().size(), children);
        }
    }
    // Without a selected package the commands do nothing.
    env.services.log.clear();
    Select(nullptr);
    // ExecuteCommand still returns true: the command counts as handled even when there is nothing
    // for it to do.
    ASSERT_TRUE(doc.ExecuteCommand(ID_NEW_PACKAGE));
    ASSERT_TRUE(doc.ExecuteCommand(ID_NEW_CLASS_DIAGRAM));
    EXPECT_TRUE(env.services.log.isEmpty());
    EXPECT_TRUE(host.frames.windows.empty());
}

// What a properties command opened: the object and its request, or nothing.
struct Opened
{
    ZyRoot* object = nullptr;
    std::uint32_t request = 0;
    // Lets EXPECT_EQ compare object and request together. A default Opened stands for no sheet.
    bool operator==(const Opened&) const = default;
};

Opened LastSheet(FakeFrameHost& frames, std::size_t before)
{
    // The sheets are only added to, so an unchanged count means the command opened nothing.
    // Without this check the sheet of an earlier command would be taken for its own.
    if (frames.sheets.size() == before)
        return {};
    return {frames.sheets.back()->object, frames.sheetValues.back()};
}

TEST_F(NewAndPropertiesCommandsTest, ObjectPropertiesOpensTheSheetOfTheSelectedItemsKind)
{
    struct Case
    {
        const char* what;
        TreeNodeKind kind;
        ZyRoot* object;
        Opened expected;
    };
    using K = PropertySheetKind;
    // The node kind and the place of the object decide the sheet. The relation row passes a class
    // as its object, which is enough because relations and elements share the Element sheet. A
    // linked library opens as a read-only Library, while a package inside it opens as a read-only
    // Package.
    const Case cases[] = {
        {"model", TreeNodeModel, model, {model, PropertiesRequest(K::Model)}},
        {"package", TreeNodePackage, orders, {orders, PropertiesRequest(K::Package)}},
        {"diagram", TreeNodeDiagram, diagram, {diagram, PropertiesRequest(K::Diagram)}},
        {"class", TreeNodeElement, order, {order, PropertiesRequest(K::Element)}},
        {"class in a linked library", TreeNodeElement, classInLink, {classInLink, PropertiesRequest(K::Element, true)}},
        {"relation in a linked library", TreeNodeRelation, classInLink,
         {classInLink, PropertiesRequest(K::Element, true)}},
        {"library", TreeNodeLibrary, library, {library, PropertiesRequest(K::Library)}},
        {"package of a library", TreeNodeLibraryPackage, libraryPackage,
         {libraryPackage, PropertiesRequest(K::Package)}},
        {"linked library", TreeNodeLibraryPackage, link, {link, PropertiesRequest(K::Library, true)}},
        {"package in a linked library", TreeNodeLibraryPackage, inLink, {inLink, PropertiesRequest(K::Package, true)}},
        {"kind folder", TreeNodeFolder, nullptr, {}},
    };
    // Both commands must give the same result for every item, diagrams and others alike: the
    // selected item decides, not the command.
    for (const int id : {ID_TREE_ELEMENT_PROPERTIES, ID_TREE_DIAGRAM_PROPERTIES}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(id));
            // Lives for one round only, so the tree must be pointed at the new item before the
            // command runs.
            ModelTreeItem item(c.kind, c.object);
            host.tree.item = &item;
            const std::size_t before = host.frames.sheets.size();

            ASSERT_TRUE(doc.ExecuteCommand(id));

            EXPECT_EQ(LastSheet(host.frames, before), c.expected);
            // Each sheet is closed again so the next command makes its own.
            if (host.frames.sheets.size() > before)
                host.frames.sheets.back()->CloseSheet();
        }
    }
    // The workspace node has no properties sheet, so the command is handled but the number of
    // sheets stays the same.
    ModelTreeItem workspaceItem(doc.m_pWorkspace);
    host.tree.item = &workspaceItem;
    const std::size_t before = host.frames.sheets.size();
    ASSERT_TRUE(doc.ExecuteCommand(ID_TREE_ELEMENT_PROPERTIES));
    EXPECT_EQ(host.frames.sheets.size(), before);
    // The tree holds a plain pointer to a local item, which must not stay behind when the test
    // ends and the fixture is still to be torn down.
    host.tree.item = nullptr;
}

TEST_F(NewAndPropertiesCommandsTest, ModelLibraryAndPackagePropertiesOpenTheirSheets)
{
    using K = PropertySheetKind;
    struct Case
    {
        const char* what;
        int command;
        ZyPackage* selected;
        Opened expected;
    };
    // The model and library commands go from the selected package up to what holds it: orders
    // opens the sheet of model, libraryPackage that of library. The package command opens nothing
    // for the model's default package or for the library's own root, as these stand for the model
    // and the library and not for a package within them.
    const Case cases[] = {
        {"model", ID_MODEL_PROPERTIES, orders, {model, PropertiesRequest(K::Model)}},
        {"library", ID_LIBRARY_PROPERTIES, libraryPackage, {library, PropertiesRequest(K::Library)}},
        {"package", ID_PACKAGE_PROPERTIES, orders, {orders, PropertiesRequest(K::Package)}},
        {"library package", ID_PACKAGE_PROPERTIES, libraryPackage, {libraryPackage, PropertiesRequest(K::Package)}},
        {"linked library", ID_PACKAGE_PROPERTIES, link, {link, PropertiesRequest(K::Library, true)}},
        {"package in a linked library", ID_PACKAGE_PROPERTIES, inLink, {inLink, PropertiesRequest(K::Package, true)}},
        {"model's default package", ID_PACKAGE_PROPERTIES, model->GetDefaultPkg(), {}},
        {"open library", ID_PACKAGE_PROPERTIES, library, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        const std::size_t before = host.frames.sheets.size();

        ASSERT_TRUE(doc.ExecuteCommand(c.command));

        EXPECT_EQ(LastSheet(host.frames, before), c.expected);
        // A sheet left open could be met again by a later case, so it is closed before the next
        // selection.
        if (host.frames.sheets.size() > before)
            host.frames.sheets.back()->CloseSheet();
    }
}

} // namespace
