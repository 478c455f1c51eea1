// zymanifestbench [MEGABYTES [RUNS]]
// Times how long the uninstaller takes to read an install manifest of the
// given size (default 15 MB, under the 16 MB the uninstaller accepts): the
// file read into memory and every line parsed, as the uninstaller does before
// it removes anything. Prints the entries, the size and the median and range
// of RUNS runs (default 5), wall clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "ZySafeFile.h"
#include "ZySetupManifest.h"

int main(int argc, char** argv)
{
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 15.0;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::size_t limit = static_cast<std::size_t>(megabytes * 1024 * 1024);

    std::string text = "ZyvaneInstallManifest 1\nroot I /opt/Zyvane\nroot D /root/Desktop\n";
    std::size_t entries = 0;
    for (;; ++entries)
    {
        const std::string line = "file I scite/doc/page" + std::to_string(entries) + ".html\n";
        if (text.size() + line.size() > limit)
            break;
        text += line;
    }
    char path[] = "/tmp/zymanifestbenchXXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    {
        std::fprintf(stderr, "cannot write the manifest\n");
        return 1;
    }
    ::close(fd);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        std::string bytes;
        std::string error;
        ZySetup::InstallManifest manifest;
        if (!ZySafeFile::ReadWhole(path, bytes, 16u << 20, &error) || !manifest.FromText(bytes, &error) ||
            manifest.entries.size() != entries)
        {
            std::fprintf(stderr, "cannot read the manifest: %s\n", error.c_str());
            ::unlink(path);
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ::unlink(path);
    std::sort(times.begin(), times.end());
    std::printf("manifest of %zu entries, %.1f MB: read in %.0f ms median (%.0f-%.0f ms over %d runs)\n", entries,
                text.size() / (1024.0 * 1024.0), times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
