// The library commands of the workspace document and the using-library
// dialog, with scripted answers and a fake frame: conversions between
// models, packages and libraries, what a failed write leaves, and every
// answer the core gives when a library file is used.

#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "CUsingLibraryDlg.h"
#include "CZyWorkspaceDoc.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "WorkspaceTestSupport.h"
#include "ElementTypeCode.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"
#include "ZyUserMessage.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

using Answer = IUiServices::Answer;

// Counts the messages the core reports. It stands at namespace scope because the handler that
// AFailedWriteLeavesThePackageUnconvertedAndListsNothing installs is a lambda without captures and
// can reach only such a variable. The count carries over between uses, so it is set to zero before
// the handler goes in.
int g_coreMessages = 0;

// Turns a recent-file queue into name and path pairs, so that one comparison checks the entries,
// their order and their number. The wide path becomes UTF-8, the same form that Path() returns, so
// both sides can be compared as they are.
std::vector<std::pair<std::string, std::string>> Entries(const ZyApplicationConfig::RecentFileQueue& queue)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const RecentFile& file : queue)
        entries.emplace_back(file.m_strName, QString::fromStdWString(file.m_wszFilePath).toStdString());
    return entries;
}

// Gives each test a workspace document on a fake host, holding the model "Shop" with the package
// "Orders", which has the class "Order" and one class diagram. Commands run against the selection
// in the fake tree. File dialogs and questions are answered from the queues in env.services, and
// its log shows what the user was asked or told.
class LibraryCommandsTest : public testing::Test
{
protected:
    LibraryCommandsTest() : host(env.services), doc(host)
    {
        model = new ZyvaneModel("Shop");
        // WriteLibrary() is mostly called with this same key. A library with another key is
        // refused, as the "another language" case in EveryRefusalIsToldAndKeepsTheDialogOpen
        // expects.
        model->SetLanguage("C++-key");
        package = model->CreatePackage("Orders");
        order = package->CreateClass("Order");
        diagram = doc.m_pFactory->ProduceClassDiagram();
        EXPECT_EQ(package->AddDiagram(diagram, true), 1);
        doc.m_pWorkspace->AddModel(model, false);
        model->SetModifyFlag(false);
    }

    // Names a file below the test's home folder without creating anything, so a path such as
    // "missing/orders.zvk" can stand for a folder that is not there. The name is read as UTF-8 and
    // returned as UTF-8, which keeps Chinese folder names intact.
    std::string Path(const char* name) const
    {
        return QDir(env.Home()).filePath(QString::fromUtf8(name)).toStdString();
    }
    ZyApplicationConfig& Config() { return *ZyApplicationConfig::GetCurrConfig(); }
    // Selects a package that belongs to the model. For a package of a library the tests call
    // host.tree.Select themselves, with no model and the library as second argument.
    void SelectPackage(ZyPackage* p) { host.tree.Select(model, nullptr, p); }
    // Executes a command only if the document's rule allows it; a disabled command gives false and
    // is not executed. True does not mean that the work succeeded: the tests with a failed write
    // and with a cancelled question expect true as well.
    bool Run(int id)
    {
        // The result is dropped; the call is made so that the document looks at the tree's
        // selection before the rule is asked.
        doc.GetSelectedPackage();
        return doc.IsEnabledByRule(id) && doc.ExecuteCommand(id);
    }
    // A library file of this name and language, written by the core.
    std::string WriteLibrary(const char* file, const std::string& name, const std::string& language)
    {
        ZyPackage* library = doc.m_pFactory->ProducePackage(name, nullptr, nullptr, 1);
        library->SetLanguage(language);
        // The class gives the library some content, by which
        // AUsedLibraryJoinsItsTargetAsALinkOrAsAPlainPackage can tell whether what came in counts
        // as linked.
        library->CreateClass("Remote");
        const std::string path = Path(file);
        EXPECT_EQ(library->SaveLibraryAs(QString::fromStdString(path).toStdWString().c_str()), 1);
        // Only the file is wanted. The package in memory was not added to the workspace, so it is
        // destroyed here.
        doc.m_pFactory->DestoryPackage(&library);
        return path;
    }

    // The order of these three members matters: host is built from env.services and doc from host,
    // and members are constructed in the order of declaration and destroyed in reverse. Moving env
    // or host below its user would hand over an object that does not exist yet.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    ZyvaneModel* model = nullptr;
    ZyPackage* package = nullptr;
    ZyClass* order = nullptr;
    ClassDiagram* diagram = nullptr;
};

// Goes to a library and back with the same package object. A window and a property sheet are
// opened first, so that the test can see what each conversion does to views that are already on
// screen.
TEST_F(LibraryCommandsTest, ChangeToLibraryMakesTheContentReadOnlyAndChangeToCustomPackageGivesItBack)
{
    FakeDiagramWindow* window = host.frames.Open(diagram);
    FakePropertySheet* sheet = host.frames.Sheet(order, PropertySheetKind::Element);
    // The counter is compared with this starting value: one more refresh after the first
    // conversion, two more after the second.
    const int refreshes = window->refreshes;
    SelectPackage(package);
    const std::string path = Path("orders.zvk");
    env.services.paths.push_back(QString::fromStdString(path));

    ASSERT_TRUE(Run(ID_PACKAGE_CHANGE_TO_LIBRARY));

    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_TRUE(package->GetIsLibraryLink());
    EXPECT_TRUE(order->IsInLinkLibrary());
    EXPECT_EQ(package->GetFileNameUtf8(), path);
    EXPECT_EQ(Config().m_strRecentPath, path);
    // The converted package is listed among the recent models, under the package's name.
    EXPECT_EQ(Entries(Config().m_queRecentModel), (std::vector<std::pair<std::string, std::string>>{{"Orders", path}}));
    EXPECT_EQ(host.tree.addedPackages, std::vector<ZyPackage*>{package});
    EXPECT_EQ(window->refreshes, refreshes + 1);
    // A sheet that could still edit the content is closed.
    EXPECT_EQ(sheet->closes, 1);
    // The package is still selected. As a link it takes no new diagram, and it cannot be converted
    // a second time.
    EXPECT_FALSE(doc.IsEnabledByRule(ID_NEW_CLASS_DIAGRAM));
    EXPECT_FALSE(doc.IsEnabledByRule(ID_PACKAGE_CHANGE_TO_LIBRARY));
    // What the library file holds is what the link shows.
    std::unique_ptr<ZyPackage> reread(ZyPackage::ReadLibrary(QString::fromStdString(path).toStdWString().c_str(), 0));
    // The file is read into a separate package, so finding "Order" there proves that it was
    // written and not merely kept in memory.
    ASSERT_TRUE(reread);
    EXPECT_TRUE(reread->SearchObjectRoot("Order", TypeClass));

    ASSERT_TRUE(Run(ID_PACKAGE_CHANGE_TO_CUSTOM));

    EXPECT_FALSE(package->GetIsLibraryLink());
    EXPECT_FALSE(order->IsInLinkLibrary());
    // The list was not cleared in between, so the package appears twice, once for each conversion.
    EXPECT_EQ(host.tree.addedPackages, (std::vector<ZyPackage*>{package, package}));
    EXPECT_EQ(window->refreshes, refreshes + 2);
    EXPECT_TRUE(doc.IsEnabledByRule(ID_NEW_CLASS_DIAGRAM));
    EXPECT_FALSE(doc.IsEnabledByRule(ID_PACKAGE_CHANGE_TO_CUSTOM));
}

// The chosen path lies in a folder that does not exist, so the library cannot be written. Link
// state, file name, recent list, tree and window must then all be as they were before the command.
TEST_F(LibraryCommandsTest, AFailedWriteLeavesThePackageUnconvertedAndListsNothing)
{
    FakeDiagramWindow* window = host.frames.Open(diagram);
    const int refreshes = window->refreshes;
    SelectPackage(package);
    env.services.paths.push_back(QString::fromStdString(Path("missing/orders.zvk")));
    g_coreMessages = 0;
    const ZyUserMessage::Handler previous =
        ZyUserMessage::SetHandler([](const std::string&, const std::string&) { ++g_coreMessages; });

    ASSERT_TRUE(Run(ID_PACKAGE_CHANGE_TO_LIBRARY));
    // The previous handler goes back before the checks, so that a failing check cannot leave the
    // counting handler in place for later tests.
    ZyUserMessage::SetHandler(previous);

    EXPECT_FALSE(package->GetIsLibraryLink());
    EXPECT_FALSE(order->IsInLinkLibrary());
    EXPECT_EQ(package->GetFileNameUtf8(), "");
    EXPECT_TRUE(Config().m_queRecentModel.empty());
    EXPECT_TRUE(host.tree.addedPackages.empty());
    EXPECT_EQ(window->refreshes, refreshes);
    // The user is told once that nothing was written, by the core or here.
    EXPECT_EQ(g_coreMessages + env.services.log.filter(QStringLiteral("text:")).size(), 1)
        << env.services.log.join(u'\n').toStdString();
}

// The first half queues no answer to the question and expects the outcome of a cancel; the second
// half queues OK and a path and expects the conversion to go through without the actor.
TEST_F(LibraryCommandsTest, ContentALibraryCannotHoldIsWarnedAboutAndCancelChangesNothing)
{
    package->CreateActor("Customer");
    SelectPackage(package);
    const std::string recent = Config().m_strRecentPath;
    for (int id : {ID_PACKAGE_CHANGE_TO_LIBRARY, ID_MODEL_SAVE_AS_LIBRARY}) {
        // Each pass compares the whole log, so the entries of the command before must go.
        env.services.log.clear();
        ASSERT_TRUE(Run(id));
        // The question is the only entry, which also shows that no file was asked for after it.
        EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:51544")}) << id;
    }
    EXPECT_FALSE(package->GetIsLibraryLink());
    EXPECT_TRUE(package->SearchObjectRoot("Customer", TypeActor));
    EXPECT_EQ(Config().m_strRecentPath, recent);

    // With OK the library keeps what it can hold, and no window stays on
    // what went.
    FakeDiagramWindow* window = host.frames.Open(diagram);
    env.services.answers.push_back(Answer::Ok);
    env.services.paths.push_back(QString::fromStdString(Path("orders.zvk")));
    ASSERT_TRUE(Run(ID_PACKAGE_CHANGE_TO_LIBRARY));
    EXPECT_TRUE(package->GetIsLibraryLink());
    EXPECT_FALSE(package->SearchObjectRoot("Customer", TypeActor));
    EXPECT_TRUE(package->SearchObjectRoot("Order", TypeClass));
    // The window on the package's own diagram is closed here, whereas a conversion that drops
    // nothing refreshes it.
    EXPECT_EQ(window->closes, 1);
}

// What a library cannot hold leaves the diagrams of other packages first:
// an actor the conversion drops, and the association of another package
// that ends at it, with its graphs and its sheet.
TEST_F(LibraryCommandsTest, ContentALibraryDropsLeavesNoTraceInOtherPackages)
{
    ZyActor* customer = package->CreateActor("Customer");
    ZyPackage* sales = model->CreatePackage("Sales");
    ZyClass* clerk = sales->CreateClass("Clerk");
    ZyAssociationRelation* serves = sales->CreateAssociationRelation("serves");
    // The association belongs to "Sales" but ends at the actor in "Orders". Converting "Orders"
    // therefore has to reach into a package that was not selected.
    serves->SetRelationObject(clerk, customer);
    auto* counter = new ClassDiagram("Counter", sales);
    sales->AddDiagram(counter, false);
    for (ZyObjectRoot* shown : {static_cast<ZyObjectRoot*>(clerk), static_cast<ZyObjectRoot*>(customer),
                                static_cast<ZyObjectRoot*>(serves)})
        counter->AddGraphObject(new ZyGraphObject(counter, shown), false);
    FakeDiagramWindow* window = host.frames.Open(counter);
    FakePropertySheet* sheet = host.frames.Sheet(serves, PropertySheetKind::Element);

    SelectPackage(package);
    env.services.answers.push_back(Answer::Ok);
    env.services.paths.push_back(QString::fromStdString(Path("orders.zvk")));
    ASSERT_TRUE(Run(ID_PACKAGE_CHANGE_TO_LIBRARY));

    EXPECT_FALSE(package->SearchObjectRoot("Customer", TypeActor));
    EXPECT_FALSE(sales->SearchAssociationRelation("serves"));
    // The class stays, but its own list of relations must not keep an entry for the association
    // that went.
    EXPECT_TRUE(clerk->GetSourceRelationList().empty());
    EXPECT_EQ(window->closes, 0);
    EXPECT_EQ(sheet->closes, 1);
    // Three graphs were added, for the clerk, the customer and the association. The last two go,
    // which leaves 3 - 2 = 1, and the open view is told of exactly those two removals while its
    // window stays open.
    ASSERT_EQ(counter->m_listGraphObject.size(), 1u);
    EXPECT_EQ(counter->m_listGraphObject.front()->GetObject(), clerk);
    EXPECT_EQ(window->view.removed.size(), 2u);
}

// The selected package is not a link itself; it only lies inside one, and that must be enough to
// rule the command out.
TEST_F(LibraryCommandsTest, ChangeToLibraryInsideALinkedLibraryDoesNothing)
{
    ZyPackage* link = model->CreatePackage("Ext");
    link->SetLibraryLink(1);
    ZyPackage* inner = link->CreateChildPackage("Inner");
    SelectPackage(inner);
    // Run() would stop at the disabled rule, so its steps are made one by one here to reach the
    // command itself.
    doc.GetSelectedPackage();
    EXPECT_FALSE(doc.IsEnabledByRule(ID_PACKAGE_CHANGE_TO_LIBRARY));
    // Run as if it were enabled.
    EXPECT_TRUE(doc.ExecuteCommand(ID_PACKAGE_CHANGE_TO_LIBRARY));
    // An empty log means that the command returned before any question, file dialog or message.
    EXPECT_TRUE(env.services.log.isEmpty());
    EXPECT_FALSE(inner->GetIsLibraryLink());
}

// Each export writes its file, leaves its source as it was, and lists the
// file in its recent list under the source's name.
TEST_F(LibraryCommandsTest, ExportsWriteTheirFileAndListItUnderTheSourcesName)
{
    // The model gets a file name of its own first. Without it, the check at the end could not tell
    // whether an export had replaced that name.
    ASSERT_EQ(model->SaveModelAs(Path("shop.zvo")), 1);
    ZyPackage* library = doc.m_pFactory->ProducePackage("Parts", nullptr, nullptr, 1);
    library->SetLanguage("C++-key");
    doc.m_pWorkspace->AddLibrary(library, false);
    struct Case
    {
        int command;
        std::function<void()> select;
        const char* file;
        // A pointer to member chooses which of the configuration's two recent lists the case looks
        // at; Config().*c.list reads it after the command has run.
        ZyApplicationConfig::RecentFileQueue ZyApplicationConfig::*list;
        const char* name;
    };
    const Case cases[] = {
        {ID_MODEL_SAVE_AS_LIBRARY, [&] { SelectPackage(model->GetDefaultPkg()); }, "shop.zvk",
         &ZyApplicationConfig::m_queRecentLibrary, "Shop"},
        {ID_LIBRARY_SAVE_AS_MODEL, [&] { host.tree.Select(nullptr, library, library); }, "parts.zvo",
         &ZyApplicationConfig::m_queRecentModel, "Parts"},
        {ID_PACKAGE_SAVE_AS_LIBRARY, [&] { SelectPackage(package); }, "orders.zvk",
         &ZyApplicationConfig::m_queRecentModel, "Orders"},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case, so the expected list holds exactly the one entry
        // that this export added.
        Config().m_queRecentLibrary.clear();
        Config().m_queRecentModel.clear();
        c.select();
        const std::string path = Path(c.file);
        env.services.paths.push_back(QString::fromStdString(path));
        ASSERT_TRUE(Run(c.command)) << c.file;
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << c.file;
        EXPECT_EQ(Entries(Config().*c.list), (std::vector<std::pair<std::string, std::string>>{{c.name, path}}));
    }
    EXPECT_EQ(model->GetFileName(), Path("shop.zvo"));
    EXPECT_EQ(library->GetFileNameUtf8(), "");
    EXPECT_FALSE(package->GetIsLibraryLink());
    EXPECT_FALSE(order->IsInLinkLibrary());
    // The package does take on the path of its export, although it stays an ordinary, editable
    // package. The library exported as a model keeps its empty file name, and the model keeps
    // "shop.zvo".
    EXPECT_EQ(package->GetFileNameUtf8(), Path("orders.zvk"));
}

TEST_F(LibraryCommandsTest, NewLibraryShowsTheStartSheetOnItsLibraryPage)
{
    ASSERT_TRUE(doc.ExecuteCommand(ID_LIBRARY_NEW));
    EXPECT_EQ(host.startPages, std::vector<int>{1});
}

// The dialog as the Using Library commands show it: the user types a file,
// picks the way and presses OK.
class UsingLibraryTest : public LibraryCommandsTest
{
protected:
    // Runs the command; the user presses OK with this file and way, then
    // Cancel if the dialog stayed open. Gives whether OK closed it.
    bool UseThrough(int command, const std::string& file, bool asLink)
    {
        bool closedByOk = false;
        // Called when the command shows its dialog, in place of a user. It fills in the fields by
        // object name, so renaming one of those widgets in the dialog breaks this helper.
        env.services.onDialog = [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("LibraryFileEdit"))->setText(QString::fromStdString(file));
            dialog.findChild<QRadioButton*>(QString::fromUtf8(asLink ? "UseAsLink" : "ImportAsPackage"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            // An accepted OK sets the result to Accepted. A refused one leaves the dialog open
            // with its initial result, Rejected, and returning that value then counts as the
            // Cancel.
            closedByOk = dialog.result() == QDialog::Accepted;
            return dialog.result();
        };
        doc.GetSelectedPackage();
        EXPECT_TRUE(doc.IsEnabledByRule(command));
        // True is expected for a refused library too; whether the library was taken shows only in
        // closedByOk.
        EXPECT_TRUE(doc.ExecuteCommand(command));
        return closedByOk;
    }
};

TEST_F(UsingLibraryTest, EveryRefusalIsToldAndKeepsTheDialogOpen)
{
    SelectPackage(model->GetDefaultPkg());
    const std::string good = WriteLibrary("parts.zvk", "Parts", "C++-key");
    struct Case
    {
        const char* what;
        // A function rather than a path, so that the file, and for "Gears" the package that is in
        // the way, comes into being only when its case runs.
        std::function<std::string()> file;
        const char* message;
    };
    const Case cases[] = {
        {"no file named", [] { return std::string(); }, "message:51550"},
        {"not a library", [&] { return env.WriteTextFile(QStringLiteral("notes.zvk"), "plain text").toStdString(); },
         "message:51553"},
        {"another language", [&] { return WriteLibrary("java.zvk", "Beans", "Java-key"); },
         "text:The library \"Beans\" was not used: its language \"Java-key\" is different from the current "
         "language \"C++-key\"."},
        {"a package of that name",
         [&] {
             model->CreatePackage("Gears");
             return WriteLibrary("gears.zvk", "Gears", "C++-key");
         },
         "message:51556"},
        {"already used", [&] { return good; },
         "text:The library \"Parts\" was not used: it, or a part of it, is already in \"Shop\"."},
        // Only read: the folders named are not made for it.
        {"in folders that are not there", [&] { return Path("gone 不在/sub/parts.zvk"); }, "message:51553"},
    };
    // Uses the library once, as a plain package, to set up the "already used" case. From then on
    // the model also has a package named "Parts", yet that case expects the text about reuse and
    // not the message about a taken name.
    ASSERT_TRUE(UseThrough(ID_MODEL_USING_LIBRARY, good, false));
    for (const Case& c : cases) {
        // The file is made before the log is cleared, so that the comparison below sees only what
        // the dialog caused.
        const std::string file = c.file();
        env.services.log.clear();
        host.tree.addedPackages.clear();
        EXPECT_FALSE(UseThrough(ID_MODEL_USING_LIBRARY, file, true)) << c.what;
        // The log must hold the dialog and one message, nothing else: each refusal is told once,
        // and the later Cancel adds nothing.
        EXPECT_EQ(env.services.log,
                  (QStringList{QStringLiteral("dialog:CUsingLibraryDlg"), QString::fromUtf8(c.message)}))
            << c.what;
        EXPECT_TRUE(host.tree.addedPackages.empty()) << c.what;
    }
    EXPECT_FALSE(model->SearchPackage("Beans"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("gone 不在"))));
}

// Covers four targets: the model, a package of the model, a library and a package inside that
// library. Two take the file as a link and two as a plain package.
TEST_F(UsingLibraryTest, AUsedLibraryJoinsItsTargetAsALinkOrAsAPlainPackage)
{
    ZyPackage* library = doc.m_pFactory->ProducePackage("Kit", nullptr, nullptr, 1);
    library->SetLanguage("C++-key");
    ZyPackage* libraryPackage = library->CreateChildPackage("Tools");
    doc.m_pWorkspace->AddLibrary(library, false);
    struct Case
    {
        int command;
        std::function<void()> select;
        bool asLink;
        std::function<ZyPackage*()> added;
    };
    const Case cases[] = {
        {ID_MODEL_USING_LIBRARY, [&] { SelectPackage(model->GetDefaultPkg()); }, true,
         [&] { return model->SearchPackage("Parts"); }},
        {ID_PACKAGE_USING_LIBRARY, [&] { SelectPackage(package); }, false,
         [&] { return package->SearchChildPackage("Parts"); }},
        {ID_LIBRARY_USING_LIBRARY, [&] { host.tree.Select(nullptr, library, library); }, true,
         [&] { return library->SearchChildPackage("Parts"); }},
        {ID_PACKAGE_USING_LIBRARY, [&] { host.tree.Select(nullptr, library, libraryPackage); }, false,
         [&] { return libraryPackage->SearchChildPackage("Parts"); }},
    };
    int made = 0;
    for (const Case& c : cases) {
        c.select();
        host.tree.addedPackages.clear();
        // A library of its own each time: one already used is refused.
        const std::string file = "parts" + std::to_string(++made) + ".zvk";
        // The files are named parts1.zvk to parts4.zvk, but each library is called "Parts". That
        // causes no name conflict, because each case adds to a different target.
        const std::string parts = WriteLibrary(file.c_str(), "Parts", "C++-key");
        ASSERT_TRUE(UseThrough(c.command, parts, c.asLink)) << env.services.log.join(u'\n').toStdString();
        ZyPackage* added = c.added();
        ASSERT_TRUE(added);
        EXPECT_EQ(host.tree.addedPackages, std::vector<ZyPackage*>{added});
        EXPECT_EQ(added->GetIsLibraryLink() != 0, c.asLink);
        // The content must follow the package: "Remote" counts as linked when the library was used
        // as a link, and is ordinary content otherwise.
        EXPECT_EQ(added->SearchObjectRoot("Remote", TypeClass)->IsInLinkLibrary(), c.asLink);
    }
}

// Sets each kind of target directly on a dialog that is not shown, then reads what its fields
// display and which way of use is ticked.
TEST_F(UsingLibraryTest, TheDialogNamesItsTarget)
{
    ZyPackage* library = doc.m_pFactory->ProducePackage("Kit", nullptr, nullptr, 1);
    library->SetLanguage("Java-key");
    ZyPackage* tools = library->CreateChildPackage("Tools");
    ZyPackage* link = model->CreatePackage("Ext");
    link->SetLibraryLink(1);
    struct Case
    {
        std::function<void(CUsingLibraryDlg&)> target;
        // In the order in which they are collected below: the label, the model or library name,
        // the package name and the language. For "Tools" that gives "Current Library", "Kit",
        // "Tools" and "Java-key", with name and language coming from the library around it. A
        // package inside a link gives three empty fields.
        QStringList shown;
        bool linkTicked;
    };
    const Case cases[] = {
        {[&](CUsingLibraryDlg& d) { d.SetTargetModel(model); }, {"Current Model", "Shop", "", "C++-key"}, true},
        {[&](CUsingLibraryDlg& d) { d.SetTargetPackage(package); },
         {"Current Model", "Shop", "Orders", "C++-key"},
         true},
        {[&](CUsingLibraryDlg& d) { d.SetTargetPackage(tools); },
         {"Current Library", "Kit", "Tools", "Java-key"},
         true},
        {[&](CUsingLibraryDlg& d) { d.SetTargetPackage(link->CreateChildPackage("Inner")); },
         {"Current model or library:", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no text or tick from the target before can show
        // through.
        CUsingLibraryDlg dialog(env.services, &host.tree, Config());
        c.target(dialog);
        QStringList shown{dialog.findChild<QLabel*>(QStringLiteral("TargetLabel"))->text()};
        for (const char* edit : {"TargetNameEdit", "TargetPackageEdit", "LanguageEdit"}) {
            auto* field = dialog.findChild<QLineEdit*>(QString::fromUtf8(edit));
            EXPECT_TRUE(field->isReadOnly());
            shown.append(field->text());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("UseAsLink"))->isChecked(), c.linkTicked);
    }
    // This library was not handed to the workspace, so the test destroys it, and only after the
    // loop, because one case still uses its package "Tools".
    doc.m_pFactory->DestoryPackage(&library);
}

TEST_F(UsingLibraryTest, BrowseStartsInTheRecentFolderAndFillsTheFile)
{
    // Only the folder part matters: the log entry below shows that browsing starts in "w", without
    // the file name.
    Config().m_strRecentPath = Path("w/last.zvo");
    CUsingLibraryDlg dialog(env.services, &host.tree, Config());
    env.services.paths.push_back(QStringLiteral("/libs/parts.zvk"));
    dialog.findChild<QPushButton*>(QStringLiteral("Browse"))->click();
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("open-file:") + QString::fromStdString(Path("w"))});
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("LibraryFileEdit"))->text(),
              QStringLiteral("/libs/parts.zvk"));
    // Browsing only fills the field; the recent path must stay as it was, even though a file from
    // another folder was picked.
    EXPECT_EQ(Config().m_strRecentPath, Path("w/last.zvo"));
}

} // namespace
