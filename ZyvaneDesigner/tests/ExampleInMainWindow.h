#pragma once

// The example model the install carries, started in the real main window,
// and a diagram opened from the model tree as the user opens it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QTest>
#include <QTreeWidgetItem>

#include "CMainFrame.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace exampletest {

// Copies the example beside the program, starts the program with it and
// shows its main window at `size`. The example's diagram of that name and
// kind, or null; `app` is the started application, or null.
inline ZyDiagram* StartWithTheExample(DesignerTestEnvironment& env, QSize size, const char* name, int type,
                                      CZyvaneDesignerApp*& app)
{
    app = nullptr;
    const QString example = QDir(env.ProgramDir()).filePath(QStringLiteral("example.zvo"));
    if (!QFile::copy(QStringLiteral(ZY_EXAMPLE_MODEL), example))
        return nullptr;
    app = &env.Start({QStringLiteral("--nologo"), example});
    app->MainFrame()->resize(size);
    app->MainFrame()->show();
    QApplication::processEvents();
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Zyvane Example1");
    return model ? model->GetDefaultPkg()->SearchDiagram(name, type) : nullptr;
}

// Opens the diagram as the user does: a click and a double click on its
// item in the model tree. Its window, or null.
inline CZyDiagramWnd* OpenFromTree(CMainFrame& frame, ZyDiagram* diagram)
{
    CZyvaneModelTreeView* tree = frame.ModelTree();
    QTreeWidgetItem* item = tree->FindDiagramItem(diagram);
    if (!item)
        return nullptr;
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    return dynamic_cast<CZyDiagramWnd*>(frame.Switchboard().FindDiagramWnd(diagram));
}

} // namespace exampletest
