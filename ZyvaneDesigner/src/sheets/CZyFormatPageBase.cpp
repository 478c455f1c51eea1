/*
 * Holds what the format pages share: finding and redrawing the diagram of an edited graph, or,
 * without a graph, finding the default format and reporting its change.
 */
#include "CZyFormatPageBase.h"

#include "FrameSwitchboard.h"
#include "IDefaultFormatTarget.h"
#include "PropertySheetContext.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyGraphObjectRoot.h"

CZyFormatPageBase::CZyFormatPageBase(const QString& caption, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(caption, context, parent)
{
}

ZyDiagram* CZyFormatPageBase::DiagramOfGraph(ZyDrawRoot* graph)
{
    if (!graph)
        return nullptr;
    ZyGraphObjectRoot* record = graph->GetUMLGraphObj();
    if (!record)
        record = graph->GetUMLOtherGraphObj();
    return record ? record->GetDiagram() : nullptr;
}

void CZyFormatPageBase::RedrawGraphDiagram()
{
    ZyDiagram* diagram = DiagramOfGraph(m_pGraph);
    // A graph without a diagram, or a context without a switchboard, simply skips the redraw.
    if (diagram && Context().switchboard)
        Context().switchboard->RedrawDiagram(diagram);
}

ZyFormat* CZyFormatPageBase::EditedDefaultFormat() const
{
    // With a graph the row may be a font source instead of an element kind, so it is not looked
    // up.
    return m_pGraph ? nullptr : FormatKindRows::DefaultFormat(m_iKindRow);
}

void CZyFormatPageBase::NotifyDefaultFormatChanged()
{
    if (m_pDefaultFormatTarget)
        m_pDefaultFormatTarget->DefaultFormatChanged();
}
