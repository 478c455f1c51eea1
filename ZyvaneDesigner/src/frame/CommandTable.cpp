/*
 * Holds the menus, bars, palettes and accelerators as constant tables of ids and English texts,
 * and answers questions about them. Menu, Toolbar and Palette pick a table by resource id; Keys,
 * Tip and MenuPath go the other way and search the tables for a command id. The English texts
 * double as translation keys: InterfaceText and MenuText look them up at the moment of the call,
 * so a text taken earlier stays in the old language until it is asked for again, as
 * CommandRegistry::Retranslate does.
 */
#include "CommandTable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

#include "CommandIds.h"
#include "MenuIds.h"
#include "ZyLanguageExports.h"

namespace {

using Button = CommandTable::Button;
using MenuLine = CommandTable::MenuLine;
// Short forms for the menu rows. Take care with 0: in a menu row it opens a popup, while in a
// button row it is a separator; a menu separator is -1.
constexpr int P = CommandTable::kPopup;
constexpr int S = CommandTable::kSeparator;

// Buttons appear in row order. The tip is also the command's name wherever Tip is used, and it
// wins over the menu's wording, so changing it here changes more than this bar.
constexpr Button kStandardBar[] = {
    {32841, "New Model"}, {57601, "Open"},   {32844, "Save Model"},    {32832, "Save All"}, {0, nullptr},
    {57635, "Cut"},       {32928, "Screenshot"}, {57634, "Copy"},      {57637, "Paste"},    {32836, "Delete"},
    {0, nullptr},         {57643, "Undo"},   {57644, "Redo"},          {0, nullptr},        {32875, "Print Preview"},
    {32876, "Print"},     {0, nullptr},      {57664, "About"},
};

constexpr Button kNewDiagramBar[] = {
    {32792, "Package"},           {0, nullptr},
    {32793, "Use Case Diagram"},  {32794, "Class Diagram"},
    {32801, "Object Diagram"},    {32802, "State Diagram"},
    {32857, "Activity Diagram"},  {32804, "Sequence Diagram"},
    {32805, "Collaboration Diagram"}, {32806, "Component Diagram"},
    {32807, "Deployment Diagram"},
};

constexpr Button kShapeBar[] = {
    {32859, "Text"},      {32860, "Line"},    {32861, "Arc"},               {32862, "Rectangle"},
    {32863, "Ellipse"},   {32864, "Rounded Rectangle"}, {32865, "Polyline"}, {32866, "Polygon"},
};

constexpr Button kOrderBar[] = {
    {32897, "Bring to front"}, {32898, "Send to back"}, {32899, "Bring forward"}, {32901, "Send backward"},
};

constexpr Button kLayoutBar[] = {
    {32911, "Left Align"},  {32912, "Right Align"}, {32913, "Top Align"}, {32914, "Bottom Align"},
    {0, nullptr},           {32924, "Horizontal Space Evenly"}, {32923, "Vertical Space Evenly"},
    {0, nullptr},           {32916, "Same Width"},  {32917, "Same Height"}, {32918, "Same Size"},
    {0, nullptr},           {32921, "Vertical Center"}, {32922, "Horizontal Center"},
    {0, nullptr},           {32915, "Auto Size"},   {0, nullptr},
    {32920, "Show grid"},   {32919, "Show ruler"},  {0, nullptr},
    {32926, "Refresh"},
};

// Palette puts these rows in front of every kind's own. The separator at the end already divides
// the two groups, so the tables below start with a button.
constexpr Button kPaletteStart[] = {
    {32773, "Selection Tool"}, {32774, "Zoom In"}, {32775, "Zoom Out"}, {32823, "Zoom Reset 1:1"},
    {32776, "Properties"},     {0, nullptr},
};

// An id that returns in several palettes, such as 32778 for the note, is one command. Its tip
// should read the same in each of them, since Tip takes the first one it meets.
constexpr Button kClassPalette[] = {
    {32840, "Package"},        {32778, "Note"},        {32779, "Anchor Note to Item"}, {0, nullptr},
    {32772, "Class"},          {32781, "Interface"},   {0, nullptr},
    {32782, "Generalization"}, {32783, "Association"}, {32784, "Aggregation"},         {32785, "Composition"},
    {32786, "Dependency"},     {32787, "Realization"},
};
constexpr Button kUseCasePalette[] = {
    {32840, "Package"}, {32778, "Note"},     {32779, "Anchor Note to Item"}, {0, nullptr},
    {32808, "Role"},    {32809, "Use Case"}, {0, nullptr},
    {32810, "Association between Actor and Use Case"}, {32782, "Generalization"}, {32783, "Association"},
    {32786, "Dependency"},
};
constexpr Button kObjectPalette[] = {
    {32840, "Package"},     {32778, "Note"},        {32779, "Anchor Note to Item"}, {0, nullptr},
    {32811, "Object"},      {0, nullptr},
    {32783, "Association"}, {32784, "Aggregation"}, {32785, "Composition"},         {32786, "Dependency"},
};
constexpr Button kStatechartPalette[] = {
    {32778, "Note"}, {32779, "Anchor Note to Item"}, {0, nullptr},
    {32889, "Start"}, {32890, "End"}, {32819, "State"}, {32817, "Transition"},
};
constexpr Button kActivityPalette[] = {
    {32778, "Note"},       {32779, "Anchor Note to Item"}, {0, nullptr},
    {32889, "Start"},      {32890, "End"},      {32877, "Activity"},        {32819, "State"}, {0, nullptr},
    {32817, "Transition"}, {32815, "Decision"}, {32891, "Synchronization"}, {32855, "Swimlane"},
};
constexpr Button kSequencePalette[] = {
    {32778, "Note"},    {32779, "Anchor Note to Item"}, {0, nullptr},
    {32808, "Role"},    {32811, "Object"}, {32894, "Activation"}, {32818, "Message"},
    {32895, "Self Call Message"}, {32893, "Destruction Marker"},
};
constexpr Button kCollaborationPalette[] = {
    {32778, "Note"}, {32779, "Anchor Note to Item"}, {0, nullptr},
    {32808, "Role"}, {32811, "Object"}, {32896, "Object Link Line"}, {32818, "Message"},
};
constexpr Button kComponentPalette[] = {
    {32840, "Package"},   {32778, "Note"},       {32779, "Anchor Note to Item"}, {0, nullptr},
    {32812, "Component"}, {32786, "Dependency"},
};
constexpr Button kDeploymentPalette[] = {
    {32778, "Note"}, {32779, "Anchor Note to Item"}, {0, nullptr},
    {32813, "Node"}, {32814, "Device"}, {32880, "Node Connection"},
};

// The palettes that Tip searches, in this order, and that PaletteIds reports. A new palette needs
// an entry here as well as a case in Palette; with the case alone, tips of tools found only there
// would come out empty.
constexpr int kPaletteIds[] = {
    PALETTE_CLASS,    PALETTE_USE_CASE,      PALETTE_OBJECT,     PALETTE_STATECHART, PALETTE_COMPONENT,
    PALETTE_ACTIVITY, PALETTE_COLLABORATION, PALETTE_DEPLOYMENT, PALETTE_SEQUENCE,
};

// The nesting lies in the depth numbers and the row order: a row belongs to the nearest popup
// above it that is one level shallower. Tip and MenuPath don't read this table, so a command
// listed only here, such as 57600, has neither a tip nor a path.
constexpr MenuLine kMenu128[] = {
    {0, P, "&File"},
    {1, 57600, "&New"},
    {1, 57601, "&Open..."},
    {1, S, nullptr},
    {1, 32828, "Open Workspace"},
    {1, 32829, "Save Workspace"},
    {1, 32830, "Save Workspace As..."},
    {1, 32831, "Close Workspace"},
    {1, S, nullptr},
    {1, 32832, "Save All"},
    {1, S, nullptr},
    {1, 57606, "P&rint Setup..."},
    {1, S, nullptr},
    {1, 57616, "Recent File"},
    {1, S, nullptr},
    {1, 57665, "E&xit"},
    {0, P, "&View"},
    {1, 59392, "&Toolbar"},
    {1, 59393, "&Status Bar"},
    {1, S, nullptr},
    {1, 103, "Workspace"},
    {1, 105, "Output"},
    {0, P, "&Help"},
    {1, 57664, "&About Zyvane..."},
};

// The New popup of the Model and Package menus.
#define ZY_NEW_DIAGRAM_LINES                                                                                          \
    {1, P, "New"}, {2, 32792, "Package"}, {2, S, nullptr}, {2, 32793, "Use Case Diagram"},                           \
        {2, 32794, "Class Diagram"}, {2, 32801, "Object Diagram"}, {2, 32802, "Statechart Diagram"},                 \
        {2, 32857, "Activity Diagram"}, {2, 32804, "Sequence Diagram"}, {2, 32805, "Collaboration Diagram"},         \
        {2, 32806, "Component Diagram"}, {2, 32807, "Deployment Diagram"}

// The one menu that Tip and MenuPath search, from the top down. A command may stand in several
// popups: 32792 is under Model, Library and Package, and the search stops at the first, which
// makes its path "Model > New > Package". Moving popups around can therefore change the paths that
// users are shown.
constexpr MenuLine kMenu129[] = {
    {0, P, "&File"},
    {1, 32828, "Open Workspace..."},
    {1, 32829, "Save Workspace"},
    {1, 32830, "Save Workspace As..."},
    {1, 32831, "Close Workspace"},
    {1, S, nullptr},
    {1, 32832, "Save All"},
    {1, S, nullptr},
    {1, P, "Import"},
    {2, 32930, "XMI File..."},
    {1, P, "Export"},
    {2, 32929, "XMI File..."},
    {1, S, nullptr},
    {1, 32834, "Reverse Engineer..."},
    {1, S, nullptr},
    {1, 57616, "Recent File"},
    {1, S, nullptr},
    {1, 57665, "E&xit"},
    {0, P, "&Edit"},
    {1, 57643, "&Undo"},
    {1, S, nullptr},
    {1, 57635, "Cu&t"},
    {1, 57634, "&Copy"},
    {1, 57637, "&Paste"},
    {1, 32836, "&Delete"},
    {0, P, "&View"},
    {1, P, "Toolbar"},
    {2, 59392, "Standard"},
    {2, 32868, "New Diagram"},
    {2, 32869, "Shape"},
    {2, 32874, "UML Bar"},
    {2, S, nullptr},
    {2, 32904, "Order"},
    {2, 32925, "Layout"},
    {1, 59393, "&Status Bar"},
    {1, S, nullptr},
    {1, 103, "Workspace"},
    {1, 105, "Output"},
    {0, P, "&Model"},
    {1, 32841, "&New Model..."},
    {1, 32842, "&Open Model..."},
    {1, 32843, "&Close Model"},
    {1, 32844, "&Save Model"},
    {1, S, nullptr},
    {1, 32845, "Save Model As..."},
    {1, 32937, "Save Model As New Library..."},
    {1, S, nullptr},
    {1, 32942, "Using Library..."},
    {1, S, nullptr},
    ZY_NEW_DIAGRAM_LINES,
    {1, S, nullptr},
    {1, 32800, "Model Properties..."},
    {0, P, "&Library"},
    {1, 32935, "&New Library..."},
    {1, 32936, "&Open Library..."},
    {1, 32933, "&Close Library"},
    {1, 32931, "&Save Library"},
    {1, S, nullptr},
    {1, 32932, "Save Library &As..."},
    {1, 32938, "Save Library As New Model..."},
    {1, S, nullptr},
    {1, 32946, "Using Library..."},
    {1, S, nullptr},
    {1, P, "New"},
    {2, 32792, "Package"},
    {2, S, nullptr},
    {2, 32794, "Class Diagram"},
    {2, 32806, "Component Diagram"},
    {1, S, nullptr},
    {1, 32934, "Library Properties..."},
    {0, P, "&Package"},
    {1, 32941, "Save As Library..."},
    {1, S, nullptr},
    {1, 32939, "Change To Library..."},
    {1, 32940, "Change To Custom package"},
    {1, S, nullptr},
    {1, 32943, "Using Library..."},
    {1, S, nullptr},
    ZY_NEW_DIAGRAM_LINES,
    {1, S, nullptr},
    {1, 32945, "Package Properties..."},
    {0, P, "&Diagram"},
    {1, 32944, "Diagram Properties..."},
    {1, S, nullptr},
    {1, 32927, "Save Diagram As BMP Format..."},
    {1, S, nullptr},
    {1, 57607, "&Print..."},
    {1, 32875, "Print Pre&view"},
    {1, 57606, "P&rint Setup..."},
    {0, P, "&Code"},
    {1, 32902, "Change Current Object Language..."},
    {1, 32903, "Edit Current Object Language..."},
    {1, S, nullptr},
    {1, 32790, "Generate Code..."},
    {1, 32791, "Setting For Generate Code..."},
    {0, P, "&Tools"},
    {1, 32796, "General &Options..."},
    {0, P, "&Window"},
    {1, 57648, "&New Window"},
    {1, 57650, "&Cascade"},
    {1, 57651, "&Tile"},
    {1, 57649, "&Arrange"},
    // G: L is the Library menu's key.
    {0, P, "Lan&guage"},
    {1, 33030, "Original Language"},
    {0, P, "&Help"},
    {1, 32953, "&Help Content..."},
    {1, S, nullptr},
    {1, 32957, "Zyvane Home Page"},
    {1, S, nullptr},
    {1, 57664, "&About ZyvaneDesigner..."},
};
#undef ZY_NEW_DIAGRAM_LINES

constexpr MenuLine kMenu114[] = {
    {0, P, "Bars"},
    {1, 103, "Workspace"},
    {1, 105, "Output"},
};

// A command may have several rows, and their order counts: Qt treats the first key of an action as
// its main one and shows that in menus, so 57634 shows Ctrl+C while Ctrl+Ins works too.
// CommandRegistry binds the keys when it makes the action, so an id that no menu or bar table
// lists, such as 57603, has to be requested by someone before its key works there.
constexpr CommandTable::Accelerator kAccelerators[] = {
    {"Ctrl+C", 57634},       {"Ctrl+Ins", 57634},  {"Ctrl+N", 57600},    {"Ctrl+O", 57601},
    {"Ctrl+P", 57607},       {"Ctrl+S", 57603},    {"Ctrl+V", 57637},    {"Shift+Ins", 57637},
    {"Ctrl+X", 57635},       {"Shift+Del", 57635}, {"Ctrl+Z", 57643},    {"Alt+Backspace", 57643},
    {"Del", 32836},          {"F6", 57680},        {"Shift+F6", 57681},
};

// The diagram view's context menus: 182 on an element graph, 183 on a free
// shape, mark or object link (no Adjust to Text, no Properties), 185 on
// empty page.
#define ZY_GRAPH_EDIT_LINES                                                                                          \
    {1, P, "Edit"}, {2, 32886, "Cut"}, {2, 32887, "Copy"}, {2, 32888, "Delete"}, {1, 32905, "Insert anchor point"},   \
        {1, 32906, "Remove anchor point"}, {1, S, nullptr}
// The last row is back at depth 1, so Format stands beside the Order popup and not inside it.
// There is no comma at the end; the place of use supplies it.
#define ZY_GRAPH_ORDER_LINES                                                                                         \
    {1, P, "Order"}, {2, 32897, "Bring to front"}, {2, 32898, "Send to back"}, {2, 32899, "Bring forward"},           \
        {2, 32901, "Send backward"}, {1, 32872, "Format..."}

// Tip and MenuPath don't search the context menus. 32872 therefore has no tip, and its action has
// no text until MenuAction supplies one, while 32897 gets its tip from the order bar.
constexpr CommandTable::MenuLine kMenu182[] = {
    {0, P, "Graph"}, ZY_GRAPH_EDIT_LINES, {1, 32873, "Adjust to Text"}, ZY_GRAPH_ORDER_LINES, {1, 32878, "Properties..."},
};

constexpr CommandTable::MenuLine kMenu183[] = {
    {0, P, "Graph"},
    ZY_GRAPH_EDIT_LINES,
    ZY_GRAPH_ORDER_LINES,
};

constexpr CommandTable::MenuLine kMenu185[] = {
    {0, P, "Graph"}, {1, P, "Edit"}, {2, 32892, "Paste"}, {1, S, nullptr}, {1, 32878, "Properties..."},
};

} // namespace

// The span looks straight into a constant table, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const CommandTable::MenuLine> CommandTable::Menu(int resourceId)
{
    switch (resourceId) {
    case MENU_NO_DOCUMENT:
        return kMenu128;
    case MENU_MAIN:
        return kMenu129;
    case MENU_OUTPUT_BAR:
        return kMenu114;
    case MENU_VIEW_GRAPH:
        return kMenu182;
    case MENU_VIEW_SHAPE:
        return kMenu183;
    case MENU_VIEW_PAGE:
        return kMenu185;
    // An unknown id gives an empty span, which a loop over the rows simply passes by.
    default:
        return {};
    }
}

// A new bar needs a case here and a place in the list at the top of Tip, or its tips won't be
// found by command id.
std::span<const CommandTable::Button> CommandTable::Toolbar(int resourceId)
{
    switch (resourceId) {
    case TOOLBAR_STANDARD:
        return kStandardBar;
    case TOOLBAR_NEW_DIAGRAM:
        return kNewDiagramBar;
    case TOOLBAR_SHAPE:
        return kShapeBar;
    case TOOLBAR_ORDER:
        return kOrderBar;
    case TOOLBAR_LAYOUT:
        return kLayoutBar;
    default:
        return {};
    }
}

// Returns a vector, unlike Menu and Toolbar, because the result is joined from two tables and
// exists nowhere as one array. For PALETTE_CLASS the 6 common rows and 13 of its own make 19.
std::vector<CommandTable::Button> CommandTable::Palette(int resourceId)
{
    std::span<const Button> own;
    switch (resourceId) {
    case PALETTE_CLASS:
        own = kClassPalette;
        break;
    case PALETTE_USE_CASE:
        own = kUseCasePalette;
        break;
    case PALETTE_OBJECT:
        own = kObjectPalette;
        break;
    case PALETTE_STATECHART:
        own = kStatechartPalette;
        break;
    case PALETTE_COMPONENT:
        own = kComponentPalette;
        break;
    case PALETTE_ACTIVITY:
        own = kActivityPalette;
        break;
    case PALETTE_COLLABORATION:
        own = kCollaborationPalette;
        break;
    case PALETTE_DEPLOYMENT:
        own = kDeploymentPalette;
        break;
    case PALETTE_SEQUENCE:
        own = kSequencePalette;
        break;
    default:
        // Leaves before the common tools are added, so an unknown id gives no buttons at all
        // rather than a palette of common tools alone.
        return {};
    }
    std::vector<Button> buttons(std::begin(kPaletteStart), std::end(kPaletteStart));
    buttons.insert(buttons.end(), own.begin(), own.end());
    return buttons;
}

std::span<const int> CommandTable::PaletteIds()
{
    return kPaletteIds;
}

std::span<const CommandTable::Accelerator> CommandTable::Accelerators()
{
    return kAccelerators;
}

namespace {

// A menu text as a tip or a path shows it, without its access key:
// "&Open..." and "打开(&O)..." alike.
QString ShownMenuText(const char* english)
{
    // Translation comes first, because the catalog is keyed by the English text with its access
    // key still in it.
    QString text = CommandTable::MenuText(english);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    // Has to follow the removal of the bracketed key: with the ampersand gone first, "(&O)" would
    // become "(O)" and no longer match. What is left here is the plain form, as in "P&rint
    // Setup...", which becomes "Print Setup...".
    return text.remove(u'&');
}

} // namespace

// Works in two steps: it first swaps a window's own editing id for the matching Edit id, then
// collects every accelerator of that id in table order. The list is empty for a command without
// keys.
QList<QKeySequence> CommandTable::Keys(int id)
{
    // The Edit command standing for a window's own, as the main window
    // routes Cut, Copy, Paste and Delete to the view or tree in front.
    constexpr std::pair<int, int> kWindowEdits[] = {
        {ID_VIEW_CUT, ID_EDIT_CUT},       {ID_VIEW_COPY, ID_EDIT_COPY},   {ID_VIEW_PASTE, ID_EDIT_PASTE},
        {ID_VIEW_DELETE, ID_EDIT_DELETE}, {ID_TREE_CUT, ID_EDIT_CUT},     {ID_TREE_COPY, ID_EDIT_COPY},
        {ID_TREE_PASTE, ID_EDIT_PASTE},   {ID_TREE_DELETE, ID_EDIT_DELETE},
    };
    // Overwrites the id and lets the loop run on, which does no harm as long as no Edit id also
    // stands on the left side of a pair. Any other id passes through unchanged.
    for (const auto& [windowId, editId] : kWindowEdits)
        if (windowId == id)
            id = editId;
    QList<QKeySequence> keys;
    for (const Accelerator& accelerator : kAccelerators)
        if (accelerator.id == id)
            keys.append(QKeySequence(QString::fromLatin1(accelerator.keys)));
    return keys;
}

// The first hit wins, in the order bars, palettes, main menu, so that a button's short wording is
// preferred. 32802 gives "State Diagram" from its bar although the menu says "Statechart Diagram";
// 32796 has no button and gives "General Options..." from the menu. An id found in none of them
// gives an empty string.
QString CommandTable::Tip(int id)
{
    for (int bar : {TOOLBAR_STANDARD, TOOLBAR_NEW_DIAGRAM, TOOLBAR_SHAPE, TOOLBAR_ORDER, TOOLBAR_LAYOUT})
        for (const Button& button : Toolbar(bar))
            if (button.id == id)
                return InterfaceText(button.tip);
    for (int palette : kPaletteIds)
        for (const Button& button : Palette(palette))
            if (button.id == id)
                return InterfaceText(button.tip);
    // Menu texts need ShownMenuText because they carry access keys and live in another translation
    // context than the button tips.
    for (const MenuLine& line : kMenu129)
        if (line.id == id)
            return ShownMenuText(line.text);
    return QString();
}

// Walks the main menu once and keeps the names of the popups that are open at the current row, so
// that the path is ready as soon as the id turns up.
QString CommandTable::MenuPath(int id)
{
    std::vector<QString> popups;
    for (const MenuLine& line : kMenu129) {
        // Separators have no text and open or close nothing.
        if (line.id == kSeparator)
            continue;
        // Cuts the list back to the popups that enclose this row. For 32929, "File" and "Import"
        // are open when the Export row at depth 1 arrives; the cut to one entry drops "Import",
        // "Export" is added, and the result is "File > Export > XMI File...". This relies on depth
        // never rising by more than one below a popup, or empty steps would fill the gap.
        popups.resize(static_cast<std::size_t>(line.depth));
        // Tested before the id, so a popup is only ever a step on the way and never the command
        // that was looked for.
        if (line.id == kPopup) {
            popups.push_back(ShownMenuText(line.text));
        } else if (line.id == id) {
            popups.push_back(ShownMenuText(line.text));
            QStringList steps(popups.begin(), popups.end());
            return steps.join(QStringLiteral(" > "));
        }
    }
    return QString();
}

// Qt returns the English text itself when no installed catalog has an entry, so a missing
// translation shows up as English. Editing an English literal in the tables also changes its key,
// and the catalogs must follow.
QString CommandTable::InterfaceText(const char* english)
{
    return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, english);
}

// Uses a context of its own, so the same English word can be translated one way in a menu and
// another way on a button. A text has to go through the function that matches where it came from,
// or its translation won't be found.
QString CommandTable::MenuText(const char* english)
{
    return QCoreApplication::translate(kMenuContext, english);
}
