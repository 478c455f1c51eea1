/*
 * Looks up the text for an id, letting an installed translator replace the built-in English. The
 * fixed table decides which ids exist; the translator is asked only for those and may decline by
 * returning null. The translator pointer is one atomic shared by all callers.
 */
#include "ZyToolStrings.h"

#include <atomic>

namespace
{
struct Entry
{
    int id;
    const char* text;
};

// Texts as the tools have always shown them, spelling included.
constexpr Entry kTable[] = {
    {ZyToolStrings::PositionOfClass, "Please input position of class"},
    {ZyToolStrings::CreatesAClass, "Creates a class"},
    {ZyToolStrings::NewPositionOfClass, "Please input new position of class"},
    {ZyToolStrings::StartPointToBeMoved, "Please input start point to be move"},
    {ZyToolStrings::PositionOfNote, "Please input position of note"},
    {ZyToolStrings::CreatesALine, "Craetes a line"},
    {ZyToolStrings::StartOfLine, "Please input start of line"},
    {ZyToolStrings::EndOfLine, "Please input end of line"},
    {ZyToolStrings::MoveOrResizeIcons, "Move icon(s) or Resize icon(s)"},
    {ZyToolStrings::SelectIcons, "Please Select icon(s)"},
    {ZyToolStrings::StartOfIcon, "Please select start of icon"},
    {ZyToolStrings::EndOfIcon, "Please select end of icon"},
    {ZyToolStrings::StartAlreadyInDiagram, "There are already start in the diagram"},
    {ZyToolStrings::DefaultNoteText, "Default note"},
    {ZyToolStrings::DefaultText, "Default Text"},
    {ZyToolStrings::AppTitle, "Zyvane"},
};

std::atomic<ZyToolStrings::Translator> g_translator{nullptr};
} // namespace

const char* ZyToolStrings::BuiltIn(int id)
{
    for (const Entry& entry : kTable)
        if (entry.id == id)
            return entry.text;
    return nullptr;
}

std::string ZyToolStrings::Load(int id)
{
    const char* builtIn = BuiltIn(id);
    // An unknown id gives an empty string without asking the translator.
    if (builtIn == nullptr)
        return std::string();
    // One load serves both the test and the call, so a concurrent SetTranslator cannot put null
    // between them.
    if (Translator translator = g_translator.load())
        if (const char* translated = translator(id))
            return translated;
    return builtIn;
}

// Returns the translator it replaces, so a caller can put it back; null restores the built-in
// texts.
ZyToolStrings::Translator ZyToolStrings::SetTranslator(Translator translator)
{
    return g_translator.exchange(translator);
}
