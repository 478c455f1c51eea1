/*
 * Checks how a diagram leaves the program: as a bitmap file, on the printer, as a PDF and over the
 * clipboard. Sizes run through one chain: the page in millimetres becomes logical units, about
 * 3.45 to the millimetre, and these become one bitmap pixel each or are scaled to the printer's
 * dots. PageFixture supplies an open class diagram with an exporter and a printer on the same
 * context, while the scripted UI answers the dialogs and logs them. Drawings are judged by
 * counting ink in chosen areas or by comparing two renderings, not against stored pictures.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

#include "DiagramBmpExporter.h"
#include "DiagramBmpWriter.h"
#include "DiagramClipCopier.h"
#include "DiagramEditFixture.h"
#include "DiagramPageRenderer.h"
#include "DiagramPrinter.h"
#include "QtUiServices.h"
#include "StringTable.h"
#include "TextInkProbe.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"

namespace
{
// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string,
// which the callers' comparisons then fail on.
std::string ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian read: it starts at the highest byte, at + 3, and shifts. Bytes 54, 0, 0, 0 give
// 54. The cast to unsigned char stops a byte of 128 or more from being sign-extended into the bits
// above it. The range is not checked, so the length has to be asserted first.
std::uint32_t U32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t U16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A class diagram with two classes on a page of the given size.
struct PageFixture : DiagramEditFixture
{
    PageFixture(int widthMm, int heightMm) : DiagramEditFixture(ClassDiagramCode), exporter(context), printer(context)
    {
        diagram->SetPageSize(ZySize(widthMm, heightMm));
        // Later tests cut out areas by these two places, (20, 20) and (200, 60), so moving a class
        // means changing their numbers too.
        first = Show(package->CreateClass("A"), ZyDrawPoint(20, 20));
        second = Show(package->CreateClass("B"), ZyDrawPoint(200, 60));
    }
    DiagramBmpExporter exporter;
    DiagramPrinter printer;
    ZyGraphRoot* first = nullptr;
    ZyGraphRoot* second = nullptr;
};

// Counts the pixels that are not pure white. QImage::copy fills what lies outside the image with
// zeros, which count as ink, so a cut-out passed in here should lie inside its image.
int InkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}
} // namespace

TEST(DiagramBmpWriter, HeaderAndSizesFollowTheFileFormat)
{
    struct Case
    {
        int widthMm;
        int heightMm;
        int width;
        int height;
        std::uint64_t stride;
        std::uint64_t fileSize;
    };
    // A row is three bytes a pixel, rounded up to a multiple of four: 175 pixels are 525 bytes,
    // padded to 528, and 34 such rows with the 54 header bytes make 18006. Page sizes are cut to
    // whole units: 51 mm would be about 175.8 and gives 175.
    for (const Case& c : {Case{297, 210, 1024, 724, 3072, 2224182}, Case{51, 10, 175, 34, 528, 18006},
                          Case{210, 297, 724, 1024, 2172, 54 + 1024ull * 2172}})
    {
        SCOPED_TRACE(std::to_string(c.widthMm) + " x " + std::to_string(c.heightMm));
        const ZyDrawSize page = DiagramEditContext::LogicalPageSize(ZySize(c.widthMm, c.heightMm));
        EXPECT_EQ(page.cx, c.width);
        EXPECT_EQ(page.cy, c.height);
        EXPECT_EQ(DiagramBmpWriter::RowStride(c.width), c.stride);
        EXPECT_EQ(DiagramBmpWriter::FileSize(c.width, c.height), c.fileSize);
        const std::string header = DiagramBmpWriter::Header(c.width, c.height);
        // 14 bytes of file header and 40 of image header. The reads below stay within these 54
        // bytes.
        ASSERT_EQ(header.size(), 54u);
        EXPECT_EQ(header.substr(0, 2), "BM");
        EXPECT_EQ(U32(header, 2), c.fileSize);
        EXPECT_EQ(U16(header, 6), 0);
        EXPECT_EQ(U16(header, 8), 0);
        // The pixels start right after the headers, as a 24-bit bitmap needs no colour table.
        EXPECT_EQ(U32(header, 10), 54u);
        EXPECT_EQ(U32(header, 14), 40u);
        EXPECT_EQ(U32(header, 18), static_cast<std::uint32_t>(c.width));
        // A positive height means that the rows are stored from the bottom up.
        EXPECT_EQ(U32(header, 22), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(U16(header, 26), 1);
        EXPECT_EQ(U16(header, 28), 24);
        // Six fields are left, at 30 to 50: compression, image size, the two resolutions and the
        // two colour counts. Zero is valid for uncompressed pixels.
        for (std::size_t at = 30; at < 54; at += 4)
            EXPECT_EQ(U32(header, at), 0u) << "field at " << at;
    }
}

TEST(DiagramBmpWriter, RowsRunBottomUpInBlueGreenRedWithZeroPadding)
{
    QTemporaryDir dir;
    // Three pixels make 9 bytes, so this is a width that needs padding, 3 bytes for each row.
    QImage image(3, 2, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(40, 50, 60));
    image.setPixel(2, 0, qRgb(70, 80, 90));
    image.setPixel(0, 1, qRgb(1, 2, 3));
    image.setPixel(1, 1, qRgb(4, 5, 6));
    image.setPixel(2, 1, qRgb(7, 8, 9));
    const QString path = dir.filePath(QStringLiteral("tiny.bmp"));
    std::string error;
    bool opened = false;
    ASSERT_TRUE(DiagramBmpWriter::Write(path.toStdString(), image, &error, &opened)) << error;
    EXPECT_TRUE(opened);
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    // The lower row comes first: its first pixel, red 1, green 2, blue 3, is stored as 3, 2, 1.
    const unsigned char expected[] = {3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0, 30, 20, 10, 60, 50, 40, 90, 80, 70, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 54, expected, sizeof expected), 0);
    const QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixel(2, 0), qRgb(70, 80, 90));
    EXPECT_EQ(back.pixel(0, 1), qRgb(1, 2, 3));
}

TEST(DiagramBmpExporter, ExportsThePageAtOnePixelPerLogicalUnit)
{
    QTemporaryDir dir;
    struct Case
    {
        int widthMm;
        int heightMm;
        qint64 fileSize;
    };
    // 150 mm are 517 units: rows of 1551 bytes padded to 1552. The page
    // holds both classes; a graph outside it would widen the bitmap.
    for (const Case& c : {Case{297, 210, 2224182}, Case{150, 60, 54 + 206 * 1552}})
    {
        PageFixture f(c.widthMm, c.heightMm);
        const QString path = dir.filePath(QStringLiteral("page-%1.bmp").arg(c.widthMm));
        ASSERT_TRUE(f.exporter.SaveDiagramAsBmp(path.toStdString()));
        EXPECT_EQ(QFile(path).size(), c.fileSize);
        EXPECT_TRUE(f.ui.log.isEmpty());
    }
    PageFixture f(297, 210);
    const QString path = dir.filePath(QStringLiteral("diagram.bmp"));
    // The scripted file dialog answers with this path. A log with the dialog as its single entry
    // shows that a successful export adds no message.
    f.ui.paths = {path};
    f.exporter.OnSaveDiagramAsBmp();
    ASSERT_EQ(f.ui.log.size(), 1);
    EXPECT_TRUE(f.ui.log.front().startsWith(QStringLiteral("save-file:")));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1024, 724));
    EXPECT_GT(InkPixels(image.copy(20, 20, 60, 40)), 0) << "the class box is drawn";
    // Two pages from the loop and diagram.bmp. Hidden files are listed as well, so a leftover
    // temporary file with a leading dot would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";
}

TEST(DiagramBmpExporter, SelectedGraphsExportWithoutHandles)
{
    PageFixture f(297, 210);
    const QImage plain = f.exporter.RenderPage();
    f.Select({f.first, f.second});
    const QImage selected = f.exporter.RenderPage();
    EXPECT_EQ(plain, selected);
    EXPECT_EQ(plain.format(), QImage::Format_RGB888);
}

// A class dragged above and left of the page: no page size takes it in, the
// question says so, and the bitmap grows on those sides to show it.
TEST(DiagramBmpExporter, AGraphAboveAndLeftOfThePageWidensTheBitmapThere)
{
    PageFixture f(297, 210);
    ZyDrawRect box;
    f.first->GetBox(&box);
    // Move takes a start and an end point, and the box follows the difference between them, so its
    // corner lands on (-100, -50).
    f.first->Move(ZyDrawPoint(box.left, box.top), ZyDrawPoint(-100, -50));
    f.first->GetBox(&box);
    ASSERT_EQ(box.left, -100);

    f.ui.answers = {IUiServices::Answer::Cancel};
    f.exporter.OnSaveDiagramAsBmp();
    // With the question as the single entry, no file dialog was opened after Cancel.
    EXPECT_EQ(f.ui.log, QStringList{QStringLiteral("ask:52522")});
    ASSERT_EQ(f.ui.askDetails.size(), 1);
    EXPECT_TRUE(f.ui.askDetails.front().contains(StringTable::Text(StringTable::kGraphsBeforeThePage)));

    const QImage image = f.exporter.RenderPage();
    // 100 and 50 units out, 20 more round the outline; the page as it was.
    EXPECT_EQ(image.size(), QSize(1024 + 120, 724 + 70));
    // The page's origin now lies at (120, 70) in the bitmap. The moved class starts at -100 + 120
    // = 20, and the strip takes in one pixel on either side of that edge.
    EXPECT_GT(InkPixels(image.copy(20 - 1, 20 + 10, 3, 10)), 0) << "the moved class's left edge";
    EXPECT_GT(InkPixels(image.copy(120 + 200, 70 + 60, 40, 30)), 0) << "the class left on the page";
}

TEST(DiagramBmpExporter, AnUnwritableFolderGivesTheAuthorityMessageAndNoFile)
{
    PageFixture f(51, 10);
    // Here the file cannot even be created, so the message names the folder, not the file.
    const std::string path = "/nonexistent-zyvane-folder/sub/picture.bmp";
    EXPECT_FALSE(f.exporter.SaveDiagramAsBmp(path));
    ASSERT_EQ(f.ui.log.size(), 1);
    EXPECT_EQ(f.ui.log.front(),
              QStringLiteral("text:/nonexistent-zyvane-folder/sub\nyou have no authority to write this folder.\n"
                             "please contact Administrator  to get the authority."));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(DiagramBmpExporter, AFailureAfterTheFileWasCreatedIsReportedAndLeavesNoPartialFile)
{
    QTemporaryDir dir;
    PageFixture f(51, 10);
    // The new file is written beside the target, but cannot replace it.
    const QString target = dir.filePath(QStringLiteral("taken.bmp"));
    // A folder with something in it stands at the target's name, and a file cannot be renamed over
    // that.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.bmp/inside")));
    EXPECT_FALSE(f.exporter.SaveDiagramAsBmp(target.toStdString()));
    ASSERT_EQ(f.ui.log.size(), 1);
    EXPECT_TRUE(f.ui.log.front().startsWith(QStringLiteral("text:") + target + u'\n'));
    EXPECT_FALSE(f.ui.log.front().contains(QStringLiteral("authority")));
    // QDir::Files leaves folders out, so the taken.bmp folder is not counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "the temporary file is removed";
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST(DiagramBmpExporter, APageTooLargeForTheFileGivesAMessageAndWritesNothing)
{
    QTemporaryDir dir;
    // 20000 mm are almost 69000 units a side. At three bytes a pixel that is about 14 GB, more
    // than the 32-bit size field of a bitmap file can hold.
    PageFixture f(20000, 20000);
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    EXPECT_TRUE(f.exporter.RenderPage().isNull());
    EXPECT_FALSE(f.exporter.SaveDiagramAsBmp(path.toStdString()));
    ASSERT_EQ(f.ui.log.size(), 1);
    EXPECT_TRUE(f.ui.log.front().startsWith(QStringLiteral("text:The diagram page is too large")));
    EXPECT_EQ(ReadFile(path), "old") << "the old file is untouched";
}

TEST(DiagramPrinter, TheLogicalPageFillsThePaperAtTrueSize)
{
    // 210 mm are 210 / 25.4 x 600 = 4960.6 dots, cut to 4960, and 297 mm are 7015.7, cut to 7015.
    const DiagramPrinter::Mapping mapping = DiagramPrinter::ComputeMapping(ZySize(210, 297), 600, 600);
    EXPECT_EQ(mapping.window.cx, 724);
    EXPECT_EQ(mapping.window.cy, 1024);
    EXPECT_EQ(mapping.viewport.cx, 4960);
    EXPECT_EQ(mapping.viewport.cy, 7015);

    QTemporaryDir dir;
    PageFixture f(210, 297);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    printer.setResolution(600);
    f.printer.SetUpPrinter(printer);
    EXPECT_TRUE(printer.fullPage());
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(paper.width(), 210, 0.5);
    EXPECT_NEAR(paper.height(), 297, 0.5);
    // PrintPage reports the mapping it worked with, which has to equal the one computed above for
    // the same page and resolution.
    const DiagramPrinter::Mapping used = f.printer.PrintPage(printer);
    EXPECT_EQ(used.viewport.cx, 4960);
    EXPECT_EQ(used.viewport.cy, 7015);
    EXPECT_GT(QFile(dir.filePath(QStringLiteral("page.pdf"))).size(), 0);
}

TEST(DiagramPrinter, PrintingDrawsTheGraphsOnlyAtTheMappedScale)
{
    PageFixture f(210, 297);
    f.Select({f.first});
    // A 300-dpi page drawn into an image: graphs only, scaled to the paper.
    const DiagramPrinter::Mapping mapping = DiagramPrinter::ComputeMapping(ZySize(210, 297), 300, 300);
    QImage paper(mapping.viewport.cx, mapping.viewport.cy, QImage::Format_RGB32);
    paper.fill(Qt::white);
    const double scale = static_cast<double>(mapping.viewport.cx) / mapping.window.cx;
    // Drawn while the first class is selected; the second image, drawn after the selection is
    // cleared, is the one to match.
    DiagramPageRenderer::DrawGraphs(f.tool, paper, scale, scale);
    QImage unselected(paper.size(), paper.format());
    unselected.fill(Qt::white);
    f.Select({});
    DiagramPageRenderer::DrawGraphs(f.tool, unselected, scale, scale);
    EXPECT_EQ(paper, unselected) << "no selection handles";
    ZyDrawRect box;
    f.first->GetBox(&box);
    EXPECT_GT(InkPixels(paper.copy(static_cast<int>(box.left * scale), static_cast<int>(box.top * scale),
                                   static_cast<int>((box.right - box.left) * scale),
                                   static_cast<int>((box.bottom - box.top) * scale))),
              0);
    // This patch at the top edge lies above both classes, whose tops are at 20 and 60 units, so it
    // must stay white.
    EXPECT_EQ(InkPixels(paper.copy(static_cast<int>(box.right * scale) + 20, 0, 10, 10)), 0);
}

TEST(DiagramPrinter, PrintAndPreviewGoThroughTheDialogs)
{
    QTemporaryDir dir;
    PageFixture f(297, 210);
    f.printer.OnPrint();
    EXPECT_EQ(f.ui.log, QStringList{QStringLiteral("print-dialog")}) << "cancelled: nothing printed";

    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // Setting a file makes the scripted dialog accept, with the output going to that PDF.
    f.ui.printPdfFile = printed;
    f.printer.OnPrint();
    EXPECT_GT(QFile(printed).size(), 0);
    f.ui.printPdfFile = dir.filePath(QStringLiteral("preview.pdf"));
    f.printer.OnPrintPreview();
    EXPECT_EQ(f.ui.log.back(), QStringLiteral("print-preview"));
    EXPECT_GT(QFile(f.ui.printPdfFile).size(), 0);
}

// The print dialog offers the diagram's page; a paper or orientation chosen
// there is not used, and the user is told so, the print going ahead on the
// diagram's page.
TEST(DiagramPrinter, APaperChosenInThePrintDialogIsNamedAsNotUsed)
{
    QTemporaryDir dir;
    // The orientation decides in these cases: a turn to landscape brings a message with or without
    // another paper, and A3 alone does not.
    const struct
    {
        const char* what;
        std::function<void(QPrinter&)> choose;
        bool told;
    } cases[] = {
        {"left as offered", [](QPrinter&) {}, false},
        {"turned to landscape", [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); }, true},
        {"turned on another paper",
         [](QPrinter& p) {
             p.setPageSize(QPageSize(QPageSize::A3));
             p.setPageOrientation(QPageLayout::Landscape);
         },
         true},
        // Qt's dialog changes a page it has no name for to its own default
        // paper by itself (below), so a paper alone tells nothing.
        {"another paper", [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A3)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageFixture f(210, 297);
        const QString printed = dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".pdf"));
        f.ui.printPdfFile = printed;
        f.ui.onPrinterChosen = c.choose;
        f.printer.OnPrint();
        const QStringList told = f.ui.log.filter(QStringLiteral("text:"));
        EXPECT_EQ(told.size(), c.told ? 1 : 0) << f.ui.log.join(u'\n').toStdString();
        if (!told.isEmpty()) {
            EXPECT_TRUE(told.front().contains(QStringLiteral("210"))) << told.front().toStdString();
        }
        // Printed all the same, on the diagram's page.
        ASSERT_GT(QFile(printed).size(), 0);
    }
}

// Qt's own print dialog, accepted as it opened, leaves the paper upright as
// it was offered, so nothing is said about a choice the user did not make;
// a page it has no name for it puts on its default paper by itself.
TEST(DiagramPrinter, TheRealPrintDialogAcceptedAsOfferedKeepsThePaperUpright)
{
    QtUiServices services;
    // An upright page, a landscape one, and a size that has no paper name.
    for (const QSize& page : {QSize(210, 297), QSize(297, 210), QSize(500, 120)}) {
        SCOPED_TRACE(page.width());
        PageFixture f(page.width(), page.height());
        QPrinter printer(QPrinter::HighResolution);
        f.printer.SetUpPrinter(printer);
        const QPageLayout::Orientation offered = printer.pageLayout().orientation();
        // ChoosePrinter blocks until the dialog closes, so the dialog has to be accepted from a
        // timer that runs in its event loop. The timer must be started beforehand and looks every
        // 10 ms until a print dialog is the active modal window.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                watch.stop();
                dialog->accept();
            }
        });
        watch.start();
        ASSERT_TRUE(services.ChoosePrinter(printer));
        EXPECT_EQ(printer.pageLayout().orientation(), offered);
    }
}

TEST(DiagramClipCopier, TheClipIsTheRectanglesLogicalSizeAtAnyZoom)
{
    // A page of 200 x 100 logical units shown at zoom 200, with one red block.
    const ZyDrawSize page(200, 100);
    // Two image pixels to the logical unit. The block drawn from (60, 40) up to (100, 80) is the
    // logical rectangle from (30, 20) to (50, 40), the one cut out below.
    QImage zoomed(400, 200, QImage::Format_RGB32);
    zoomed.fill(Qt::white);
    for (int y = 40; y < 80; ++y)
        for (int x = 60; x < 100; ++x)
            zoomed.setPixel(x, y, qRgb(255, 0, 0));
    const QImage clip = DiagramClipCopier::ClipImage(zoomed, page, ZyDrawPoint(30, 20), ZyDrawPoint(50, 40));
    EXPECT_EQ(clip.size(), QSize(20, 20));
    EXPECT_EQ(clip.pixel(5, 5), qRgb(255, 0, 0));
    // Corners in the other order give the same image.
    EXPECT_EQ(DiagramClipCopier::ClipImage(zoomed, page, ZyDrawPoint(50, 40), ZyDrawPoint(30, 20)), clip);
    // Beyond the page the rectangle is cut to it.
    EXPECT_EQ(DiagramClipCopier::ClipImage(zoomed, page, ZyDrawPoint(150, 50), ZyDrawPoint(400, 300)).size(),
              QSize(50, 50));
    EXPECT_TRUE(DiagramClipCopier::ClipImage(zoomed, page, ZyDrawPoint(30, 20), ZyDrawPoint(30, 90)).isNull());
}

TEST(DiagramClipCopier, AnEmptyRectangleLeavesTheClipboardAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    QImage page(100, 50, QImage::Format_RGB32);
    page.fill(Qt::green);
    const ZyDrawSize logical(100, 50);
    // This text is the marker: a refused copy that still wrote to the clipboard would replace it.
    clipboard->setText(QStringLiteral("kept"));
    EXPECT_EQ(DiagramClipCopier::CopyClipToClipboard(page, logical, ZyDrawPoint(10, 10), ZyDrawPoint(10, 40)), 0);
    // This rectangle has a size of its own but lies wholly to the right of the 100-unit page, so
    // cutting it to the page leaves nothing.
    EXPECT_EQ(DiagramClipCopier::CopyClipToClipboard(page, logical, ZyDrawPoint(200, 10), ZyDrawPoint(300, 40)), 0);
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    // The corners are given in reverse order: 40 - 10 = 30 wide and 30 - 10 = 20 high.
    EXPECT_EQ(DiagramClipCopier::CopyClipToClipboard(page, logical, ZyDrawPoint(40, 30), ZyDrawPoint(10, 10)), 1);
    const QImage copied = clipboard->image();
    EXPECT_EQ(copied.size(), QSize(30, 20));
    EXPECT_EQ(copied.pixel(0, 0), qRgb(0, 255, 0));
}

namespace
{
// Places along a box's edges, at the given scale, with no dark pixel within
// two pixels of the edge: the fill and the text do not count.
int BareEdgeSamples(const QImage& page, const ZyDrawRect& box, double scale)
{
    const int left = static_cast<int>(std::lround(box.left * scale));
    const int top = static_cast<int>(std::lround(box.top * scale));
    const int right = static_cast<int>(std::lround(box.right * scale));
    const int bottom = static_cast<int>(std::lround(box.bottom * scale));
    // For a point on a horizontal edge, across is true and the search runs up and down; on a
    // vertical edge it runs left and right. Points outside the image are passed over.
    const auto inkNear = [&](int x, int y, bool across) {
        for (int d = -2; d <= 2; ++d)
        {
            const QPoint p = across ? QPoint(x, y + d) : QPoint(x + d, y);
            if (page.valid(p) && qGray(page.pixel(p)) < 128)
                return true;
        }
        return false;
    };
    int bare = 0;
    // Starts and ends 4 pixels from the corners, out of reach of the adjoining sides, whose ink
    // would pass for the edge being tested. Each step can add two, one for the top and one for the
    // bottom. A box no more than 8 pixels wide gives no samples here.
    for (int x = left + 4; x < right - 4; ++x)
        bare += (inkNear(x, top, true) ? 0 : 1) + (inkNear(x, bottom, true) ? 0 : 1);
    for (int y = top + 4; y < bottom - 4; ++y)
        bare += (inkNear(left, y, false) ? 0 : 1) + (inkNear(right, y, false) ? 0 : 1);
    return bare;
}
} // namespace

TEST(DiagramPrinter, ClassOutlinesShowInThePrintedPageSeenSmaller)
{
    PageFixture f(210, 297);
    const DiagramPrinter::Mapping mapping = DiagramPrinter::ComputeMapping(ZySize(210, 297), 600, 600);
    const double scale = static_cast<double>(mapping.viewport.cx) / mapping.window.cx;
    // The page recorded as the print preview records it, then shown at a
    // sixth of the printer's resolution, as the preview and PDF viewers do.
    constexpr int kShrink = 6;
    QPicture recorded;
    DiagramPageRenderer::DrawGraphs(f.tool, recorded, scale, scale);
    QImage page(mapping.viewport.cx / kShrink, mapping.viewport.cy / kShrink, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends the painter before the page's pixels are read.
        QPainter painter(&page);
        // A line one dot wide covers just a sixth of a pixel after this, so an outline drawn too
        // thin would fade out here.
        painter.scale(1.0 / kShrink, 1.0 / kShrink);
        painter.drawPicture(0, 0, recorded);
    }
    for (ZyGraphRoot* graph : {f.first, f.second})
    {
        ZyDrawRect box;
        graph->GetBox(&box);
        // The 4960 / 724 = 6.85 dots to the unit become about 1.14 pixels at a sixth, and one bare
        // place is enough to fail.
        EXPECT_EQ(BareEdgeSamples(page, box, scale / kShrink), 0) << "box at " << box.left << "," << box.top;
    }
}

TEST(DiagramPrinter, APdfOfSixClassesStaysSmall)
{
    QTemporaryDir dir;
    PageFixture f(210, 297);
    std::vector<ZyGraphRoot*> boxes = {f.first, f.second};
    // i % 2 picks the column and i / 2 the row: i = 3 lands at (200, 450). These four lie below
    // the two classes from the fixture.
    for (int i = 0; i < 4; ++i)
        boxes.push_back(
            f.Show(f.package->CreateClass("C" + std::to_string(i)), ZyDrawPoint(20 + 180 * (i % 2), 300 + 150 * (i / 2))));
    for (ZyGraphRoot* box : boxes)
        box->SetSize(ZyDrawSize(150, 110));
    const QString path = dir.filePath(QStringLiteral("six.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(600);
    f.printer.SetUpPrinter(printer);
    f.printer.PrintPage(printer);
    EXPECT_LT(QFile(path).size(), 100 * 1024) << "outlines as lines, not as one fill per pixel";
}

// A class named with wide capitals is as wide as its name in the exported
// bitmap and on the printed page: the name shows whole, as wide as drawn alone.
TEST(DiagramExport, AClassNamedWithWideCapitalsShowsItsWholeName)
{
    const std::string name = "WMPremiumCustomerMW";
    PageFixture f(297, 210);
    f.first->GetUMLGraphObj()->GetObject()->SetName(name);
    *f.first->GetPLogFont() = textink::WideNameFont();
    // The name compartment inside the box's sides, at a scale.
    const auto nameBand = [&](double scale) {
        ZyDrawRect box;
        f.first->GetBox(&box);
        const int nameHeight = dynamic_cast<ZyClassGraph&>(*f.first).GetNameHeight();
        // The margins of 1 and 2 units keep the box's outline out of the ink count. QRect takes
        // both corners as inside it, hence the - 1 at the right.
        return QRect(QPoint(static_cast<int>((box.left + 1) * scale), static_cast<int>((box.top + 2) * scale)),
                     QPoint(static_cast<int>((box.right - 1) * scale) - 1,
                            static_cast<int>((box.top + nameHeight - 2) * scale)));
    };

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classes.bmp"));
    ASSERT_TRUE(f.exporter.SaveDiagramAsBmp(path.toStdString()));
    const QImage exported(path);
    ASSERT_FALSE(exported.isNull());
    EXPECT_GE(textink::InkColumns(exported, nameBand(1.0)), textink::AloneInkColumns(name) - 1);

    // Printed: the page recorded at the printer's scale, as the preview and PDF do.
    constexpr double kScale = 4.0;
    QPicture recorded;
    DiagramPageRenderer::DrawGraphs(f.tool, recorded, kScale, kScale);
    QImage printed(2000, 1000, QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
        QPainter painter(&printed);
        painter.drawPicture(0, 0, recorded);
    }
    // The allowance is one logical unit, which is 4 columns at this scale.
    EXPECT_GE(textink::InkColumns(printed, nameBand(kScale)),
              textink::AloneInkColumns(name, kScale) - static_cast<int>(kScale));
}
