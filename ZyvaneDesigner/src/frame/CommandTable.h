#pragma once

#include <span>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

// The program's command vocabulary, in one place: the menus, toolbars,
// palettes and accelerators are all built from these tables, and each
// command is addressed by its numeric id.
class CommandTable
{
public:
    // A toolbar or palette button; id 0 is a separator.
    struct Button
    {
        int id;
        const char* tip;
    };
    // A menu line. Depth 0 lines are the menu bar's popups; a popup line
    // (id kPopup) owns the deeper lines that follow it.
    struct MenuLine
    {
        int depth;
        int id;
        const char* text;
    };
    struct Accelerator
    {
        const char* keys;
        int id;
    };

    static constexpr int kPopup = 0;
    static constexpr int kSeparator = -1;
    // The translation context of menu texts in a language catalog.
    static constexpr const char* kMenuContext = "Menu";

    // The menus, toolbars and palettes by their ids (MenuIds.h); the model
    // tree's context menus are its own.
    static std::span<const MenuLine> Menu(int resourceId);
    static std::span<const Button> Toolbar(int resourceId);
    // A palette: the common tools, then the kind's own.
    static std::vector<Button> Palette(int resourceId);
    static std::span<const int> PaletteIds();
    static std::span<const Accelerator> Accelerators();
    // The keys that run a command: its accelerators, or for a diagram
    // view's or the model tree's own Cut, Copy, Paste and Delete those of
    // the Edit command that reaches it there.
    static QList<QKeySequence> Keys(int id);
    // The tooltip name of a command, from its buttons or else its menu text.
    static QString Tip(int id);
    // Where the main menu offers a command, in the active language and
    // without access keys ("Code > Change Current Object Language..."), so
    // that a message can send the user there; empty when no menu has it.
    static QString MenuPath(int id);
    // A menu text in the active language.
    static QString MenuText(const char* english);
    // A text of the windows other than a menu's (tooltips, bar and pane
    // titles) in the interface language.
    static QString InterfaceText(const char* english);
};
