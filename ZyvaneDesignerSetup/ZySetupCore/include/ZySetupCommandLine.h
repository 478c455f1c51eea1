#pragma once

#include <string>
#include <vector>

namespace ZySetup {

// Answers "--help" and "--version" (or "-h", "-v") wherever they stand on
// the command line: the usage (`usage` followed by the two options of its
// own) or "<program> <version>" goes to standard output. True when one was
// answered, so that the program ends with 0 before it opens any window.
bool AnswerHelpOrVersion(int argc, const char* const* argv, const std::string& program, const std::string& usage);

// An option followed by its value ("--dest FOLDER"); `what` names the value
// in the message when it is missing ("a folder").
struct ValueOption
{
    const char* name;
    const char* what;
    std::string* value;
};

// An option on its own ("--yes").
struct FlagOption
{
    const char* name;
    bool* set;
};

// Reads the arguments after the program's name into the options. False,
// with one line to standard error, at the first argument that is none of
// the options, or at a value option that ends the command line.
bool ParseOptions(int argc, const char* const* argv, const std::string& program,
                  const std::vector<ValueOption>& values, const std::vector<FlagOption>& flags = {});

} // namespace ZySetup
