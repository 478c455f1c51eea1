#pragma once

#include <string>

// The drawing library's own texts, looked up by the ids the interface
// languages translate. The ids stay stable, also for entries no tool shows.
class ZyToolStrings
{
public:
    enum Id : int
    {
        PositionOfClass = 1,
        CreatesAClass = 2,
        NewPositionOfClass = 3,
        StartPointToBeMoved = 4,   // shown by no tool
        PositionOfNote = 5,        // shown by no tool
        CreatesALine = 6,
        StartOfLine = 7,
        EndOfLine = 8,
        MoveOrResizeIcons = 9,
        SelectIcons = 10,
        StartOfIcon = 11,          // shown by no tool
        EndOfIcon = 12,            // shown by no tool
        StartAlreadyInDiagram = 13,
        DefaultNoteText = 14,      // the text of a new note
        DefaultText = 15,          // the text of a new free text
        AppTitle = 57344,          // caption of the tools' messages
    };

    // Returns the translated text for id, or null to keep the built-in one.
    using Translator = const char* (*)(int id);

    // The text of id as the translator (when set) or the built-in table gives
    // it; empty for an unknown id.
    static std::string Load(int id);
    // The built-in text, untranslated; null for an unknown id.
    static const char* BuiltIn(int id);
    // Returns the previous translator; null restores the built-in texts.
    static Translator SetTranslator(Translator translator);
};
