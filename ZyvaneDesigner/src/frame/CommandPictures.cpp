/*
 * Maps a numeric command id to the picture that menus, bars and palettes show for it. A fixed
 * table pairs ids with short picture names; Path searches it and has PictureResources turn the
 * name into a resource path, and Icon hands that path back to PictureResources to get the icon.
 * CommandRegistry takes its icons here when it first makes an action. The code keeps no state of
 * its own, so every call searches the table again and no call has to come before another.
 */
#include "CommandPictures.h"

#include "CommandIds.h"
#include "PictureResources.h"

namespace {

// One row of the table below. A command gets a picture by having a row here and nowhere else, so a
// new command with a picture needs a new row, while the order of the rows is free as long as no id
// appears twice.
struct Picture
{
    // The search key, compared for plain equality. Nothing checks at compile time that ids are
    // unique: if two constants had the same number, the earlier row would answer for both.
    int id;
    // A short name, not a path; it means something only after PictureResources::Path. Names may
    // repeat across rows: saving a workspace, a model and a library are three ids that all use
    // "save", so changing that picture changes all three. It points to a string literal, so
    // nothing has to free it.
    const char* name;
};

// clang-format off
constexpr Picture kPictures[] = {
    // File, model, library, package and workspace
    {ID_FILE_NEW, "file_new"},                 {ID_FILE_OPEN, "open"},
    {ID_FILE_OPEN_WORKSPACE, "workspace_open"}, {ID_FILE_SAVE_WORKSPACE, "save"},
    {ID_FILE_SAVE_WORKSPACE_AS, "save_as"},    {ID_FILE_CLOSE_WORKSPACE, "workspace_close"},
    {ID_FILE_SAVE_ALL, "save_all"},            {ID_IMPORT_XMI, "xmi_import"},
    {ID_EXPORT_XMI, "xmi_export"},             {ID_REVERSE_ENGINEER, "reverse_engineer"},
    {ID_APP_EXIT, "exit"},                     {ID_FILE_PRINT_SETUP, "print_setup"},
    {ID_FILE_PRINT, "print"},
    {ID_MODEL_NEW, "model_new"},               {ID_MODEL_OPEN, "model_open"},
    {ID_MODEL_CLOSE, "model_close"},           {ID_MODEL_SAVE, "save"},
    {ID_MODEL_SAVE_AS, "save_as"},             {ID_MODEL_SAVE_AS_LIBRARY, "save_as_library"},
    {ID_MODEL_USING_LIBRARY, "using_library"}, {ID_MODEL_PROPERTIES, "properties"},
    {ID_LIBRARY_NEW, "library_new"},           {ID_LIBRARY_OPEN, "library_open"},
    {ID_LIBRARY_CLOSE, "library_close"},       {ID_LIBRARY_SAVE, "save"},
    {ID_LIBRARY_SAVE_AS, "save_as"},           {ID_LIBRARY_SAVE_AS_MODEL, "save_as_model"},
    {ID_LIBRARY_USING_LIBRARY, "using_library"}, {ID_LIBRARY_PROPERTIES, "properties"},
    {ID_PACKAGE_SAVE_AS_LIBRARY, "save_as_library"}, {ID_PACKAGE_CHANGE_TO_LIBRARY, "to_library"},
    {ID_PACKAGE_CHANGE_TO_CUSTOM, "to_package"}, {ID_PACKAGE_USING_LIBRARY, "using_library"},
    {ID_PACKAGE_PROPERTIES, "properties"},

    // New package and diagrams
    {ID_NEW_PACKAGE, "package"},
    {ID_NEW_USE_CASE_DIAGRAM, "diagram_use_case"},         {ID_NEW_CLASS_DIAGRAM, "diagram_class"},
    {ID_NEW_OBJECT_DIAGRAM, "diagram_object"},             {ID_NEW_STATECHART_DIAGRAM, "diagram_statechart"},
    {ID_NEW_ACTIVITY_DIAGRAM, "diagram_activity"},         {ID_NEW_SEQUENCE_DIAGRAM, "diagram_sequence"},
    {ID_NEW_COLLABORATION_DIAGRAM, "diagram_collaboration"}, {ID_NEW_COMPONENT_DIAGRAM, "diagram_component"},
    {ID_NEW_DEPLOYMENT_DIAGRAM, "diagram_deployment"},

    // Edit
    {ID_EDIT_CUT, "cut"},     {ID_EDIT_COPY, "copy"},   {ID_EDIT_PASTE, "paste"},
    {ID_EDIT_DELETE, "delete"}, {ID_EDIT_UNDO, "undo"}, {ID_EDIT_REDO, "redo"},
    {ID_SCREENSHOT, "screenshot"},

    // Diagram, code, tools, window, help
    {ID_DIAGRAM_PROPERTIES, "properties"}, {ID_DIAGRAM_SAVE_AS_BMP, "save_bmp"},
    {ID_VIEW_PRINT_PREVIEW, "print_preview"}, {ID_VIEW_PRINT, "print"},
    {ID_CODE_CHANGE_LANGUAGE, "code_language_change"}, {ID_CODE_EDIT_LANGUAGE, "code_language_edit"},
    {ID_CODE_GENERATE, "code_generate"},   {ID_CODE_GENERATE_SETTINGS, "code_settings"},
    {ID_TOOLS_OPTIONS, "options"},
    {ID_WINDOW_NEW, "window_new"},         {ID_WINDOW_CASCADE, "window_cascade"},
    {ID_WINDOW_TILE_HORZ, "window_tile"},  {ID_WINDOW_ARRANGE, "window_arrange"},
    {ID_HELP_CONTENT, "help_content"},     {ID_HELP_HOME_PAGE, "home_page"},
    {ID_APP_ABOUT, "about"},

    // The diagram view's context menus
    {ID_VIEW_CUT, "cut"},   {ID_VIEW_COPY, "copy"},   {ID_VIEW_DELETE, "delete"}, {ID_VIEW_PASTE, "paste"},
    {ID_VIEW_INSERT_ANCHOR, "anchor_insert"},   {ID_VIEW_REMOVE_ANCHOR, "anchor_remove"},
    {ID_VIEW_ADJUST_TO_TEXT, "adjust_to_text"}, {ID_VIEW_FORMAT, "format"},
    {ID_VIEW_PROPERTIES, "properties"},

    // The model tree's context menus
    {ID_TREE_CUT, "cut"},       {ID_TREE_COPY, "copy"},     {ID_TREE_PASTE, "paste"},
    {ID_TREE_DELETE, "delete"}, {ID_TREE_RENAME, "rename"}, {ID_TREE_OPEN_DIAGRAM, "diagram_open"},
    {ID_TREE_NEW_FOLDER_ITEM, "new_item"},     {ID_TREE_ELEMENT_PROPERTIES, "properties"},
    {ID_TREE_DIAGRAM_PROPERTIES, "properties"}, {ID_TREE_GENERATE_CODE, "code_generate"},

    // Order and layout
    {ID_ORDER_BRING_TO_FRONT, "order_front"},   {ID_ORDER_SEND_TO_BACK, "order_back"},
    {ID_ORDER_BRING_FORWARD, "order_forward"},  {ID_ORDER_SEND_BACKWARD, "order_backward"},
    {ID_LAYOUT_LEFT_ALIGN, "align_left"},       {ID_LAYOUT_RIGHT_ALIGN, "align_right"},
    {ID_LAYOUT_TOP_ALIGN, "align_top"},         {ID_LAYOUT_BOTTOM_ALIGN, "align_bottom"},
    {ID_LAYOUT_HORIZONTAL_SPACE, "space_horizontal"}, {ID_LAYOUT_VERTICAL_SPACE, "space_vertical"},
    {ID_LAYOUT_SAME_WIDTH, "same_width"},       {ID_LAYOUT_SAME_HEIGHT, "same_height"},
    {ID_LAYOUT_SAME_SIZE, "same_size"},         {ID_LAYOUT_VERTICAL_CENTER, "center_vertical"},
    {ID_LAYOUT_HORIZONTAL_CENTER, "center_horizontal"}, {ID_LAYOUT_AUTO_SIZE, "auto_size"},
    {ID_LAYOUT_SHOW_GRID, "show_grid"},         {ID_LAYOUT_SHOW_RULER, "show_ruler"},
    {ID_LAYOUT_REFRESH, "refresh"},

    // Free shapes
    {ID_SHAPE_TEXT, "shape_text"},       {ID_SHAPE_LINE, "shape_line"},     {ID_SHAPE_ARC, "shape_arc"},
    {ID_SHAPE_RECTANGLE, "shape_rectangle"}, {ID_SHAPE_ELLIPSE, "shape_ellipse"},
    {ID_SHAPE_ROUNDED_RECTANGLE, "shape_rounded_rectangle"}, {ID_SHAPE_POLYLINE, "shape_polyline"},
    {ID_SHAPE_POLYGON, "shape_polygon"},

    // Palettes
    {ID_PALETTE_SELECT, "select"},       {ID_PALETTE_ZOOM_IN, "zoom_in"},   {ID_PALETTE_ZOOM_OUT, "zoom_out"},
    {ID_PALETTE_ZOOM_RESET, "zoom_reset"}, {ID_PALETTE_PROPERTIES, "properties"},
    {ID_PALETTE_PACKAGE, "package"},     {ID_PALETTE_CLASS, "class"},       {ID_PALETTE_NOTE, "note"},
    {ID_PALETTE_INTERFACE, "interface"}, {ID_PALETTE_ROLE, "role"},         {ID_PALETTE_USE_CASE, "use_case"},
    {ID_PALETTE_OBJECT, "object"},       {ID_PALETTE_STATE, "state"},       {ID_PALETTE_ACTIVITY, "activity"},
    {ID_PALETTE_DECISION, "decision"},   {ID_PALETTE_SWIMLANE, "swimlane"}, {ID_PALETTE_COMPONENT, "component"},
    {ID_PALETTE_NODE, "node"},           {ID_PALETTE_DEVICE, "device"},
    {ID_PALETTE_GENERALIZATION, "generalization"}, {ID_PALETTE_ASSOCIATION, "association"},
    {ID_PALETTE_AGGREGATION, "aggregation"},       {ID_PALETTE_COMPOSITION, "composition"},
    {ID_PALETTE_DEPENDENCY, "dependency"},         {ID_PALETTE_REALIZATION, "realization"},
    {ID_PALETTE_MESSAGE, "message"},               {ID_PALETTE_SELF_CALL_MESSAGE, "self_message"},
    {ID_PALETTE_TRANSITION, "transition"},         {ID_PALETTE_ACTOR_USE_CASE_ASSOCIATION, "actor_use_case"},
    {ID_PALETTE_NOTE_ANCHOR, "note_anchor"},       {ID_PALETTE_NODE_CONNECTION, "node_connection"},
    {ID_PALETTE_START, "start"},                   {ID_PALETTE_END, "end"},
    {ID_PALETTE_SYNCHRONIZATION, "synchronization"}, {ID_PALETTE_ACTIVATION, "activation"},
    {ID_PALETTE_DESTRUCTION_MARKER, "destruction"},  {ID_PALETTE_OBJECT_LINK, "object_link"},
};
// clang-format on

} // namespace

// Looks the id up row by row and converts only the name of the row that matches.
// ID_TREE_GENERATE_CODE, for example, ends at its own row with "code_generate" and so gets the
// same path as ID_CODE_GENERATE, without either id knowing of the other.
QString CommandPictures::Path(int id)
{
    // The scan is linear and stops at the first match. That suits a short table read mostly while
    // actions are being made; a caller that needs a picture over and over does better to keep the
    // result, as an action keeps its icon.
    for (const Picture& picture : kPictures)
        if (picture.id == id)
            return PictureResources::Path(picture.name);
    // Having no row is an ordinary outcome, not an error, and nothing is reported. A command whose
    // row was forgotten therefore looks exactly like one that is meant to have no picture.
    return QString();
}

// Shares the search with Path, so the icon and the path of a command can't disagree.
QIcon CommandPictures::Icon(int id)
{
    // An id without a row passes an empty path on from here, so PictureResources::Icon has to
    // accept one.
    return PictureResources::Icon(Path(id));
}
