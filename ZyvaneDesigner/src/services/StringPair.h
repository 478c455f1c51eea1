#pragma once

#include <string>

// One interface-language library found at start-up: its file and the name it
// reports (UTF-8).
struct StringPair
{
    std::string m_strPath;
    std::string m_strName;
};
