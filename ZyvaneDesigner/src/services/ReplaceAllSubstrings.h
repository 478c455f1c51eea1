#pragma once

#include <string>

// Replaces every occurrence of `find` in `text`; text a replacement inserted
// is never searched again. An empty `find` changes nothing.
void ReplaceAllSubstrings(std::string& text, const std::string& find, const std::string& replacement);
