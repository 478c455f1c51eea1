// The example model the install carries, as a new user first sees it: one
// diagram of each kind, each opened in a diagram view and drawn with every
// element and relation it holds, no box over another, and every box in the
// default format of its kind.

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CNewModelPropertyPage.h"
#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CodeLanguageEntry.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramViewFixture.h"
#include "ElementTypeCode.h"
#include "StoredDiagramFixtures.h"
#include "ZyApplicationConfig.h"
#include "ZyClassGraph.h"
#include "ZyDrawRect.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Every default format draws its text in a face the README installs, so the
// boxes that fit their texts measure the same on every machine; the
// configuration is put back afterwards.
class NamedFontConfiguration
{
public:
    explicit NamedFontConfiguration(const char* face) : m_saved(*ZyApplicationConfig::GetCurrConfig())
    {
        ZyApplicationConfig& config = *ZyApplicationConfig::GetCurrConfig();
        for (ZyFormat* format : {&config.m_ClassDefFormat, &config.m_GeneralDefFormat, &config.m_ActorDefFormat,
                                 &config.m_UseCaseDefFormat, &config.m_InterfaceDefFormat, &config.m_ObjectDefFormat,
                                 &config.m_StateDefFormat, &config.m_StartDefFormat, &config.m_EndDefFormat,
                                 &config.m_ActivityDefFormat, &config.m_DecisionDefFormat,
                                 &config.m_SynchronizationDefFormat, &config.m_SwimlaneDefFormat,
                                 &config.m_ObjectInSeqDefFormat, &config.m_ActivationDefFormat,
                                 &config.m_ComponentDefFormat, &config.m_NodeDefFormat, &config.m_DeviceDefFormat,
                                 &config.m_PackageDefFormat, &config.m_NoteDefFormat})
            std::strncpy(format->m_FontFormat.m_LogFont.lfFaceName, face,
                         sizeof format->m_FontFormat.m_LogFont.lfFaceName - 1);
    }
    ~NamedFontConfiguration() { *ZyApplicationConfig::GetCurrConfig() = m_saved; }
    NamedFontConfiguration(const NamedFontConfiguration&) = delete;
    NamedFontConfiguration& operator=(const NamedFontConfiguration&) = delete;

private:
    ZyApplicationConfig m_saved;
};

std::vector<ZyDiagram*> DiagramsOf(ZyPackage& package)
{
    std::vector<ZyDiagram*> diagrams;
    package.TraverseDiagram([](ZyDiagram* diagram, void* list) { static_cast<std::vector<ZyDiagram*>*>(list)->push_back(diagram); },
                            &diagrams);
    return diagrams;
}

bool Overlap(const ZyDrawRect& a, const ZyDrawRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

TEST(ExampleModelTest, EveryDiagramKindShowsItsElementsAndRelationsWithoutOverlaps)
{
    const NamedFontConfiguration fonts("DejaVu Sans");
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(ZY_EXAMPLE_MODEL, &report));
    ASSERT_TRUE(model);
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        ADD_FAILURE() << entry.text;
    // The key of the shipped C++ template: name, language, author, version.
    EXPECT_NE(model->GetLanguage().find("-C++-"), std::string::npos) << model->GetLanguage();

    std::set<int> kinds;
    for (ZyDiagram* diagram : DiagramsOf(*model->GetDefaultPkg()))
    {
        SCOPED_TRACE(diagram->GetName());
        kinds.insert(diagram->GetType());
        viewtest::ViewHarness h;
        h.window.show();
        h.view->SetDiagram(diagram);
        QApplication::processEvents();
        EXPECT_TRUE(h.view->SkippedRecords().empty());
        EXPECT_EQ(h.view->Graphs().size(), fixtures::RecordCount(*diagram));

        std::vector<std::pair<std::string, ZyDrawRect>> boxes;
        int connectors = 0;
        for (const DiagramGraphPair& pair : h.view->Graphs())
        {
            if (auto* record = dynamic_cast<ZyGraphObject*>(pair.object))
            {
                EXPECT_FALSE(record->GetObject()->GetName().empty());
            }
            if (dynamic_cast<ZyRelationGraph*>(pair.graph) != nullptr ||
                dynamic_cast<ZyObjectLinkGraph*>(pair.graph) != nullptr)
                ++connectors;
            auto* node = dynamic_cast<ZyStaticObjectGraph*>(pair.graph);
            if (node == nullptr)
                continue;
            ZyDrawRect box;
            node->GetBox(&box);
            EXPECT_GT(box.Width(), 0);
            EXPECT_GT(box.Height(), 0);
            boxes.emplace_back(static_cast<ZyGraphObject*>(pair.object)->GetObject()->GetName(), box);
            // Drawn in its kind's default, never the red fill a bare record starts with.
            EXPECT_NE(node->GetColorFill(), 0x000000FFu) << boxes.back().first;
            if (auto* cls = dynamic_cast<ZyClassGraph*>(node))
            {
                EXPECT_EQ(cls->GetColorFill(),
                          ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat.m_FillFormat.m_ulColor);
            }
        }
        EXPECT_GE(boxes.size(), 2u);
        EXPECT_GE(connectors, 1);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
    }
    EXPECT_EQ(kinds.size(), 9u);
}

TEST(ExampleModelTest, OpensUnchangedWithTheShippedTemplates)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
    ASSERT_TRUE(QDir().mkpath(templates));
    for (const QString& name : QDir(QStringLiteral(ZY_SHIPPED_TEMPLATES)).entryList({QStringLiteral("*.fgc")}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/") + name, templates + u'/' + name));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), QString::fromUtf8(ZY_EXAMPLE_MODEL)});
    ZyvaneModel* example = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Zyvane Example1");
    ASSERT_TRUE(example);
    // Its language is already the key of the C++ template offered here.
    const auto& languages = app.CodeLanguages();
    const auto offered = std::find_if(languages.begin(), languages.end(), [&](const CodeLanguageEntry& entry) {
        return entry.m_strKey == example->GetLanguage();
    });
    ASSERT_NE(offered, languages.end()) << example->GetLanguage();
    EXPECT_EQ(offered->m_strLanguage, "C++");
    EXPECT_FALSE(example->GetModifyFlag());
}

// The example lies in the program's folder, which a machine install cannot
// write and an uninstall removes: after opening it, New Model proposes the
// user's documents folder, with the first template in name order (c++.fgc,
// case ignored) as the language.
TEST(ExampleModelTest, NewModelAfterTheExampleStartsInTheDocumentsFolderWithCpp)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QDir program(env.ProgramDir());
    ASSERT_TRUE(program.mkpath(QStringLiteral("FgcConfigFiles")) && program.mkpath(QStringLiteral("Examples")));
    for (const QString& name : QDir(QStringLiteral(ZY_SHIPPED_TEMPLATES)).entryList({QStringLiteral("*.fgc")}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/") + name,
                                program.filePath(QStringLiteral("FgcConfigFiles/")) + name));
    const QString example = program.filePath(QStringLiteral("Examples/Zyvane Example1.zvo"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(ZY_EXAMPLE_MODEL), example));
    // The user has a documents folder (one that is not there is not proposed).
    ASSERT_TRUE(QDir(env.Home()).mkpath(QStringLiteral("Documents")));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), example});
    ASSERT_TRUE(app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Zyvane Example1"));

    std::string proposed;
    std::string language;
    env.services.onDialog = [&](QDialog& dialog) {
        if (auto* sheet = qobject_cast<CNewModelPropertySheet*>(&dialog)) {
            proposed = sheet->NewModelPage()->GetFileName();
            language = sheet->NewModelPage()->GetLanguage();
        }
        return int(QDialog::Rejected);
    };
    // The menus take their commands' states as they open.
    for (QAction* popup : app.MainFrame()->menuBar()->actions())
        if (popup->menu())
            emit popup->menu()->aboutToShow();
    QAction* newModel = app.MainFrame()->Registry().FindAction(ID_MODEL_NEW);
    ASSERT_TRUE(newModel && newModel->isEnabled());
    newModel->trigger();
    EXPECT_EQ(proposed, QDir(env.Home()).filePath(QStringLiteral("Documents")).toStdString() + '/');
    const auto& templates = app.CodeLanguages();
    ASSERT_FALSE(templates.empty());
    EXPECT_TRUE(templates.front().m_strPath.ends_with("/c++.fgc")) << templates.front().m_strPath;
    EXPECT_EQ(language, templates.front().m_strKey);
    EXPECT_EQ(templates.front().m_strLanguage, "C++");
}

// The connectors draw their end figure (triangle, diamond) at the destination:
// the parent, the realised interface and the whole stand there.
TEST(ExampleModelTest, EndFiguresSitAtTheParentTheInterfaceAndTheWhole)
{
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(ZY_EXAMPLE_MODEL, &report));
    ASSERT_TRUE(model);
    std::vector<ZyRelation*> relations;
    model->GetDefaultPkg()->TraverseRelation(
        [](ZyRelation* relation, void* list) { static_cast<std::vector<ZyRelation*>*>(list)->push_back(relation); },
        &relations);
    const struct
    {
        int kind;
        const char* source;
        const char* dest;
    } cases[] = {
        {TypeGeneralizationRelation, "PremiumCustomer", "Customer"},
        {TypeRealizeRelation, "Order", "Payable"},
        {TypeCompositionRelation, "OrderLine", "Order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto found = std::find_if(relations.begin(), relations.end(),
                                        [&](const ZyRelation* relation) { return relation->GetType() == c.kind; });
        ASSERT_NE(found, relations.end());
        ASSERT_TRUE((*found)->GetSource() && (*found)->GetDest());
        EXPECT_EQ((*found)->GetSource()->GetName(), c.source);
        EXPECT_EQ((*found)->GetDest()->GetName(), c.dest);
    }
}
