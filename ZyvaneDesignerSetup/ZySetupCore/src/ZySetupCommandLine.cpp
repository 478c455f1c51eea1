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

} // namespace ZySetup
