#pragma once

#include <string>

class DiagramEditContext;
class QImage;

// Diagram > "Save Diagram As BMP Format...": renders the whole page anew,
// graphs only, on white, and writes it as a 24-bit BMP file of one pixel per
// logical unit. Graphs outside the page are exported too: the bitmap grows
// to take them in, after the user heard so.
class DiagramBmpExporter
{
public:
    explicit DiagramBmpExporter(DiagramEditContext& context) : m_context(context) {}

    // The question about graphs outside the page, the save dialog offering
    // the diagram's name in the folder where new documents start, then the
    // export.
    void OnSaveDiagramAsBmp();
    // Tells the user about every failure; true when the file was written.
    bool SaveDiagramAsBmp(const std::string& path);
    // The page and every graph outside it as the file shows them; a null
    // image when that is too large for the file format or for the memory.
    QImage RenderPage() const;

private:
    void ReportUnwritableFolder(const std::string& path) const;

    DiagramEditContext& m_context;
};
