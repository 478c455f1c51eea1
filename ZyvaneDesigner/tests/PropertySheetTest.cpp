// The properties sheet's own work: the pages it is given are told to write,
// cancel and check in tab order and exactly once; the caption and buttons
// follow the object and its library link; a class sheet's tabs come and go
// at their places; after a write the tree, diagrams and titles refresh.

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "CPropertiesSettingPropertySheet.h"
#include "ClassDiagram.h"
#include "DesignerTestEnvironment.h"
#include "FakeModelTree.h"
#include "FrameFakes.h"
#include "StringTable.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// A page that records the protocol's calls into a log shared by the sheet's
// pages, and refuses its check while `refuses` is set.
class RecordingPage : public CPropertyPageBase
{
public:
    // The log is held by reference and must outlive the page. The fixture sees to that by deleting
    // its sheets in its destructor body, before its members go.
    RecordingPage(QString name, PropertySheetContext& context, std::vector<std::string>& log)
        : CPropertyPageBase(name, context), m_name(name.toStdString()), m_log(log)
    {
    }

    void OnInitPage() override { Note("init"); }
    bool OnKillActive() override
    {
        // The call is noted before the answer is given, so a refused check appears in the log too.
        Note("check");
        return !refuses;
    }
    void OnPageSave() override { Note("save"); }
    void OnPageApply() override
    {
        Note("apply");
        // A page drops its modified mark once it has applied. The sheet's Apply button goes grey
        // again only when this happens.
        SetModified(false);
    }
    void OnPageCancel() override { Note("cancel"); }
    // The number becomes part of the entry, as in "B:kind3", so a test can compare the page and
    // the kind in one string.
    void OnPageSetKind(int kind) override { Note("kind" + std::to_string(kind)); }

    bool refuses = false;

private:
    void Note(const std::string& what) { m_log.push_back(m_name + ":" + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
};

// Holds a small model (package Orders with class Order and a diagram, and a linked package Parts
// with class Remote) and opens sheets on it over fake windows. Order stands for a writable object
// and Remote for one that is read-only through its package's link.
class PropertySheetTest : public testing::Test
{
protected:
    PropertySheetTest()
    {
        host.switchboard.SetModelTree(&tree);
        model = new ZyvaneModel("Shop");
        package = model->CreatePackage("Orders");
        order = package->CreateClass("Order");
        diagram = new ClassDiagram("Overview", package);
        package->AddDiagram(diagram, false);
        link = package->CreateChildPackage("Parts");
        // The link mark sits on the package alone. Remote gets none of its own, so a sheet on it
        // has to find the link through its owner.
        link->SetLibraryLink(1);
        remote = link->CreateClass("Remote");
        context.services = &env.services;
    }
    ~PropertySheetTest() override
    {
        // The sheets go before the model because they and their pages point at its objects. A
        // sheet that has already deleted itself left a null QPointer, and deleting null does
        // nothing.
        for (const QPointer<CPropertiesSettingPropertySheet>& sheet : m_open)
            delete sheet.data();
        delete model;
    }

    // A sheet made as the frame makes one: through the switchboard's request.
    // With `recorded`, its pages are recording pages named A, B, C ...
    CPropertiesSettingPropertySheet* Open(ZyRoot* object, PropertySheetKind kind, int recorded = 0,
                                          bool readOnly = false)
    {
        // The factory stays in the context after this call. A later Open with no recorded pages
        // would still use it, so a test that wants the program's own pages sets makePages to null
        // first.
        if (recorded > 0) {
            context.makePages = [this, recorded](PropertySheetKind, ZyRoot*, PropertySheetContext& c) {
                std::vector<CPropertyPageBase*> pages;
                for (int i = 0; i < recorded; ++i) {
                    // The name is the letter at position i: 0 gives A, 2 gives C. Log entries can
                    // therefore be read as tab order.
                    pages.push_back(new RecordingPage(QString(QChar(u'A' + i)), c, log));
                    // The local vector hides the member of the same name, hence this->. Pages of a
                    // further sheet are added behind the earlier ones, so pages[0] belongs to the
                    // first sheet opened since the last clear.
                    this->pages.push_back(static_cast<RecordingPage*>(pages.back()));
                }
                return pages;
            };
        }
        auto* sheet = new CPropertiesSettingPropertySheet(host.switchboard, context, object,
                                                          PropertiesRequest(kind, readOnly), nullptr);
        m_open.push_back(sheet);
        return sheet;
    }
    // Lets a closed sheet go, as the event loop would.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static QPushButton* Button(QWidget* sheet, const char* name)
    {
        return sheet->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Finds the entries that end in the given text, in log order. The text must be shorter than
    // the entry, so ":save" matches "A:save" but would not match a bare ":save".
    std::vector<std::string> Entries(const std::string& what) const
    {
        std::vector<std::string> found;
        for (const std::string& entry : log)
            if (entry.size() > what.size() && entry.compare(entry.size() - what.size(), what.size(), what) == 0)
                found.push_back(entry);
        return found;
    }

    // Members are destroyed in reverse order, so the environment outlives the others. The context
    // points at its services.
    DesignerTestEnvironment env;
    FakeFrameHost host;
    FakeModelTree tree;
    PropertySheetContext context;
    ZyvaneModel* model = nullptr;
    ZyPackage* package = nullptr;
    ZyClass* order = nullptr;
    ClassDiagram* diagram = nullptr;
    ZyPackage* link = nullptr;
    ZyClass* remote = nullptr;
    std::vector<std::string> log;
    std::vector<RecordingPage*> pages;

private:
    std::vector<QPointer<CPropertiesSettingPropertySheet>> m_open;
};

TEST_F(PropertySheetTest, EveryWayOfClosingTellsThePagesOnce)
{
    struct Case
    {
        const char* how;
        std::function<void(CPropertiesSettingPropertySheet*)> close;
        int saves;
        int cancels;
    };
    // OK is the one way out that saves. The other four must all end in a cancel, with no save.
    const std::vector<Case> cases = {
        {"OK", [](CPropertiesSettingPropertySheet* s) { Button(s, "OK")->click(); }, 1, 0},
        {"Cancel", [](CPropertiesSettingPropertySheet* s) { Button(s, "Cancel")->click(); }, 0, 1},
        {"caption's close", [](CPropertiesSettingPropertySheet* s) { s->close(); }, 0, 1},
        {"the frame closing it", [](CPropertiesSettingPropertySheet* s) { s->CloseSheet(); }, 0, 1},
        {"Esc", [](CPropertiesSettingPropertySheet* s) { s->reject(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        // The previous case's sheet has been deleted along with its pages, so these pointers must
        // not be kept.
        pages.clear();
        QPointer<CPropertiesSettingPropertySheet> sheet = Open(order, PropertySheetKind::Element, 2);
        sheet->show();
        c.close(sheet);
        // No events have run since the close, so a sheet that deletes itself later is still there
        // to be asked.
        EXPECT_TRUE(sheet->isHidden());
        // The sheet's end owes the pages nothing more.
        delete sheet.data();
        // The two pages hear each message in tab order.
        EXPECT_EQ(Entries(":save").size(), static_cast<size_t>(2 * c.saves));
        // The counts are taken after the delete, so a second message sent from the sheet's
        // destructor would show up. With two pages, one cancel gives 2 entries and none gives 0.
        EXPECT_EQ(Entries(":cancel").size(), static_cast<size_t>(2 * c.cancels));
        if (c.cancels) {
            EXPECT_EQ(Entries(":cancel"), (std::vector<std::string>{"A:cancel", "B:cancel"}));
        }
    }
}

TEST_F(PropertySheetTest, ARefusingPageStopsApplyBeforeAnyPageWrites)
{
    CPropertiesSettingPropertySheet* sheet = Open(order, PropertySheetKind::Element, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"A:init", "B:init", "C:init"}));
    QPushButton* apply = Button(sheet, "Apply");
    // Apply is offered only after a page reports a change. A disabled button ignores click(), so
    // the change is needed before the clicks below can do anything.
    EXPECT_FALSE(apply->isEnabled());
    // The changed page is C while B is the one that refuses. The check must therefore ask
    // unchanged pages as well.
    pages[2]->SetModified(true);
    ASSERT_TRUE(apply->isEnabled());

    pages[1]->refuses = true;
    log.clear();
    apply->click();
    // B's refusal ends the round: C is not asked, and not even A, which had agreed, is told to
    // apply.
    EXPECT_EQ(log, (std::vector<std::string>{"A:check", "B:check"}));
    // Nothing was written, so the change is still waiting and Apply stays on offer.
    EXPECT_TRUE(apply->isEnabled());
    QPointer<CPropertiesSettingPropertySheet> stays(sheet);
    Button(sheet, "OK")->click();
    // Had OK closed the sheet, its deferred delete would be carried out here and the pointer would
    // be null below.
    Settle();
    EXPECT_TRUE(Entries(":save").empty());
    ASSERT_FALSE(stays.isNull());

    pages[1]->refuses = false;
    log.clear();
    apply->click();
    // All three checks come before the first apply. Were check and apply paired page by page, A
    // would already have written when B refused.
    EXPECT_EQ(log, (std::vector<std::string>{"A:check", "B:check", "C:check", "A:apply", "B:apply", "C:apply"}));
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(PropertySheetTest, AfterAWriteTheTreeAndEveryDiagramShowingTheElementRefresh)
{
    // The diagram shows the class twice; another diagram once.
    diagram->AddGraphObject(new ZyGraphObject(diagram, order), false);
    // Two graph objects for one class let the test tell a redraw per appearance from a redraw per
    // window.
    diagram->AddGraphObject(new ZyGraphObject(diagram, order), false);
    auto* other = new ClassDiagram("Detail", package);
    package->AddDiagram(other, false);
    other->AddGraphObject(new ZyGraphObject(other, order), false);
    FakeDiagramWindow* overview = host.Open(diagram);
    FakeDiagramWindow* detail = host.Open(other);

    CPropertiesSettingPropertySheet* sheet = Open(order, PropertySheetKind::Element, 1);
    // Without a modified page Apply is disabled and the click would be lost.
    pages[0]->SetModified(true);
    Button(sheet, "Apply")->click();
    EXPECT_EQ(tree.updated, (std::vector<ZyRoot*>{order}));
    // One redraw is counted for each appearance: two in this diagram and one in the other. The
    // tree hears of the element once, however often it is drawn.
    EXPECT_EQ(overview->view.redraws, 2);
    EXPECT_EQ(detail->view.redraws, 1);

    Button(sheet, "OK")->click();
    // OK writes again although nothing changed after Apply, so the tree gets a second entry and
    // the redraws go from 2 to 4.
    EXPECT_EQ(tree.updated, (std::vector<ZyRoot*>{order, order}));
    EXPECT_EQ(overview->view.redraws, 4);
}

TEST_F(PropertySheetTest, CaptionNamesKindAndObjectAndMarksALinkedLibrary)
{
    struct Case
    {
        ZyRoot* object;
        PropertySheetKind kind;
        bool readOnlyRequest;
        QString caption;
        bool writable;
    };
    // The mark ends in a space, which belongs to the caption and must match exactly.
    const QString tail = QStringLiteral(" (Read only) ");
    const std::vector<Case> cases = {
        {model, PropertySheetKind::Model, false, "Model Properties -- Shop", true},
        {package, PropertySheetKind::Package, false, "Package Properties -- Orders", true},
        {diagram, PropertySheetKind::Diagram, false, "Diagram Properties -- Overview", true},
        {link, PropertySheetKind::Package, false, "Package Properties -- Parts" + tail, false},
        {remote, PropertySheetKind::Element, false, "Class Properties -- Remote" + tail, false},
        // A package sheet follows the link, whatever the request said.
        {package, PropertySheetKind::Package, true, "Package Properties -- Orders", true},
        // A model keeps the flag it was opened with.
        {model, PropertySheetKind::Model, true, "Model Properties -- Shop" + tail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        CPropertiesSettingPropertySheet* sheet = Open(c.object, c.kind, 1, c.readOnlyRequest);
        EXPECT_EQ(sheet->windowTitle(), c.caption);
        // The sheet is never shown, so isVisible() would be false for every button. isHidden()
        // tells whether a button was hidden on purpose.
        EXPECT_EQ(!Button(sheet, "OK")->isHidden(), c.writable);
        EXPECT_EQ(!Button(sheet, "Apply")->isHidden(), c.writable);
        EXPECT_FALSE(Button(sheet, "Cancel")->isHidden());
    }
}

TEST_F(PropertySheetTest, RefreshFollowsALibraryLinkThatChanged)
{
    ZyClass* part = link->CreateClass("Part");
    // The link is lifted before the sheet opens, so the sheet starts out writable and the change
    // has to reach it through the refresh.
    link->SetLibraryLink(0);
    CPropertiesSettingPropertySheet* sheet = Open(part, PropertySheetKind::Element, 1);
    EXPECT_FALSE(sheet->IsReadOnly());
    link->SetLibraryLink(1);
    sheet->RefreshContent();
    EXPECT_TRUE(sheet->IsReadOnly());
    EXPECT_TRUE(Button(sheet, "OK")->isHidden());
    // Apply cannot write through a read-only sheet even when asked directly.
    pages[0]->SetModified(true);
    // The call goes past the hidden button straight to the sheet, and it does so with a modified
    // page, so the missing entry is due to the read-only state and not to a lack of changes.
    sheet->OnApplyNow();
    EXPECT_TRUE(Entries(":apply").empty());
}

TEST_F(PropertySheetTest, ClassTabsComeBackAtTheirPlaces)
{
    CPropertiesSettingPropertySheet* sheet = Open(order, PropertySheetKind::Element, 5);
    QTabWidget* tabs = sheet->Tabs();
    // indexOf gives the page's present position, which shifts as tabs before it come and go, or -1
    // while its tab is hidden.
    auto tabOf = [&](int page) { return tabs->indexOf(pages[page]); };
    for (int tab = 1; tab <= 3; ++tab)
        ASSERT_EQ(sheet->ShowClassTab(tab, QStringLiteral("T%1").arg(tab)), 1);

    struct Case
    {
        // The position of tab 3 depends on tab 2. With tab 1 hidden and tab 2 shown the order is
        // page 0, 2, 3, which gives 2; with tab 2 hidden as well it is page 0, 3, which gives 1.
        bool tab2Shown;
        int tab3Position;
    };
    for (const Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.tab2Shown);
        // Tab 2 is put back at the start of each round, and tabs 1 and 3 are back by its end, so
        // both cases begin with all the tabs.
        sheet->ShowClassTab(2, QStringLiteral("Method"));
        if (!c.tab2Shown)
            sheet->HideClassTab(2);
        sheet->HideClassTab(1);
        sheet->HideClassTab(3);
        EXPECT_EQ(sheet->ShowClassTab(3, QStringLiteral("Template")), 1);
        EXPECT_EQ(tabOf(3), c.tab3Position);
        EXPECT_EQ(tabs->tabText(c.tab3Position), QStringLiteral("Template"));
        sheet->ShowClassTab(1, QStringLiteral("Attribute"));
        // Tab 1 belongs right after page 0, so it goes in front of tab 3, which came back before
        // it.
        EXPECT_EQ(tabOf(1), 1);
    }
    // A hidden page still hears the page messages.
    sheet->HideClassTab(1);
    Button(sheet, "Cancel")->click();
    // All five pages are counted, including the one whose tab was just taken away.
    EXPECT_EQ(Entries(":cancel").size(), 5u);
}

TEST_F(PropertySheetTest, ClassKindRelabelsTheMemberPagesAndTheCaption)
{
    struct Case
    {
        int kind;
        const char* caption;
        std::vector<std::string> relabels;
    };
    // The lists hold every message a change of kind may send. Kind 3 tells only C, kind 4 only B,
    // and kind 7 both, B first.
    const std::vector<Case> cases = {
        {1, "Class Properties -- Order", {"B:kind0", "C:kind0"}},
        {3, "Function Template Properties -- Order", {"C:kind1"}},
        {4, "Enum Properties -- Order", {"B:kind1"}},
        {7, "Functions Properties -- Order", {"B:kind3", "C:kind1"}},
        {8, "Typedef Properties -- Order", {"C:kind3"}},
        {9, "Struct Properties -- Order", {"B:kind4"}},
    };
    // One sheet goes through all the kinds in turn, so each row also shows that nothing of the
    // previous kind is left in the caption.
    CPropertiesSettingPropertySheet* sheet = Open(order, PropertySheetKind::Element, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        log.clear();
        sheet->ClassKindChanged(c.kind);
        // The whole log is compared, so a message to any other page, or a check or save on the
        // way, would fail the test.
        EXPECT_EQ(log, c.relabels);
        EXPECT_EQ(sheet->windowTitle(), QString::fromLatin1(c.caption));
    }
    // The refresh keeps the kind's name instead of falling back to "Class".
    sheet->RefreshContent();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Struct Properties -- Order"));

    // Any other sheet ignores a class kind and has no class tabs.
    CPropertiesSettingPropertySheet* packageSheet = Open(package, PropertySheetKind::Package, 2);
    log.clear();
    // On the class sheet kind 4 relabels page B. This sheet has a page B too, and it must hear
    // nothing.
    packageSheet->ClassKindChanged(4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(packageSheet->windowTitle(), QStringLiteral("Package Properties -- Orders"));
    EXPECT_EQ(packageSheet->HideClassTab(1), 0);
    EXPECT_EQ(packageSheet->Tabs()->count(), 2);
}

TEST_F(PropertySheetTest, LeavingAPageThatRefusesKeepsTheUserOnIt)
{
    CPropertiesSettingPropertySheet* sheet = Open(order, PropertySheetKind::Element, 2);
    pages[0]->refuses = true;
    // Changing the tab asks the page being left for its check. After a refusal the tab widget has
    // to be back on index 0, and the same call goes through once the page agrees.
    sheet->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 0);
    pages[0]->refuses = false;
    sheet->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 1);
}

TEST_F(PropertySheetTest, AnElementKindWithoutPagesSaysSoAndShowsNone)
{
    // The model is no element: the program's own table has no pages for it.
    context.makePages = nullptr;
    // No recorded pages are asked for, so makePages stays null and the sheet turns to its built-in
    // table.
    CPropertiesSettingPropertySheet* sheet = Open(model, PropertySheetKind::Element);
    EXPECT_EQ(sheet->Tabs()->count(), 0);
    // The message is logged while the sheet is being made. The sheet itself still exists, without
    // tabs, and can be cancelled.
    EXPECT_TRUE(env.services.log.contains(QStringLiteral("message:%1").arg(StringTable::kNoPropertyPages)));
    Button(sheet, "Cancel")->click();
}

TEST_F(PropertySheetTest, EachKindGetsItsTabsInOrder)
{
    context.makePages = nullptr;
    struct Case
    {
        ZyRoot* object;
        PropertySheetKind kind;
        QStringList tabs;
    };
    ZyObjectRoot* actor = package->CreateActor("Buyer");
    const std::vector<Case> cases = {
        {model, PropertySheetKind::Model, {"General"}},
        {package, PropertySheetKind::Package, {"General", "Navigation"}},
        {diagram, PropertySheetKind::Diagram, {"General"}},
        {link, PropertySheetKind::Library, {"General", "Navigation"}},
        {actor, PropertySheetKind::Element, {"General", "Navigation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs.join(u',').toStdString());
        CPropertiesSettingPropertySheet* sheet = Open(c.object, c.kind);
        QStringList shown;
        // The labels are read from left to right, so one comparison covers both the names and
        // their order.
        for (int i = 0; i < sheet->Tabs()->count(); ++i)
            shown << sheet->Tabs()->tabText(i);
        EXPECT_EQ(shown, c.tabs);
    }
}

} // namespace
