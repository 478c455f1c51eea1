/*
 * Drives the program's real main window through a random but repeatable series of user actions and
 * checks after each one that windows, property sheets, tree and files still agree with the open
 * documents. Setup writes encrypted start files, passes them once through the program and opens
 * the starting documents. Run then draws a step maker by weight; the maker picks its targets and
 * returns a text, an action and the documents the action may close, which Check compares with the
 * documents open before. Dialogs are answered from m_env.services and by WorkDialog, whose
 * m_newName and m_libraryFile are emptied before a step is made, so an action sets them just
 * before its menu command.
 */
#include "MainWindowWalk.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DiagramGraphPair.h"
#include "FrameSwitchboard.h"
#include "IPropertySheet.h"
#include "MainMenuCommand.h"
#include "ModelTreeItem.h"
#include "TypedText.h"
#include "ViewMouse.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyEnCrypt.h"
#include "ZyModelFile.h"
#include "ZyPackageLibrary.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// A small model of one package with a class diagram: classes, an
// interface, a note and the connectors between them. `word` sets the second
// word of every identifier, so that models made from it can be open, and
// link each other's libraries, together.
std::string WalkModelXml(const std::string& model, const std::string& package, int word)
{
    // The word also ends the package's CodeName: word 3 gives "Stock3" and a package identifier
    // with ID1="10" and ID2="3", while word 4 gives "Stock4" and ID2="4", so the same first
    // numbers can be reused in each model.
    const std::string w = std::to_string(word);
    const auto guid = [&w](int first) {
        return "<Guid ID1=\"" + std::to_string(first) + "\" ID2=\"" + w + "\" ID3=\"7\" ID4=\"7\"/>";
    };
    // Takes the source before the target but writes the destination first. The call with 101 and
    // 100 makes a generalization from Order to Base.
    const auto relation = [&guid](const char* tag, const char* name, int type, int id, int from, int to) {
        return std::string("<") + tag + " Name=\"" + name + "\" HasStereoType=\"false\" Type=\"" +
               std::to_string(type) + "\" RelationVisibility=\"3\">" + guid(id) + "<DestinationObjectGuid>" +
               guid(to) + "</DestinationObjectGuid><SourceObjectGuid>" + guid(from) + "</SourceObjectGuid></" + tag +
               ">\n";
    };
    // The id numbers the graph within its diagram, while element is the first identifier word of
    // the model element it draws. Node 2, for instance, draws element 101, which is Order.
    const auto node = [&guid](int id, int metaType, int x, int y, int width, int height, int element) {
        return "<GraphObject ID=\"" + std::to_string(id) + "\" metaType=\"" + std::to_string(metaType) +
               "\" Width=\"" + std::to_string(width) + "\" Height=\"" + std::to_string(height) +
               "\" AutoAdjust=\"false\"><StartPoint><Point X=\"" + std::to_string(x) + "\" Y=\"" +
               std::to_string(y) + "\"/></StartPoint><ObjectGuid>" + guid(element) + "</ObjectGuid></GraphObject>\n";
    };
    // The two points have to agree with the nodes by hand. Connector 20 starts at x 160, the right
    // edge of Order's node (20 + 140), and ends at x 300, the left edge of Invoice's node. The
    // last number names a relation written earlier, not an element.
    const auto connector = [&guid](int id, int metaType, int x1, int y1, int x2, int y2, int relation) {
        return "<GraphObject ID=\"" + std::to_string(id) + "\" metaType=\"" + std::to_string(metaType) +
               "\" CtrlPointCount=\"2\"><CtrlPoint><Point X=\"" + std::to_string(x1) + "\" Y=\"" +
               std::to_string(y1) + "\"/><Point X=\"" + std::to_string(x2) + "\" Y=\"" + std::to_string(y2) +
               "\"/></CtrlPoint><ObjectGuid>" + guid(relation) + "</ObjectGuid></GraphObject>\n";
    };
    // Identifier numbers tie the parts together: 10 is the package, 100 to 104 the elements, 200,
    // 203, 204 and 207 the relations, and 300 the diagram. A number changed in one place must be
    // changed in each relation and graph that refers to it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UMLModel Name=\"" + model +
           "\">\n<GenerateBy>ZyvaneDesigner</GenerateBy>\n<Warning>Don't modify this file by text editer!</Warning>\n"
           "<VersionInfo>2008.5.25</VersionInfo>\n<Package Name=\"" +
           package + "\" CodeName=\"Stock" + w +
           "\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\">" + guid(10) +
           "\n<Class Name=\"Base\" CodeName=\"Base\" HasStereoType=\"false\" Type=\"33\" Visual=\"3\">" + guid(100) +
           "</Class>\n<Class Name=\"Order\" CodeName=\"Order\" HasStereoType=\"false\" Type=\"33\" Visual=\"3\">" +
           guid(101) +
           "<Attribute Name=\"total\" Type=\"double\" Visual=\"1\"/><Method Name=\"Place\" ReturnType=\"bool\" "
           "Visual=\"3\"><Parameter Name=\"quantity\" Type=\"int\" HasValue=\"false\"/></Method></Class>\n"
           "<Class Name=\"Invoice\" CodeName=\"Invoice\" HasStereoType=\"false\" Type=\"33\" Visual=\"3\">" +
           guid(102) +
           "</Class>\n<Interface Name=\"Payable\" CodeName=\"Payable\" HasStereoType=\"true\" "
           "StereoType=\"interface\" Type=\"34\" Visual=\"3\">" +
           guid(103) + "<Method Name=\"Pay\" ReturnType=\"void\" Visual=\"3\"/></Interface>\n" +
           "<Note Name=\"Remark\" HasStereoType=\"false\" Type=\"43\" Content=\"Käse 仓库\">" + guid(104) +
           "</Note>\n" + relation("AggregationRelation", "holds", 102, 200, 101, 102) +
           relation("GeneralizationRelation", "is", 105, 203, 101, 100) +
           relation("RealizeRelation", "pays", 106, 204, 101, 103) +
           relation("AnchorNoteToItem", "about", 203, 207, 104, 103) +
           "<ClassDiagram Name=\"Classes\" HasStereoType=\"false\" Type=\"2\">" + guid(300) +
           "<Size CX=\"297\" CY=\"210\"/>\n" + node(1, 101, 20, 20, 120, 80, 100) +
           node(2, 101, 20, 200, 140, 100, 101) + node(3, 101, 300, 200, 120, 80, 102) +
           node(4, 102, 300, 20, 120, 80, 103) + node(5, 105, 450, 20, 80, 80, 104) +
           connector(20, 202, 160, 240, 300, 240, 200) + connector(23, 205, 80, 200, 80, 100, 203) +
           connector(24, 206, 160, 220, 300, 60, 204) + connector(27, 209, 450, 60, 420, 60, 207) +
           "</ClassDiagram>\n</Package>\n</UMLModel>\n";
}

// Encrypts with the program's own key, because the files are later opened through the program's
// normal menu commands. A false result makes Setup give up before the program is started.
bool WriteWalkModel(const QString& path, const std::string& model, const std::string& package, int word)
{
    return ZyEnCrypt::EncryptMemoryToFile(WalkModelXml(model, package, word), path.toStdString(),
                                          ZyEnCrypt::kProgramKey);
}

// The commands a step may choose from a model-tree item's context menu:
// every one that leaves no editor open.
bool TreeMenuCommandAllowed(int id)
{
    // CloseDocument finds its Close command through this list too, so ID_MODEL_CLOSE and
    // ID_LIBRARY_CLOSE have to stay in it. A command new to the tree's menus is not chosen until
    // it is added here.
    switch (id) {
    case ID_TREE_CUT:
    case ID_TREE_COPY:
    case ID_TREE_PASTE:
    case ID_TREE_OPEN_DIAGRAM:
    case ID_TREE_ELEMENT_PROPERTIES:
    case ID_TREE_DIAGRAM_PROPERTIES:
    case ID_MODEL_PROPERTIES:
    case ID_LIBRARY_PROPERTIES:
    case ID_PACKAGE_PROPERTIES:
    case ID_MODEL_CLOSE:
    case ID_LIBRARY_CLOSE:
    case ID_MODEL_SAVE:
    case ID_LIBRARY_SAVE:
    case ID_FILE_SAVE_WORKSPACE:
        return true;
    default:
        return false;
    }
}

// Flattens the menu depth first, so a stored random number leads to the same entry when the menu
// is the same. An entry with a submenu is entered rather than offered itself, and entries that are
// disabled or carry no command number are left out.
void CollectWalkCommands(QMenu& menu, std::vector<QAction*>& actions)
{
    for (QAction* action : menu.actions()) {
        if (action->menu())
            CollectWalkCommands(*action->menu(), actions);
        else if (!action->isSeparator() && action->isEnabled() && action->data().isValid() &&
                 TreeMenuCommandAllowed(action->data().toInt()))
            actions.push_back(action);
    }
}

// The walk that is taking its steps, for the sanitizers' death callback.
const MainWindowWalk* g_walking = nullptr;

} // namespace

// The seed is kept beside the generator because the generator's state moves on with each draw, and
// the reports need the number that started it.
MainWindowWalk::MainWindowWalk(std::uint32_t seed) : m_seed(seed), m_random(seed)
{
}

MainWindowWalk::~MainWindowWalk() = default;

// The sanitizer's callback takes no arguments, so the walk is found through g_walking. Outside
// Run's steps that pointer is null and nothing is printed.
void MainWindowWalk::ReportCrash()
{
    if (g_walking) {
        const std::string failure = g_walking->Failure("by a crash in its last step");
        std::fprintf(stderr, "%s", failure.c_str());
    }
}

// Gives a number from 0 to count - 1, so Pick(3) gives 0, 1 or 2. A count of zero or less gives 0
// without drawing from the generator, so a caller that indexes with the result must first know
// that its list is not empty.
int MainWindowWalk::Pick(int count)
{
    return count > 0 ? static_cast<int>(m_random() % static_cast<std::uint32_t>(count)) : 0;
}

std::string MainWindowWalk::Setup()
{
    // The language and the configuration are put in place before m_env.Start runs the program
    // further down.
    if (!m_env.InstallChineseLanguage())
        return "the Chinese interface language could not be installed";
    m_env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    // Umlauts, Chinese characters and blanks are in the folder's name, so each path the walk hands
    // to the program contains them, whatever the file itself is called.
    m_scratch = QDir(m_env.Home()).filePath(QStringLiteral("Lager Käse 仓库"));
    QDir().mkpath(m_scratch);
    const QString goods = QDir(m_scratch).filePath(QStringLiteral("Güter 货物.zvk"));
    const QString depot = QDir(m_scratch).filePath(QStringLiteral("Depot Käse.zvo"));
    const QString yard = QDir(m_scratch).filePath(QStringLiteral("Yard 仓库.zvo"));
    const QString example = QDir(m_scratch).filePath(QStringLiteral("Zyvane Example1.zvo"));
    // Kept outside the scratch folder: ScratchFiles lists that folder alone, so the steps cannot
    // open this model, which serves just to make the library file.
    const QString goodsModel = QDir(m_env.Home()).filePath(QStringLiteral("goods.zvo"));
    // The words 3, 4 and 5 keep the identifiers of the three models apart. The example is copied
    // because later steps may save over the files in the scratch folder, and the original must
    // stay as it is.
    if (!WriteWalkModel(goodsModel, "Güter 货物", "Waren 货品", 3) ||
        !WriteWalkModel(depot, "Depot Käse", "Regal 货架", 4) || !WriteWalkModel(yard, "Yard 仓库", "Halle 大厅", 5) ||
        !QFile::copy(QStringLiteral(ZY_EXAMPLE_MODEL), example))
        return "the start's files could not be written";
    {
        // The block deletes the model, and with it ends the use of the package taken from it,
        // before the program starts and opens files of its own. SaveAsLibrary reports success as
        // 1, not merely as a value other than zero.
        std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(goodsModel.toStdString()));
        if (!model)
            return "the library's model could not be read";
        ZyPackage* package = model->SearchPackage("Waren 货品");
        if (!package || package->SaveAsLibrary(goods.toStdWString().c_str()) != 1)
            return "the library file could not be written";
    }

    // Installed before the start, so that a dialog shown while the program starts is already
    // answered. The handler holds this walk's address and must not be called after the walk is
    // gone.
    m_env.services.onDialog = [this](QDialog& dialog) { return WorkDialog(dialog); };
    // The frame, the tree and the workspace document are looked up once and used for the whole
    // walk. The workspace itself is not kept; it is read through m_document wherever it is needed.
    m_app = &m_env.Start({QStringLiteral("--nologo")});
    m_frame = m_app->MainFrame();
    m_tree = m_frame->ModelTree();
    m_document = m_app->m_pWorkspaceDoc.get();
    // A fixed size, because random mouse points are drawn from the size of a diagram's viewport.
    // Another window size would turn the same seed into other clicks.
    m_frame->resize(1200, 800);
    m_frame->show();
    m_frame->activateWindow();
    Settle();
    // Has to come before the starting documents are opened, since it expects each file to be the
    // one open document. Afterwards the files hold the program's own output, which the later
    // comparison of files with documents depends on.
    if (const std::string saved = SaveThroughTheProgram({depot, yard, example}, goods); !saved.empty())
        return saved;

    // The start, as the user makes it: the two models, each linking the
    // library file through Model > Using Library, the example and a new
    // model.
    for (const QString& path : {depot, yard, example}) {
        // Replaces the whole queue, so the next file dialog gets this path and nothing is left
        // from the file before.
        m_env.services.paths = {path};
        if (!RunMenuItem(ID_MODEL_OPEN))
            return "Model > Open was not offered";
        Settle();
    }
    for (const char* name : {"Depot Käse", "Yard 仓库"}) {
        // The search goes by the model's name inside the file, not by the file name, so a changed
        // name in the calls of WriteWalkModel must be changed here as well.
        ZyvaneModel* model = m_document->m_pWorkspace->SearchUMLModel(name);
        if (!model)
            return std::string("the model '") + name + "' did not open: " +
                   m_env.services.log.join(u',').toStdString();
        ClickTreeItem(m_tree->FindModelItem(model));
        // WorkDialog fills in the Using Library dialog just while this is set; with an empty value
        // it would reject the dialog and no link would be made.
        m_libraryFile = goods;
        if (!RunMenuItem(ID_MODEL_USING_LIBRARY))
            return "Model > Using Library was not offered";
        Settle();
        bool linked = false;
        // A linked library appears among the model's own packages, marked as a link. Looking for
        // the mark tells a real link from a command that ran but was refused.
        for (ZyPackage* package : model->GetPackageList())
            linked = linked || package->GetIsLibraryLink();
        if (!linked)
            return std::string("'") + name + "' did not link the library: " +
                   m_env.services.log.join(u',').toStdString();
    }
    // As with the library file, this name is what makes WorkDialog complete the new model sheet
    // instead of rejecting it.
    m_newName = QStringLiteral("Neu 新");
    if (!RunMenuItem(ID_MODEL_NEW))
        return "Model > New was not offered";
    Settle();
    // Two generated models, the example and the new model make four. The library linked by two of
    // them must not count as an open document of its own.
    if (Documents().size() != 4)
        return "the start has " + std::to_string(Documents().size()) +
               " documents instead of four: " + m_env.services.log.join(u',').toStdString();
    return std::string();
}

// Returns an empty string when the start and all steps keep the rules, otherwise the full report
// for the first rule broken.
std::string MainWindowWalk::Run(int steps)
{
    const std::string setup = Setup();
    if (!setup.empty())
        return Failure("the start: " + setup);
    // A dialog shown modally without the UI services would wait for a user
    // forever; this closes it and notes it.
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&MainWindowWalk::ReportCrash);
#endif
    // Cleared on both ways out of the loop, because the death callback stays registered for the
    // process and must not reach a walk that no longer exists.
    g_walking = this;
    // A modal dialog runs an event loop of its own, and the timer fires inside that loop, which is
    // how the walk gets control back while a step is blocked. Being a local object, the timer
    // stops when Run returns.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [this] { CloseModalLeftovers(); });
    watchdog.start(200);

    using Maker = Step (MainWindowWalk::*)();
    struct Choice
    {
        int weight;
        Maker make;
    };
    for (int number = 1; number <= steps; ++number) {
        // What a user does depends on what is open: few documents invite
        // opening more, diagram windows invite work in them.
        const int documents = static_cast<int>(Documents().size());
        const int windows = static_cast<int>(DiagramWindows().size());
        const int sheets = static_cast<int>(m_frame->Switchboard().PropertySheets().size());
        // A factor of 0 or 1 that removes the steps needing a diagram window when none is open.
        const int inWindows = windows > 0 ? 1 : 0;
        // With four documents and no windows or sheets the weights add up to 58, and OpenDiagram's
        // 14 take the rolls 17 to 30. Both the weights and the order of the rows decide what a
        // seed does, so a change to either makes an old seed replay a different walk.
        const Choice choices[] = {
            {documents < 3 ? 12 : 3, &MainWindowWalk::OpenDocument},
            {documents < 2 ? 5 : 2, &MainWindowWalk::NewDocument},
            {documents >= 2 ? 10 : 2, &MainWindowWalk::CloseDocument},
            {2, &MainWindowWalk::WorkspaceStep},
            {documents > 0 ? (windows < 3 ? 14 : 6) : 0, &MainWindowWalk::OpenDiagram},
            {4 * inWindows, &MainWindowWalk::CloseDiagram},
            {5, &MainWindowWalk::ChooseTreeItem},
            {12 * inWindows, &MainWindowWalk::MouseInDiagram},
            {4 * inWindows, &MainWindowWalk::CreateInDiagram},
            {sheets > 0 ? 4 : 0, &MainWindowWalk::CloseSheet},
            {4, &MainWindowWalk::OpenMenus},
            {5, &MainWindowWalk::TreeContextMenu},
            {5, &MainWindowWalk::EditInTree},
            {5 * inWindows, &MainWindowWalk::EditInDiagram},
            {documents > 0 ? 5 : 0, &MainWindowWalk::SaveDocument},
            {2, &MainWindowWalk::SwitchLanguage},
            {documents > 0 ? 1 : 0, &MainWindowWalk::UseLibraryAsLink},
        };
        // Some weights are fixed and above zero, so the total cannot be zero and the roll falls on
        // one of the choices.
        int total = 0;
        for (const Choice& choice : choices)
            total += choice.weight;
        int roll = Pick(total);
        Maker make = choices[0].make;
        // Each row passed takes its weight off the roll. In the case of 58 above, a roll of 16
        // becomes 13, 11 and 1, and 1 is below the 2 of WorkspaceStep. A row of weight 0 cannot be
        // chosen, since the roll is not below zero.
        for (const Choice& choice : choices) {
            if (roll < choice.weight) {
                make = choice.make;
                break;
            }
            roll -= choice.weight;
        }
        // The order matters: the list is taken while nothing has changed, then the answers are
        // drawn afresh, and then the maker runs, so that what its action adds to the answers is
        // not wiped out.
        const std::vector<Document> before = Documents();
        ScriptAnswers();
        // The maker picks its windows, items and diagrams now, and the action runs right after it
        // with nothing in between that could close them. That is why the actions may hold plain
        // pointers.
        Step step = (this->*make)();
        m_steps.push_back(std::to_string(number) + ": " + step.text);
        // Printed before it runs, so that a crash's log ends with it.
        std::fprintf(stderr, "walk %u %s\n", m_seed, m_steps.back().c_str());
        std::fflush(stderr);
        // A step that found nothing to work on has a text but no action; the checks run after it
        // all the same.
        if (step.act)
            step.act();
        Settle();
        const std::string broken = Check(before, step);
        if (!broken.empty()) {
            g_walking = nullptr;
            return Failure("after step " + std::to_string(number) + ": " + broken);
        }
    }
    g_walking = nullptr;
    return std::string();
}

// The argument continues the sentence after "broke", so callers pass phrases such as "after step
// 3: ...". It changes nothing in the walk, which lets the crash callback use it through a const
// pointer.
std::string MainWindowWalk::Failure(const std::string& what) const
{
    std::string text = "The random walk with seed " + std::to_string(m_seed) + " broke " + what +
                       "\nReplay: ZY_WALK_SEED=" + std::to_string(m_seed) +
                       " ZyvaneDesignerTests --gtest_filter='RandomWalkEndToEndTest.*'\nSteps:\n";
    for (const std::string& step : m_steps)
        text += "  " + step + "\n";
    if (!m_strayModals.isEmpty())
        text += "Shown modally without the UI services: " + m_strayModals.join(QStringLiteral(", ")).toStdString() +
                "\n";
    return text;
}

void MainWindowWalk::Settle()
{
    // Outside a running event loop processEvents leaves deferred deletions waiting, so they are
    // sent separately. The second call to processEvents then handles what the deletions themselves
    // have posted.
    QApplication::processEvents();
    // Sheets and windows closed with delete-on-close go now, as they would
    // when the event loop comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Called by the watchdog, usually from inside the loop of the very dialog it closes. It closes one
// popup and one modal at a time; nested ones go at later ticks.
void MainWindowWalk::CloseModalLeftovers()
{
    // The popup goes first because an open popup holds the mouse and keyboard in front of the
    // dialog beneath it.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The class name is kept for Failure's report. It identifies the dialog even when it has
        // no title, and does not change with the interface language.
        m_strayModals << modal->metaObject()->className();
        std::fprintf(stderr, "walk %u   closed the modal %s shown without the UI services\n", m_seed,
                     modal->metaObject()->className());
        // A dialog is rejected so that its exec returns as if it had been cancelled; a widget of
        // another type can just be closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

// Save, Discard, Cancel and OK at random, for every question the step may
// ask; save dialogs that were not scripted by the step get a file in the
// scratch folder or nothing.
void MainWindowWalk::ScriptAnswers()
{
    // Everything left from the last step is dropped, so an unused answer cannot be taken by a
    // question of the next one. The path queue stays empty until a step's action puts its own file
    // at the front.
    ScriptedUiServices& services = m_env.services;
    services.log.clear();
    services.answers.clear();
    services.changedFileAnswers.clear();
    services.overwriteAnswers.clear();
    services.paths.clear();
    using Answer = IUiServices::Answer;
    static const Answer kinds[] = {Answer::Ok, Answer::Cancel, Answer::Save, Answer::Discard};
    // Each queue gets eight entries whether or not the step asks anything, so the number of draws
    // does not depend on the step that follows. The cast takes 0, 1 and 2 as values of
    // ChangedFileAnswer, so a change to that enumeration affects this line.
    for (int i = 0; i < 8; ++i) {
        services.answers.push_back(kinds[Pick(4)]);
        services.overwriteAnswers.push_back(Chance(50));
        services.changedFileAnswers.push_back(static_cast<IUiServices::ChangedFileAnswer>(Pick(3)));
    }
    // With both empty, WorkDialog rejects the new document and Using Library dialogs unless the
    // step's action sets one of them.
    m_newName.clear();
    m_libraryFile.clear();
}

// Lists the models first and then the libraries opened on their own. Exactly one of model and
// library is set in an entry, and savable points to the same document, which is what Check
// compares.
std::vector<MainWindowWalk::Document> MainWindowWalk::Documents() const
{
    std::vector<Document> documents;
    ZyWorkspace* workspace = m_document->m_pWorkspace;
    workspace->TraverseModel(
        [](ZyvaneModel* model, void* list) {
            // The traversal takes a plain function and a data pointer, so the lambda captures
            // nothing and gets the vector through that pointer.
            static_cast<std::vector<Document>*>(list)->push_back({model, model, nullptr, model->GetName()});
        },
        &documents);
    workspace->TraverseLibrary(
        [](ZyPackage* library, void* list) {
            static_cast<std::vector<Document>*>(list)->push_back({library, nullptr, library, library->GetName()});
        },
        &documents);
    return documents;
}

namespace {

// Adds a package and, by calling itself, all packages below it to the collections given. A null
// collection is skipped, so one walk over the tree serves both the list of diagrams and the sets
// of live objects.
void AddWalkPackage(ZyPackage* package, std::vector<ZyDiagram*>* diagrams, std::set<const ZyRoot*>* objects,
                std::set<const ZyDiagram*>* liveDiagrams)
{
    // Bundles the three targets, because the traversal callbacks accept a single data pointer.
    struct Sink
    {
        std::vector<ZyDiagram*>* diagrams;
        std::set<const ZyRoot*>* objects;
        std::set<const ZyDiagram*>* liveDiagrams;
    } sink{diagrams, objects, liveDiagrams};
    if (objects)
        objects->insert(package);
    package->TraverseDiagram(
        [](ZyDiagram* diagram, void* data) {
            auto* s = static_cast<Sink*>(data);
            if (s->diagrams)
                s->diagrams->push_back(diagram);
            if (s->objects)
                s->objects->insert(diagram);
            if (s->liveDiagrams)
                s->liveDiagrams->insert(diagram);
        },
        &sink);
    // Tested once out here, which is why the callback may use the set without a test of its own.
    if (objects)
        package->TraverseObjectRoot(
            [](ZyObjectRoot* element, void* data) { static_cast<Sink*>(data)->objects->insert(element); }, &sink);
    for (ZyPackage* child : package->GetChildrenPackageList())
        AddWalkPackage(child, diagrams, objects, liveDiagrams);
}

} // namespace

// Includes the diagrams of linked libraries, as these are in a model's package list. The order
// follows Documents and then each package before its children, which keeps random choices from
// this list repeatable.
std::vector<ZyDiagram*> MainWindowWalk::DiagramsOfOpenDocuments() const
{
    std::vector<ZyDiagram*> diagrams;
    for (const Document& document : Documents()) {
        if (document.model)
            for (ZyPackage* package : document.model->GetPackageList())
                AddWalkPackage(package, &diagrams, nullptr, nullptr);
        else
            AddWalkPackage(document.library, &diagrams, nullptr, nullptr);
    }
    return diagrams;
}

// Gathers the addresses of all that belongs to the open documents. Check looks up pointers held by
// the program in these sets without following them, so even a pointer to a deleted object can be
// tested.
MainWindowWalk::Live MainWindowWalk::LiveObjects() const
{
    Live live;
    for (const Document& document : Documents()) {
        if (document.model) {
            live.models.insert(document.model);
            live.objects.insert(document.model);
            for (ZyPackage* package : document.model->GetPackageList()) {
                // Top packages of models go in with the open libraries, so a library linked into a
                // model also passes as the current library.
                live.topPackages.insert(package);
                AddWalkPackage(package, nullptr, &live.objects, &live.diagrams);
            }
        } else {
            live.topPackages.insert(document.library);
            AddWalkPackage(document.library, nullptr, &live.objects, &live.diagrams);
        }
    }
    return live;
}

// Leaves out windows that have no diagram view, so the steps can use DiagramView without a test.
// Check goes through the switchboard's full list instead, so that such windows are examined too.
std::vector<CZyDiagramWnd*> MainWindowWalk::DiagramWindows() const
{
    std::vector<CZyDiagramWnd*> windows;
    for (IDiagramWindow* window : m_frame->Switchboard().DiagramWindows())
        if (auto* diagramWindow = dynamic_cast<CZyDiagramWnd*>(window); diagramWindow && diagramWindow->DiagramView())
            windows.push_back(diagramWindow);
    return windows;
}

// Covers items inside closed branches as well; ShowTreeItem opens the branches when one of them is
// used.
std::vector<QTreeWidgetItem*> MainWindowWalk::TreeItems() const
{
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        items.push_back(*it);
    return items;
}

// Sorted by name, because the order in which a file system lists its files may vary and a random
// index must mean the same file in a replay. The names come without their folder, so callers add
// m_scratch.
QStringList MainWindowWalk::ScratchFiles(const QString& extension) const
{
    return QDir(m_scratch).entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
}

// Opens, saves and closes each file in turn, and needs a program with no document open. An empty
// result means success; otherwise it is the reason for giving up.
std::string MainWindowWalk::SaveThroughTheProgram(const QStringList& models, const QString& library)
{
    QStringList files = models;
    files.push_back(library);
    for (const QString& path : files) {
        const bool isModel = path != library;
        m_env.services.paths = {path};
        if (!RunMenuItem(isModel ? ID_MODEL_OPEN : ID_LIBRARY_OPEN))
            return "Open was not offered for '" + path.toStdString() + "'";
        Settle();
        const std::vector<Document> open = Documents();
        // Any number but one means that the open failed or that the file before is still there.
        // Either way open.front() below would not be the document wanted.
        if (open.size() != 1)
            return "'" + path.toStdString() + "' did not open alone: " + m_env.services.log.join(u',').toStdString();
        // Each diagram is shown before the save, so that whatever showing it changes is already
        // stored. Otherwise merely opening a diagram later could make an unchanged document differ
        // from its file.
        for (ZyDiagram* diagram : DiagramsOfOpenDocuments()) {
            DoubleClickDiagramItem(diagram);
            Settle();
        }
        // Save and Close act on the document chosen in the tree, so its item is clicked first.
        // Models and libraries have items and commands of their own, hence the two cases.
        ClickTreeItem(isModel ? m_tree->FindModelItem(open.front().model) : m_tree->FindLibraryItem(open.front().library));
        RunMenuItem(isModel ? ID_MODEL_SAVE : ID_LIBRARY_SAVE);
        Settle();
        RunMenuItem(isModel ? ID_MODEL_CLOSE : ID_LIBRARY_CLOSE);
        Settle();
        if (!Documents().empty())
            return "'" + path.toStdString() + "' did not close after its save";
    }
    return std::string();
}

namespace {

// The root's program-wide counters (names and identifiers handed out so
// far, in every open document) are written by every save as they stand, so
// they differ once another file was read; they say nothing of the document.
std::string WithoutCounters(const std::string& text)
{
    // The pattern starts with the blank before the attribute, so removing it leaves a well-formed
    // tag: <UMLModel Name="A" ObjectIDCount="12"> becomes <UMLModel Name="A">. It is static
    // because building a regex is costly and this runs for documents after each step.
    static const std::regex counter(R"re( (\w+TempNumber|ObjectIDCount|GraphObjectIDCount)="\d*")re");
    // The first > after the XML declaration ends the root tag. Without a declaration npos + 2
    // wraps round to 1 and the search starts near the beginning. The rest of the text is not
    // touched, so attributes of the same names further down are still compared.
    const std::size_t rootEnd = text.find('>', text.find("?>") + 2);
    if (rootEnd == std::string::npos)
        return text;
    return std::regex_replace(text.substr(0, rootEnd), counter, "") + text.substr(rootEnd);
}

// The first difference between two texts, with a little of what lies around it.
std::string FirstDifference(const std::string& stored, const std::string& next)
{
    // The form with both ends stops at the end of the shorter text, so a text that is merely
    // longer also gives a valid position.
    const auto diff = std::mismatch(stored.begin(), stored.end(), next.begin(), next.end());
    const std::size_t at = static_cast<std::size_t>(diff.first - stored.begin());
    // Starts 80 characters before the difference, or at the beginning when it lies nearer: a
    // difference at 200 shows 120 to 319, one at 50 shows 0 to 199. The start lies within both
    // texts, which substr requires.
    const std::size_t from = at > 80 ? at - 80 : 0;
    return "the file holds \"" + stored.substr(from, 200) + "\"; the next save would write \"" +
           next.substr(from, 200) + "\"";
}

} // namespace

// Catches changes that the program made without marking the document as modified, since a user
// closing it would not be asked to save them. Returns the first document that differs.
std::string MainWindowWalk::UnmarkedDocumentsMatchTheirFiles()
{
    for (const Document& document : Documents()) {
        const std::string path = document.savable->GetDocumentFileName();
        // A document without a file has nothing to be compared with, and one marked changed is
        // expected to differ.
        if (path.empty() || document.savable->IsDocumentModified())
            continue;
        std::string stored;
        std::string next;
        bool read = false;
        if (document.model) {
            // Graphs in open windows are written back into the model first. Without this the text
            // built below could miss what a window holds.
            m_frame->Switchboard().SaveGraphsOfModel(document.model);
            // The two texts are what the file holds after decryption and what a save would write
            // now. Comparing plain text lets the report show the difference in a readable form.
            read = ZyModelFile::StoredPlainText(*document.model, stored) &&
                   ZyModelFile::PlainText(*document.model, next);
        } else {
            m_frame->Switchboard().SaveGraphsOfLibrary(document.library);
            read = ZyPackageLibrary::StoredPlainText(path, stored) &&
                   ZyPackageLibrary::PlainText(*document.library, path, next);
        }
        // When either text cannot be obtained there is nothing to compare, and the document is
        // passed over.
        if (!read)
            continue;
        stored = WithoutCounters(stored);
        next = WithoutCounters(next);
        if (stored != next)
            return "'" + document.name + "' is not marked changed, but its next save would not write what its file " +
                   "holds: " + FirstDifference(stored, next);
    }
    return std::string();
}

// Returns the first rule broken, or an empty string. Documents that were opened are accepted from
// any step; one that has gone must be covered by the step's mayClose or mayCloseAll.
std::string MainWindowWalk::Check(const std::vector<Document>& before, const Step& step)
{
    const std::vector<Document> after = Documents();
    if (!step.mayCloseAll)
        for (const Document& document : before) {
            // The earlier list may hold pointers to documents deleted by now, so they are compared
            // by address alone and the message takes the name stored in the list.
            bool open = false;
            for (const Document& still : after)
                open = open || still.savable == document.savable;
            bool allowed = false;
            for (const ZySavable* closable : step.mayClose)
                allowed = allowed || closable == document.savable;
            if (!open && !allowed)
                return "'" + document.name + "' was closed, which the step did not close";
        }
    const Live live = LiveObjects();
    // No current model at all is fine; the rule concerns one that is set but no longer open. The
    // library and package tests below work alike, the package being allowed at any depth.
    if (ZyvaneModel* current = m_document->GetCurrentModel(); current && !live.models.count(current))
        return "the current model is not an open model";
    if (ZyPackage* current = m_document->GetCurrentLibrary(); current && !live.topPackages.count(current))
        return "the current library is not an open library";
    if (ZyPackage* current = m_document->GetCurrentPackage(); current && !live.objects.count(current))
        return "the current package is not in an open document";
    for (IDiagramWindow* window : m_frame->Switchboard().DiagramWindows())
        if (!live.diagrams.count(window->GetDiagram())) {
            // Named by its window title, because the diagram it points to may already be deleted
            // and must not be asked for its name.
            auto* widget = dynamic_cast<QWidget*>(window);
            return "the diagram window '" + (widget ? widget->windowTitle().toStdString() : std::string()) +
                   "' shows a diagram of no open document";
        }
    for (IPropertySheet* sheet : m_frame->Switchboard().PropertySheets())
        if (!live.objects.count(sheet->GetObject())) {
            auto* widget = dynamic_cast<QWidget*>(sheet);
            return "the property sheet '" + (widget ? widget->windowTitle().toStdString() : std::string()) +
                   "' shows an object of no open document";
        }
    for (QTreeWidgetItem* item : TreeItems()) {
        // Items without an object are accepted. An item is also wrong when it refers to another
        // workspace than the present one, even if it has no object.
        const ZyRoot* object = ModelTreeItem::ObjectOf(item);
        const ModelTreeItem* data = ModelTreeItem::Cast(item);
        if ((object && !live.objects.count(object)) ||
            (data && data->Workspace() && data->Workspace() != m_document->m_pWorkspace))
            return "the tree item '" + item->text(0).toStdString() + "' shows something of no open document";
    }
    return UnmarkedDocumentsMatchTheirFiles();
}

// False means that the command was not offered. Setup treats that as an error, while the steps
// ignore it, as a random moment may well find a command disabled. The qualified name is needed
// because this method hides the free function.
bool MainWindowWalk::RunMenuItem(int id)
{
    const bool ran = maintest::RunMenuItem(*m_frame, id);
    Settle();
    return ran;
}

// Sends the signals around showing a menu without putting it on the screen, so handlers that fill
// or update menus run without a popup loop. Entries are read after aboutToShow, so those made by
// its handlers are visited too.
void MainWindowWalk::OpenMenu(QMenu& menu, int depth)
{
    emit menu.aboutToShow();
    // A menu of the bar has depth 0, so its submenus are opened down to depth 3, which also bounds
    // the recursion.
    if (depth < 3)
        for (QAction* action : menu.actions())
            if (action->menu())
                OpenMenu(*action->menu(), depth + 1);
    emit menu.aboutToHide();
}

void MainWindowWalk::OpenEveryMenu()
{
    for (QAction* popup : m_frame->menuBar()->actions())
        if (QMenu* menu = popup->menu())
            OpenMenu(*menu, 0);
}

// Where the user finds the item: its folders opened, scrolled to it.
QPoint MainWindowWalk::ShowTreeItem(QTreeWidgetItem* item)
{
    // An item in a closed branch has no rectangle on the screen, so its parents are expanded
    // before it is scrolled to and measured. The point returned is in the viewport's coordinates.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    m_tree->scrollToItem(item);
    return m_tree->visualItemRect(item).center();
}

void MainWindowWalk::ClickTreeItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Sent to the viewport, because that is the widget in which an item view receives its mouse
    // events.
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, ShowTreeItem(item));
    Settle();
}

// The context menu is run by the menu runner the step installed.
void MainWindowWalk::RightClickTreeItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_tree->OnRightClick(ShowTreeItem(item));
    Settle();
}

// The window's line in the Window menu brings it to the front, as a user
// does: the menu lists the windows in the order they were made.
void MainWindowWalk::ActivateWindow(CZyDiagramWnd* window)
{
    // Counts windows in the order they were created, matching the order of the menu's lines. A
    // window that is not in the area gives -1, and then no line is triggered.
    const int place =
        static_cast<int>(m_frame->MdiArea()->subWindowList(QMdiArea::CreationOrder).indexOf(window));
    for (QAction* popup : m_frame->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu)
            continue;
        // The signal lets the menu build its window lines before they are read. All menus are
        // searched for lines with the property, rather than one menu by its title, which may
        // change with the interface language.
        emit menu->aboutToShow();
        std::vector<QAction*> lines;
        for (QAction* action : menu->actions())
            if (action->property("zyWindowListLine").toBool() && !action->isSeparator())
                lines.push_back(action);
        if (place >= 0 && place < static_cast<int>(lines.size())) {
            lines[static_cast<std::size_t>(place)]->trigger();
            break;
        }
    }
    // Focus goes to the view itself, so that the edit commands and keys that follow are meant for
    // the diagram and not for the tree.
    window->DiagramView()->setFocus();
    Settle();
}

// Gives a point in viewport coordinates: the centre of a random graph when onGraph is set, or else
// any point of the visible area. The second case also serves when the diagram is empty or the
// graph is scrolled out of sight.
QPoint MainWindowWalk::PointInView(CZyDiagramView& view, bool onGraph)
{
    const QRect area = view.viewport()->rect();
    const DiagramGraphList& graphs = view.Graphs();
    if (onGraph && !graphs.empty()) {
        ZyDrawRect box;
        PickOne(graphs).graph->GetBox(&box);
        // A box from 20 to 160 across and 200 to 300 down has its centre at (90, 250). That is a
        // position in the diagram, so it is mapped to pixels and shifted by the scroll position
        // before use.
        const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        const QPoint at = view.Mapping().LogicalToDevice(centre) -
                          view.ScrollPosition();
        if (area.contains(at))
            return at;
    }
    // The maximum with 1 keeps the count valid for a viewport of no size, where the point becomes
    // its top left corner.
    return QPoint(area.left() + Pick(std::max(1, area.width())), area.top() + Pick(std::max(1, area.height())));
}

// Called for the dialogs the program shows through its UI services. The two it knows are completed
// when the step has set their value; the rest are rejected, as if the user had pressed Cancel.
int MainWindowWalk::WorkDialog(QDialog& dialog)
{
    const QString name = dialog.objectName();
    if (name == QStringLiteral("CNewModelPropertySheet") && !m_newName.isEmpty()) {
        WorkNewDocumentSheet(dialog);
        return dialog.result();
    }
    if (name == QStringLiteral("CUsingLibraryDlg") && !m_libraryFile.isEmpty()) {
        // The object names must match those in the dialog, since the children found are used
        // directly. The link option is chosen explicitly before OK.
        dialog.findChild<QLineEdit*>(QStringLiteral("LibraryFileEdit"))->setText(m_libraryFile);
        dialog.findChild<QRadioButton*>(QStringLiteral("UseAsLink"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return dialog.result();
    }
    return QDialog::Rejected;
}

// The new model or library sheet: the name typed, the file in the scratch
// folder, OK.
void MainWindowWalk::WorkNewDocumentSheet(QDialog& dialog)
{
    // Shown without a loop of its own, because the simulated click needs a visible button and
    // isVisible later tells whether OK closed the sheet.
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>();
    QWidget* page = tabs ? tabs->currentWidget() : nullptr;
    auto* name = page ? page->findChild<QLineEdit*>(QStringLiteral("name")) : nullptr;
    auto* file = page ? page->findChild<QLineEdit*>(QStringLiteral("fileName")) : nullptr;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // Returning here leaves the dialog's result as it is, and WorkDialog passes that on.
    if (!name || !file || !buttons)
        return;
    typedtext::Type(name, m_newName);
    // Keeps the ending the sheet already proposes, the part after the last dot, so the same code
    // serves models and libraries. The path is set after the name is typed, so typing cannot alter
    // it any more.
    const QString extension = file->text().section(u'.', -1);
    file->setText(QDir(m_scratch).filePath(m_newName + u'.' + extension));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // A sheet still visible has not accepted the input; it is rejected so that the step can end.
    if (dialog.isVisible())
        dialog.reject();
}

// Tells apart diagrams that share a name. A model M's own diagram D reads 'D' of 'M', one in a
// library L opened alone reads 'D' of library 'L', and one in a linked library reads 'D' of
// library 'L' through 'M'.
std::string MainWindowWalk::NameOf(const ZyDiagram* diagram)
{
    const ZyPackage* package = diagram->GetParentPkg();
    const ZyPackage* top = package ? package->GetTopPackage() : nullptr;
    const ZyvaneModel* model = package ? package->GetModel() : nullptr;
    std::string text = "'" + diagram->GetName() + "'";
    if (top && (top->GetIsLibraryLink() || !model))
        text += " of library '" + top->GetName() + "'";
    if (model)
        text += (top && top->GetIsLibraryLink() ? " through '" : " of '") + model->GetName() + "'";
    return text;
}

std::string MainWindowWalk::LabelOf(const QTreeWidgetItem* item)
{
    return item ? "'" + item->text(0).toStdString() + "'" : std::string("nothing");
}

// The model or library an item lies in; empty for the workspace's item.
MainWindowWalk::Document MainWindowWalk::DocumentOfItem(QTreeWidgetItem* item) const
{
    // Starts at the item itself and climbs, so the nearest model or library node decides, and such
    // a node belongs to its own document.
    for (; item; item = item->parent()) {
        ZyRoot* object = ModelTreeItem::ObjectOf(item);
        if (ModelTreeItem::KindOf(item) == TreeNodeModel)
            if (auto* model = dynamic_cast<ZyvaneModel*>(object))
                return {model, model, nullptr, model->GetName()};
        if (ModelTreeItem::KindOf(item) == TreeNodeLibrary)
            if (auto* library = dynamic_cast<ZyPackage*>(object))
                return {library, nullptr, library, library->GetName()};
    }
    return {};
}

// The steps.

MainWindowWalk::Step MainWindowWalk::OpenDocument()
{
    // Models most often; a workspace only once one was saved.
    const bool workspaces = !ScratchFiles(QStringLiteral("zvx")).isEmpty();
    // Without a workspace file the roll stays below 9, giving six chances for a model and three
    // for a library. With one, the roll 9 is added and stands for the workspace.
    const int roll = Pick(workspaces ? 10 : 9);
    const int kind = roll < 6 ? 0 : roll < 9 ? 1 : 2;
    const QString extension = kind == 0   ? QStringLiteral("zvo")
                              : kind == 1 ? QStringLiteral("zvk")
                                          : QStringLiteral("zvx");
    const QStringList files = ScratchFiles(extension);
    if (files.isEmpty())
        return {"Open " + extension.toStdString() + ": no such file"};
    const QString file = files[Pick(static_cast<int>(files.size()))];
    const int command = kind == 0 ? ID_MODEL_OPEN : kind == 1 ? ID_LIBRARY_OPEN : ID_FILE_OPEN_WORKSPACE;
    const char* what = kind == 0 ? "Model > Open" : kind == 1 ? "Library > Open" : "File > Open Workspace";
    // The path goes to the front of the queue when the action runs, so it answers the first file
    // dialog the command opens.
    Step step{std::string(what) + " '" + file.toStdString() + "'", [this, file, command] {
                  m_env.services.paths.push_front(QDir(m_scratch).filePath(file));
                  RunMenuItem(command);
              }};
    // Opening a workspace may replace all that was open, so Check must accept that any earlier
    // document is gone.
    step.mayCloseAll = kind == 2;
    return step;
}

MainWindowWalk::Step MainWindowWalk::NewDocument()
{
    const bool library = Chance(35);
    // One counter serves both kinds, so "Neu 新 1" may be followed by "Teile 零件 2" and no number is
    // used twice in a walk.
    const QString name = (library ? QStringLiteral("Teile 零件 %1") : QStringLiteral("Neu 新 %1")).arg(++m_newCount);
    return {std::string(library ? "Library" : "Model") + " > New '" + name.toStdString() + "'",
            [this, name, library] {
                m_newName = name;
                RunMenuItem(library ? ID_LIBRARY_NEW : ID_MODEL_NEW);
            }};
}

// Close Model or Close Library on a document the user chose: by its item or
// one below it in the tree, by one of its diagrams brought to the front, or
// through the Close of its item's context menu.
MainWindowWalk::Step MainWindowWalk::CloseDocument()
{
    const std::vector<Document> documents = Documents();
    if (documents.empty())
        return {"Close: nothing open"};
    const Document target = PickOne(documents);
    const int command = target.model ? ID_MODEL_CLOSE : ID_LIBRARY_CLOSE;
    const std::string what = std::string(target.model ? "Close Model" : "Close Library") + " on '" + target.name + "'";
    // Its diagram windows behind: one brought to the front chooses its
    // diagram in the tree. The one in front already chose, and the user may
    // have chosen in the tree since.
    std::vector<CZyDiagramWnd*> own;
    for (CZyDiagramWnd* window : DiagramWindows()) {
        if (window == m_frame->MdiArea()->activeSubWindow())
            continue;
        const ZyPackage* package = window->GetDiagram()->GetParentPkg();
        // For a model, diagrams of its linked libraries count as its own, as their packages lead
        // to that model. For a library, only packages outside any model count, so a linked copy of
        // it is not taken for the open library.
        if (package && (target.model ? package->GetModel() == target.model
                                     : !package->GetModel() && package->GetTopPackage() == target.library))
            own.push_back(window);
    }
    QTreeWidgetItem* item =
        target.model ? m_tree->FindModelItem(target.model) : m_tree->FindLibraryItem(target.library);
    // The third way needs a window that can be brought to the front, so it is drawn only when
    // there is one.
    const int way = Pick(own.empty() ? 2 : 3);
    Step step;
    // Set before the way is chosen, so all three ways allow the same one document to go.
    step.mayClose = {target.savable};
    if (way == 2) {
        CZyDiagramWnd* window = PickOne(own);
        step.text =
            what + ", its diagram " + NameOf(window->GetDiagram()) + " brought to the front, through the menu bar";
        step.act = [this, window, command] {
            ActivateWindow(window);
            RunMenuItem(command);
        };
        return step;
    }
    if (way == 1) {
        step.text = what + ", through its item's context menu";
        step.act = [this, item, command] {
            // Stands in for the user at the popup: it returns the Close entry, or null when the
            // menu does not offer it, which means that nothing was chosen.
            m_tree->SetMenuRunner([command](QMenu& menu, const QPoint&) -> QAction* {
                std::vector<QAction*> actions;
                CollectWalkCommands(menu, actions);
                for (QAction* action : actions)
                    if (action->data().toInt() == command)
                        return action;
                return nullptr;
            });
            RightClickTreeItem(item);
        };
        return step;
    }
    // Its item, or one below it.
    std::vector<QTreeWidgetItem*> below;
    if (item)
        for (QTreeWidgetItemIterator it(item); *it && (*it == item || DocumentOfItem(*it).savable == target.savable);
             ++it)
            below.push_back(*it);
    // Half of the time the document's own item is taken, although it is also in the list, so that
    // a large tree does not crowd it out.
    QTreeWidgetItem* chosen = below.empty() || Chance(50) ? item : PickOne(below);
    step.text = what + ", chosen in the tree by " + LabelOf(chosen) + ", through the menu bar";
    step.act = [this, chosen, command] {
        ClickTreeItem(chosen);
        RunMenuItem(command);
    };
    return step;
}

MainWindowWalk::Step MainWindowWalk::WorkspaceStep()
{
    switch (Pick(3)) {
    case 0: {
        // Just two names are used, so later saves soon overwrite earlier ones. Once one exists,
        // OpenDocument begins to offer workspaces.
        const QString file = QDir(m_scratch).filePath(QStringLiteral("Arbeit 工作 %1.zvx").arg(1 + Pick(2)));
        return {"File > Save Workspace As '" + QFileInfo(file).fileName().toStdString() + "'", [this, file] {
                    m_env.services.paths.push_front(file);
                    RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS);
                }};
    }
    case 1: {
        Step step{"File > Close Workspace", [this] { RunMenuItem(ID_FILE_CLOSE_WORKSPACE); }};
        // Closing the workspace closes its documents, so none of them may count as lost.
        step.mayCloseAll = true;
        return step;
    }
    default:
        return {"File > Save All", [this] { RunMenuItem(ID_FILE_SAVE_ALL); }};
    }
}

MainWindowWalk::Step MainWindowWalk::OpenDiagram()
{
    const std::vector<ZyDiagram*> diagrams = DiagramsOfOpenDocuments();
    if (diagrams.empty())
        return {"Open a diagram: none"};
    ZyDiagram* diagram = PickOne(diagrams);
    return {"Open diagram " + NameOf(diagram) + " from the tree", [this, diagram] { DoubleClickDiagramItem(diagram); }};
}

void MainWindowWalk::DoubleClickDiagramItem(ZyDiagram* diagram)
{
    QTreeWidgetItem* item = m_tree->FindDiagramItem(diagram);
    if (!item)
        return;
    // The click opens the branch and scrolls to the item, so the rectangle read afterwards for the
    // double click is where the item now lies.
    ClickTreeItem(item);
    QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, m_tree->visualItemRect(item).center());
}

MainWindowWalk::Step MainWindowWalk::CloseDiagram()
{
    const std::vector<CZyDiagramWnd*> windows = DiagramWindows();
    if (windows.empty())
        return {"Close a diagram window: none open"};
    CZyDiagramWnd* window = PickOne(windows);
    return {"Close the window of diagram " + NameOf(window->GetDiagram()), [window] { window->close(); }};
}

MainWindowWalk::Step MainWindowWalk::ChooseTreeItem()
{
    const std::vector<QTreeWidgetItem*> items = TreeItems();
    // Needs at least one item in the tree. The label is read now, because the item may be gone
    // once the click has been handled.
    QTreeWidgetItem* item = PickOne(items);
    return {"Click the tree item " + LabelOf(item), [this, item] { ClickTreeItem(item); }};
}

// A click, a drag or a double click into a diagram; a double click opens a
// property sheet, which is closed with OK or Cancel or left open.
MainWindowWalk::Step MainWindowWalk::MouseInDiagram()
{
    const std::vector<CZyDiagramWnd*> windows = DiagramWindows();
    if (windows.empty())
        return {"Mouse in a diagram: none open"};
    CZyDiagramWnd* window = PickOne(windows);
    CZyDiagramView& view = *window->DiagramView();
    // All choices are drawn before the step runs, including those this kind of mouse action does
    // not use, so that the text can be complete before anything happens.
    const int kind = Pick(3);
    const QPoint from = PointInView(view, Chance(80));
    const QPoint to = kind == 1 ? PointInView(view, Chance(30)) : from;
    const int sheetEnd = Pick(3);
    static const char* const kinds[] = {"Click", "Drag", "Double-click"};
    static const char* const ends[] = {", the sheet closed with OK", ", the sheet closed with Cancel",
                                       ", a sheet left open"};
    std::string text = std::string(kinds[kind]) + " in diagram " + NameOf(window->GetDiagram()) + " at (" +
                       std::to_string(from.x()) + "," + std::to_string(from.y()) + ")";
    if (kind == 1)
        text += " to (" + std::to_string(to.x()) + "," + std::to_string(to.y()) + ")";
    if (kind == 2)
        text += ends[sheetEnd];
    return {text, [this, window, kind, from, to, sheetEnd] {
                ActivateWindow(window);
                // Taken again from the window after its activation instead of being captured with
                // the step.
                CZyDiagramView& view = *window->DiagramView();
                if (kind == 0) {
                    viewtest::Click(view, from);
                } else if (kind == 1) {
                    viewtest::Drag(view, from, to);
                } else {
                    // The sheets open before the double click are remembered, so that just a sheet
                    // opened by it is closed and older ones stay.
                    const std::vector<IPropertySheet*> before = m_frame->Switchboard().PropertySheets();
                    // A double click reaches a widget as press, release, double click and release.
                    // Sending the whole series lets the view's selection handling run as it does
                    // for a user.
                    viewtest::Send(view, QEvent::MouseButtonPress, from);
                    viewtest::Send(view, QEvent::MouseButtonRelease, from);
                    viewtest::Send(view, QEvent::MouseButtonDblClick, from);
                    viewtest::Send(view, QEvent::MouseButtonRelease, from);
                    Settle();
                    // An ending of 2 leaves the sheet open for later steps. The buttons are found
                    // by object name, so this does not depend on the texts they show.
                    for (IPropertySheet* sheet : m_frame->Switchboard().PropertySheets())
                        if (std::find(before.begin(), before.end(), sheet) == before.end() && sheetEnd < 2)
                            if (auto* widget = dynamic_cast<QWidget*>(sheet))
                                if (auto* button = widget->findChild<QPushButton*>(
                                        sheetEnd == 0 ? QStringLiteral("OK") : QStringLiteral("Cancel")))
                                    button->click();
                }
            }};
}

// A tool of the UML bar, then a click into the diagram, or a drag between
// two of its graphs for a connector.
MainWindowWalk::Step MainWindowWalk::CreateInDiagram()
{
    const std::vector<CZyDiagramWnd*> windows = DiagramWindows();
    if (windows.empty())
        return {"Draw in a diagram: none open"};
    CZyDiagramWnd* window = PickOne(windows);
    // Which tools are enabled is known only once the window is in front, so a large number is
    // drawn now and reduced later: 537 with 20 tools takes tool 537 % 20 = 17.
    const int tool = Pick(1000);
    const bool drag = Chance(50);
    CZyDiagramView& view = *window->DiagramView();
    // A drag aims at graphs at both ends, since a connector needs something to join; a click goes
    // to any point.
    const QPoint from = PointInView(view, drag);
    const QPoint to = PointInView(view, drag);
    return {"Draw with a tool of the UML bar in diagram " + NameOf(window->GetDiagram()) +
                (drag ? " by a drag" : " by a click"),
            [this, window, tool, drag, from, to] {
                ActivateWindow(window);
                std::vector<QAction*> tools;
                for (QAction* action : m_frame->UmlBar()->actions())
                    if (!action->isSeparator() && action->isEnabled() && action->isVisible())
                        tools.push_back(action);
                if (tools.empty())
                    return;
                QAction* chosen = tools[static_cast<std::size_t>(tool) % tools.size()];
                // The step's line was printed before the tool was known, so the name is added to
                // the stored text and printed separately, which keeps a crash's log complete.
                m_steps.back() += " (" + chosen->toolTip().toStdString() + ")";
                std::fprintf(stderr, "walk %u   tool '%s'\n", m_seed, chosen->toolTip().toUtf8().constData());
                chosen->trigger();
                Settle();
                CZyDiagramView& view = *window->DiagramView();
                if (drag)
                    viewtest::Drag(view, from, to);
                else
                    viewtest::Click(view, from);
                QTest::keyClick(view.viewport(), Qt::Key_Escape);
            }};
}

MainWindowWalk::Step MainWindowWalk::CloseSheet()
{
    const std::vector<IPropertySheet*> sheets = m_frame->Switchboard().PropertySheets();
    if (sheets.empty())
        return {"Close a property sheet: none open"};
    IPropertySheet* sheet = PickOne(sheets);
    // The sheet interface is not a widget type itself, so title and buttons are reached by a cast,
    // and a sheet for which it fails is left alone.
    auto* widget = dynamic_cast<QWidget*>(sheet);
    const bool ok = Chance(50);
    return {std::string(ok ? "OK" : "Cancel") + " on the property sheet '" +
                (widget ? widget->windowTitle().toStdString() : std::string()) + "'",
            [widget, ok] {
                if (auto* button = widget ? widget->findChild<QPushButton*>(ok ? QStringLiteral("OK")
                                                                             : QStringLiteral("Cancel"))
                                          : nullptr)
                    button->click();
            }};
}

MainWindowWalk::Step MainWindowWalk::OpenMenus()
{
    return {"Open every menu of the menu bar", [this] { OpenEveryMenu(); }};
}

MainWindowWalk::Step MainWindowWalk::TreeContextMenu()
{
    const std::vector<QTreeWidgetItem*> items = TreeItems();
    QTreeWidgetItem* item = PickOne(items);
    // The menu's entries exist only when it opens, so as with the drawing tools the number is
    // drawn here and reduced to the list's size there.
    const int choice = Pick(1000);
    const bool choose = Chance(70);
    const Document owner = DocumentOfItem(item);
    Step step{"Right-click the tree item " + LabelOf(item) + (choose ? ", choose a command" : ", no command"), {}};
    // Only the item's own Close may close its document.
    if (owner.savable)
        step.mayClose = {owner.savable};
    step.act = [this, item, choice, choose] {
        m_tree->SetMenuRunner([this, choice, choose](QMenu& menu, const QPoint&) -> QAction* {
            std::vector<QAction*> actions;
            CollectWalkCommands(menu, actions);
            // With no command chosen the menu is still built and then dismissed, which exercises
            // its construction alone.
            if (!choose || actions.empty())
                return nullptr;
            QAction* chosen = actions[static_cast<std::size_t>(choice) % actions.size()];
            // Run has already stored this step, so the last entry is the one the chosen command
            // belongs to.
            m_steps.back() += " (" + chosen->text().toStdString() + ")";
            std::fprintf(stderr, "walk %u   chose '%s'\n", m_seed, chosen->text().toUtf8().constData());
            return chosen;
        });
        RightClickTreeItem(item);
    };
    return step;
}

MainWindowWalk::Step MainWindowWalk::EditInTree()
{
    // Both arrays share one index. They are static, so the action can use them after this method
    // has returned without capturing them.
    static const int commands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    static const char* const names[] = {"Cut", "Copy", "Paste"};
    const std::vector<QTreeWidgetItem*> items = TreeItems();
    QTreeWidgetItem* item = PickOne(items);
    const int command = Pick(3);
    return {std::string("Edit > ") + names[command] + " on the tree item " + LabelOf(item),
            [this, item, command] {
                ClickTreeItem(item);
                // The same edit commands serve tree and diagram, so the focus is put on the tree
                // after the click.
                m_tree->setFocus();
                RunMenuItem(commands[command]);
            }};
}

MainWindowWalk::Step MainWindowWalk::EditInDiagram()
{
    static const int commands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    static const char* const names[] = {"Cut", "Copy", "Paste"};
    const std::vector<CZyDiagramWnd*> windows = DiagramWindows();
    if (windows.empty())
        return {"Edit in a diagram: none open"};
    CZyDiagramWnd* window = PickOne(windows);
    const int command = Pick(3);
    // Cut and Copy aim at a graph, so that there is something to take; Paste, index 2, clicks at
    // any point.
    const QPoint at = PointInView(*window->DiagramView(), command != 2);
    return {std::string("Edit > ") + names[command] + " in diagram " + NameOf(window->GetDiagram()) +
                " after a click at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")",
            [this, window, command, at] {
                ActivateWindow(window);
                viewtest::Click(*window->DiagramView(), at);
                RunMenuItem(commands[command]);
            }};
}

// Save or Save As of a document chosen in the tree, into the scratch folder.
MainWindowWalk::Step MainWindowWalk::SaveDocument()
{
    const std::vector<Document> documents = Documents();
    if (documents.empty())
        return {"Save: nothing open"};
    const Document target = PickOne(documents);
    const bool saveAs = Chance(50);
    const QStringList existing = ScratchFiles(target.model ? QStringLiteral("zvo") : QStringLiteral("zvk"));
    // Taking an existing file makes the save run into overwriting, perhaps of a file that another
    // open document came from. Otherwise one of three fixed names is used, so copies come to be
    // overwritten as well.
    const QString file = Chance(30) && !existing.isEmpty()
                             ? existing[Pick(static_cast<int>(existing.size()))]
                             : QStringLiteral("Kopie 副本 %1.%2").arg(1 + Pick(3)).arg(target.model ? "zvo" : "zvk");
    const int command = target.model ? (saveAs ? ID_MODEL_SAVE_AS : ID_MODEL_SAVE)
                                     : (saveAs ? ID_LIBRARY_SAVE_AS : ID_LIBRARY_SAVE);
    return {std::string(saveAs ? "Save As" : "Save") + " of '" + target.name + "', chosen in the tree" +
                (saveAs ? ", as '" + file.toStdString() + "'" : std::string()),
            [this, target, command, file] {
                ClickTreeItem(target.model ? m_tree->FindModelItem(target.model)
                                           : m_tree->FindLibraryItem(target.library));
                // Supplied for a plain Save too, in case the document has no file yet and the
                // program asks for one; the step's text names the file just for Save As.
                m_env.services.paths.push_front(QDir(m_scratch).filePath(file));
                RunMenuItem(command);
            }};
}

MainWindowWalk::Step MainWindowWalk::SwitchLanguage()
{
    // Flipped while the step is made, so each such step asks for the other language than the one
    // before.
    m_chinese = !m_chinese;
    const int command = m_chinese ? ID_LANGUAGE_FIRST : ID_LANGUAGE_ORIGINAL;
    return {m_chinese ? "Language > Chinese" : "Language > the original language",
            [this, command] { RunMenuItem(command); }};
}

MainWindowWalk::Step MainWindowWalk::UseLibraryAsLink()
{
    std::vector<Document> models;
    for (const Document& document : Documents())
        if (document.model)
            models.push_back(document);
    // The files are those in the scratch folder, including libraries that earlier steps created or
    // saved there.
    const QStringList libraries = ScratchFiles(QStringLiteral("zvk"));
    if (models.empty() || libraries.isEmpty())
        return {"Model > Using Library: no model or no library file"};
    const Document target = PickOne(models);
    const QString file = libraries[Pick(static_cast<int>(libraries.size()))];
    return {"Model > Using Library '" + file.toStdString() + "' as a link in '" + target.name + "'",
            [this, target, file] {
                ClickTreeItem(m_tree->FindModelItem(target.model));
                // Set inside the action, just before the command that makes WorkDialog read it.
                // Whether the link is made is not tested here; Check judges the state that
                // results.
                m_libraryFile = QDir(m_scratch).filePath(file);
                RunMenuItem(ID_MODEL_USING_LIBRARY);
            }};
}
