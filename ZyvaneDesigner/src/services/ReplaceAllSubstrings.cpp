/*
 * Replaces substrings in one pass from left to right.
 */
#include "ReplaceAllSubstrings.h"

void ReplaceAllSubstrings(std::string& text, const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return;
    // Working on a copy keeps `find` and `replacement` intact when either is `text` itself.
    std::string result = text;
    std::size_t position = 0;
    while ((position = result.find(find, position)) != std::string::npos) {
        result.replace(position, find.size(), replacement);
        // Without this step, turning "a" into "aa" would never end.
        position += replacement.size();
    }
    text = result;
}
