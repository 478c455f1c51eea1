// zybench N [FOLDER [PACKAGES [RUNS]]]
// Builds a synthetic model of N classes (10 attributes and 10 operations
// each), 2N relations and N/100 class diagrams with 100 placed classes each,
// all in the default package or spread over PACKAGES packages; saves it,
// reads it back and prints the times, the file size and the peak memory,
// beside the bare work on the same file: reading and unscrambling it into
// memory and a plain DOM parse of it ("bare load"), and serializing,
// scrambling and writing a DOM of it ("bare save").
//
// Each run measures in three processes of their own, so that every measure
// pays for fresh memory alike (a process that has freed memory hands it out
// again far more cheaply, which once made the bare load look faster than it
// is): one builds and saves the model and then does the bare save; one loads
// the file and saves the loaded model again; one does the bare load. The load
// and the bare load take turns at going first. The figures printed are the
// median and the spread (lowest to highest) over RUNS runs, 5 by default.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include "ClassDiagram.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyDependencyRelation.h"
#include "ZyDocumentFile.h"
#include "ZyEnCrypt.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;
using Clock = std::chrono::steady_clock;

namespace {

double CpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Wall-clock and processor time of one phase: on a busy machine the
// processor time is the steadier figure; the difference is mostly waiting
// for the processor or the disk (the save flushes the file before it
// replaces the old one).
struct Phase
{
    Clock::time_point wallStart = Clock::now();
    double cpuStart = CpuSeconds();
    double wall = 0;
    double cpu = 0;
    void Stop()
    {
        wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        cpu = CpuSeconds() - cpuStart;
    }
};

double PeakMB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A measuring process reports "name value" lines on its standard output.
void Report(const char* name, double value)
{
    std::printf("%s %.6f\n", name, value);
}

void Report(const char* name, const Phase& phase)
{
    std::printf("%s %.6f\n%s_wall %.6f\n", name, phase.cpu, name, phase.wall);
}

unsigned short Key()
{
    return static_cast<unsigned short>(ZyvaneModel::m_iZyEncryptKey);
}

// Class i, its two relations and the diagram that shows it lie in package
// i * packages / n: the default one, or "Part_0" ... for several.
void Build(ZyvaneModel& model, long n, long packages)
{
    std::vector<ZyPackage*> parts;
    if (packages <= 1)
        parts.push_back(model.GetDefaultPkg());
    for (long p = 0; packages > 1 && p < packages; ++p)
        parts.push_back(model.CreatePackage("Part_" + std::to_string(p)));
    const auto partOf = [&](long i) {
        return parts[static_cast<std::size_t>(i * static_cast<long>(parts.size()) / n)];
    };
    std::vector<ZyClass*> classes;
    classes.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
    {
        ZyPackage* root = partOf(i);
        ZyClass* cls = root->CreateClass("Class_" + std::to_string(i));
        for (int a = 0; a < 10; ++a)
        {
            auto* attribute = new ZyAttribute("attribute" + std::to_string(a));
            attribute->SetType("int");
            cls->AddAttribute(attribute);
        }
        for (int m = 0; m < 10; ++m)
            cls->AddMethod(new ZyMethod("operation" + std::to_string(m), "void"));
        classes.push_back(cls);
    }
    for (long i = 0; i < n; ++i)
    {
        ZyPackage* root = partOf(i);
        root->CreateAssociationRelation("association_" + std::to_string(i))
            ->SetRelationObject(classes[static_cast<std::size_t>(i)],
                                       classes[static_cast<std::size_t>((i + 1) % n)]);
        root->CreateDependencyRelation("dependency_" + std::to_string(i))
            ->SetRelationObject(classes[static_cast<std::size_t>(i)],
                                      classes[static_cast<std::size_t>((i * 7 + 3) % n)]);
    }
    for (long d = 0; d < n / 100; ++d)
    {
        ZyPackage* root = partOf(d * 100);
        auto* diagram = new ClassDiagram("Diagram_" + std::to_string(d), root);
        root->AddClassDiagram(diagram, false);
        for (long g = 0; g < 100; ++g)
        {
            auto* graph = new ZyGraphObject(nullptr, classes[static_cast<std::size_t>(d * 100 + g)]);
            graph->m_StartPoint = ZyPoint(static_cast<int>(g % 10) * 150, static_cast<int>(g / 10) * 120);
            diagram->AddGraphObject(graph, false);
        }
    }
}


// Builds and saves the model (the first save of a fresh process), then the
// bare save on the same file: a DOM serialized, scrambled and written safely.
int MeasureSave(long n, long packages, const std::string& path)
{
    auto model = std::make_unique<ZyvaneModel>("Bench");
    Phase build;
    Build(*model, n, packages);
    build.Stop();
    const double peakBuilt = PeakMB();
    Phase save;
    const int saved = model->SaveModelAs(path);
    save.Stop();
    if (saved != 1)
    {
        std::fprintf(stderr, "zybench: save failed (%d)\n", saved);
        return 1;
    }
    model.reset();
    std::string plain;
    if (!ZyDocumentFile::ReadBytes(path, Key(), plain))
        return 1;
    auto doc = ZyXml::ParseMemory(plain, "bench");
    if (!doc)
        return 1;
    Phase bareSave;
    if (ZyDocumentFile::Write(doc.get(), path + ".bare", Key()) != 1)
        return 1;
    bareSave.Stop();
    ::unlink((path + ".bare").c_str());
    Report("build", build);
    Report("save", save);
    Report("bare_save", bareSave);
    Report("peak_built", peakBuilt);
    Report("file", static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    return 0;
}

// Reads the file back as a user's open does, then saves the loaded model again.
int MeasureLoad(const std::string& path)
{
    ZyLoadReport report;
    Phase load;
    std::unique_ptr<ZyvaneModel> loaded(ZyvaneModel::ReadModel(path, &report));
    load.Stop();
    if (!loaded || !report.IsEmpty())
    {
        std::fprintf(stderr, "zybench: the model did not read back whole\n");
        return 1;
    }
    const double peakLoaded = PeakMB();
    Phase saveAgain;
    if (loaded->SaveModelAs(path + ".again") != 1)
        return 1;
    saveAgain.Stop();
    ::unlink((path + ".again").c_str());
    Phase release;
    loaded.reset();
    release.Stop();
    Report("load", load);
    Report("save_again", saveAgain);
    Report("destroy", release);
    Report("peak_loaded", peakLoaded);
    return 0;
}

// The bare work of a load: the file into memory, unscrambled, and a plain DOM
// parse of it (the document released, as a load releases its own).
int MeasureBareLoad(const std::string& path)
{
    Phase read;
    std::string plain;
    if (!ZyDocumentFile::ReadBytes(path, Key(), plain))
        return 1;
    read.Stop();
    ZyXml::EnsureInitialized();
    Phase parse;
    double peakParsed = 0;
    {
        XercesDOMParser parser;
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(plain.data()), plain.size(), "bench", false);
        parser.parse(source);
        if (parser.getErrorCount() != 0)
            return 1;
        peakParsed = PeakMB();
    }
    parse.Stop();
    Report("read", read);
    Report("parse", parse);
    Report("peak_parsed", peakParsed);
    Report("text", static_cast<double>(plain.size()) / 1e6);
    return 0;
}

int MeasureChild(int argc, char** argv)
{
    const std::string what = argv[2];
    if (what == "save" && argc == 6)
        return MeasureSave(std::atol(argv[3]), std::atol(argv[4]), argv[5]);
    if (what == "load" && argc == 4)
        return MeasureLoad(argv[3]);
    if (what == "bare" && argc == 4)
        return MeasureBareLoad(argv[3]);
    return 2;
}

using Figures = std::map<std::string, double>;

// Runs this program again with the arguments and gathers what it reports.
bool RunChild(const std::vector<std::string>& args, Figures& figures)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    ::close(channel[1]);
    std::string output;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    std::istringstream lines(output);
    std::string name;
    double value;
    while (lines >> name >> value)
        figures[name] = value;
    return true;
}

struct Spread
{
    double median;
    double low;
    double high;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t count = values.size();
    const double median = count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0)
        return MeasureChild(argc, argv);
    if (argc < 2 || argc > 5 || std::atol(argv[1]) < 100)
    {
        std::fprintf(stderr, "usage: zybench N [FOLDER [PACKAGES [RUNS]]]   (N >= 100)\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    const std::string folder = argc >= 3 ? argv[2] : "/tmp";
    const long packages = argc >= 4 ? std::max(1L, std::atol(argv[3])) : 1;
    const long runs = argc == 5 ? std::max(1L, std::atol(argv[4])) : 5;
    const std::string path = folder + "/zybench-" + std::to_string(n) + "-" + std::to_string(::getpid()) + ".zvo";
    const std::string self = argv[0];

    std::vector<Figures> results;
    for (long run = 0; run < runs; ++run)
    {
        Figures figures;
        const std::vector<std::string> load = {self, "--measure", "load", path};
        const std::vector<std::string> bare = {self, "--measure", "bare", path};
        const bool ok = RunChild({self, "--measure", "save", std::to_string(n), std::to_string(packages), path},
                                 figures) &&
                        RunChild(run % 2 ? load : bare, figures) && RunChild(run % 2 ? bare : load, figures);
        ::unlink(path.c_str());
        if (!ok)
        {
            std::fprintf(stderr, "zybench: run %ld failed\n", run + 1);
            return 1;
        }
        figures["bare_load"] = figures["read"] + figures["parse"];
        figures["bare_load_wall"] = figures["read_wall"] + figures["parse_wall"];
        results.push_back(figures);
    }
    const auto spread = [&](const auto& value) {
        std::vector<double> values;
        for (const Figures& figures : results)
            values.push_back(value(figures));
        return SpreadOf(values);
    };
    const auto of = [](const std::string& name) { return [name](const Figures& f) { return f.at(name); }; };
    const auto ratio = [](const char* over, const char* under) {
        return [over, under](const Figures& f) { return f.at(over) / f.at(under); };
    };

    const Figures& first = results.front();
    std::printf("N=%ld classes=%ld relations=%ld diagrams=%ld packages=%ld file=%.1f MB, %ld run%s\n", n, n, 2 * n,
                n / 100, packages, first.at("file"), runs, runs == 1 ? "" : "s");
    std::printf("  processor seconds: median (lowest - highest); wall-clock median\n");
    const auto line = [&](const char* label, const char* name, const char* note) {
        const Spread cpu = spread(of(name));
        const Spread wall = spread(of(std::string(name) + "_wall"));
        std::printf("  %-16s %7.2f (%7.2f - %7.2f); wall %7.2f%s\n", label, cpu.median, cpu.low, cpu.high, wall.median,
                    note);
    };
    line("build", "build", "");
    line("save", "save", "");
    line("save again", "save_again", "   (the loaded model)");
    line("bare save", "bare_save", "   (serialize a DOM, scramble, write safely)");
    line("load", "load", "");
    line("bare load", "bare_load", "   (read+unscramble, plain DOM parse)");
    line("  read", "read", "");
    line("  parse", "parse", "");
    line("destroy loaded", "destroy", "");
    std::printf("  ratios of processor time, per run: median (lowest - highest)\n");
    const auto ratioLine = [&](const char* label, const char* over, const char* under) {
        const Spread r = spread(ratio(over, under));
        std::printf("  %-26s %5.2f (%5.2f - %5.2f)\n", label, r.median, r.low, r.high);
    };
    ratioLine("load / bare load", "load", "bare_load");
    ratioLine("save / bare load", "save", "bare_load");
    ratioLine("save again / bare load", "save_again", "bare_load");
    ratioLine("save / bare save", "save", "bare_save");
    const Spread loaded = spread(of("peak_loaded"));
    const Spread parsed = spread(of("peak_parsed"));
    std::printf("  peak memory (median): %.0f MB after building, %.0f MB after loading (%.1f times the %.1f MB of "
                "unscrambled text), %.0f MB in the bare parse\n",
                spread(of("peak_built")).median, loaded.median, loaded.median / first.at("text"), first.at("text"),
                parsed.median);
    return 0;
}
