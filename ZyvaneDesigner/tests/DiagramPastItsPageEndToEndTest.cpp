// A class diagram of 10 x 10 classes on an A4 page, printed, previewed and
// exported in the real main window: the user hears that graphs lie outside
// the page, and which page size takes them in, before anything is printed;
// the bitmap takes in every graph; a page made large enough prints it all;
// the preview's paper controls show the paper the diagram's page gives.

#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QTimer>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "ExampleInMainWindow.h"
#include "GraphTypeCode.h"
#include "MainMenuCommand.h"
#include "QtUiServices.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZySize.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// The grid of class boxes, in logical units: the last column reaches 1380
// and the last row 1430, where an A4 page in portrait is 724 x 1024.
constexpr int kSide = 10;
constexpr int kFirst = 20;
constexpr int kPitchX = 140;
constexpr int kPitchY = 150;
constexpr int kBoxWidth = 100;
constexpr int kBoxHeight = 60;

const char* const kModelName = "Groß 中文";
const char* const kDiagramName = "Übersicht 类图";

// What the PDF file holds: its pages and the first page's size in mm.
struct PdfPages
{
    int count = 0;
    QSizeF millimetres;
};

PdfPages ReadPdf(const QString& path)
{
    QFile file(path);
    PdfPages pages;
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    const QString text = QString::fromLatin1(file.readAll());
    pages.count = static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    const QRegularExpressionMatch box = QRegularExpression(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]")).match(text);
    if (box.hasMatch())
        pages.millimetres = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) * 25.4 / 72.0;
    return pages;
}

// Ink near (x, y): the outline of a box drawn there, allowing for
// anti-aliasing a pixel either side.
bool InkNear(const QImage& image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (image.valid(x + dx, y) && qGray(image.pixel(x + dx, y)) < 128)
            return true;
    return false;
}

// The preview's action of that name (as the interface language gives it).
QAction* PreviewAction(QPrintPreviewDialog& preview, const char* name)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", name);
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

class DiagramPastItsPageEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString path = QDir(env.Home()).filePath(QStringLiteral("Groß 中文.zvo"));
        {
            ZyvaneModel model(kModelName);
            ZyPackage* package = model.GetDefaultPkg();
            auto* diagram = new ClassDiagram(kDiagramName, nullptr);
            ASSERT_EQ(diagram->SetPageSize(ZySize(210, 297)), 1);
            ASSERT_EQ(package->AddDiagram(diagram, false), 1);
            for (int i = 0; i < kSide * kSide; ++i) {
                ZyClass* element = package->CreateClass("Klasse 类 " + std::to_string(i));
                ASSERT_TRUE(element);
                auto* record = new ZyGraphObject(nullptr, element);
                record->m_iType = GraphTypeClass;
                record->m_bAutoAdjust = 0;
                record->SetStartPoint(kFirst + (i % kSide) * kPitchX, kFirst + (i / kSide) * kPitchY);
                record->m_iWidth = kBoxWidth;
                record->m_iHeight = kBoxHeight;
                ASSERT_EQ(diagram->AddGraphObject(record, false), 1);
            }
            ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
        }
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        frame->show();
        ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(kModelName);
        ASSERT_TRUE(model);
        diagram = model->GetDefaultPkg()->SearchDiagram(kDiagramName, ClassDiagramCode);
        ASSERT_TRUE(diagram);
        ASSERT_TRUE(exampletest::OpenFromTree(*frame, diagram));
        env.services.log.clear();
    }

    QString Output(const char* name) const { return QDir(env.Home()).filePath(QString::fromUtf8(name)); }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyDiagram* diagram = nullptr;
};

struct PrintKind
{
    const char* name;
    int command;
    int question;
    const char* shown;
};

constexpr PrintKind kPrintKinds[] = {
    {"Print", ID_FILE_PRINT, 52520, "print-dialog"},
    {"Print Preview", ID_VIEW_PRINT_PREVIEW, 52521, "print-preview"},
};

} // namespace

TEST_F(DiagramPastItsPageEndToEndTest, PrintAndPreviewSayWhatThePageLeavesOutAndHowToTakeItIn)
{
    for (const PrintKind& kind : kPrintKinds) {
        SCOPED_TRACE(kind.name);
        const QString pdf = Output("Übersicht 类图 Käse.pdf");
        env.services.printPdfFile = pdf;
        env.services.log.clear();
        env.services.askDetails.clear();
        env.services.answers = {IUiServices::Answer::Cancel};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, kind.command));
        EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:%1").arg(kind.question)});
        ASSERT_EQ(env.services.askDetails.size(), 1);
        const QString details = env.services.askDetails.front();
        // The page, the size that takes in every class with room round its
        // outline, and where that size is set.
        EXPECT_TRUE(details.contains(QStringLiteral("210 × 297 mm"))) << details.toStdString();
        EXPECT_TRUE(details.contains(QStringLiteral("407 × 421 mm"))) << details.toStdString();
        EXPECT_TRUE(details.contains(QStringLiteral("Diagram Properties"))) << details.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));

        // Going on prints the page as it is: one A4 sheet.
        env.services.log.clear();
        env.services.answers = {IUiServices::Answer::Ok};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, kind.command));
        EXPECT_EQ(env.services.log,
                  (QStringList{QStringLiteral("ask:%1").arg(kind.question), QString::fromLatin1(kind.shown)}));
        const PdfPages printed = ReadPdf(pdf);
        EXPECT_EQ(printed.count, 1);
        EXPECT_NEAR(printed.millimetres.width(), 210, 1);
        EXPECT_NEAR(printed.millimetres.height(), 297, 1);
        QFile::remove(pdf);
    }
}

TEST_F(DiagramPastItsPageEndToEndTest, TheBitmapTakesInEveryGraph)
{
    const QString bmp = Output("Übersicht 类图.bmp");
    env.services.answers = {IUiServices::Answer::Cancel};
    env.services.paths = {bmp};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_DIAGRAM_SAVE_AS_BMP));
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:52522")});
    EXPECT_FALSE(QFileInfo::exists(bmp));

    env.services.log.clear();
    env.services.answers = {IUiServices::Answer::Ok};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_DIAGRAM_SAVE_AS_BMP));
    ASSERT_EQ(env.services.log.size(), 2) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(env.services.log.front(), QStringLiteral("ask:52522"));
    const QImage image(bmp);
    ASSERT_FALSE(image.isNull());
    // The last class ends at 1380 x 1430; 20 more for its outline.
    EXPECT_EQ(image.size(), QSize(1400, 1450));
    const auto left = [](int column) { return kFirst + column * kPitchX; };
    const auto middle = [](int row) { return kFirst + row * kPitchY + kBoxHeight / 2; };
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{9, 0}, std::pair{0, 9}, std::pair{9, 9}}) {
        EXPECT_TRUE(InkNear(image, left(column), middle(row))) << column << ',' << row;
        EXPECT_TRUE(InkNear(image, left(column) + kBoxWidth, middle(row))) << column << ',' << row;
        // Between the boxes the paper is blank.
        EXPECT_FALSE(InkNear(image, left(column) - 10, middle(row))) << column << ',' << row;
    }
}

// The page size the question names, entered on the diagram's General page:
// nothing is left out, so nothing is asked, and the page holds it all.
TEST_F(DiagramPastItsPageEndToEndTest, ThePageSizeNamedTakesInTheWholeDrawing)
{
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_DIAGRAM_PROPERTIES));
    auto* sheet = frame->findChild<CPropertiesSettingPropertySheet*>();
    ASSERT_TRUE(sheet);
    sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"))->setText(QStringLiteral("407"));
    sheet->findChild<QLineEdit*>(QStringLiteral("HeightEdit"))->setText(QStringLiteral("421"));
    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QApplication::processEvents();
    ASSERT_EQ(diagram->GetPageSize().cx, 407);
    ASSERT_EQ(diagram->GetPageSize().cy, 421);
    // Back to the main window and the diagram, which the sheet had left
    // behind it.
    frame->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(exampletest::OpenFromTree(*frame, diagram));

    env.services.log.clear();
    const QString pdf = Output("Übersicht 类图.pdf");
    env.services.printPdfFile = pdf;
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_PRINT));
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("print-dialog")});
    const PdfPages printed = ReadPdf(pdf);
    EXPECT_EQ(printed.count, 1);
    EXPECT_NEAR(printed.millimetres.width(), 407, 1);
    EXPECT_NEAR(printed.millimetres.height(), 421, 1);

    // The bitmap is the page again: 407 and 421 mm in logical units.
    const QString bmp = Output("Übersicht 类图.bmp");
    env.services.log.clear();
    env.services.paths = {bmp};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_DIAGRAM_SAVE_AS_BMP));
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")), QStringList());
    EXPECT_EQ(QImage(bmp).size(), QSize(1403, 1451));
}

// Print Preview in the real preview dialog: the paper is the diagram's page,
// upright or wide as its size gives. Pressing Portrait or Landscape leaves the
// one that tells the page's shape chosen, and each paper control says where
// the page is set; Landscape used to look chosen while the page stayed upright.
TEST_F(DiagramPastItsPageEndToEndTest, PreviewPaperControlsShowTheDiagramsPage)
{
    struct Page
    {
        int width;
        int height;
        const char* note;
    };
    for (const Page& page : {Page{210, 297, "210 × 297 mm"}, Page{297, 210, "297 × 210 mm"}}) {
        SCOPED_TRACE(page.note);
        ASSERT_EQ(diagram->SetPageSize(ZySize(page.width, page.height)), 1);
        env.services.answers = {IUiServices::Answer::Ok};
        bool seen = false;
        env.services.onPreview = [&](QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                                     const QString& paperNote) {
            QtUiServices real;
            real.SetParentWindow(frame);
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                if (!preview)
                    return;
                watch.stop();
                seen = true;
                QAction* portrait = PreviewAction(*preview, "Portrait");
                QAction* landscape = PreviewAction(*preview, "Landscape");
                QAction* pageSetup = PreviewAction(*preview, "Page setup");
                if (!portrait || !landscape || !pageSetup) {
                    ADD_FAILURE() << "the preview's paper controls are not found";
                    preview->reject();
                    return;
                }
                for (QAction* pressed : {landscape, portrait, landscape}) {
                    pressed->trigger();
                    QApplication::processEvents();
                    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
                    EXPECT_NEAR(paper.width(), page.width, 1);
                    EXPECT_NEAR(paper.height(), page.height, 1);
                    const bool wide = paper.width() > paper.height();
                    EXPECT_EQ(landscape->isChecked(), wide) << pressed->text().toStdString();
                    EXPECT_EQ(portrait->isChecked(), !wide) << pressed->text().toStdString();
                }
                for (QAction* control : {portrait, landscape, pageSetup}) {
                    EXPECT_TRUE(control->toolTip().contains(QString::fromUtf8(page.note)))
                        << control->toolTip().toStdString();
                    EXPECT_TRUE(control->toolTip().contains(QStringLiteral("Diagram Properties")))
                        << control->toolTip().toStdString();
                }
                preview->reject();
            });
            watch.start();
            real.ShowPrintPreview(printer, paint, paperNote);
        };
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_VIEW_PRINT_PREVIEW));
        EXPECT_TRUE(seen);
    }
}
