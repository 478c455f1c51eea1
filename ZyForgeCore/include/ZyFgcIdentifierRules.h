#pragma once

#include <string>
#include <string_view>

// How a template's language spells a model name where generated code uses
// it as an identifier. Modellers name things "Library System" or "class";
// the code must still compile, so a name the language does not accept is
// written in a form it does: every character that cannot stand in an
// identifier becomes "_" (Perl's other letters are spelled out by their
// number), a leading digit gets "_" in front, a keyword gets "_" appended,
// and the case rules of the language are met. A name the
// language accepts is written as it is. The same form serves file and
// folder names, so that code that finds another file by its name finds it.
class ZyFgcIdentifierRules
{
public:
    // Where a name stands decides which rules apply to it.
    enum class Place
    {
        // A model, package, class or interface: a type, namespace, package
        // or module name.
        Type,
        // A class, interface or module declared at the top level, outside
        // every namespace of the model: a type name that also keeps clear of
        // the names the language itself gives there (Ruby's File, Perl's
        // UNIVERSAL), which the declaration would reopen.
        TopLevelType,
        // A part of a package path or of a file's path: a type name without
        // the case rules (a Ruby file's folder keeps its small letters).
        PathPart,
        // An operation.
        Method,
        // An attribute, or any other named element (a state).
        Field,
        // A parameter of an operation.
        Parameter,
    };

    // The rules of a template language, by the template's Language (case
    // ignored); null for a language these rules do not know, whose names
    // are written as they are.
    static const ZyFgcIdentifierRules* ForLanguage(std::string_view language);
    // A template's Language as messages name it: one name for each known
    // language whatever its template says ("C++" for "CPP" and "c++"); an
    // unknown language as it is.
    static std::string ShownName(std::string_view language);

    // `name` as an identifier at `place`.
    std::string Identifier(std::string_view name, Place place) const;
    // Where an enumerator's name stands: a Ruby enumerator is a constant,
    // named as a type is; elsewhere a field.
    Place EnumeratorPlace() const { return m_language == Language::Ruby ? Place::Type : Place::Field; }
    // A value typed for a parameter's default or an attribute's initial
    // value that is the literal true, false or null of some language
    // ("True", "nullptr", "undef"), as this language writes it; any other
    // value as it is. A model keeps the values of the language it was drawn
    // in, and the scripting languages would read another's literal as an
    // unknown name.
    std::string Literal(std::string_view value) const;
    // The parts of `path` separated by `separator` (an empty part stays
    // empty), each as an identifier at `place`, joined with `separator`
    // again.
    std::string NamePath(std::string_view path, std::string_view separator, Place place) const;

    // The rule sets of the known languages; the order of the table in the
    // source.
    enum class Language
    {
        Cpp,
        CSharp,
        Java,
        Php,
        Python,
        Ruby,
        Perl,
    };
    explicit constexpr ZyFgcIdentifierRules(Language language)
        : m_language(language)
    {
    }
    Language GetLanguage() const { return m_language; }

private:
    bool IsKeyword(std::string_view word, Place place) const;
    // One of the names the language itself declares at the top level.
    bool IsOwnTopLevelName(std::string_view word, Place place) const;
    // The language accepts `name` as it is at `place`, beyond a plain
    // identifier: C++ and C# operator functions, Ruby's "?" and "!"
    // methods.
    bool IsSpecialForm(std::string_view name, Place place) const;
    std::string PlainIdentifier(std::string_view name) const;

    Language m_language;
};
