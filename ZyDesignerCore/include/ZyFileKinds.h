#pragma once

#include <span>

// The three kinds of file the program keeps its work in, with what the file
// dialogs, the installer's MIME entries and the .desktop files need of each.
// Plain data, so the setup programs share the one table with the program.
class ZyFileKinds
{
public:
    enum class Kind { Workspace, Model, Library };

    struct Entry
    {
        Kind kind;
        // Without the dot.
        const char* extension;
        // The save dialog's filter of the file commands.
        const char* filter;
        // The save dialog's filter when closing asks for a path; the model's
        // names the files without the kind.
        const char* closingFilter;
        const char* mimeType;
        // The MIME type's comment: what a file manager calls such a file.
        const char* typeName;
    };

    static const Entry& Of(Kind kind);
    static std::span<const Entry> All();
};
