// Files written by a newer version, through the real main window: a
// workspace, a model and a library, each with an element this version does
// not know at the start, between members, at the end or inside a member.
// Opening tells of it once; Save All writes it back as it was read where it
// can be kept, and asks before a save leaves it out where it cannot.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "ZyEnCrypt.h"
#include "ZyKeptElements.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

enum class Doc { Workspace, Model, Library };
enum class Place { Start, Middle, End, Inside };

struct Case
{
    const char* name;
    Doc file;
    Place place;
    // Kept and written back; else the save asks before it leaves it out.
    bool kept;
};

const Case kCases[] = {
    {"WorkspaceStart", Doc::Workspace, Place::Start, true},
    {"WorkspaceMiddle", Doc::Workspace, Place::Middle, true},
    {"WorkspaceEnd", Doc::Workspace, Place::End, true},
    // Inside a member's element: the member is written from the model.
    {"WorkspaceInsideAMember", Doc::Workspace, Place::Inside, false},
    {"ModelStart", Doc::Model, Place::Start, true},
    {"ModelMiddle", Doc::Model, Place::Middle, true},
    {"ModelEnd", Doc::Model, Place::End, true},
    // Inside a package: kept by the package.
    {"ModelInsideAPackage", Doc::Model, Place::Inside, true},
    {"LibraryStart", Doc::Library, Place::Start, true},
    {"LibraryMiddle", Doc::Library, Place::Middle, true},
    {"LibraryEnd", Doc::Library, Place::End, true},
    // Inside a class: written from the class, which has no place for it.
    {"LibraryInsideAClass", Doc::Library, Place::Inside, false},
};

const std::string kUnknown = "<FutureThing Level=\"2\" Mode=\"新\"><Part>Käse 中文</Part><Empty/></FutureThing>";

// The tags of the members, without the header a save writes anew.
std::vector<std::string> ChildTags(const DOMElement* parent)
{
    std::vector<std::string> tags;
    for (const DOMNode* child = parent->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && !ZyKeptElements::IsHeaderTag(ZyXml::NodeName(child)))
            tags.push_back(ZyXml::NodeName(child));
    return tags;
}

std::vector<DOMElement*> Members(const DOMElement* parent)
{
    std::vector<DOMElement*> members;
    for (DOMNode* child = parent->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && !ZyKeptElements::IsHeaderTag(ZyXml::NodeName(child)))
            members.push_back(static_cast<DOMElement*>(child));
    return members;
}

class NewerVersionElementsEndToEndTest : public testing::TestWithParam<Case>
{
protected:
    NewerVersionElementsEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    std::string Path(const char* name) const
    {
        return QDir(env.Home()).filePath(QStringLiteral("Proj 项目/") + QString::fromUtf8(name)).toStdString();
    }
    std::string PathOf(Doc kind) const
    {
        return Path(kind == Doc::Workspace ? "Team.zvx" : kind == Doc::Model ? "Shop.zvo" : "Parts.zvk");
    }

    // Team.zvx holds the model Shop and the library Parts, which Shop links.
    void WriteProject()
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path(""))));
        {
            ZyPackage parts("Parts", nullptr, nullptr, 1);
            parts.CreateClass("Axle");
            parts.CreateClass("Wheel");
            ASSERT_EQ(parts.SaveLibraryAs(ZyEnCrypt::ToWide(PathOf(Doc::Library)).c_str()), 1);
        }
        {
            ZyvaneModel shop("Shop");
            shop.CreatePackage("Aisle")->CreateClass("Shelf");
            shop.GetDefaultPkg()->CreateClass("Till");
            ASSERT_GE(shop.UsingLibrary(ZyEnCrypt::ToWide(PathOf(Doc::Library)).c_str(), nullptr, 1), 0);
            ASSERT_EQ(shop.SaveModelAs(PathOf(Doc::Model)), 1);
        }
        ASSERT_TRUE(WritePlain(Doc::Workspace,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>"
                               "<ZyDesignerWorkspace Name=\"Team\"><UMLModel Name=\"Shop\" UnicodeFileName=\"Shop.zvo\"/>"
                               "<UMLLibrary Name=\"Parts\" UnicodeFileName=\"Parts.zvk\"/></ZyDesignerWorkspace>"));
    }

    std::string ReadPlain(Doc kind) const
    {
        std::string plain;
        if (kind == Doc::Workspace) {
            QFile file(QString::fromStdString(PathOf(kind)));
            if (file.open(QIODevice::ReadOnly))
                plain = file.readAll().toStdString();
        } else
            EXPECT_TRUE(ZyEnCrypt::DecryptFileToMemory(PathOf(kind), ZyEnCrypt::kProgramKey, plain));
        return plain;
    }
    bool WritePlain(Doc kind, const std::string& plain) const
    {
        if (kind != Doc::Workspace)
            return ZyEnCrypt::EncryptMemoryToFile(plain, PathOf(kind), ZyEnCrypt::kProgramKey);
        QFile file(QString::fromStdString(PathOf(kind)));
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(plain)) == qint64(plain.size());
    }

    // The element the case puts the unknown one into.
    static DOMElement* Holder(const Case& c, DOMElement* root)
    {
        if (c.place != Place::Inside)
            return root;
        for (DOMElement* member : Members(root)) {
            std::string name;
            ZyXml::GetAttribute(member, "Name", name);
            if (ZyXml::NodeName(member) == "UMLModel" || name == "Aisle" || name == "Axle")
                return member;
        }
        return nullptr;
    }

    void PutUnknownIn(const Case& c)
    {
        ZyXml::DocumentPtr doc = ZyXml::ParseMemory(ReadPlain(c.file), "file");
        ASSERT_TRUE(doc);
        DOMElement* holder = Holder(c, doc->getDocumentElement());
        ASSERT_NE(holder, nullptr);
        ZyXml::DocumentPtr unknown = ZyXml::ParseMemory(kUnknown, "unknown");
        DOMNode* node = doc->importNode(unknown->getDocumentElement(), true);
        const std::vector<DOMElement*> members = Members(holder);
        if (c.place == Place::Start || c.place == Place::Middle) {
            ASSERT_GE(members.size(), 2u);
        }
        holder->insertBefore(node, c.place == Place::Start    ? members[0]
                                   : c.place == Place::Middle ? members[1]
                                                              : nullptr);
        std::string text;
        ASSERT_TRUE(ZyXml::Serialize(doc.get(), text));
        ASSERT_TRUE(WritePlain(c.file, text));
    }

    // The tags below the unknown element's holder, and the unknown element
    // as the file holds it (empty when it holds none).
    std::pair<std::vector<std::string>, std::string> Written(const Case& c) const
    {
        ZyXml::DocumentPtr doc = ZyXml::ParseMemory(ReadPlain(c.file), "file");
        EXPECT_TRUE(doc);
        if (!doc)
            return {};
        DOMElement* holder = Holder(c, doc->getDocumentElement());
        EXPECT_NE(holder, nullptr);
        if (!holder)
            return {};
        std::string unknown;
        if (DOMElement* element = ZyXml::FirstChildElement(holder, "FutureThing"))
            ZyXml::Serialize(element, unknown);
        return {ChildTags(holder), unknown};
    }

    void SaveAll(ZyWorkspace& workspace)
    {
        workspace.SetModifyFlag(true);
        workspace.SearchUMLModel("Shop")->SetModifyFlag(true);
        workspace.SearchLibrary("Parts")->SetModifyFlag(true);
        env.services.log.clear();
        ASSERT_TRUE(maintest::RunMenuItem(*app->MainFrame(), ID_FILE_SAVE_ALL));
        QApplication::processEvents();
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
};

} // namespace

TEST_P(NewerVersionElementsEndToEndTest, IsToldOnceAndWrittenBackOrAskedAbout)
{
    const Case& c = GetParam();
    WriteProject();
    PutUnknownIn(c);
    const auto [tagsRead, unknownRead] = Written(c);
    ASSERT_EQ(unknownRead, kUnknown);
    app = &env.Start({QStringLiteral("--nologo")});

    // File > Open Workspace...: the element is named once, whichever file
    // holds it and however many read that file (Shop's link reads Parts too).
    env.services.paths = {QString::fromStdString(PathOf(Doc::Workspace))};
    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*app->MainFrame(), ID_FILE_OPEN_WORKSPACE));
    QApplication::processEvents();
    ZyWorkspace& workspace = *app->m_pWorkspaceDoc->m_pWorkspace;
    ASSERT_NE(workspace.SearchUMLModel("Shop"), nullptr) << env.services.log.join(u'\n').toStdString();
    ASSERT_NE(workspace.SearchLibrary("Parts"), nullptr);
    const QString shown = env.services.log.filter(QStringLiteral("text:")).join(u'\n');
    EXPECT_EQ(shown.count(QStringLiteral("\"FutureThing\"")), 1) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromStdString(PathOf(c.file)))) << shown.toStdString();

    const QString question = QStringLiteral("ask:%1").arg(StringTable::kSaveDropsUnreadParts);
    if (c.kept) {
        // File > Save All: the element comes back as it was read, in its place.
        SaveAll(workspace);
        EXPECT_FALSE(env.services.log.contains(question)) << env.services.log.join(u'\n').toStdString();
        EXPECT_FALSE(workspace.GetModifyFlag());
        const auto [tags, unknown] = Written(c);
        EXPECT_EQ(unknown, kUnknown);
        EXPECT_EQ(tags, tagsRead);
        return;
    }
    // Cancelled, the file keeps the element; agreed, the save goes ahead
    // without it and asks no more.
    SaveAll(workspace);
    EXPECT_EQ(env.services.log.count(question), 1) << env.services.log.join(u'\n').toStdString();
    // A warning with Cancel as its default: what goes cannot be had back.
    ASSERT_EQ(env.services.irreversibleDetails.size(), 1);
    EXPECT_EQ(env.services.irreversible.count(StringTable::kSaveDropsUnreadParts), 1);
    EXPECT_TRUE(env.services.irreversibleDetails.back().contains(QStringLiteral("\"FutureThing\"")));
    EXPECT_TRUE(env.services.irreversibleDetails.back().startsWith(QString::fromStdString(PathOf(c.file))));
    EXPECT_EQ(Written(c).second, kUnknown);
    env.services.answers = {IUiServices::Answer::Ok};
    SaveAll(workspace);
    EXPECT_EQ(env.services.log.count(question), 1);
    EXPECT_TRUE(Written(c).second.empty());
    EXPECT_FALSE(workspace.GetModifyFlag());
    SaveAll(workspace);
    EXPECT_FALSE(env.services.log.contains(question));
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndPlace, NewerVersionElementsEndToEndTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
