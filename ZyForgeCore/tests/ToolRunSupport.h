#pragma once

// Runs the languages' own tools on generated code, without a shell.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"

extern char** environ;

namespace fgctest {

struct ToolRun
{
    bool started = false;
    int status = -1;
    std::string output;
};

// Runs a program found on PATH with the given arguments; its standard
// output and error go to `log`. The tools take file names through the
// locale (Java refuses any letter its locale cannot spell), so they run in
// a UTF-8 one whatever the suite's, to reach files under any folder.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& log)
{
    ToolRun run;
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LC_ALL=", 7) != 0)
            variables.emplace_back(*variable);
    variables.emplace_back("LC_ALL=C.UTF-8");
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        run.output = "cannot start " + args[0] + ": " + std::strerror(error);
        return run;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    run.started = true;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = ReadText(log);
    return run;
}

// The folders, files and driver of a run that a command names: {code},
// {scratch} and {driver} inside an argument stand for the folders and the
// driver's path; {files} and {cpp}, as whole arguments, for every generated
// file and for the generated C++ sources.
struct CommandPlaces
{
    std::string code;
    std::string scratch;
    std::string driver;
    std::vector<std::string> files;
    std::vector<std::string> sources;
};

inline std::vector<std::string> Expanded(const std::vector<std::string>& pattern, const CommandPlaces& places)
{
    std::vector<std::string> command;
    for (std::string arg : pattern)
    {
        if (arg == "{files}" || arg == "{cpp}")
        {
            const std::vector<std::string>& list = arg == "{files}" ? places.files : places.sources;
            command.insert(command.end(), list.begin(), list.end());
            continue;
        }
        for (const auto& [mark, by] : {std::pair<std::string, std::string>{"{code}", places.code},
                                       {"{scratch}", places.scratch}, {"{driver}", places.driver}})
            for (std::size_t at = arg.find(mark); at != std::string::npos; at = arg.find(mark, at + by.size()))
                arg.replace(at, mark.size(), by);
        command.push_back(arg);
    }
    return command;
}

// Runs each command in turn (their places expanded), each logged into the
// scratch folder; fails at the first that cannot start or fails, naming
// it, its output and the generated files. `last` gets the last run.
inline ::testing::AssertionResult RunCommands(const std::vector<std::vector<std::string>>& commands,
                                              const CommandPlaces& places,
                                              const std::map<std::string, std::string>& written,
                                              ToolRun* last = nullptr)
{
    int number = 0;
    for (const std::vector<std::string>& pattern : commands)
    {
        const std::vector<std::string> command = Expanded(pattern, places);
        const ToolRun run = RunTool(command, places.scratch + "/tool" + std::to_string(number++) + ".log");
        if (last)
            *last = run;
        if (!run.started || run.status != 0)
            return ::testing::AssertionFailure() << ::testing::PrintToString(command) << "\n"
                                                 << run.output << ::testing::PrintToString(written);
    }
    return ::testing::AssertionSuccess();
}

// A test of a shipped template over a table of cases: a code folder and a
// scratch folder of its own, and banners in UTC.
template <class Case>
class ShippedTemplateTest : public ::testing::TestWithParam<Case>
{
protected:
    ShippedTemplateTest()
    {
        UseUtc();
    }

    // A package of `model` that is a namespace; the model generates into `out`.
    ZyPackage* NamespacePackage(ZyvaneModel& model, const char* name)
    {
        model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
        ZyPackage* package = model.CreatePackage(name);
        package->SetUseNamespace(1);
        return package;
    }

    TempDir out;
    TempDir scratch;
};

// Generates `model` with the shipped template `file` through `core`, at the
// fixed time; the tree the core walks, null when it cannot be read.
inline std::unique_ptr<ZyFgcTree> RunShipped(const std::string& file, ZyvaneModel& model, ZyFgcore& core)
{
    const std::wstring path = ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + file);
    std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.c_str()));
    if (!tree)
        return tree;
    core.SetClock([] { return kFixedTime; });
    core.SetFgcTree(tree.get());
    core.SetModel(&model);
    EXPECT_EQ(core.Run(), 0);
    return tree;
}

// The files of the run in `places` (each one, and the C++ sources) and in
// `written`, their texts by their paths below the code folder.
inline void CollectWritten(const ZyFgcore& core, CommandPlaces& places, std::map<std::string, std::string>& written)
{
    for (const std::string& file : core.GetFileNameList())
    {
        places.files.push_back(file);
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0)
            places.sources.push_back(file);
        written[file.substr(places.code.size() + 1)] = ReadText(file);
    }
}

} // namespace fgctest
