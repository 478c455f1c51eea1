#pragma once

#include <string>

namespace ZySetup {

// Answers "--help" and "--version" (or "-h", "-v") wherever they stand on
// the command line: the usage (`usage` followed by the two options of its
// own) or "<program> <version>" goes to standard output. True when one was
// answered, so that the program ends with 0 before it opens any window.
bool AnswerHelpOrVersion(int argc, const char* const* argv, const std::string& program, const std::string& usage);

} // namespace ZySetup
