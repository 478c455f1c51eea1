/*
 * Exports the current diagram as a BMP file. The menu action asks about graphs beyond the page,
 * proposes a file name and hands the chosen path to SaveDiagramAsBmp, which takes the image from
 * RenderPage and gives it to DiagramBmpWriter. A null image marks a failed rendering; declining
 * the question or the dialog ends the action without a message.
 */
#include "DiagramBmpExporter.h"

#include <QCoreApplication>
#include <QImage>

#include "DiagramBmpWriter.h"
#include "DiagramEditContext.h"
#include "DiagramDrawingExtent.h"
#include "DiagramPageRenderer.h"
#include "DrawingPastPageQuestion.h"
#include "FileFolderHelpers.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"

void DiagramBmpExporter::OnSaveDiagramAsBmp()
{
    if (!DrawingPastPageQuestion::Confirm(m_context, StringTable::kBitmapTakesInGraphs))
        return;
    const std::string proposed = FileFolderHelpers::ProposedFilePath(*ZyApplicationConfig::GetCurrConfig(),
                                                                     m_context.diagram.GetName(), "bmp");
    const QString path = m_context.ui.ChooseSaveFile(QString::fromStdString(proposed),
                                                     QStringLiteral("Bitmap Format File(*.bmp)"), QStringLiteral("bmp"));
    if (!path.isEmpty())
        SaveDiagramAsBmp(path.toStdString());
}

QImage DiagramBmpExporter::RenderPage() const
{
    const QRect drawing = m_context.DrawingExtent().Bounds(DiagramDrawingExtent::kMargin);
    // Tested before the image is allocated, so a drawing the format cannot hold costs no memory.
    if (!DiagramBmpWriter::FitsFormat(drawing.width(), drawing.height()))
        return QImage();
    QImage image(drawing.size(), QImage::Format_RGB888);
    if (image.isNull())
        return image;
    // A new QImage has uninitialised pixels, and the graphs cover only part of them.
    image.fill(Qt::white);
    // The origin can be negative: a graph reaching x = -50 with a margin of 20 makes the drawing
    // start at -70, which becomes pixel column 0.
    DiagramPageRenderer::DrawGraphs(m_context.selectTool, image, 1.0, 1.0, drawing.topLeft());
    return image;
}

void DiagramBmpExporter::ReportUnwritableFolder(const std::string& path) const
{
    // "/home/docs/a.bmp" gives "/home/docs"; a path without a slash gives an empty folder.
    const std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    m_context.ui.ShowText(QString::fromStdString(folder) + u'\n' + StringTable::Text(StringTable::kNoAuthorityToWrite),
                          StringTable::Text(StringTable::kAppTitle));
}

bool DiagramBmpExporter::SaveDiagramAsBmp(const std::string& path)
{
    const QImage image = RenderPage();
    if (image.isNull())
    {
        // Nothing to write: a header without pixels would pass for a picture.
        m_context.ui.ShowText(QCoreApplication::translate("DiagramBmpExporter",
                                                          "The diagram page is too large to be saved as a bitmap."),
                              StringTable::Text(StringTable::kAppTitle));
        return false;
    }
    std::string error;
    bool opened = false;
    if (DiagramBmpWriter::Write(path, image, &error, &opened))
        return true;
    // RenderPage has already ruled out a null or oversized image, so a file that was not opened
    // points to the folder. Later failures carry the writer's own reason.
    if (!opened)
        ReportUnwritableFolder(path);
    else
        m_context.ui.ShowText(QString::fromStdString(path) + u'\n' + QString::fromStdString(error),
                              StringTable::Text(StringTable::kAppTitle));
    return false;
}
