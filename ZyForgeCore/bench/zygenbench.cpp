// zygenbench N [FOLDER [ROUNDS [TEMPLATE...]]]
// Builds a model of N classes (10 attributes and 10 operations each, in
// packages of 100 classes) and generates code for it with each shipped
// template (or the ones named), in a fresh folder below FOLDER (/tmp by
// default). Each run ends with the file system flushed. The same files are
// then written plainly into a fresh folder beside it (make the folders, open,
// write, close, one flush at the end), and both speeds are printed in MB of
// output per second, with the processor time and the ratios of the two
// (wall clock, and processor time: the steadier figure on a busy machine).
// Each figure is the median of ROUNDS rounds (5 by default); a ratio is the
// median of the rounds' own ratios, the generation and the plain write of a
// round running back to back, so that a slow moment of the machine does not
// weigh on one side only. Every round
// writes into new folders: on a file system mounted with "discard",
// removing files between rounds would cost more than writing them.
// Everything is removed at the end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyForgeCore.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZySafeFile.h"
#include "ZyvaneModel.h"

using Clock = std::chrono::steady_clock;

namespace {

const char* const kTemplates[] = {"c++", "csharp", "java", "StateMachineForC++", "Perl", "PHP5", "Ruby", "Python"};

double CpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing
{
    double wall = 0;
    double cpu = 0;
};

template <class Work>
Timing Measure(Work work)
{
    const Clock::time_point wallStart = Clock::now();
    const double cpuStart = CpuSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - wallStart).count(), CpuSeconds() - cpuStart};
}

Timing Median(std::vector<Timing> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Timing& a, const Timing& b) { return a.wall < b.wall; });
    return runs[runs.size() / 2];
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Build(ZyvaneModel& model, long n)
{
    ZyPackage* package = nullptr;
    for (long i = 0; i < n; ++i)
    {
        if (i % 100 == 0)
            package = model.CreatePackage("part" + std::to_string(i / 100));
        ZyClass* cls = package->CreateClass("Class" + std::to_string(i));
        cls->SetComment("Class number " + std::to_string(i) + " of the benchmark model.");
        for (int a = 0; a < 10; ++a)
        {
            auto* attribute = new ZyAttribute("attribute" + std::to_string(a));
            attribute->SetType(a % 2 ? "int" : "double");
            attribute->SetInitialValue(std::to_string(a));
            cls->AddAttribute(attribute);
        }
        for (int m = 0; m < 10; ++m)
        {
            auto* method = new ZyMethod("operation" + std::to_string(m), m % 2 ? "int" : "void");
            auto* para = new ZyPara("value");
            para->SetType("int");
            method->InsertPara(1, para);
            method->SetContent(m % 2 ? "return value;" : "");
            cls->AddMethod(method);
        }
    }
}

// Flushes the file system that holds `folder`, as a generation run does.
void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::syncfs(fd);
        ::close(fd);
    }
}

// The files, by their paths relative to the code folder, written into
// `folder` the plain way.
void WritePlainly(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files)
{
    for (const auto& [relative, text] : files)
    {
        const std::string path = folder + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        {
            std::fprintf(stderr, "zygenbench: cannot write %s\n", path.c_str());
            std::exit(1);
        }
        ::close(fd);
    }
    FlushFolder(folder);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::atol(argv[1]) < 1)
    {
        std::fprintf(stderr, "usage: zygenbench N [FOLDER [ROUNDS [TEMPLATE...]]]\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    std::string base = argc >= 3 ? argv[2] : "/tmp";
    const int rounds = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 5;
    std::vector<std::string> templates(kTemplates, kTemplates + std::size(kTemplates));
    if (argc >= 5)
        templates.assign(argv + 4, argv + argc);

    std::string pattern = base + "/zygenbench_XXXXXX";
    if (!::mkdtemp(pattern.data()))
    {
        std::fprintf(stderr, "zygenbench: cannot make a folder in %s\n", base.c_str());
        return 1;
    }
    const std::string root = pattern;

    ZyvaneModel model("Bench");
    model.SetAuthor("Bench");
    Build(model, n);

    std::printf("%ld classes, code in %s, median of %d rounds\n", n, root.c_str(), rounds);
    std::printf("%-20s %6s %6s | %7s %7s %7s | %7s %7s %7s | %6s %6s\n", "template", "files", "MB", "gen s",
                "cpu s", "MB/s", "plain s", "cpu s", "MB/s", "ratio", "cpu");
    int folderNumber = 0;
    for (const std::string& name : templates)
    {
        const std::wstring path = ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + name + ".fgc");
        std::vector<Timing> generated;
        std::vector<Timing> plain;
        std::vector<std::pair<std::string, std::string>> files;
        double bytes = 0;
        for (int round = 0; round < rounds; ++round)
        {
            const std::string code = root + "/gen" + std::to_string(folderNumber);
            const std::string copy = root + "/plain" + std::to_string(folderNumber++);
            model.SetCodePath(ZyEnCrypt::ToWide(code).c_str());
            // Read for each round: a file node keeps the code folder of its
            // first run.
            std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.c_str()));
            if (!tree)
            {
                std::fprintf(stderr, "zygenbench: cannot read the template %s\n", name.c_str());
                return 1;
            }
            ZyFgcore core;
            core.SetFgcTree(tree.get());
            core.SetModel(&model);
            int result = -1;
            const auto generate = [&] {
                FlushFolder(root);
                generated.push_back(Measure([&] { result = core.Run(); }));
            };
            const auto writePlainly = [&] {
                FlushFolder(root);
                plain.push_back(Measure([&] { WritePlainly(copy, files); }));
            };
            // The plain write needs the generated bytes first; later rounds
            // take turns at going first, since what else waits to be flushed
            // changes from one moment to the next.
            if (round % 2 == 0)
                generate();
            if (round == 0)
            {
                for (const std::string& file : core.GetFileNameList())
                {
                    std::string text;
                    ZySafeFile::ReadWhole(file, text);
                    bytes += static_cast<double>(text.size());
                    files.emplace_back(file.substr(code.size()), std::move(text));
                }
            }
            writePlainly();
            if (round % 2 == 1)
                generate();
            if (result != 0)
            {
                std::fprintf(stderr, "zygenbench: %s did not write every file (%d)\n", name.c_str(), result);
                return 1;
            }
        }
        std::vector<double> wallRatios;
        std::vector<double> cpuRatios;
        for (std::size_t round = 0; round < generated.size(); ++round)
        {
            wallRatios.push_back(generated[round].wall / plain[round].wall);
            cpuRatios.push_back(generated[round].cpu / plain[round].cpu);
        }
        const Timing gen = Median(generated);
        const Timing raw = Median(plain);
        const double mb = bytes / 1e6;
        std::printf("%-20s %6zu %6.2f | %7.3f %7.3f %7.1f | %7.3f %7.3f %7.1f | %6.2f %6.2f\n", name.c_str(),
                    files.size(), mb, gen.wall, gen.cpu, mb / gen.wall, raw.wall, raw.cpu, mb / raw.wall,
                    Median(wallRatios), Median(cpuRatios));
        std::fflush(stdout);
    }
    std::filesystem::remove_all(root);
    return 0;
}
