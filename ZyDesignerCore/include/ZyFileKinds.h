#pragma once

#include <span>

// The three kinds of file the program keeps its work in, with what the file
// dialogs, the installer's MIME entries and the .desktop files need of each.
// Plain data, so the setup programs share the one table with the program.
class ZyFileKinds
{
public:
    enum class Kind { Workspace, Model, Library };

    // A type name in one language; the language as the MIME file's xml:lang
    // writes it.
    struct LocalName
    {
        const char* language;
        const char* text;
    };

    struct Entry
    {
        Kind kind;
        // Without the dot.
        const char* extension;
        // The save dialog's filter of the file commands.
        const char* filter;
        // The save dialog's filter when closing asks for a path: the same
        // names, so that a kind of file is called one way throughout.
        const char* closingFilter;
        const char* mimeType;
        // The MIME type's comment: what a file manager calls such a file.
        const char* typeName;
        // The comment in each language the program ships an interface in, so
        // that a desktop in that language names the kind in it too.
        std::span<const LocalName> localTypeNames;
    };

    static const Entry& Of(Kind kind);
    static std::span<const Entry> All();
};
