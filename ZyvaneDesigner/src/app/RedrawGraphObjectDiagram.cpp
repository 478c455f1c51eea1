/*
 * Passes the diagram of one graphic object to the main frame's switchboard, or does nothing
 * without object, application or frame.
 */
#include "RedrawGraphObjectDiagram.h"

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "FrameSwitchboard.h"
#include "ZyGraphObject.h"

void RedrawGraphObjectDiagram(ZyGraphObject* graphObject, void*)
{
    CZyvaneDesignerApp* app = CZyvaneDesignerApp::Instance();
    if (!graphObject || !app || !app->MainFrame())
        return;
    app->MainFrame()->Switchboard().RedrawDiagram(graphObject->GetDiagram());
}
