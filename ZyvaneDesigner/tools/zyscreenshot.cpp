// zyscreenshot OUTPUT.png [MODEL]: the picture of the main window the README
// opens with, made by the program itself so that it shows what the program
// draws today.
//
// The real application starts offscreen for a throwaway user (temporary HOME
// and configuration, no splash screen, no start sheet) with MODEL (by default
// the shop model scrambled from tools/screenshot-model.xml at build time),
// opens its class diagram, expands the whole model tree, sizes the main window
// to 1200 x 800 and writes what the window shows to OUTPUT.png.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "FrameSwitchboard.h"
#include "OffscreenScreen.h"
#include "QtUiServices.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;

// No one is there to close a box: everything goes to the error output. A
// message means the start went wrong and fails the run; a load report only
// lists parts of the model that were left out, and the picture is still made.
class UnattendedUiServices : public QtUiServices
{
public:
    void ShowMessage(int stringId, Icon) override
    {
        std::fprintf(stderr, "zyscreenshot: message %d\n", stringId);
        failed = true;
    }
    void ShowText(const QString& text, const QString& caption) override
    {
        std::fprintf(stderr, "zyscreenshot: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    bool failed = false;
};

// Lets queued layouts and paints run, so the grab shows the settled window.
void Settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: zyscreenshot OUTPUT.png [MODEL]\n");
        return 2;
    }
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    if (offscreen::UseLargeScreen("shot") < 0)
        return 1;
    // A fresh user: the developer's own settings and recent files stay out
    // of the picture and untouched.
    const QString config = QDir(home.path()).filePath(QStringLiteral(".config"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    QDir().mkpath(config + QStringLiteral("/zyvane"));
    {
        QFile file(config + QStringLiteral("/zyvane/ZyvaneConfig.xml"));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZyvaneDesignerConfig ShowStartDialog=\"false\"/>\n");
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyvane"));
    const QString output = QString::fromUtf8(argv[1]);
    const QString model = argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral(ZY_SCREENSHOT_MODEL);

    UnattendedUiServices services;
    CZyvaneDesignerApp app(services, QApplication::applicationDirPath());
    if (!app.InitInstance({QStringLiteral("Zyvane"), QStringLiteral("--nologo"), model}) || services.failed)
        return 1;
    CMainFrame* frame = app.MainFrame();
    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
    ZyPackage* package = shop ? shop->SearchPackage("Shop") : nullptr;
    ZyDiagram* diagram = package ? package->SearchDiagram("Ordering", ClassDiagramCode) : nullptr;
    if (!diagram) {
        std::fprintf(stderr, "zyscreenshot: %s holds no class diagram \"Ordering\"\n", qPrintable(model));
        return 1;
    }
    frame->resize(kWidth, kHeight);
    // The diagram is the subject: the Output bar keeps a few lines.
    if (auto* output = frame->findChild<QDockWidget*>(QStringLiteral("OutputBar")))
        frame->resizeDocks({output}, {90}, Qt::Vertical);
    frame->Switchboard().OpenDiagram(ClassDiagramCode, diagram);
    frame->ModelTree()->expandAll();
    Settle();

    const QImage image = frame->grab().toImage();
    if (image.isNull() || !image.save(output, "PNG")) {
        std::fprintf(stderr, "zyscreenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(output), image.width(), image.height());
    return 0;
}
