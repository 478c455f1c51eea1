#pragma once

#include <string>

// One entry of the recent-file lists: the display name of the file's model,
// library or workspace and the file's full path.
struct RecentFile
{
    std::string m_strName;
    std::wstring m_wszFilePath;

    bool operator==(const RecentFile& other) const = default;
};
