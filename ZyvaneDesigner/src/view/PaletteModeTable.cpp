/*
 * Holds what each palette mode means in one constant table, and answers lookups and set-up calls
 * from it. A row is found by mode or by command, its create function makes the tool, and
 * ApplySetUp then makes the calls the row asks for. The small templates give the tool classes
 * functions of one shared signature, so that the table can store them as plain pointers. SetUpText
 * reads the same three fields as ApplySetUp and must be changed along with it. The table never
 * changes, so rows can be handed out as pointers and a span.
 */
#include "PaletteModeTable.h"

#include <algorithm>

#include "CommandIds.h"
#include "ZyCreateActivationGraph.h"
#include "ZyCreateActivityGraph.h"
#include "ZyCreateActorGraph.h"
#include "ZyCreateAggregationRelationGraph.h"
#include "ZyCreateArcGraph.h"
#include "ZyCreateAssociationRelationGraph.h"
#include "ZyCreateClassGraph.h"
#include "ZyCreateComponentGraph.h"
#include "ZyCreateCompositionRelationGraph.h"
#include "ZyCreateDecisionGraph.h"
#include "ZyCreateDependencyRelationGraph.h"
#include "ZyCreateDestructionMarkerGraph.h"
#include "ZyCreateDeviceGraph.h"
#include "ZyCreateEllipseGraph.h"
#include "ZyCreateEndGraph.h"
#include "ZyCreateGeneralizationRelationGraph.h"
#include "ZyCreateInterfaceGraph.h"
#include "ZyCreateLineGraph.h"
#include "ZyCreateMessageGraph.h"
#include "ZyCreateNodeGraph.h"
#include "ZyCreateNoteGraph.h"
#include "ZyCreateObjectGraph.h"
#include "ZyCreateObjectLinkGraph.h"
#include "ZyCreatePackageGraph.h"
#include "ZyCreatePolyLineGraph.h"
#include "ZyCreatePolygonGraph.h"
#include "ZyCreateRealizeRelationGraph.h"
#include "ZyCreateRectangleGraph.h"
#include "ZyCreateRelationshipOfNodeGraph.h"
#include "ZyCreateRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyCreateRelationshipOfUseCaseWithActorGraph.h"
#include "ZyCreateRoundedRectangleGraph.h"
#include "ZyCreateStartGraph.h"
#include "ZyCreateStateGraph.h"
#include "ZyCreateSwimlaneGraph.h"
#include "ZyCreateSynchronizationGraph.h"
#include "ZyCreateTextGraph.h"
#include "ZyCreateTransitionGraph.h"
#include "ZyCreateUseCaseGraph.h"
#include "ZyModifyCmd.h"

namespace {

// One instance per tool class fills the create column. The tool comes from new and is returned as
// a bare pointer, so the caller has to take it over; it has had no set-up calls yet, which is
// ApplySetUp's part.
template <class Tool>
ZyCreateCmd* Make()
{
    return new Tool();
}

// Calls SetModifyCmd on the concrete class, since a row's functions receive the tool only as a
// ZyCreateCmd. The cast is unchecked: a row must name the same class here as in its create column,
// and the tool passed in must come from that row. The container goes in by address, not as a copy.
template <class Tool>
void SetModify(ZyCreateCmd& tool, ZyModifyCmd& container)
{
    static_cast<Tool&>(tool).SetModifyCmd(&container);
}

// Works as SetModify does and has the same condition on the class. Modes 10, 12, 26 and 27 use it;
// for the others ApplySetUp does not pass the diagram type on.
template <class Tool>
void SetType(ZyCreateCmd& tool, int diagramType)
{
    static_cast<Tool&>(tool).SetDiagramType(diagramType);
}

using Row = PaletteModeTable::Row;

// clang-format off
constexpr Row kRows[] = {
    {1, ID_PALETTE_SELECT, "Selects icon(s) on diagram to be manipulated", "Selection Tool", 0, 0, nullptr, nullptr, -1, nullptr},
    {2, ID_PALETTE_ZOOM_IN, "Zoom in", "Zoom In", 162, 0, nullptr, nullptr, -1, nullptr},
    {3, ID_PALETTE_ZOOM_OUT, "Zoom out", "Zoom Out", 160, 0, nullptr, nullptr, -1, nullptr},
    {4, ID_PALETTE_ZOOM_RESET, "Zoom Reset 1:1", "Zoom Reset 1:1", 168, 0, nullptr, nullptr, -1, nullptr},
    {5, ID_PALETTE_PROPERTIES, "Properties", "Properties", 35981, 0, nullptr, nullptr, -1, nullptr},
    {6, ID_PALETTE_PACKAGE, "Creates a package in the current diagram", "Package", 1014, 16, &Make<ZyCreatePackageGraph>, nullptr, -1, nullptr},
    {7, ID_PALETTE_CLASS, "Creates a class", "Class", 1000, 101, &Make<ZyCreateClassGraph>, nullptr, -1, nullptr},
    {8, ID_PALETTE_NOTE, "Creates a note", "Note", 1001, 103, &Make<ZyCreateNoteGraph>, nullptr, -1, nullptr},
    {9, ID_PALETTE_INTERFACE, "Creates an interface", "Interface", 1011, 109, &Make<ZyCreateInterfaceGraph>, nullptr, -1, nullptr},
    {10, ID_PALETTE_ROLE, "Creates a role", "Role", 1003, 104, &Make<ZyCreateActorGraph>, &SetModify<ZyCreateActorGraph>, -1, &SetType<ZyCreateActorGraph>},
    {11, ID_PALETTE_USE_CASE, "Creates a use case", "Use Case", 1004, 114, &Make<ZyCreateUseCaseGraph>, nullptr, -1, nullptr},
    {12, ID_PALETTE_OBJECT, "Creates an object", "Object", 1005, 111, &Make<ZyCreateObjectGraph>, &SetModify<ZyCreateObjectGraph>, -1, &SetType<ZyCreateObjectGraph>},
    {13, ID_PALETTE_STATE, "Creates a state", "State", 1006, 112, &Make<ZyCreateStateGraph>, nullptr, -1, nullptr},
    {14, ID_PALETTE_ACTIVITY, "Creates an activity", "Activity", 1007, 105, &Make<ZyCreateActivityGraph>, nullptr, -1, nullptr},
    {15, ID_PALETTE_DECISION, "Creates a decision", "Decision", 1009, 107, &Make<ZyCreateDecisionGraph>, nullptr, -1, nullptr},
    {16, ID_PALETTE_SWIMLANE, "Creates a swimlane", "Swimlane", 1013, 113, &Make<ZyCreateSwimlaneGraph>, &SetModify<ZyCreateSwimlaneGraph>, -1, nullptr},
    {17, ID_PALETTE_COMPONENT, "Creates a component", "Component", 1008, 106, &Make<ZyCreateComponentGraph>, nullptr, -1, nullptr},
    {18, ID_PALETTE_NODE, "Creates a node", "Node", 1012, 110, &Make<ZyCreateNodeGraph>, nullptr, -1, nullptr},
    {19, ID_PALETTE_DEVICE, "Creates a device", "Device", 1010, 108, &Make<ZyCreateDeviceGraph>, nullptr, -1, nullptr},
    {20, ID_PALETTE_GENERALIZATION, "Creates a generalization", "Generalization", 35992, 124, &Make<ZyCreateGeneralizationRelationGraph>, &SetModify<ZyCreateGeneralizationRelationGraph>, -1, nullptr},
    {21, ID_PALETTE_ASSOCIATION, "Creates an association", "Association", 36000, 121, &Make<ZyCreateAssociationRelationGraph>, &SetModify<ZyCreateAssociationRelationGraph>, -1, nullptr},
    {22, ID_PALETTE_AGGREGATION, "Creates an aggregation", "Aggregation", 35991, 120, &Make<ZyCreateAggregationRelationGraph>, &SetModify<ZyCreateAggregationRelationGraph>, -1, nullptr},
    {23, ID_PALETTE_COMPOSITION, "Creates a composition", "Composition", 35995, 122, &Make<ZyCreateCompositionRelationGraph>, &SetModify<ZyCreateCompositionRelationGraph>, -1, nullptr},
    {24, ID_PALETTE_DEPENDENCY, "Creates a dependency", "Dependency", 35993, 123, &Make<ZyCreateDependencyRelationGraph>, &SetModify<ZyCreateDependencyRelationGraph>, -1, nullptr},
    {25, ID_PALETTE_REALIZATION, "Creates a realization", "Realization", 35994, 125, &Make<ZyCreateRealizeRelationGraph>, &SetModify<ZyCreateRealizeRelationGraph>, -1, nullptr},
    {26, ID_PALETTE_MESSAGE, "Creates a message", "Message", 35987, 119, &Make<ZyCreateMessageGraph>, &SetModify<ZyCreateMessageGraph>, 0, &SetType<ZyCreateMessageGraph>},
    {27, ID_PALETTE_SELF_CALL_MESSAGE, "Creates a self call message", "Self Call Message", 35988, 119, &Make<ZyCreateMessageGraph>, &SetModify<ZyCreateMessageGraph>, 1, &SetType<ZyCreateMessageGraph>},
    {28, ID_PALETTE_TRANSITION, "Creates a transition", "Transition", 35990, 118, &Make<ZyCreateTransitionGraph>, &SetModify<ZyCreateTransitionGraph>, -1, nullptr},
    {29, ID_PALETTE_ACTOR_USE_CASE_ASSOCIATION, "Creates an association between an actor and a use case", "Association between Actor and Use Case", 35999, 127, &Make<ZyCreateRelationshipOfUseCaseWithActorGraph>, &SetModify<ZyCreateRelationshipOfUseCaseWithActorGraph>, -1, nullptr},
    {30, ID_PALETTE_NOTE_ANCHOR, "Creates a connection between a note and any selectable item", "Anchor Note to Item", 35998, 128, &Make<ZyCreateRelationshipOfNoteWithTheObjectGraph>, &SetModify<ZyCreateRelationshipOfNoteWithTheObjectGraph>, -1, nullptr},
    {31, ID_PALETTE_NODE_CONNECTION, "Creates a node connection", "Node Connection", 35997, 126, &Make<ZyCreateRelationshipOfNodeGraph>, &SetModify<ZyCreateRelationshipOfNodeGraph>, -1, nullptr},
    {32, ID_SHAPE_TEXT, "Creates a text", "Text", 35989, 17, &Make<ZyCreateTextGraph>, nullptr, -1, nullptr},
    {33, ID_SHAPE_LINE, "Creates a line", "Line", 36001, 18, &Make<ZyCreateLineGraph>, nullptr, -1, nullptr},
    {34, ID_SHAPE_ARC, "Creates an arc", "Arc", 36002, 19, &Make<ZyCreateArcGraph>, nullptr, -1, nullptr},
    {35, ID_SHAPE_RECTANGLE, "Creates a rectangle", "Rectangle", 36003, 20, &Make<ZyCreateRectangleGraph>, nullptr, -1, nullptr},
    {36, ID_SHAPE_ELLIPSE, "Creates an ellipse", "Ellipse", 36004, 21, &Make<ZyCreateEllipseGraph>, nullptr, -1, nullptr},
    {37, ID_SHAPE_ROUNDED_RECTANGLE, "Creates a rounded rectangle", "Rounded Rectangle", 36005, 22, &Make<ZyCreateRoundedRectangleGraph>, nullptr, -1, nullptr},
    {38, ID_SHAPE_POLYLINE, "Creates a polyline", "Polyline", 36006, 23, &Make<ZyCreatePolyLineGraph>, nullptr, -1, nullptr},
    {39, ID_SHAPE_POLYGON, "Creates a polygon", "Polygon", 36007, 24, &Make<ZyCreatePolygonGraph>, nullptr, -1, nullptr},
    {40, ID_PALETTE_START, "Creates a start", "Start", 35984, 115, &Make<ZyCreateStartGraph>, &SetModify<ZyCreateStartGraph>, -1, nullptr},
    {41, ID_PALETTE_END, "Creates an end", "End", 35985, 116, &Make<ZyCreateEndGraph>, nullptr, -1, nullptr},
    {42, ID_PALETTE_SYNCHRONIZATION, "Creates a synchronization", "Synchronization", 35986, 117, &Make<ZyCreateSynchronizationGraph>, nullptr, -1, nullptr},
    {43, ID_PALETTE_ACTIVATION, "Creates an activation", "Activation", 35982, 25, &Make<ZyCreateActivationGraph>, &SetModify<ZyCreateActivationGraph>, -1, nullptr},
    {44, ID_PALETTE_DESTRUCTION_MARKER, "Creates a destruction marker", "Destruction Marker", 35983, 26, &Make<ZyCreateDestructionMarkerGraph>, &SetModify<ZyCreateDestructionMarkerGraph>, -1, nullptr},
    {45, ID_PALETTE_OBJECT_LINK, "Creates an object link line", "Object Link Line", 35996, 27, &Make<ZyCreateObjectLinkGraph>, &SetModify<ZyCreateObjectLinkGraph>, -1, nullptr},
    {46, ID_SCREENSHOT, "Copy the selection and put it on the Clipboard", "Screenshot", 36008, 129, nullptr, nullptr, -1, nullptr},
};
// clang-format on

template <class Match>
const Row* FindRow(Match match)
{
    // Takes the first match in table order, so a value that occurred twice would only yield its
    // earlier row. Modes run from 1 to 46 without repeats.
    const auto found = std::find_if(std::begin(kRows), std::end(kRows), match);
    return found == std::end(kRows) ? nullptr : &*found;
}

} // namespace

// A view of the table itself, not a copy, in order of mode. Mode n stands at index n - 1, as modes
// start at 1 and have no gaps.
std::span<const PaletteModeTable::Row> PaletteModeTable::Rows()
{
    return kRows;
}

// Searches the mode column rather than using the mode as an index, so 0, a negative number or 47
// gives null instead of reading beyond the table. Callers must test for null, as PaletteCursors
// does.
const PaletteModeTable::Row* PaletteModeTable::ByMode(int mode)
{
    return FindRow([mode](const Row& row) { return row.mode == mode; });
}

// The same search over the command column; null means that the command belongs to no palette mode.
const PaletteModeTable::Row* PaletteModeTable::ByCommand(int commandId)
{
    return FindRow([commandId](const Row& row) { return row.commandId == commandId; });
}

// The tool has to be one that this row's create function made, because each step below casts it to
// the row's class without a check. For mode 27 the calls are SetModifyCmd, SetSelf(1) and
// SetDiagramType; mode 7 gets none. Rows without a create function, such as mode 46, have no
// set-up calls either.
void PaletteModeTable::ApplySetUp(const Row& row, ZyCreateCmd& tool, ZyModifyCmd& container, int diagramType)
{
    if (row.setModifyCmd)
        row.setModifyCmd(tool, container);
    // 0 is a real value, used by mode 26 for a plain message, so the test is for a negative number
    // and not for zero. The cast holds only because modes 26 and 27, the two rows with a value
    // here, both create ZyCreateMessageGraph.
    if (row.self >= 0)
        static_cast<ZyCreateMessageGraph&>(tool).SetSelf(row.self);
    if (row.setDiagramType)
        row.setDiagramType(tool, diagramType);
}

// Spells out the calls ApplySetUp would make, under the same conditions and in the same order,
// without needing a tool: mode 26 gives M,S0,D, mode 10 gives M,D and mode 16 gives M.
std::string PaletteModeTable::SetUpText(const Row& row)
{
    std::string text;
    const auto add = [&text](const std::string& call) {
        if (!text.empty())
            text += ',';
        text += call;
    };
    if (row.setModifyCmd)
        add("M");
    if (row.self >= 0)
        add("S" + std::to_string(row.self));
    if (row.setDiagramType)
        add("D");
    return text;
}

// The numbers are written out here and again in PaletteCursors, so renumbering the zoom rows means
// changing both. Mode 5 gives false although its row stands next to them.
bool PaletteModeTable::IsZoomMode(int mode)
{
    return mode == 2 || mode == 3 || mode == 4;
}
