// zybench N [FOLDER [PACKAGES]]
// Builds a synthetic model of N classes (10 attributes and 10 operations
// each), 2N relations and N/100 class diagrams with 100 placed classes each,
// all in the default package or spread over PACKAGES packages; saves it,
// reads it back and prints the times, the file size and the peak memory,
// beside the bare work on the same file: reading and unscrambling it into
// memory and a plain DOM parse of it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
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
// for the disk (the save flushes the file before it replaces the old one).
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

long PeakKiB()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4 || std::atol(argv[1]) < 100)
    {
        std::fprintf(stderr, "usage: zybench N [FOLDER [PACKAGES]]   (N >= 100)\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    const std::string folder = argc >= 3 ? argv[2] : "/tmp";
    const long packages = argc == 4 ? std::max(1L, std::atol(argv[3])) : 1;
    const std::string path = folder + "/zybench-" + std::to_string(n) + "-" + std::to_string(::getpid()) + ".zvo";
    const unsigned short key = static_cast<unsigned short>(ZyvaneModel::m_iZyEncryptKey);

    auto model = std::make_unique<ZyvaneModel>("Bench");
    Phase build;
    Build(*model, n, packages);
    build.Stop();
    const long peakBuilt = PeakKiB();

    Phase save;
    const int saved = model->SaveModelAs(path);
    save.Stop();
    if (saved != 1)
    {
        std::fprintf(stderr, "zybench: save failed (%d)\n", saved);
        return 1;
    }
    model.reset();
    const auto size = std::filesystem::file_size(path);

    // The bare work: the file into memory, unscrambled, and a plain DOM parse.
    Phase bareRead;
    std::string plain;
    if (!ZyDocumentFile::ReadBytes(path, key, plain))
        return 1;
    bareRead.Stop();
    ZyXml::EnsureInitialized();
    Phase bareParse;
    {
        XercesDOMParser parser;
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(plain.data()), plain.size(), "bench", false);
        parser.parse(source);
        if (parser.getErrorCount() != 0)
            return 1;
    }
    bareParse.Stop();
    // The bare work of a save: a DOM serialized, scrambled and written safely.
    Phase bareSave;
    {
        auto doc = ZyXml::ParseMemory(plain, "bench");
        bareSave = Phase();
        if (ZyDocumentFile::Write(doc.get(), path + ".bare", key) != 1)
            return 1;
        bareSave.Stop();
        ::unlink((path + ".bare").c_str());
    }
    plain.clear();
    plain.shrink_to_fit();

    ZyLoadReport report;
    Phase load;
    std::unique_ptr<ZyvaneModel> loaded(ZyvaneModel::ReadModel(path, &report));
    load.Stop();
    if (!loaded || !report.IsEmpty())
    {
        std::fprintf(stderr, "zybench: the model did not read back whole\n");
        return 1;
    }
    const long peakLoaded = PeakKiB();
    // The first save of a process also pays for touching fresh memory (the
    // bare load reuses what the save freed): a second save shows the rest.
    Phase saveAgain;
    if (loaded->SaveModelAs(path + ".again") != 1)
        return 1;
    saveAgain.Stop();
    ::unlink((path + ".again").c_str());
    Phase release;
    loaded.reset();
    release.Stop();
    ::unlink(path.c_str());

    std::printf("N=%ld classes=%ld relations=%ld diagrams=%ld packages=%ld file=%.1f MB\n", n, n, 2 * n, n / 100,
                packages, static_cast<double>(size) / 1e6);
    std::printf("  times in seconds, wall / processor\n");
    std::printf("  build            %7.2f / %7.2f\n", build.wall, build.cpu);
    std::printf("  save             %7.2f / %7.2f\n", save.wall, save.cpu);
    std::printf("  save again       %7.2f / %7.2f   (the loaded model)\n", saveAgain.wall, saveAgain.cpu);
    std::printf("  bare save        %7.2f / %7.2f   (serialize a DOM, scramble, write safely)\n", bareSave.wall,
                bareSave.cpu);
    std::printf("  load             %7.2f / %7.2f\n", load.wall, load.cpu);
    std::printf("  bare load        %7.2f / %7.2f   (read+unscramble %.2f / %.2f, DOM parse %.2f / %.2f)\n",
                bareRead.wall + bareParse.wall, bareRead.cpu + bareParse.cpu, bareRead.wall, bareRead.cpu,
                bareParse.wall, bareParse.cpu);
    std::printf("  destroy loaded   %7.2f / %7.2f\n", release.wall, release.cpu);
    const double bareLoad = bareRead.cpu + bareParse.cpu;
    std::printf("  ratios (processor time): load/bare load %.2f, save/bare load %.2f, save again/bare load %.2f, "
                "save/bare save %.2f\n",
                load.cpu / bareLoad, save.cpu / bareLoad, saveAgain.cpu / bareLoad, save.cpu / bareSave.cpu);
    std::printf("  peak memory: %.0f MB after building, %.0f MB after loading\n", peakBuilt / 1024.0,
                peakLoaded / 1024.0);
    return 0;
}
