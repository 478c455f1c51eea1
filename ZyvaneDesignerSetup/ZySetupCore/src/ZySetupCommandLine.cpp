/*
 * Handles a program's command line in two separate passes over the arguments after the program's
 * name. AnswerHelpOrVersion prints a requested answer and returns true, while ParseOptions stores
 * flags and values where the caller's tables point. The help pass belongs first, because
 * ParseOptions rejects "--help" unless a table lists it.
 */
#include "ZySetupCommandLine.h"

#include "ZySetupEngine.h"

#include <cstdio>
#include <string_view>

namespace ZySetup {

bool AnswerHelpOrVersion(int argc, const char* const* argv, const std::string& program, const std::string& usage)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
        {
            std::printf("%s  -h, --help      Show this help and end.\n  -v, --version   Show the version and end.\n",
                        usage.c_str());
            return true;
        }
        if (argument == "--version" || argument == "-v")
        {
            std::printf("%s %s\n", program.c_str(), kVersion);
            return true;
        }
    }
    return false;
}

bool ParseOptions(int argc, const char* const* argv, const std::string& program,
                  const std::vector<ValueOption>& values, const std::vector<FlagOption>& flags)
{
    // Targets are filled as the arguments are read: a repeated option keeps its last value, and
    // those set before an error stay set.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        bool known = false;
        for (const FlagOption& flag : flags)
        {
            if (argument == flag.name)
            {
                *flag.set = true;
                known = true;
            }
        }
        for (const ValueOption& option : values)
        {
            // Once a name has matched, the rest are skipped; `argument` still holds the old text
            // after `i` has moved to the value.
            if (known || argument != option.name)
                continue;
            // Only a missing argument is an error; a value may itself begin with "-".
            if (i + 1 >= argc)
            {
                std::fprintf(stderr, "%s: the option '%s' needs %s after it; see %s --help\n", program.c_str(),
                             option.name, option.what, program.c_str());
                return false;
            }
            *option.value = argv[++i];
            known = true;
        }
        if (!known)
        {
            std::fprintf(stderr, "%s: unknown argument '%s'; see %s --help\n", program.c_str(), argv[i],
                         program.c_str());
            return false;
        }
    }
    return true;
}

} // namespace ZySetup
