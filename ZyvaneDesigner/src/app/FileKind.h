#pragma once

#include <span>

#include <QString>

// The three kinds of file the program keeps its work in, with what the file
// dialogs, the installer's MIME entries and the .desktop file need of each.
class FileKind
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
        const char* typeName;
    };

    static const Entry& Of(Kind kind);
    static std::span<const Entry> All();
    // File > Open: every kind, then all files.
    static QString OpenFilter();
};
