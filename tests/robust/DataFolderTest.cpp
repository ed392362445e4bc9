#include <gtest/gtest.h>

#include "robust/Journey.h"

namespace plumvale {
namespace {

TEST(DataFolder, WhereverItLiesTheWayHomeThroughTheMapsPopUpsSavesTheSame) {
    const Journey journey;
    // The way home closes the map's chain of pop-ups, each freed as the next comes, to the same moment and the same
    // saves, whatever the length of the folder's path makes of the memory that the game is given. Sixteen lengths in
    // a row meet every way in which the allocator rounds a block.
    const std::string script = "wait 3\nuntil MainMenuLayer\nhome 30\nbackground\nwait 1\n";
    constexpr int kLengths = 16;
    std::optional<Saves> first;
    for (std::string name = "p"; std::ssize(name) <= kLengths; name += 'p') {
        const std::string data = journey.freshCopy(name);
        const ProgramRun run = runShell("./plumvale-drive " + journey.optionsFor(data), script);
        ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
        const Saves saves = savesIn(data);
        if (!first) first = saves;
        EXPECT_TRUE(saves == *first) << "the saves differ in a folder named " << name;
    }
}

}  // namespace
}  // namespace plumvale
