#pragma once

#include "CPropertyPageBase.h"
#include "FormatKindRow.h"

class IDefaultFormatTarget;
class ZyDiagram;
class ZyDrawRoot;
class ZyFormat;

// What the pages of the format sheet share: they edit either one graph
// (non-null graph) or the default format of one element kind. They write
// into the graph only, never into its model object; the graph carries its
// format into the model when the diagram's graphs are written back.
class CZyFormatPageBase : public CPropertyPageBase
{
    Q_OBJECT

public:
    CZyFormatPageBase(const QString& caption, PropertySheetContext& context, QWidget* parent = nullptr);

    void SetGraph(ZyDrawRoot* graph) { m_pGraph = graph; }
    ZyDrawRoot* GetGraph() const { return m_pGraph; }
    void SetFormatKind(FormatKindRow row) { m_iKindRow = row; }
    void SetKindRow(FormatKindRow row) { m_iKindRow = row; }
    // Who hears of a changed default format (the Options page that opened
    // the sheet); may be null.
    void SetDefaultFormatTarget(IDefaultFormatTarget* target) { m_pDefaultFormatTarget = target; }

    // The diagram that shows a graph: through its element's graphic record,
    // else its own record (free shapes and sequence marks); null when unbound.
    static ZyDiagram* DiagramOfGraph(ZyDrawRoot* graph);

protected:
    // Has the window of the graph's diagram redrawn, when one is open.
    void RedrawGraphDiagram();
    // The default format edited; null with a graph or outside the rows.
    ZyFormat* EditedDefaultFormat() const;
    // Tells the page that opened the sheet that a default format changed.
    void NotifyDefaultFormatChanged();

    ZyDrawRoot* m_pGraph = nullptr;
    FormatKindRow m_iKindRow = -1;

private:
    IDefaultFormatTarget* m_pDefaultFormatTarget = nullptr;
};
