#include "DiagramPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "CommandIds.h"
#include "CommandTable.h"
#include "DiagramEditContext.h"
#include "DiagramPageRenderer.h"
#include "DrawingPastPageQuestion.h"
#include "FileFolderHelpers.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"
#include "ZySize.h"

DiagramPrinter::Mapping DiagramPrinter::ComputeMapping(const ZySize& pageMillimetres, int dpiX, int dpiY)
{
    Mapping mapping;
    mapping.window = DiagramEditContext::LogicalPageSize(pageMillimetres);
    mapping.viewport = ZyDrawSize(static_cast<int>(pageMillimetres.cx * 10 / 254.0 * dpiX),
                                  static_cast<int>(pageMillimetres.cy * 10 / 254.0 * dpiY));
    return mapping;
}

void DiagramPrinter::SetUpPrinter(QPrinter& printer) const
{
    const ZySize& page = m_context.diagram.GetPageSize();
    const QPageSize paper(QSizeF(page.cx, page.cy), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(true);
    printer.setFromTo(1, 1);
}

void DiagramPrinter::ProposeFile(QPrinter& printer) const
{
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QString::fromStdString(FileFolderHelpers::ProposedFilePath(
        *ZyApplicationConfig::GetCurrConfig(), m_context.diagram.GetName(), "pdf")));
    // A file name ending in ".pdf" turns the printer to PDF output; a printer
    // of the system that was chosen stays chosen, the file offered for when
    // the user prints to a file.
    printer.setOutputFormat(format);
}

DiagramPrinter::Mapping DiagramPrinter::PrintPage(QPrinter& printer) const
{
    const Mapping mapping =
        ComputeMapping(m_context.diagram.GetPageSize(), printer.logicalDpiX(), printer.logicalDpiY());
    if (mapping.window.cx <= 0 || mapping.window.cy <= 0)
        return mapping;
    DiagramPageRenderer::DrawGraphs(m_context.selectTool, printer,
                                    static_cast<double>(mapping.viewport.cx) / mapping.window.cx,
                                    static_cast<double>(mapping.viewport.cy) / mapping.window.cy);
    return mapping;
}

void DiagramPrinter::OnPrint()
{
    if (!DrawingPastPageQuestion::Confirm(m_context, StringTable::kPrintCutsGraphs))
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    ProposeFile(printer);
    const QPageLayout offered = printer.pageLayout();
    if (!m_context.ui.ChoosePrinter(printer))
        return;
    // The dialog may have chosen another paper or turned it: the diagram's
    // page wins. A user who turned the paper is told so. Another paper size
    // cannot be told from none: Qt's dialog puts a page it has no name for
    // on its own default paper by itself.
    if (printer.pageLayout().orientation() != offered.orientation())
        m_context.ui.ShowText(PaperNote(), StringTable::Text(StringTable::kAppTitle));
    SetUpPrinter(printer);
    PrintPage(printer);
}

QString DiagramPrinter::PaperNote() const
{
    const ZySize& page = m_context.diagram.GetPageSize();
    return StringTable::Text(StringTable::kPaperIsTheDiagramsPage)
        .arg(page.cx)
        .arg(page.cy)
        .arg(CommandTable::MenuPath(ID_DIAGRAM_PROPERTIES));
}

void DiagramPrinter::OnPrintPreview()
{
    if (!DrawingPastPageQuestion::Confirm(m_context, StringTable::kPreviewCutsGraphs))
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    ProposeFile(printer);
    const QString paperNote = PaperNote();
    m_context.ui.ShowPrintPreview(
        printer,
        [this](QPrinter* target) {
            SetUpPrinter(*target);
            PrintPage(*target);
        },
        paperNote);
}
