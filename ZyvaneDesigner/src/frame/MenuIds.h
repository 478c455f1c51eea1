#pragma once

// The ids by which code asks for a menu, toolbar or palette. A menu and a
// toolbar may share a number: each kind is looked up on its own.
enum MenuId : int {
    // Menu bars: before any document menu applies, then the main menu.
    MENU_NO_DOCUMENT = 128,
    MENU_MAIN = 129,
    MENU_OUTPUT_BAR = 114,

    // The diagram view's context menus: on an element graph; on a free
    // shape, mark or object link; on empty page.
    MENU_VIEW_GRAPH = 182,
    MENU_VIEW_SHAPE = 183,
    MENU_VIEW_PAGE = 185,

    // The model tree's context menus, one per kind of item.
    MENU_TREE_MODEL = 172,
    MENU_TREE_WORKSPACE = 173,
    MENU_TREE_PACKAGE = 174,
    MENU_TREE_DIAGRAM = 175,
    MENU_TREE_FOLDER = 176,
    MENU_TREE_ELEMENT = 177,
    MENU_TREE_CLASS = 184,
    MENU_TREE_LIBRARY = 187,
    MENU_TREE_LIBRARY_PACKAGE = 188,
    MENU_TREE_LINKED_ELEMENT = 189,
    MENU_TREE_LINKED_DIAGRAM = 190,
    MENU_TREE_LIBRARY_LINK = 191,
    MENU_TREE_LINKED_PACKAGE = 192,
};

enum ToolbarId : int {
    TOOLBAR_STANDARD = 128,
    TOOLBAR_NEW_DIAGRAM = 145,
    TOOLBAR_SHAPE = 179,
    TOOLBAR_ORDER = 180,
    TOOLBAR_LAYOUT = 181,
};

// The UML bar's palette of each diagram kind.
enum PaletteId : int {
    PALETTE_CLASS = 140,
    PALETTE_USE_CASE = 146,
    PALETTE_OBJECT = 147,
    PALETTE_STATECHART = 148,
    PALETTE_COMPONENT = 149,
    PALETTE_ACTIVITY = 150,
    PALETTE_COLLABORATION = 151,
    PALETTE_DEPLOYMENT = 152,
    PALETTE_SEQUENCE = 153,
};
