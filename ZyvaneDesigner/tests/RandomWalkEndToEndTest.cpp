// The random walk through the main window (see MainWindowWalk.h), over a
// fixed set of seeds so that every run takes the same steps. ZY_WALK_SEED
// starts at another seed, ZY_WALK_SEEDS walks that many seeds in a row, and
// ZY_WALK_STEPS sets the steps per seed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "MainWindowWalk.h"

namespace {

std::uint32_t WalkSetting(const char* name, std::uint32_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

} // namespace

TEST(RandomWalkEndToEndTest, EveryWindowSheetAndTreeItemBelongsToAnOpenDocumentAfterEveryStep)
{
    // One seed given by hand walks that seed alone.
    const std::uint32_t first = WalkSetting("ZY_WALK_SEED", 1);
    const std::uint32_t seeds = WalkSetting("ZY_WALK_SEEDS", std::getenv("ZY_WALK_SEED") ? 1 : 4);
    const int steps = static_cast<int>(WalkSetting("ZY_WALK_STEPS", 250));
    for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
        // Reported before the walk's windows go, which may reach what broke.
        MainWindowWalk walk(seed);
        const std::string failure = walk.Run(steps);
        if (!failure.empty()) {
            ADD_FAILURE() << failure;
            return;
        }
    }
}
