/*
 * Gives the view tests a real CZyDiagramView whose surroundings only record what reaches them.
 * ViewHarness joins the view to a switchboard, a recording host, a fake tree and scripted dialogs;
 * a test calls Open to put a diagram in the package and show it, sends its input, and then reads
 * the host, the tree or the panes. The harness owns the package, and its destructor removes the
 * view before the package that holds the diagrams.
 */
#pragma once

// A diagram view in a bare window with the four status panes, over a
// switchboard whose frame and model tree record what they are told.

#include <cstdint>
#include <memory>
#include <vector>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "CZyDiagramView.h"
#include "FrameSwitchboard.h"
#include "IFrameHost.h"
#include "IPropertySheet.h"
#include "FakeModelTree.h"
#include "ScriptedUiServices.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZySize.h"

namespace viewtest {

struct RecordingHost : IFrameHost
{
    // A sheet without a window: it keeps the object and the request value for the test and derives
    // its kind from that value.
    struct Sheet : IPropertySheet
    {
        Sheet(ZyRoot* o, std::uint32_t v) : object(o), value(v) {}
        ZyRoot* GetObject() const override { return object; }
        PropertySheetKind GetKind() const override { return KindOfPropertiesRequest(value); }
        void CloseSheet() override {}
        void RefreshContent() override {}
        void ShowSheet() override {}
        void ActivateSheet() override {}
        ZyRoot* object;
        std::uint32_t value;
    };

    // No window is made here; the tests create their view themselves.
    IDiagramWindow* CreateDiagramWindow() override { return nullptr; }
    IPropertySheet* CreatePropertySheet(ZyRoot* object, std::uint32_t value) override
    {
        // Held by pointer, so the address returned stays valid when the vector grows.
        sheets.push_back(std::make_unique<Sheet>(object, value));
        return sheets.back().get();
    }
    void LoadUmlPalette(int paletteId) override { palettes.push_back(paletteId); }

    std::vector<std::unique_ptr<Sheet>> sheets;
    std::vector<int> palettes;
};

using RecordingTree = FakeModelTree;

class ViewHarness
{
public:
    ViewHarness() : switchboard(host, nullptr)
    {
        switchboard.SetModelTree(&tree);
        package = factory.ProducePackage("Pkg", nullptr, nullptr, 0);
        window.resize(900, 700);
        auto* layout = new QVBoxLayout(&window);
        view = new CZyDiagramView(switchboard, &window);
        view->SetUiServices(&ui);
        layout->addWidget(view, 1);
        for (int pane = 0; pane < 4; ++pane) {
            auto* label = new QLabel(&window);
            // The panes get the object names StatusPane0 to StatusPane3, and the vector keeps them
            // in that order.
            label->setObjectName(QStringLiteral("StatusPane%1").arg(pane));
            panes.push_back(label);
            layout->addWidget(label);
        }
    }
    ~ViewHarness()
    {
        // The view shows a diagram of the package, so it has to go first.
        delete view;
        view = nullptr;
        factory.DestoryPackage(&package);
    }

    // A diagram of the kind in the package, A4, shown in the view.
    template <class Diagram>
    Diagram* Open(const char* name = "D")
    {
        auto* diagram = new Diagram(name, package);
        diagram->SetPageSize(ZySize(210, 297));
        package->AddDiagram(diagram, false);
        window.show();
        // Page size, package and visible window are settled before the view loads the diagram.
        view->SetDiagram(diagram);
        return diagram;
    }

    // The index must be 0 to 3; it is not checked.
    QString Pane(int pane) const { return panes[static_cast<std::size_t>(pane)]->text(); }

    RecordingHost host;
    RecordingTree tree;
    ScriptedUiServices ui;
    FrameSwitchboard switchboard;
    ZyFactory factory;
    ZyPackage* package = nullptr;
    QWidget window;
    CZyDiagramView* view = nullptr;
    std::vector<QLabel*> panes;
};

} // namespace viewtest
