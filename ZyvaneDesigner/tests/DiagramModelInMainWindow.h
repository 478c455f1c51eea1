#pragma once

// A model written with one diagram of each kind, opened in the real main
// window, and what a user does with it there: open a diagram from the tree,
// save the model or close it from the Model menu, choose a palette tool and
// draw with it.

#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QString>
#include <QTest>
#include <QTreeWidgetItem>

#include "ActivityDiagram.h"
#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "DesignerTestEnvironment.h"
#include "ExampleInMainWindow.h"
#include "MainMenuCommand.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace modeltest {

// The diagram of each kind the model holds, named after its kind.
inline const char* DiagramName(int type)
{
    static const char* const names[] = {"",        "Use Cases 用例", "Classes 类", "Objects", "States",
                                        "Actions", "Sequence",      "Talks 协作", "Parts",   "Machines"};
    return type >= 1 && type <= 9 ? names[type] : "";
}

// A logical point of the view in its window's pixels.
inline QPoint Device(const CZyDiagramView& view, int x, int y)
{
    return view.Mapping().LogicalToDevice(QPoint(x, y)) - view.ScrollPosition();
}

// Inside the graph's box: its middle, or near its top-left corner.
inline QPoint InBox(const CZyDiagramView& view, ZyDrawRoot* graph, bool corner = false)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return corner ? Device(view, box.left + 6, box.top + 6)
                  : Device(view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

class DiagramModelInMainWindow
{
public:
    explicit DiagramModelInMainWindow(DesignerTestEnvironment& environment) : env(environment)
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("Modelle 模型"));
        QDir().mkpath(folder);
    }

    // Writes the model "Marks 标记" with one empty diagram of every kind and
    // starts the program with it, its window at 1400 x 900. False when it
    // could not.
    bool Start()
    {
        path = QDir(folder).filePath(QStringLiteral("marks.zvo"));
        {
            ZyvaneModel written(kModelName);
            ZyPackage* package = written.GetDefaultPkg();
            package->AddDiagram(new UseCaseDiagram(DiagramName(1), package), false);
            package->AddDiagram(new ClassDiagram(DiagramName(2), package), false);
            package->AddDiagram(new ObjectDiagram(DiagramName(3), package), false);
            package->AddDiagram(new StatechartDiagram(DiagramName(4), package), false);
            package->AddDiagram(new ActivityDiagram(DiagramName(5), package), false);
            package->AddDiagram(new SequenceDiagram(DiagramName(6), package), false);
            package->AddDiagram(new CollaboratoryDiagram(DiagramName(7), package), false);
            package->AddDiagram(new ComponentDiagram(DiagramName(8), package), false);
            package->AddDiagram(new DeploymentDiagram(DiagramName(9), package), false);
            if (written.SaveModelAs(path.toStdString()) != 1)
                return false;
        }
        return Reopen();
    }

    // Starts the program anew with the model's file.
    bool Reopen()
    {
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        frame->resize(1400, 900);
        frame->show();
        QApplication::processEvents();
        return Model() != nullptr;
    }

    ZyvaneModel* Model() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(kModelName); }
    ZyDiagram* Diagram(int type) const
    {
        ZyvaneModel* model = Model();
        return model ? model->GetDefaultPkg()->SearchDiagram(DiagramName(type), type) : nullptr;
    }

    // Opened from the tree and maximized; null when it did not open.
    CZyDiagramView* Open(int type)
    {
        window = exampletest::OpenFromTree(*frame, Diagram(type));
        if (!window)
            return nullptr;
        window->showMaximized();
        QApplication::processEvents();
        return window->DiagramView();
    }

    // The model chosen in the tree, then a command of the Model menu.
    bool RunOnModel(int id)
    {
        CZyvaneModelTreeView* tree = frame->ModelTree();
        QTreeWidgetItem* item = tree->FindModelItem(Model());
        if (!item)
            return false;
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
        const bool ran = maintest::RunMenuItem(*frame, id);
        QApplication::processEvents();
        return ran;
    }

    // The diagram window in front again, as a click on its title does.
    void BackToDiagram()
    {
        frame->MdiArea()->setActiveSubWindow(window);
        window->DiagramView()->setFocus();
        QApplication::processEvents();
    }

    // The tree's label of the model.
    QString ModelLabel() const
    {
        QTreeWidgetItem* item = frame->ModelTree()->FindModelItem(Model());
        return item ? item->text(0) : QString();
    }

    // Model > Close Model, answered Cancel: whether it asked about this
    // model. The model stays open.
    bool CloseModelAsks()
    {
        env.services.questionNames.clear();
        env.services.answers.clear();
        env.services.answers.push_back(IUiServices::Answer::Cancel);
        if (!RunOnModel(ID_MODEL_CLOSE))
            return false;
        for (const QString& name : env.services.questionNames)
            if (name.contains(QString::fromStdString(kModelName)))
                return true;
        return false;
    }

    static constexpr const char* kModelName = "Marks 标记";

    DesignerTestEnvironment& env;
    QString folder;
    QString path;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyDiagramWnd* window = nullptr;
};

} // namespace modeltest
