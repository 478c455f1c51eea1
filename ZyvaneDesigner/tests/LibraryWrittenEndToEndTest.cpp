// A library saved while a model that links its file is open, through the
// real main window: the model shows the library as written, in its tree,
// in the read-only diagram of the library and in its own diagram; what the
// library no longer holds is said, and the model stays unchanged.
#include <string>

#include <QApplication>
#include <QDir>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "ExampleInMainWindow.h"
#include "FrameSwitchboard.h"
#include "GraphTypeCode.h"
#include "IDiagramWindow.h"
#include "MainMenuCommand.h"
#include "TreeClicks.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyGraphObject.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

const std::string kLending = "lending";
const std::string kLoan = "Loan";
const std::string kFine = "Fine";
const std::string kRenamed = "Leihe 借阅";

ZyDiagram* ClassDiagramWith(ZyPackage& package, const char* name, ZyObjectRoot* shown)
{
    auto* diagram = new ClassDiagram(name, nullptr);
    if (package.AddDiagram(diagram, false) != 1)
        return nullptr;
    auto* record = new ZyGraphObject(nullptr, shown);
    record->m_iType = GraphTypeClass;
    record->SetStartPoint(40, 40);
    record->m_iWidth = 120;
    record->m_iHeight = 60;
    diagram->AddGraphObject(record, false);
    return diagram;
}

class LibraryWrittenEndToEndTest : public testing::Test
{
protected:
    // lending.zvk holds Loan (drawn on its diagram "Desk view") and Fine;
    // the model Branch links it, draws Loan on its own diagram, relates
    // its class Counter to Loan and types the object f1 with Fine.
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        libraryPath = QDir(env.Home()).filePath(QStringLiteral("lib 库/lending.zvk"));
        modelPath = QDir(env.Home()).filePath(QStringLiteral("Branch.zvo"));
        ASSERT_TRUE(QDir().mkpath(QDir(env.Home()).filePath(QStringLiteral("lib 库"))));
        {
            ZyPackage library(kLending, nullptr, nullptr, 1);
            ZyClass* loan = library.CreateClass(kLoan);
            library.CreateClass(kFine);
            ASSERT_TRUE(ClassDiagramWith(library, "Desk view", loan));
            ASSERT_EQ(library.SaveLibraryAs(libraryPath.toStdWString().c_str()), 1);
        }
        // Written by a newer version: an element this one keeps unread.
        {
            std::string plain;
            ASSERT_TRUE(ZyEnCrypt::DecryptFileToMemory(libraryPath.toStdString(), ZyEnCrypt::kProgramKey, plain));
            const std::size_t end = plain.rfind("</");
            ASSERT_NE(end, std::string::npos);
            plain.insert(end, "<FutureLibThing Q=\"库\"/>");
            ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(plain, libraryPath.toStdString(), ZyEnCrypt::kProgramKey));
        }
        // A library that links lending.zvk as well.
        shelfPath = QDir(env.Home()).filePath(QStringLiteral("shelf.zvk"));
        {
            ZyPackage shelf("shelf", nullptr, nullptr, 1);
            ZyPackage* link = nullptr;
            ASSERT_EQ(shelf.UsingLibrary(libraryPath.toStdWString().c_str(), &link, 1), 1);
            ASSERT_EQ(shelf.SaveLibraryAs(shelfPath.toStdWString().c_str()), 1);
        }
        {
            ZyvaneModel branch("Branch");
            ZyPackage* link = nullptr;
            ASSERT_EQ(branch.UsingLibrary(libraryPath.toStdWString().c_str(), &link, 1), 1);
            ZyPackage* top = branch.GetDefaultPkg();
            ZyClass* counter = top->CreateClass("Counter");
            top->CreateAssociationRelation("lends")->SetRelationObject(counter, link->SearchClass(kLoan));
            top->CreateObject("f1")->SetClassifier(link->SearchClass(kFine));
            ASSERT_TRUE(ClassDiagramWith(*top, "Front", link->SearchClass(kLoan)));
            ASSERT_EQ(branch.SaveModelAs(modelPath.toStdString()), 1);
        }
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        ASSERT_TRUE(Branch());
    }

    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }
    ZyvaneModel* Branch() const { return Workspace().SearchUMLModel("Branch"); }
    ZyPackage* Link() const { return Branch()->SearchPackage(kLending); }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    QString libraryPath;
    QString modelPath;
    QString shelfPath;
};

} // namespace

TEST_F(LibraryWrittenEndToEndTest, AModelLinkingASavedLibraryShowsItAsWritten)
{
    CZyvaneModelTreeView* tree = frame->ModelTree();
    ZyPackage* top = Branch()->GetDefaultPkg();
    ZyDiagram* front = top->SearchDiagram("Front", ClassDiagramCode);
    ZyDiagram* deskView = Link()->SearchDiagram("Desk view", ClassDiagramCode);
    ASSERT_TRUE(front && deskView);
    ASSERT_TRUE(exampletest::OpenFromTree(*frame, front));
    ASSERT_TRUE(exampletest::OpenFromTree(*frame, deskView));

    // Library > Open Library... of shelf.zvk, which links lending.zvk too.
    env.services.paths = {shelfPath};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_LIBRARY_OPEN));
    ZyPackage* shelf = Workspace().SearchLibrary("shelf");
    ASSERT_TRUE(shelf && shelf->SearchChildPackage(kLending));

    // Library > Open Library..., Loan renamed and Fine deleted, saved.
    env.services.paths = {libraryPath};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_LIBRARY_OPEN));
    ZyPackage* library = Workspace().SearchLibrary(kLending);
    ASSERT_TRUE(library);
    library->SearchClass(kLoan)->SetName(kRenamed);
    ASSERT_EQ(library->DelClass(library->SearchClass(kFine)), 1);
    library->SetModifyFlag(true);
    // The library's own diagram is the window in front while it is saved.
    ZyDiagram* libraryDeskView = library->SearchDiagram("Desk view", ClassDiagramCode);
    ASSERT_TRUE(libraryDeskView);
    ASSERT_TRUE(exampletest::OpenFromTree(*frame, libraryDeskView));
    ASSERT_EQ(frame->CurrentDiagram(), libraryDeskView);
    treeclicks::ClickItem(*tree, tree->FindLibraryItem(library));
    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_LIBRARY_SAVE));
    QApplication::processEvents();

    ZyPackage* link = Link();
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->GetIsLibraryLink());
    ZyClass* renamed = link->SearchClass(kRenamed);
    ASSERT_TRUE(renamed);
    EXPECT_FALSE(link->SearchClass(kLoan));
    EXPECT_FALSE(link->SearchClass(kFine));
    // The tree, the read-only diagram and the model's own diagram show it.
    EXPECT_TRUE(tree->FindElementItem(renamed));
    ZyDiagram* shownDeskView = link->SearchDiagram("Desk view", ClassDiagramCode);
    ASSERT_TRUE(shownDeskView);
    IDiagramWindow* window = frame->Switchboard().FindDiagramWnd(shownDeskView);
    ASSERT_TRUE(window);
    ASSERT_EQ(shownDeskView->m_listGraphObject.size(), 1u);
    EXPECT_EQ(shownDeskView->m_listGraphObject.front()->GetObject(), renamed);
    ASSERT_TRUE(frame->Switchboard().FindDiagramWnd(front));
    ASSERT_EQ(front->m_listGraphObject.size(), 1u);
    EXPECT_EQ(front->m_listGraphObject.front()->GetObject(), renamed);
    ZyAssociationRelation* lends = top->SearchAssociationRelation("lends");
    ASSERT_TRUE(lends);
    EXPECT_EQ(lends->GetDest(), renamed);
    // What the library no longer holds is said; the object keeps its name.
    // What the library file itself keeps unread was said when it was opened,
    // not again for each link to it.
    const QStringList told = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(told.size(), 1) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("'f1'"))) << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QStringLiteral("FutureLibThing"))) << told.front().toStdString();
    ZyObject* f1 = top->SearchObject("f1");
    ASSERT_TRUE(f1);
    EXPECT_EQ(f1->GetClassifier(), nullptr);
    // The windows reopened on what was read stay behind the one in front.
    EXPECT_EQ(frame->CurrentDiagram(), libraryDeskView);
    // Nothing of it is written into the model's file.
    EXPECT_FALSE(Branch()->GetModifyFlag());
    // The library that links it shows it as written as well.
    ZyPackage* shelfLink = shelf->SearchChildPackage(kLending);
    ASSERT_TRUE(shelfLink);
    EXPECT_TRUE(shelfLink->GetIsLibraryLink());
    EXPECT_TRUE(shelfLink->SearchClass(kRenamed));
    EXPECT_TRUE(tree->FindElementItem(shelfLink->SearchClass(kRenamed)));
    EXPECT_FALSE(shelf->GetModifyFlag());
}
