// zytreebench N [PACKAGES [RUNS]]: fills the model tree from a model of N
// classes and sets the time beside the model's own load.
//
// The model (N classes, named in a scrambled order so that the folders'
// sort has work to do, in PACKAGES packages: 1 puts every class into
// "Default") is saved to a temporary file and read back with
// ZyvaneModel::ReadModel ("load"). The loaded model is then shown in a fresh
// tree the two ways the program fills one: ShowWorkspace ("show") and
// AddModelItem ("add"), each followed by the first layout and paint of a
// shown tree. Last, 1,000 classes are added one at a time to the largest
// folder (InsertElementItem), as the diagram views do, and the median time
// of one insertion is printed (wall clock; the rest is processor time). Run
// it with QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "CZyvaneModelTreeView.h"
#include "FrameFakes.h"
#include "ModelTreeItem.h"
#include "ScriptedUiServices.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Processor time: on a busy machine the steadier figure (zybench does the same).
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Build(ZyvaneModel& model, long n, long packages)
{
    std::vector<ZyPackage*> parts;
    if (packages <= 1)
        parts.push_back(model.GetDefaultPkg());
    for (long p = 0; packages > 1 && p < packages; ++p)
        parts.push_back(model.CreatePackage("Part_" + std::to_string(p)));
    for (long i = 0; i < n; ++i) {
        // A multiplicative scramble of 0 .. n-1 (the factor is odd and
        // prime to n for the sizes used), so the names come unsorted.
        const long name = (i * 7919L) % n;
        ZyPackage* part = parts[static_cast<std::size_t>(i * static_cast<long>(parts.size()) / n)];
        part->CreateClass("Class_" + std::to_string(name));
    }
}

// Lays the tree out and paints it once, as showing it on screen does.
void FirstPaint(CZyvaneModelTreeView& tree)
{
    tree.resize(300, 800);
    tree.show();
    QImage image(tree.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    tree.render(&painter);
}

QTreeWidgetItem* LargestFolder(QTreeWidgetItem* item)
{
    QTreeWidgetItem* best = nullptr;
    for (int i = 0; item && i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        QTreeWidgetItem* inside = ModelTreeItem::KindOf(child) == TreeNodeFolder ? child : LargestFolder(child);
        if (inside && (!best || inside->childCount() > best->childCount()))
            best = inside;
    }
    return best;
}

struct Run
{
    double load = 0;
    double show = 0;
    double add = 0;
    double insert = 0;
};

Run Measure(const std::string& path, long n)
{
    Run run;
    double start = CpuSeconds();
    ZyvaneModel* model = ZyvaneModel::ReadModel(path);
    run.load = CpuSeconds() - start;
    if (!model) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    ZyWorkspace workspace;
    workspace.AddModel(model, false);
    FakeFrameHost host;
    ScriptedUiServices ui;
    {
        CZyvaneModelTreeView tree(host.switchboard, ui, nullptr);
        start = CpuSeconds();
        tree.ShowWorkspace(&workspace);
        FirstPaint(tree);
        run.show = CpuSeconds() - start;
    }
    {
        ZyWorkspace empty;
        CZyvaneModelTreeView tree(host.switchboard, ui, nullptr);
        tree.ShowWorkspace(&empty);
        start = CpuSeconds();
        tree.AddModelItem(model);
        FirstPaint(tree);
        run.add = CpuSeconds() - start;
        // Insertions into the largest folder, one at a time.
        QTreeWidgetItem* folder = LargestFolder(tree.RootItem());
        QTreeWidgetItem* packageItem = folder ? folder->parent() : nullptr;
        ZyPackage* package = ModelTreeItem::KindOf(packageItem) == TreeNodeModel
                                 ? model->GetDefaultPkg()
                                 : static_cast<ZyPackage*>(ModelTreeItem::ObjectOf(packageItem));
        std::vector<double> times;
        for (long i = 0; package && i < 1000; ++i) {
            ZyClass* added = package->CreateClass("Added_" + std::to_string((i * 7919L) % 1000 + n));
            const auto one = Clock::now();
            tree.InsertElementItem(packageItem, added);
            times.push_back(Seconds(one));
        }
        std::sort(times.begin(), times.end());
        run.insert = times.empty() ? 0 : times[times.size() / 2];
        empty.CutModel(model);
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const long n = argc > 1 ? std::atol(argv[1]) : 100000;
    const long packages = argc > 2 ? std::atol(argv[2]) : 1;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("tree.zvo")).toStdString();
    {
        ZyvaneModel model("Bench");
        Build(model, n, packages);
        if (model.SaveModelAs(path) != 1) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::vector<double> load, show, add, insert, ratioShow, ratioAdd;
    for (int r = 0; r < runs; ++r) {
        const Run run = Measure(path, n);
        load.push_back(run.load);
        show.push_back(run.show);
        add.push_back(run.add);
        insert.push_back(run.insert);
        ratioShow.push_back(run.show / run.load);
        ratioAdd.push_back(run.add / run.load);
        std::printf("run %d: load %.3f s, show %.3f s, add %.3f s, insert %.1f us\n", r + 1, run.load, run.show,
                    run.add, run.insert * 1e6);
    }
    std::printf("%ld classes in %ld package(s), median of %d runs:\n", n, packages, runs);
    std::printf("  model load        %.3f s\n", Median(load));
    std::printf("  ShowWorkspace     %.3f s  (%.2f of the load)\n", Median(show), Median(ratioShow));
    std::printf("  AddModelItem      %.3f s  (%.2f of the load)\n", Median(add), Median(ratioAdd));
    std::printf("  one insertion     %.1f us\n", Median(insert) * 1e6);
    return 0;
}
