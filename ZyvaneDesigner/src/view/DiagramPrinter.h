#pragma once

#include <QString>

#include "ZyDrawSize.h"

class DiagramEditContext;
class QPrinter;
class ZySize;

// Prints a diagram on one sheet whose paper is the diagram's page, at true
// size: the logical page fills the sheet. Graphs outside the page are not
// printed, so the user is asked first whether to print the page as it is.
// The print dialog and the preview come from the UI services, so that a
// test can print to a PDF file.
class DiagramPrinter
{
public:
    // The page in logical units (window) and in printer pixels (viewport).
    struct Mapping
    {
        ZyDrawSize window;
        ZyDrawSize viewport;
    };

    explicit DiagramPrinter(DiagramEditContext& context) : m_context(context) {}

    // Print (the print dialog first) and Print Preview, each after the
    // question about graphs outside the page.
    void OnPrint();
    void OnPrintPreview();

    // One page, the diagram's paper size, no margins.
    void SetUpPrinter(QPrinter& printer) const;
    // Draws the graphs onto the printer's page; the mapping used.
    Mapping PrintPage(QPrinter& printer) const;

    // window = millimetres / (297/1024), viewport = millimetres / 25.4 x dpi,
    // both truncated.
    static Mapping ComputeMapping(const ZySize& pageMillimetres, int dpiX, int dpiY);

private:
    // The dialogs offer the diagram's name as the PDF file, in the folder
    // where new documents start: left alone they offer "print.pdf" in the
    // home folder whenever the working folder lies outside it.
    void ProposeFile(QPrinter& printer) const;
    // Where the paper of a print comes from: the diagram's page, its size,
    // and where that is set.
    QString PaperNote() const;

    DiagramEditContext& m_context;
};
