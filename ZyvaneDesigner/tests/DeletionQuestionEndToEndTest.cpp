// Delete in the real main window names before it acts what it changes
// besides the selection: the relations deleted with it, the diagrams its
// drawings are taken off, the objects that lose their classifier; a long
// list is cut short. In English and in Chinese.
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "GraphTypeCode.h"
#include "ModelTreeEditCommands.h"
#include "StringTable.h"
#include "TreeClicks.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

const std::string kModel = "Shop 商店";
const std::string kSales = "Sales 销售";
const std::string kOrder = "Order";
const std::string kCustomer = "Kunde 客户";
const std::string kBulk = "Bulk";
const std::string kPlaces = "places";
const std::string kOrders = "Orders 订单";
const std::string kCheckout = "Checkout";
// More than the ten names a question lists, so that 13 remain for the closing count.
constexpr int kBulkObjects = 23;

// Puts an element on a diagram as a box of 120 by 60. Callers use x 40 and 300, so the first box
// ends at 160 and the two do not overlap. The record is handed to the diagram and not deleted
// here.
void Draw(ZyDiagram* diagram, ZyObjectRoot* element, int type, int x)
{
    auto* record = new ZyGraphObject(nullptr, element);
    record->m_iType = type;
    record->SetStartPoint(x, 40);
    record->m_iWidth = 120;
    record->m_iHeight = 60;
    ASSERT_EQ(diagram->AddGraphObject(record, false), 1);
}

// The parameter chooses Chinese. Each test starts the application anew on a model file written by
// SetUp.
class DeletionQuestionEndToEndTest : public testing::TestWithParam<bool>
{
protected:
    // The model: Order in the package Sales; beside it Kunde, who places
    // orders, and Bulk, the class of 23 objects; Order drawn on a class
    // diagram and on a collaboration as o1:Order and i1:Order.
    void SetUp() override
    {
        if (GetParam()) {
            ASSERT_TRUE(env.InstallChineseLanguage());
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
        } else {
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        }
        const QString path = QDir(env.Home()).filePath(QStringLiteral("shop 商店.zvo"));
        {
            // Built, saved and destroyed within this block, so the application loads its own copy
            // and pointers made here are of no use later.
            ZyvaneModel model(kModel);
            ZyPackage* top = model.GetDefaultPkg();
            ZyClass* order = model.CreatePackage(kSales)->CreateClass(kOrder);
            ZyClass* customer = top->CreateClass(kCustomer);
            // The relation lies in the default package but ends at Order in the package kSales, so
            // deleting that package has an effect outside it.
            top->CreateAssociationRelation(kPlaces)->SetRelationObject(customer, order);
            ZyClass* bulk = top->CreateClass(kBulk);
            for (int i = 0; i < kBulkObjects; ++i)
                top->CreateObject("b" + std::to_string(i))->SetClassifier(bulk);
            // The diagram is handed over to the package by AddDiagram, and it is added before
            // anything is drawn on it.
            auto* orders = new ClassDiagram(kOrders, nullptr);
            ASSERT_EQ(top->AddDiagram(orders, false), 1);
            Draw(orders, order, GraphTypeClass, 40);
            Draw(orders, customer, GraphTypeClass, 300);
            auto* checkout = new CollaboratoryDiagram(kCheckout, nullptr);
            ASSERT_EQ(top->AddDiagram(checkout, false), 1);
            // The collaboration shows two objects of the class, not the class itself. Deleting
            // Order therefore takes their classifier away but no drawing from this diagram.
            for (const char* name : {"o1", "i1"}) {
                ZyObject* object = top->CreateObject(name);
                object->SetClassifier(order);
                Draw(checkout, object, GraphTypeObject, name[0] == 'o' ? 40 : 300);
            }
            ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
        }
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        frame->resize(1200, 800);
        frame->show();
        // Lets the shown window settle before the model is opened and its tree items are clicked.
        QApplication::processEvents();
        ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
    }

    ZyvaneModel* Shop() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(kModel); }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

// The line of `textId` naming `names` as the question lists them.
QString Line(int textId, QStringList names)
{
    // Sorted as plain text, and on a copy, since the list is passed by value. For the 23 objects
    // b0:Bulk comes first and then b10:Bulk to b18:Bulk, because a digit sorts before the colon in
    // b1:Bulk.
    names.sort();
    QString shown = names.mid(0, 10).join(QStringLiteral(", "));
    // With 23 names the first ten are shown and the text counts the other 13; with exactly ten
    // nothing is added.
    if (names.size() > 10)
        shown += u' ' + StringTable::Text(StringTable::kAndMoreRelations).arg(names.size() - 10);
    return StringTable::Text(textId).arg(shown);
}

} // namespace

TEST_P(DeletionQuestionEndToEndTest, DeleteNamesWhatElseItChangesBeforeItActs)
{
    ZyPackage* top = Shop()->GetDefaultPkg();
    ZyPackage* sales = Shop()->SearchPackage(kSales);
    ASSERT_TRUE(sales);
    QStringList bulkObjects;
    for (int i = 0; i < kBulkObjects; ++i)
        bulkObjects << QStringLiteral("b%1:Bulk").arg(i);
    // Gives "places (Kunde 客户 -> Order)": the relation's name, then its two ends in the direction
    // it was created.
    const QString places = QString::fromStdString(kPlaces + " (" + kCustomer + " -> " + kOrder + ")");
    const QStringList orderObjects{QStringLiteral("o1:Order"), QStringLiteral("i1:Order")};
    // The objects on the collaboration stay drawn there: only their classifier goes.
    const QStringList orderDiagrams{QString::fromStdString(kOrders)};
    // One deletion and the lines its question must show, in that order. An empty list means that
    // nothing besides the selection changes.
    struct Row
    {
        const char* what;
        QTreeWidgetItem* item;
        QStringList lines;
    };
    // The tree items are looked up before the loop and stay valid through it because each deletion
    // is cancelled. The package expects the same lines as the class, since Order is all it holds.
    const std::vector<Row> rows = {
        {"a class that a relation, two diagrams and two objects use", tree->FindElementItem(sales->SearchClass(kOrder)),
         {Line(StringTable::kDeletionTakesRelations, {places}),
          Line(StringTable::kDeletionTakesDrawings, orderDiagrams),
          Line(StringTable::kDeletionTakesClassifier, orderObjects)}},
        {"the package holding it", tree->FindPackageItem(sales),
         {Line(StringTable::kDeletionTakesRelations, {places}),
          Line(StringTable::kDeletionTakesDrawings, orderDiagrams),
          Line(StringTable::kDeletionTakesClassifier, orderObjects)}},
        {"the other end of the relation", tree->FindElementItem(top->SearchClass(kCustomer)),
         {Line(StringTable::kDeletionTakesRelations, {places}),
          Line(StringTable::kDeletionTakesDrawings, {QString::fromStdString(kOrders)})}},
        {"a class of more objects than are named", tree->FindElementItem(top->SearchClass(kBulk)),
         {Line(StringTable::kDeletionTakesClassifier, bulkObjects)}},
        {"a diagram", tree->FindDiagramItem(top->SearchDiagram(kCheckout, CollaboratoryDiagramCode)), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.item, nullptr);
        // Emptied for each row, so that a size of 1 below means this deletion asked exactly once.
        env.services.irreversibleDetails.clear();
        // Cancelled: each row finds the model as it was.
        env.services.answers = {IUiServices::Answer::Cancel};
        ASSERT_TRUE(treeclicks::EditFromTree(*frame, *tree, row.item, ID_EDIT_DELETE));
        ASSERT_EQ(env.services.irreversibleDetails.size(), 1);
        // The whole text is compared, so a missing, extra or misplaced line fails. For the diagram
        // the joined list is an empty string.
        EXPECT_EQ(env.services.irreversibleDetails.front(), row.lines.join(u'\n'));
    }
    // This list is not emptied between rows, so it counts the questions of the whole loop, five in
    // all.
    EXPECT_EQ(env.services.irreversible.size(), static_cast<qsizetype>(rows.size()));
    // The expected lines come from the same string table as the question, so both could be English
    // and still agree. This looks for a Chinese word to show that the translation is in use.
    if (GetParam()) {
        EXPECT_TRUE(Line(StringTable::kDeletionTakesClassifier, orderObjects).contains(QStringLiteral("分类器")));
    }

    // Confirmed: what was named is what changed.
    ZyClass* order = sales->SearchClass(kOrder);
    env.services.answers = {IUiServices::Answer::Ok};
    ASSERT_TRUE(treeclicks::EditFromTree(*frame, *tree, tree->FindElementItem(order), ID_EDIT_DELETE));
    EXPECT_EQ(sales->SearchClass(kOrder), nullptr);
    EXPECT_EQ(top->SearchAssociationRelation(kPlaces), nullptr);
    // An object that is missing altogether yields the old class pointer, which is not null and so
    // fails. The check passes if the object is still there and has lost its classifier.
    for (const char* name : {"o1", "i1"})
        EXPECT_EQ(top->SearchObject(name) ? top->SearchObject(name)->GetClassifier() : order, nullptr) << name;
}

// Runs the test once per language and names the runs English and Chinese instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, DeletionQuestionEndToEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Chinese" : "English");
                         });
