#pragma once

#include <string>
#include <vector>

#include <QString>

#include "ZyLoadReport.h"
#include "ZyWorkspace.h"

// The texts that tell the user what opening a file left out, so that the
// next save does not make a silent loss permanent.
class LoadReportText
{
public:
    // A box lists at most this many entries and counts the rest.
    static constexpr std::size_t kShownEntries = 20;

    // What the read of a model or library dropped or kept as a placeholder.
    static QString OfLoadReport(const ZyLoadReport& report, const std::string& path);
    // What using the library file at `path` in a model, package or library
    // did not take in or keeps without showing.
    static QString OfUsedLibrary(const ZyLoadReport& report, const std::string& path);
    // The members of a workspace file that did not join the workspace.
    static QString OfUnreadMembers(const std::vector<ZyWorkspace::UnreadMember>& unread, const std::string& path);
    // One such member: its kind, name, file and why it did not join.
    static QString UnreadMemberLine(const ZyWorkspace::UnreadMember& member);
    // The members of the workspace file at `path` read from where they lie
    // beside it, not where the file said.
    static QString OfMovedMembers(const std::vector<ZyWorkspace::MovedMember>& moved, const std::string& path);
    // A heading and a line for each entry, the entries past kShownEntries
    // counted.
    static QString Listed(const QString& heading, const std::vector<QString>& lines);
    // One entry's line in the interface language.
    static QString Line(const ZyLoadReport::Entry& entry);
};
