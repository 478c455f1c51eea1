// The start sheet: new models and libraries created, saved and listed with
// their first diagram; the checks before a new file is written; the recent
// pages, which remove or keep entries; the start-sheet switch.

#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CNewLibraryPropertyPage.h"
#include "CNewModelPropertyPage.h"
#include "CNewModelPropertySheet.h"
#include "CRecentModelPropertyPage.h"
#include "CRecentWorkspacePropertyPage.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "AppStartSheetActions.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "IStartSheetActions.h"
#include "ZyDiagram.h"
#include "ZyDocumentFile.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"
#include "ZyFileKinds.h"

namespace {

// Lists the type of each diagram the traversal visits, in its order. The lambda captures nothing;
// it reaches the vector through the void pointer passed as the second argument, so the cast inside
// must match the type of that vector.
std::vector<int> DiagramTypesOf(ZyPackage& package)
{
    std::vector<int> types;
    package.TraverseDiagram(
        [](ZyDiagram* diagram, void* out) { static_cast<std::vector<int>*>(out)->push_back(diagram->GetType()); },
        &types);
    return types;
}

// The sheet's surroundings with a real workspace and real saving; opening
// and the model tree are recorded.
class FakeStartSheetActions : public IStartSheetActions
{
public:
    IUiServices& Services() override { return env.services; }
    // This is the current configuration of the whole process, not a copy, so tests can set the
    // recent entries before a sheet is made and read back what the sheet wrote. It is dereferenced
    // unchecked: a current configuration must exist.
    ZyApplicationConfig& Config() override { return *ZyApplicationConfig::GetCurrConfig(); }
    const std::vector<CodeLanguageEntry>& Templates() override { return templates; }
    ZyWorkspace& Workspace() override { return workspace; }
    ZyFactory& Factory() override { return factory; }
    // No document here owns a file and no other copy holds one: only an
    // existing file is asked about.
    bool MayWriteNewFile(const std::string& path, const std::function<bool()>& askReplace) override
    {
        // The question is put only if the file exists, as || stops at the first true value. A free
        // path gives true without a question; for an existing one the answer decides.
        return !QFile::exists(QString::fromStdString(path)) || askReplace();
    }
    // A forced result is returned without saving anything, so no file appears. Without one the
    // model is really written and its own result is passed on.
    int SaveModel(ZyvaneModel& model) override { return saveResult ? *saveResult : model.SaveModel(); }
    int SaveLibrary(ZyPackage& library) override { return saveResult ? *saveResult : library.SaveLibrary(); }
    // Records the path and returns 1 without reading the file, so an empty file is enough for the
    // tests that open one.
    int OpenFileByPath(const std::string& path) override
    {
        opened.push_back(path);
        return 1;
    }
    void AddModelItem(ZyvaneModel* model) override { treeItems.push_back(model->GetModelName()); }
    // The qualified call picks ZyRoot's GetName, whatever the package class offers under the same
    // name.
    void AddLibraryItem(ZyPackage* library) override { treeItems.push_back(library->ZyRoot::GetName()); }

    // Declared first, so it is built before the workspace and factory and destroyed after them.
    DesignerTestEnvironment env;
    std::vector<CodeLanguageEntry> templates;
    ZyWorkspace workspace;
    ZyFactory factory;
    // Empty means real saving. A value is returned as it is by both SaveModel and SaveLibrary.
    std::optional<int> saveResult;
    std::vector<std::string> opened;
    std::vector<std::string> treeItems;
};

class CNewModelPropertySheetTest : public testing::Test
{
protected:
    // Opens the sheet at a page: 0 new model, 1 new library, 2 recent models, 3 recent workspaces.
    // It has no parent, so the returned pointer is its only owner, and it refers to the fixture's
    // actions, which must outlive it.
    std::unique_ptr<CNewModelPropertySheet> MakeSheet(int firstPage)
    {
        auto sheet = std::make_unique<CNewModelPropertySheet>(actions, QStringLiteral("Zyvane"), nullptr, firstPage);
        // Shown without exec(), so the test goes on and can check by isVisible() whether OK closed
        // the sheet.
        sheet->show();
        return sheet;
    }
    // Goes through a mouse event instead of calling the handler, so a disabled OK button would do
    // nothing here, as for a user.
    void PressOk(CNewModelPropertySheet& sheet)
    {
        QTest::mouseClick(sheet.Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    // Files go into a temporary folder that belongs to one test and is removed with its contents
    // when the fixture ends.
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    ZyApplicationConfig& Config() { return actions.Config(); }
    // Copies a queue, oldest entry first, into a vector, so that the whole content can be compared
    // in one check.
    static std::vector<RecentFile> Queue(const ZyApplicationConfig::RecentFileQueue& queue)
    {
        return std::vector<RecentFile>(queue.begin(), queue.end());
    }

    FakeStartSheetActions actions;
    QTemporaryDir folder;
};

TEST_F(CNewModelPropertySheetTest, NewModelIsCreatedSavedAndListedWithItsFirstDiagram)
{
    // Index i of the list stands for diagram type i + 1.
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        // All nine models end up in the same workspace, so each round needs its own name and file.
        // The checks on back() then read the entry this round added.
        const QString name = QStringLiteral("Model%1").arg(index);
        auto sheet = MakeSheet(CNewModelPropertySheet::kNewModelPage);
        ASSERT_EQ(sheet->Tabs()->currentIndex(), 0);
        CNewModelPropertyPage& page = *sheet->NewModelPage();
        page.FirstDiagramCombo()->setCurrentIndex(index);
        page.NameEdit()->setText(name);
        // Set after the name, because a change of the name rewrites the file name. In the other
        // order the proposed path would replace this one.
        page.FileNameEdit()->setText(Path(name + QStringLiteral(".zvo")));
        PressOk(*sheet);

        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_FALSE(sheet->isVisible());
        const std::string path = Path(name + QStringLiteral(".zvo")).toStdString();
        ZyvaneModel* model = actions.workspace.SearchUMLModel(name.toStdString());
        ASSERT_TRUE(model);
        // The save succeeded, so the new model must not count as changed, although it was just
        // given a diagram.
        EXPECT_FALSE(model->GetModifyFlag());
        EXPECT_EQ(DiagramTypesOf(*model->GetDefaultPkg()), std::vector<int>{index + 1});
        EXPECT_EQ(model->GetDefaultPkg()->GetName(), "Default");
        EXPECT_EQ(actions.treeItems.back(), name.toStdString());
        EXPECT_EQ(Config().m_strRecentPath, path);
        EXPECT_EQ(Config().m_queRecentModel.back(), (RecentFile{name.toStdString(), QString::fromStdString(path).toStdWString()}));

        // Read again from the file, apart from the model in the workspace, to show that the first
        // diagram was in place before the save. The caller owns the model that is read.
        std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel(path));
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->GetModelName(), name.toStdString());
        EXPECT_EQ(DiagramTypesOf(*reread->GetDefaultPkg()), std::vector<int>{index + 1});
    }
    // None of the nine rounds may have shown a message, a question or a dialog.
    EXPECT_TRUE(actions.env.services.log.isEmpty()) << actions.env.services.log.join(u',').toStdString();
}

TEST_F(CNewModelPropertySheetTest, NewLibraryIsCreatedSavedAndListedWithItsFirstDiagram)
{
    // The library list has just two entries, so here the type is not the index plus one: each pair
    // is spelled out.
    const struct
    {
        int index;
        int type;
    } cases[] = {{0, ClassDiagramCode}, {1, ComponentDiagramCode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const QString name = QStringLiteral("Lib%1").arg(c.index);
        auto sheet = MakeSheet(CNewModelPropertySheet::kNewLibraryPage);
        CNewLibraryPropertyPage& page = *sheet->NewLibraryPage();
        page.FirstDiagramCombo()->setCurrentIndex(c.index);
        page.NameEdit()->setText(name);
        page.FileNameEdit()->setText(Path(name + QStringLiteral(".zvk")));
        PressOk(*sheet);

        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        ZyPackage* library = actions.workspace.SearchLibrary(name.toStdString());
        ASSERT_TRUE(library);
        EXPECT_EQ(DiagramTypesOf(*library), std::vector<int>{c.type});
        EXPECT_EQ(actions.treeItems.back(), name.toStdString());
        const std::wstring path = Path(name + QStringLiteral(".zvk")).toStdWString();
        EXPECT_EQ(Config().m_queRecentLibrary.back(), (RecentFile{name.toStdString(), path}));
        // A new library goes into the library queue only; the queue of recent models must stay
        // empty.
        EXPECT_TRUE(Config().m_queRecentModel.empty());

        std::unique_ptr<ZyPackage> reread(ZyPackage::ReadLibrary(path.c_str(), 0));
        ASSERT_TRUE(reread);
        EXPECT_EQ(DiagramTypesOf(*reread), std::vector<int>{c.type});
    }
}

TEST_F(CNewModelPropertySheetTest, NewPagesStartWithTheRecentFolderTemplatesAndDefaultDiagram)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("models"))));
    // The recent path names a file, and the pages take only its folder: "models/old.zvo" gives
    // "models/". The file itself need not exist, but the folder is created.
    Config().m_strRecentPath = Path(QStringLiteral("models/old.zvo")).toStdString();
    auto sheet = MakeSheet(CNewModelPropertySheet::kNewModelPage);
    CNewModelPropertyPage& model = *sheet->NewModelPage();
    CNewLibraryPropertyPage& library = *sheet->NewLibraryPage();
    EXPECT_EQ(model.FileNameEdit()->text(), Path(QStringLiteral("models/")));
    EXPECT_EQ(library.FileNameEdit()->text(), Path(QStringLiteral("models/")));
    EXPECT_EQ(model.FirstDiagramCombo()->count(), 9);
    EXPECT_EQ(model.FirstDiagramCombo()->currentText(), QStringLiteral("Class Diagram"));
    EXPECT_EQ(library.FirstDiagramCombo()->count(), 2);
    EXPECT_EQ(library.FirstDiagramCombo()->currentText(), QStringLiteral("Class Diagram"));
    // No templates were found: no language, and the new model gets none.
    EXPECT_EQ(model.LanguageCombo()->count(), 0);
    model.NameEdit()->setText(QStringLiteral("Plain"));
    model.FileNameEdit()->setText(Path(QStringLiteral("Plain.zvo")));
    PressOk(*sheet);
    ASSERT_TRUE(actions.workspace.SearchUMLModel("Plain"));
    EXPECT_EQ(actions.workspace.SearchUMLModel("Plain")->GetLanguage(), "");

    // With templates: their keys in scan order, the first chosen.
    CodeLanguageEntry first{"", "c++", "Zyvane", "C++", "2.0", ""};
    CodeLanguageEntry second{"", "java", "Zyvane", "Java", "1.0", ""};
    // The returned keys are dropped. The calls come before the entries are copied into the
    // templates, so that the copies and the entries compared below hold the same m_strKey.
    first.GetKey();
    second.GetKey();
    actions.templates = {first, second};
    // The first sheet was built while there were no templates, so a new one is needed to list
    // them.
    auto withTemplates = MakeSheet(CNewModelPropertySheet::kNewModelPage);
    CNewModelPropertyPage& page = *withTemplates->NewModelPage();
    ASSERT_EQ(page.LanguageCombo()->count(), 2);
    EXPECT_EQ(page.LanguageCombo()->itemText(0), QString::fromStdString(first.m_strKey));
    EXPECT_EQ(page.LanguageCombo()->itemText(1), QString::fromStdString(second.m_strKey));
    page.NameEdit()->setText(QStringLiteral("Keyed"));
    page.FileNameEdit()->setText(Path(QStringLiteral("Keyed.zvo")));
    PressOk(*withTemplates);
    ASSERT_TRUE(actions.workspace.SearchUMLModel("Keyed"));
    // The language box was not touched, so the model gets the key of the entry offered first.
    EXPECT_EQ(actions.workspace.SearchUMLModel("Keyed")->GetLanguage(), first.m_strKey);
}

// Browse offers each kind of file under the name the file commands give it.
TEST_F(CNewModelPropertySheetTest, BrowseNamesTheKindOfFileAsTheFileCommandsDo)
{
    auto sheet = MakeSheet(CNewModelPropertySheet::kNewModelPage);
    // No path is scripted, so both dialogs end as if cancelled; only the filters they were opened
    // with matter here. They are recorded in the order of the clicks, model first.
    QTest::mouseClick(sheet->NewModelPage()->BrowseButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->NewLibraryPage()->BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(actions.env.services.filters,
              (QStringList{QString::fromUtf8(ZyFileKinds::Of(ZyFileKinds::Kind::Model).filter),
                           QString::fromUtf8(ZyFileKinds::Of(ZyFileKinds::Kind::Library).filter)}));
}

TEST_F(CNewModelPropertySheetTest, NameFollowsTheFolderAlsoAfterBrowse)
{
    // The browse dialog opens only in a folder that exists.
    const QString models = Path(QStringLiteral("models"));
    ASSERT_TRUE(QDir().mkpath(models));
    Config().m_strRecentPath = (models + QStringLiteral("/old.zvo")).toStdString();
    auto sheet = MakeSheet(CNewModelPropertySheet::kNewModelPage);
    CNewModelPropertyPage& page = *sheet->NewModelPage();
    // The file name is rebuilt from the folder, the name and the extension as the user types:
    // "Shop" in the recent folder gives "models/Shop.zvo".
    QTest::keyClicks(page.NameEdit(), QStringLiteral("Shop"));
    EXPECT_EQ(page.FileNameEdit()->text(), models + QStringLiteral("/Shop.zvo"));

    // One path is scripted for one dialog. The first Browse uses it up, so the second one below
    // finds none and counts as cancelled.
    actions.env.services.paths = {QStringLiteral("/data/browsed/chosen.zvo")};
    QTest::mouseClick(page.BrowseButton(), Qt::LeftButton);
    // The dialog starts in the folder of the file name shown at that moment. The chosen path is
    // only text here, so its folder need not exist.
    EXPECT_EQ(actions.env.services.log.last(), QStringLiteral("save-file:") + models);
    EXPECT_EQ(page.FileNameEdit()->text(), QStringLiteral("/data/browsed/chosen.zvo"));
    // Browsing changes the file but not the name: "chosen.zvo" leaves "Shop" as it is.
    EXPECT_EQ(page.NameEdit()->text(), QStringLiteral("Shop"));
    // The choice is remembered as the recent path at once, before OK is pressed.
    EXPECT_EQ(Config().m_strRecentPath, "/data/browsed/chosen.zvo");

    // A typed name replaces the browsed file, in the browsed folder.
    QTest::keyClicks(page.NameEdit(), QStringLiteral("2"));
    EXPECT_EQ(page.FileNameEdit()->text(), QStringLiteral("/data/browsed/Shop2.zvo"));

    // A cancelled dialog changes nothing.
    QTest::mouseClick(page.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(page.FileNameEdit()->text(), QStringLiteral("/data/browsed/Shop2.zvo"));
    EXPECT_EQ(Config().m_strRecentPath, "/data/browsed/chosen.zvo");

    // The library page proposes its own extension.
    CNewLibraryPropertyPage& library = *sheet->NewLibraryPage();
    library.NameEdit()->setText(QStringLiteral("Parts"));
    // The library page still uses the folder it was opened with. Browsing on the model page moved
    // only that page's own folder.
    EXPECT_EQ(library.FileNameEdit()->text(), models + QStringLiteral("/Parts.zvk"));
}

TEST_F(CNewModelPropertySheetTest, NewFileRefusalsKeepTheSheetOpen)
{
    // The content "keep" shows at the end of the cases that no refusal has emptied or overwritten
    // the file.
    QFile existing(Path(QStringLiteral("Taken.zvo")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    // One open model named "Open" serves the case of a name already in use. It is also why the
    // model count below must stay at 1, not 0.
    actions.workspace.AddModel(actions.factory.ProduceUMLModel("Open", ""), false);

    // The log is compared letter by letter, so the two spaces after "Administrator" matter. On
    // Linux nobody can create a file in /proc, not even root, so the refusal does not depend on
    // who runs the tests.
    const QString noAuthority = QStringLiteral("text:/proc\nyou have no authority to write this folder.\n"
                                               "please contact Administrator  to get the authority.");
    // Each case is refused for one reason and leaves just one entry in the log. The page is 0 for
    // a new model and 1 for a new library; an empty name or file stands for a field left blank.
    const struct
    {
        int page;
        QString name;
        QString file;
        QStringList log;
    } cases[] = {
        {0, QString(), Path(QStringLiteral("x.zvo")), {QStringLiteral("message:51473")}},
        {1, QString(), Path(QStringLiteral("x.zvk")), {QStringLiteral("message:51473")}},
        {0, QStringLiteral("A"), QString(), {QStringLiteral("message:51550")}},
        {0, QStringLiteral("A"), Path(QStringLiteral("a?.zvo")), {QStringLiteral("message:51551")}},
        {0, QStringLiteral("A"), QStringLiteral("/proc/A.zvo"), {noAuthority}},
        {1, QStringLiteral("A"), QStringLiteral("/proc/A.zvk"), {noAuthority}},
        // The overwrite question answered Cancel (the script's default).
        {0, QStringLiteral("A"), Path(QStringLiteral("Taken.zvo")), {QStringLiteral("ask:51568")}},
        {0, QStringLiteral("Open"), Path(QStringLiteral("Open.zvo")), {QStringLiteral("message:51565")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The log is compared whole for each case, so entries of the case before must go first.
        actions.env.services.log.clear();
        auto sheet = MakeSheet(c.page);
        // The two pages are different classes, so one branch is cast to their common base to give
        // the conditional a single type.
        CNewDocumentPropertyPage& page = c.page == 0 ? static_cast<CNewDocumentPropertyPage&>(*sheet->NewModelPage())
                                                     : *sheet->NewLibraryPage();
        page.NameEdit()->setText(c.name);
        page.FileNameEdit()->setText(c.file);
        PressOk(*sheet);
        EXPECT_EQ(actions.env.services.log, c.log);
        EXPECT_TRUE(sheet->isVisible());
        // A refusal leaves no trace: no document is added, no recent entry is made and no tree
        // item appears.
        EXPECT_EQ(actions.workspace.GetModelCount(), 1);
        EXPECT_EQ(actions.workspace.GetLibraryCount(), 0);
        EXPECT_TRUE(Config().m_queRecentModel.empty());
        EXPECT_TRUE(actions.treeItems.empty());
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
    existing.close();

    // Answered OK, the existing file is replaced by the new model.
    actions.env.services.answers = {IUiServices::Answer::Ok};
    auto sheet = MakeSheet(0);
    sheet->NewModelPage()->NameEdit()->setText(QStringLiteral("Taken"));
    sheet->NewModelPage()->FileNameEdit()->setText(existing.fileName());
    PressOk(*sheet);
    EXPECT_FALSE(sheet->isVisible());
    // Reading the file as a model proves that the old text "keep" is gone and that the new model
    // was written in its place.
    std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel(existing.fileName().toStdString()));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetModelName(), "Taken");
}

TEST_F(CNewModelPropertySheetTest, FailedSaveKeepsTheNewDocumentModifiedAndUnlisted)
{
    // Both save methods now return this failure without writing anything. The sheet still closes,
    // and the document stays open in the workspace and in the tree, marked as modified, so the
    // user's work is not lost.
    actions.saveResult = ZyDocumentFile::kSaveFailedIO;
    // Both rounds use the name "Unsaved" in the same workspace: the model and the library are
    // looked up separately and do not clash.
    for (int pageIndex : {0, 1}) {
        SCOPED_TRACE(pageIndex);
        auto sheet = MakeSheet(pageIndex);
        CNewDocumentPropertyPage& page = pageIndex == 0
                                             ? static_cast<CNewDocumentPropertyPage&>(*sheet->NewModelPage())
                                             : *sheet->NewLibraryPage();
        page.NameEdit()->setText(QStringLiteral("Unsaved"));
        page.FileNameEdit()->setText(Path(QStringLiteral("Unsaved.zvo")));
        PressOk(*sheet);
        EXPECT_FALSE(sheet->isVisible());
        ZyDoc* document = pageIndex == 0 ? static_cast<ZyDoc*>(actions.workspace.SearchUMLModel("Unsaved"))
                                         : actions.workspace.SearchLibrary("Unsaved");
        ASSERT_TRUE(document);
        EXPECT_TRUE(document->GetModifyFlag());
        EXPECT_EQ(actions.treeItems.back(), "Unsaved");
    }
    // A file that was never written must not be offered as a recent one.
    EXPECT_TRUE(Config().m_queRecentModel.empty());
    EXPECT_TRUE(Config().m_queRecentLibrary.empty());
}

// Clicks an existing row, sending the events to the viewport, where the rows are drawn. For a row
// 1200 pixels wide in a viewport of 400, the middle of the whole row would lie at 600, outside it;
// the part in sight gives about 200.
void ClickRow(QTreeWidget& list, int row, bool twice = false)
{
    // A double click is a click followed by the double-click event.
    // The part of the row in sight: a long path takes it past the window.
    const QRect rect = list.visualItemRect(list.topLevelItem(row)) & list.viewport()->rect();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    if (twice)
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

TEST_F(CNewModelPropertySheetTest, RecentPagesListNewestFirst)
{
    // Entries are given oldest first. With two entries, queue position 0 ("First") must land in
    // row 1 and position 1 ("Second") in row 0.
    Config().m_queRecentModel = {{"First", L"/m/first.zvo"}, {"Second", L"/m/second.zvo"}};
    Config().m_queRecentWorkspace = {{"Work", L"/w/work.zvx"}};
    auto sheet = MakeSheet(CNewModelPropertySheet::kRecentModelPage);
    QTreeWidget& models = *sheet->RecentModelPage()->List();
    QTreeWidget& workspaces = *sheet->RecentWorkspacePage()->List();
    EXPECT_EQ(sheet->Tabs()->tabText(2), QStringLiteral("Recent models"));
    EXPECT_EQ(sheet->Tabs()->tabText(3), QStringLiteral("Recent workspaces"));
    EXPECT_EQ(models.headerItem()->text(0), QStringLiteral("Model Name"));
    EXPECT_EQ(models.headerItem()->text(1), QStringLiteral("Model Path"));
    // These are the widths for short names; longer names widen the columns, as the next tests
    // check.
    EXPECT_EQ(models.columnWidth(0), 80);
    EXPECT_EQ(workspaces.headerItem()->text(0), QStringLiteral("Workspace Name"));
    EXPECT_EQ(workspaces.headerItem()->text(1), QStringLiteral("Workspace Path"));
    EXPECT_EQ(workspaces.columnWidth(0), 120);
    // The queue ends with the newest entry.
    ASSERT_EQ(models.topLevelItemCount(), 2);
    EXPECT_EQ(models.topLevelItem(0)->text(0), QStringLiteral("Second"));
    EXPECT_EQ(models.topLevelItem(0)->text(1), QStringLiteral("/m/second.zvo"));
    EXPECT_EQ(models.topLevelItem(1)->text(0), QStringLiteral("First"));
    ASSERT_EQ(workspaces.topLevelItemCount(), 1);
    EXPECT_EQ(workspaces.topLevelItem(0)->text(1), QStringLiteral("/w/work.zvx"));

    ClickRow(models, 1);
    // Row 1 must lead back to the older entry, which shows that the reversed order is also used
    // when the path is fetched.
    EXPECT_EQ(sheet->RecentModelPage()->GetSelectedPath(), "/m/first.zvo");
    // A click beside the rows keeps the choice.
    QTest::mouseClick(models.viewport(), Qt::LeftButton, {}, QPoint(5, models.viewport()->height() - 3));
    EXPECT_EQ(sheet->RecentModelPage()->GetSelectedPath(), "/m/first.zvo");
}

// Names and paths stand whole, however long: two models whose names start
// alike ("Zyvane Example1", "Zyvane Example2") must not read the same.
TEST_F(CNewModelPropertySheetTest, RecentColumnsHoldTheirWidestTexts)
{
    // The font belongs to the whole application and is put back at the end. The checks here use
    // EXPECT, which goes on after a failure; an ASSERT would leave early and pass the changed font
    // on to later tests.
    const QFont previous = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString name = QStringLiteral("Zyvane Example1 of the WHOLE Shop");
    const QString path = QStringLiteral("/home/someone/Documents/models/shop/") + QString(40, u'W') + QStringLiteral(".zvo");
    // A short entry stands beside the long one, so the width has to follow the widest text of the
    // column.
    Config().m_queRecentModel = {{"Shop", L"/m/shop.zvo"}, {name.toStdString(), path.toStdWString()}};
    Config().m_queRecentWorkspace = {{name.toStdString(), path.toStdWString()}};
    auto sheet = MakeSheet(CNewModelPropertySheet::kRecentModelPage);
    for (QTreeWidget* list : {sheet->RecentModelPage()->List(), sheet->RecentWorkspacePage()->List()}) {
        // The item text keeps a margin on both sides of it (the style's focus frame margin + 1).
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        // The text needs its own width plus the margin on both sides. With a style margin of 2,
        // that is 2 * (2 + 1) = 6 pixels more than the text.
        EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(name) + margins);
        EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(path) + margins);
    }
    QApplication::setFont(previous);
}

TEST_F(CNewModelPropertySheetTest, RecentListsShowEveryNameAndPathWhole)
{
    const std::wstring deepPath = L"/home/someone/Documents/Zyvane models/a rather deep folder/Zyvane Example1.zvo";
    Config().m_queRecentModel = {{"Zyvane Example1", deepPath}, {"Second", L"/m/second.zvo"}};
    Config().m_queRecentWorkspace = {{"Zyvane Example Workspace", L"/w/Zyvane Example Workspace.zvx"}};
    auto sheet = MakeSheet(CNewModelPropertySheet::kRecentModelPage);
    // The font changes after the sheet is already shown, so widths worked out once at the start
    // would not do: the columns have to follow the new font.
    sheet->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    for (QTreeWidget* list : {sheet->RecentModelPage()->List(), sheet->RecentWorkspacePage()->List()})
    {
        const QFontMetrics metrics(list->font());
        // The item view draws its text inside this margin on either side.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            for (int column = 0; column < 2; ++column)
            {
                const QString text = list->topLevelItem(row)->text(column);
                SCOPED_TRACE(text.toStdString());
                // The rectangle of the cell, margins included. With a margin of 3 and a text 100
                // pixels wide, a cell of 105 still passes: 105 - 6 + 1 = 100.
                const QRect shown = list->visualRect(list->model()->index(row, column));
                // A pixel for anti-aliasing and rounding.
                EXPECT_GE(shown.width() - 2 * margin + 1, metrics.horizontalAdvance(text));
                // The tool tip must also give the full text of the cell.
                EXPECT_EQ(list->topLevelItem(row)->toolTip(column).toStdString(), text.toStdString());
            }
    }
}

TEST_F(CNewModelPropertySheetTest, RecentPagesRemoveOrKeepEntries)
{
    const QString existing = Path(QStringLiteral("there.zvo"));
    // The temporary QFile creates an empty file and closes it at the end of the statement. That is
    // enough, as opening is only recorded.
    QFile(existing).open(QIODevice::WriteOnly);
    // A project folder renamed since: opening must not make it again.
    const QString missing = Path(QStringLiteral("Proj Käse 中文/sub/gone.zvo"));
    const QString invalid = Path(QStringLiteral("bad?.zvo"));
    const QString ask = QStringLiteral("ask:52500");
    const auto Ok = IUiServices::Answer::Ok;
    const auto Cancel = IUiServices::Answer::Cancel;
    // Each situation runs on page 2, the models, and page 3, the workspaces. They differ in one
    // point: an invalid path is dropped from the models but kept among the workspaces. The answer
    // counts only for a missing file; in the other cases no question is put.
    const struct
    {
        int page;
        QString path;
        IUiServices::Answer answer;
        QStringList log;
        bool removed;
        bool opened;
    } cases[] = {
        {2, invalid, Cancel, {QStringLiteral("message:51551")}, true, false},
        {3, invalid, Cancel, {QStringLiteral("message:51551")}, false, false},
        {2, missing, Cancel, {ask}, false, false},
        {3, missing, Cancel, {ask}, false, false},
        {2, missing, Ok, {ask}, true, false},
        {3, missing, Ok, {ask}, true, false},
        {2, existing, Cancel, {}, false, true},
        {3, existing, Cancel, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        SCOPED_TRACE(c.path.toStdString());
        actions.env.services.log.clear();
        actions.env.services.askDetails.clear();
        // Set anew for each case, because cases without a question leave their answer unused.
        actions.env.services.answers = {c.answer};
        actions.opened.clear();
        const RecentFile entry{"Entry", c.path.toStdWString()};
        // "Other" is there to show that only the chosen entry is removed. The tested entry stands
        // last in the queue and is therefore the newest.
        Config().m_queRecentModel = {{"Other", L"/m/other.zvo"}, entry};
        Config().m_queRecentWorkspace = {entry};
        auto sheet = MakeSheet(c.page);
        QTreeWidget& list = c.page == 2 ? *sheet->RecentModelPage()->List() : *sheet->RecentWorkspacePage()->List();
        const int rows = list.topLevelItemCount();
        // The entry is the newest, listed first.
        ClickRow(list, 0);
        PressOk(*sheet);
        EXPECT_EQ(actions.env.services.log, c.log);
        // The question names the file.
        if (c.log == QStringList{ask}) {
            EXPECT_EQ(actions.env.services.askDetails, QStringList{c.path});
        }
        // Checks the topmost missing folder, so that neither "sub" nor its parent can have been
        // made on the way.
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Proj Käse 中文"))));
        // Only an opened file closes the sheet; after a message or a question the user can pick
        // another entry.
        EXPECT_EQ(sheet->isVisible(), !c.opened);
        EXPECT_EQ(actions.opened, c.opened ? std::vector<std::string>{c.path.toStdString()} : std::vector<std::string>{});
        // Removal on page 2 leaves just "Other". Removal on page 3 must not touch the models,
        // although the same path stands in both queues.
        const std::vector<RecentFile> models = c.removed && c.page == 2
                                                   ? std::vector<RecentFile>{{"Other", L"/m/other.zvo"}}
                                                   : std::vector<RecentFile>{{"Other", L"/m/other.zvo"}, entry};
        EXPECT_EQ(Queue(Config().m_queRecentModel), models);
        EXPECT_EQ(Queue(Config().m_queRecentWorkspace),
                  c.removed && c.page == 3 ? std::vector<RecentFile>{} : std::vector<RecentFile>{entry});
        // Removed from the list the user looks at, too.
        if (c.path == missing) {
            // After OK to the question, page 2 goes from two rows to one and page 3 from one to
            // none. After Cancel the number stays.
            EXPECT_EQ(list.topLevelItemCount(), c.removed ? rows - 1 : rows);
        }
    }
}

// With no row current (an empty list) there is no file to open.
TEST_F(CNewModelPropertySheetTest, RecentOkWithoutACurrentRowAsksForAFileName)
{
    // Both queues are emptied, so whichever page is shown has no row. The message is the one a new
    // document gives for an empty file name.
    for (int page : {2, 3}) {
        actions.env.services.log.clear();
        Config().m_queRecentModel.clear();
        Config().m_queRecentWorkspace.clear();
        auto sheet = MakeSheet(page);
        PressOk(*sheet);
        EXPECT_EQ(actions.env.services.log, QStringList{QStringLiteral("message:51550")});
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(actions.opened.empty());
    }
}

// The list shows a current row as soon as it has the keyboard: Enter opens
// that row, and the arrows choose another one.
TEST_F(CNewModelPropertySheetTest, EnterOpensTheRowShownAsCurrent)
{
    // The paths go from wide strings in the queue to narrow ones in the opened list. Letters
    // outside ASCII would show a conversion that loses characters on the way.
    const QString first = Path(QStringLiteral("Erste Käse 中文.zvx"));
    const QString second = Path(QStringLiteral("Zweite 工作区.zvx"));
    for (const QString& path : {first, second})
        QFile(path).open(QIODevice::WriteOnly);
    // downs is the number of presses of the Down key before Enter. The queue is oldest first and
    // the list newest first, so with none the second file opens, and with one the first.
    const struct
    {
        int page;
        int downs;
        QString opened;
    } cases[] = {
        // The newest is offered first.
        {CNewModelPropertySheet::kRecentModelPage, 0, second},
        {CNewModelPropertySheet::kRecentWorkspacePage, 0, second},
        {CNewModelPropertySheet::kRecentWorkspacePage, 1, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        SCOPED_TRACE(c.downs);
        actions.env.services.log.clear();
        actions.opened.clear();
        Config().m_queRecentModel = {{"Erste", first.toStdWString()}, {"Zweite", second.toStdWString()}};
        Config().m_queRecentWorkspace = Config().m_queRecentModel;
        auto sheet = MakeSheet(c.page);
        QTreeWidget& list = c.page == CNewModelPropertySheet::kRecentModelPage ? *sheet->RecentModelPage()->List()
                                                                               : *sheet->RecentWorkspacePage()->List();
        // Keyboard focus takes effect only in an active window, and the pending events must be
        // handled before the list can be expected to have a current row.
        sheet->activateWindow();
        list.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // An ASSERT, as the current item is dereferenced below.
        ASSERT_TRUE(list.currentItem());
        for (int down = 0; down < c.downs; ++down)
            QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_TRUE(list.currentItem()->isSelected());
        // Sent to the list and not to the OK button, so the key has to work from where the focus
        // is.
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(actions.env.services.log.isEmpty()) << actions.env.services.log.join(u',').toStdString();
        EXPECT_EQ(actions.opened, std::vector<std::string>{c.opened.toStdString()});
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST_F(CNewModelPropertySheetTest, DoubleClickOpensTheWholePathAfterTheClick)
{
    // Longer than the 255 characters a fixed buffer would keep.
    QString deep = folder.path();
    // Adds 24 characters a round: from a folder path of 20, twelve rounds give 308. The length is
    // spread over many folders because common file systems allow no more than 255 bytes for a
    // single name.
    while (deep.size() < 300)
        deep += QStringLiteral("/folder-with-a-long-name");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString path = deep + QStringLiteral("/deep.zvo");
    QFile(path).open(QIODevice::WriteOnly);
    Config().m_queRecentModel = {{"Deep", path.toStdWString()}};
    auto sheet = MakeSheet(CNewModelPropertySheet::kRecentModelPage);
    ClickRow(*sheet->RecentModelPage()->List(), 0, true);
    // The open is queued until the double click is over.
    EXPECT_TRUE(actions.opened.empty());
    // The first click of the pair has already chosen the row, so the path is known before the open
    // runs.
    EXPECT_EQ(sheet->RecentModelPage()->GetSelectedPath(), path.toStdString());
    // Runs the queued open. Without this call nothing would be opened and the sheet would stay
    // visible.
    QCoreApplication::processEvents();
    EXPECT_TRUE(actions.env.services.log.isEmpty()) << actions.env.services.log.join(u',').toStdString();
    EXPECT_EQ(actions.opened, std::vector<std::string>{path.toStdString()});
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(CNewModelPropertySheetTest, DontShowAgainSwitchesTheFlagAtOnce)
{
    auto sheet = MakeSheet(0);
    QCheckBox& box = *sheet->DontShowAgainBox();
    EXPECT_EQ(box.text(), QStringLiteral("Don't show this dialog in the future"));
    EXPECT_FALSE(box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
    // The flag is the opposite of the box: ticked means false. It changes with the click itself,
    // without OK.
    EXPECT_FALSE(Config().m_bShowStartDialog);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(Config().m_bShowStartDialog);

    // Cancel keeps the change; a later sheet shows it ticked.
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(sheet->Buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_FALSE(Config().m_bShowStartDialog);
    // The unnamed sheet lives until the end of this statement, long enough for its box to be read.
    EXPECT_TRUE(MakeSheet(0)->DontShowAgainBox()->isChecked());
}

// The sheet bound to the running program: the new model reaches the
// workspace document and the model tree, and no diagram window opens.
TEST(AppStartSheetActionsTest, NewModelReachesTheWorkspaceAndTreeWithoutAWindow)
{
    DesignerTestEnvironment env;
    // Written before Start(), so that the program comes up with its own start dialog switched off
    // and the sheet made below is the only one.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start();
    AppStartSheetActions actions(app);
    // The sheet is never shown; OnOK() is called directly, so this test covers the way from the
    // page to the program and not the button.
    CNewModelPropertySheet sheet(actions, QStringLiteral("Zyvane"), nullptr, CNewModelPropertySheet::kNewModelPage);
    sheet.NewModelPage()->NameEdit()->setText(QStringLiteral("Shop"));
    sheet.NewModelPage()->FileNameEdit()->setText(QDir(env.Home()).filePath(QStringLiteral("Shop.zvo")));
    sheet.OnOK();

    ZyvaneModel* model = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
    ASSERT_TRUE(model);
    // The diagram list was not touched, so the model gets the class diagram offered by default.
    EXPECT_EQ(DiagramTypesOf(*model->GetDefaultPkg()), std::vector<int>{ClassDiagramCode});
    ASSERT_TRUE(app.MainFrame());
    EXPECT_TRUE(app.MainFrame()->Switchboard().DiagramWindows().empty());
    // The member is held under another type; the cast gives null if the view is not a QTreeWidget,
    // hence the ASSERT before it is used.
    auto* tree = dynamic_cast<QTreeWidget*>(app.m_pModelTreeView);
    ASSERT_TRUE(tree);
    // Searches all levels and accepts a longer text, so the check does not depend on where the
    // item hangs or on what else its label says.
    EXPECT_FALSE(tree->findItems(QStringLiteral("Shop"), Qt::MatchRecursive | Qt::MatchContains).isEmpty());
    EXPECT_EQ(app.m_pConfig->m_queRecentModel.back().m_strName, "Shop");
}

// A save the core refuses for any reason but the folder is told here; the
// folder refusal the core tells itself.
TEST(AppStartSheetActionsTest, SaveFailureIsToldOnce)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start();
    AppStartSheetActions actions(app);
    // A model with no file name, which also belongs to no workspace: saving it fails and gives 0.
    ZyvaneModel unnamed("Unnamed");
    // Starting the program may have left entries of its own, and the count below must cover only
    // the save.
    env.services.log.clear();
    EXPECT_EQ(actions.SaveModel(unnamed), 0);
    // Exactly one entry means the failure is told once. It is an ASSERT because the first entry is
    // read next; only its kind is checked, not its wording.
    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("warning:"))) << env.services.log[0].toStdString();
}

} // namespace
