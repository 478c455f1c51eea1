#pragma once

// The offscreen platform's default screen is smaller than the main window:
// a 1920 x 1080 screen is described to it before the QApplication starts.
// The description lives in memory and is named by its descriptor, since Qt
// reads the platform setting as Latin-1 and would not find a file under a
// folder named in another script (a temporary folder, a home).

#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace offscreen {

// Sets QT_QPA_PLATFORM to the offscreen platform on that screen; returns the
// descriptor to keep open while the application runs, or -1 (and leaves the
// setting alone) when no memory file could be made.
inline int UseLargeScreen(const char* name)
{
    const std::string screens = std::string(R"({"screens":[{"name":")") + name +
                                R"(","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})";
    const int descriptor = ::memfd_create("zyvane-screens", 0);
    if (descriptor < 0)
        return -1;
    if (::write(descriptor, screens.data(), screens.size()) != static_cast<ssize_t>(screens.size())) {
        ::close(descriptor);
        return -1;
    }
    const std::string platform = "offscreen:configfile=/proc/self/fd/" + std::to_string(descriptor);
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    return descriptor;
}

} // namespace offscreen
