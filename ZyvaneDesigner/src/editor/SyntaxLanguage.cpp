/*
 * Translates between stored language names, numeric indexes and the settings sections kept per
 * language. One table holds a row per language, and a row's position is its index, so the rows
 * must stay in the order of the enum in the header. Lookup by name searches that table, while the
 * functions taking an index check its range first and then read the row directly. Each display
 * name is also among its row's accepted names, so a name given out leads back to the same index.
 */
#include "SyntaxLanguage.h"

#include <array>
#include <initializer_list>

namespace {

struct SyntaxLanguageRow
{
    const char* tag;
    const char* displayName;
    // The list only refers to the array behind it. Brace-initialising the static table keeps those
    // arrays alive as long as the table; filling rows through a constructor would leave them
    // dangling.
    std::initializer_list<const char*> acceptedNames;
};

const std::array<SyntaxLanguageRow, kSyntaxLanguageCount>& SyntaxLanguageRows()
{
    static const std::array<SyntaxLanguageRow, kSyntaxLanguageCount> rows{{
        {"_ADA", "Ada", {"Ada", "ADA"}},
        {"_AML", "AML", {"AML"}},
        {"_ASM", "ASM", {"ASM"}},
        {"_BASIC", "Basic", {"Basic", "BASIC"}},
        {"_BATCH", "BAT", {"BAT"}},
        {"_BLUE", "Blue", {"Blue", "BLUE"}},
        {"_CLIPPER", "Clipper", {"Clipper", "CLIPPER"}},
        {"_COBOL", "COBOL", {"COBOL"}},
        {"_CPP", "C++", {"C++", "c++", "CPP", "CPLUSPLUS"}},
        {"_CSHAPE", "C#", {"C#", "CSHARP", "CSharp"}},
        {"_DATAFLEX", "Dataflex", {"Dataflex", "DATAFLEX"}},
        {"_EIFFEL", "Eiffel", {"Eiffel", "EIFFEL"}},
        {"_FORTRAN", "FORTRAN", {"FORTRAN"}},
        {"_HLBL", "HLBL", {"HLBL"}},
        {"_HTML", "HTML", {"HTML"}},
        {"_INI", "INI", {"INI"}},
        {"_JAVA", "Java", {"Java", "JAVA"}},
        {"_JSP", "JSP", {"JSP"}},
        {"_LIMBO", "LIMBO", {"LIMBO"}},
        {"_LISP", "LISP", {"LISP"}},
        {"_MODULA2", "Modula2", {"Modula2", "MODULA2"}},
        {"_OBJECTPASCAL", "Object Pascal", {"Object Pascal", "OBJECT PASCAL"}},
        {"_PARADOX", "Paradox", {"Paradox", "PARADOX"}},
        {"_PERL", "Perl", {"Perl", "PERL"}},
        {"_PHP", "PHP", {"PHP", "PHP5"}},
        {"_PL1", "PL1", {"PL1"}},
        {"_PROGRESS", "Progress", {"Progress", "PROGRESS"}},
        {"_PYTHON", "Python", {"Python", "PYTHON"}},
        {"_REBOL", "REBOL", {"REBOL"}},
        {"_REXX", "REXX", {"REXX"}},
        {"_RUBY", "RUBY", {"RUBY"}},
        {"_SMALLTALK", "Smalltalk", {"Smalltalk", "SMALLTALK"}},
        {"_SQL", "SQL", {"SQL"}},
        {"_VHDL", "VHDL", {"VHDL"}},
        {"_XML", "XML", {"XML"}},
    }};
    return rows;
}

const char* const kPlainTextName = "Plain text";

}  // namespace

SyntaxLanguage GetSyntaxLanguageIndex(const std::string& name)
{
    // Object Pascal is tried before Modula2: the stored search order.
    static const std::array<int, kSyntaxLanguageCount> order = [] {
        std::array<int, kSyntaxLanguageCount> o{};
        for (int i = 0; i < kSyntaxLanguageCount; ++i)
            o[i] = i;
        // The two rows trade places in the search only; the index returned is still the row's own.
        // No accepted name occurs in two rows, so the order would matter only once two rows shared
        // one.
        o[20] = 21;
        o[21] = 20;
        return o;
    }();
    for (int index : order)
        for (const char* accepted : SyntaxLanguageRows()[index].acceptedNames)
            if (name == accepted)
                return index;
    return kSyntaxPlainText;
}

std::string GetSyntaxLanguageName(SyntaxLanguage index)
{
    return IsSyntaxLanguageWithTables(index) ? SyntaxLanguageRows()[index].displayName : kPlainTextName;
}

std::string GetSyntaxLanguageTag(SyntaxLanguage index)
{
    return IsSyntaxLanguageWithTables(index) ? SyntaxLanguageRows()[index].tag : kPlainTextName;
}

std::string SyntaxParseRuleSection(SyntaxLanguage index)
{
    // The tag brings its own leading underscore: index 8 gives "icrEdit__ParseRule_CPP".
    return "icrEdit__ParseRule" + GetSyntaxLanguageTag(index);
}

std::string SyntaxColorSection(SyntaxLanguage index)
{
    return "icrEdit_Color" + GetSyntaxLanguageTag(index);
}
