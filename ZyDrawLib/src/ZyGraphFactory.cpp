#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyArcGraph.h"
#include "ZyEllipseGraph.h"
#include "ZyLineGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPolyLineGraph.h"
#include "ZyPolygonGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyRelationGraph.h"
#include "ZyRoundedRectangleGraph.h"
#include "ZyTextGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeLine:
        return new ZyLineGraph();
    case GraphTypeArc:
        return new ZyArcGraph();
    case GraphTypeRectangle:
        return new ZyRectangleGraph();
    case GraphTypeEllipse:
        return new ZyEllipseGraph(0);
    case GraphTypeRoundedRectangle:
        return new ZyRoundedRectangleGraph();
    case GraphTypePolyLine:
        return new ZyPolyLineGraph();
    case GraphTypePolygon:
        return new ZyPolygonGraph();
    case GraphTypeText:
        return new ZyTextGraph();
    case GraphTypeObjectLink:
        return new ZyObjectLinkGraph(0);
    case GraphTypeMessage:
        return new ZyMessageGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    default:
        return nullptr;
    }
}
