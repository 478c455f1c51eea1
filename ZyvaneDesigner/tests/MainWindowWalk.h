#pragma once

// A seeded random walk through the real main window: from a start with
// several documents (two models that link one library file, the shipped
// example, a new model) it takes steps chosen among what a user does, and
// after each step checks what must always hold: every diagram window,
// property sheet and tree item shows something of an open document, the
// current model and library are open ones, no document closed that the
// step did not close, and every open document that is not marked changed
// would write the bytes its file holds. The same seed takes the same steps.

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QPoint>
#include <QString>
#include <QStringList>

#include "DesignerTestEnvironment.h"

class CMainFrame;
class CZyDiagramView;
class CZyDiagramWnd;
class CZyWorkspaceDoc;
class CZyvaneDesignerApp;
class CZyvaneModelTreeView;
class IPropertySheet;
class QDialog;
class QMenu;
class QTreeWidgetItem;
class ZyDiagram;
class ZyPackage;
class ZyRoot;
class ZySavable;
class ZyvaneModel;

class MainWindowWalk
{
public:
    explicit MainWindowWalk(std::uint32_t seed);
    ~MainWindowWalk();
    MainWindowWalk(const MainWindowWalk&) = delete;
    MainWindowWalk& operator=(const MainWindowWalk&) = delete;

    // Takes up to `steps` steps after the start. Empty when everything held;
    // else what broke, the seed and the numbered steps taken, for a replay.
    std::string Run(int steps);

private:
    // A document of the workspace as a step finds it: the pointer only
    // identifies it, the name is kept for the report.
    struct Document
    {
        const ZySavable* savable = nullptr;
        ZyvaneModel* model = nullptr;
        ZyPackage* library = nullptr;
        std::string name;
    };
    // What one step does, said before it runs, and which documents it may
    // close: these, or all of them for a workspace step.
    struct Step
    {
        Step() = default;
        Step(std::string said, std::function<void()> action = {}) : text(std::move(said)), act(std::move(action)) {}

        std::string text;
        std::function<void()> act;
        std::vector<const ZySavable*> mayClose;
        bool mayCloseAll = false;
    };
    // What the open documents hold, by address only, so that a stale window
    // or item is found without touching what it points to.
    struct Live
    {
        std::set<const ZyRoot*> objects;
        std::set<const ZyDiagram*> diagrams;
        std::set<const void*> models;
        std::set<const void*> topPackages;
    };

    // The sanitizers' last words: the seed and the steps, after the report.
    static void ReportCrash();

    std::string Setup();
    void Settle();
    std::string Check(const std::vector<Document>& before, const Step& step);
    // The start's files as the program writes them: each opened with every
    // diagram shown, saved and closed, so that later saves of an unchanged
    // document can be compared with them.
    std::string SaveThroughTheProgram(const QStringList& models, const QString& library);
    // Empty when every open document that is not marked changed would
    // write what its file holds; else the first one that would not.
    std::string UnmarkedDocumentsMatchTheirFiles();
    std::string Failure(const std::string& what) const;

    // Choices.
    int Pick(int count);
    bool Chance(int percent) { return Pick(100) < percent; }
    template <typename Item>
    Item PickOne(const std::vector<Item>& items)
    {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }
    void ScriptAnswers();

    // What is open, in the order the user sees it.
    std::vector<Document> Documents() const;
    std::vector<ZyDiagram*> DiagramsOfOpenDocuments() const;
    std::vector<CZyDiagramWnd*> DiagramWindows() const;
    std::vector<QTreeWidgetItem*> TreeItems() const;
    QStringList ScratchFiles(const QString& extension) const;
    Live LiveObjects() const;

    // The user's ways of doing things.
    bool RunMenuItem(int id);
    void OpenEveryMenu();
    void OpenMenu(QMenu& menu, int depth);
    QPoint ShowTreeItem(QTreeWidgetItem* item);
    void ClickTreeItem(QTreeWidgetItem* item);
    void RightClickTreeItem(QTreeWidgetItem* item);
    // Opens the diagram's window as the user does, by its tree item.
    void DoubleClickDiagramItem(ZyDiagram* diagram);
    void ActivateWindow(CZyDiagramWnd* window);
    QPoint PointInView(CZyDiagramView& view, bool onGraph);
    int WorkDialog(QDialog& dialog);
    void WorkNewDocumentSheet(QDialog& dialog);
    void CloseModalLeftovers();

    // Names for the step list.
    static std::string NameOf(const ZyDiagram* diagram);
    static std::string LabelOf(const QTreeWidgetItem* item);
    Document DocumentOfItem(QTreeWidgetItem* item) const;

    // The steps; each describes itself and what it may close.
    Step OpenDocument();
    Step NewDocument();
    Step CloseDocument();
    Step WorkspaceStep();
    Step OpenDiagram();
    Step CloseDiagram();
    Step ChooseTreeItem();
    Step MouseInDiagram();
    Step CreateInDiagram();
    Step CloseSheet();
    Step OpenMenus();
    Step TreeContextMenu();
    Step EditInTree();
    Step EditInDiagram();
    Step SaveDocument();
    Step SwitchLanguage();
    Step UseLibraryAsLink();

    std::uint32_t m_seed;
    std::mt19937 m_random;
    DesignerTestEnvironment m_env;
    QString m_scratch;
    CZyvaneDesignerApp* m_app = nullptr;
    CMainFrame* m_frame = nullptr;
    CZyvaneModelTreeView* m_tree = nullptr;
    CZyWorkspaceDoc* m_document = nullptr;
    std::vector<std::string> m_steps;
    // What the next dialog given to the UI services is filled with.
    QString m_newName;
    QString m_libraryFile;
    int m_newCount = 0;
    bool m_chinese = false;
    // Modal windows that were shown without the UI services.
    QStringList m_strayModals;
};
