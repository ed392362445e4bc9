// A new player's first hour, drawn frame by frame as in the window: every picture, effect and text is met for the
// first time somewhere in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>

#include "Frames.h"
#include "FreshProcess.h"
#include "Game.h"
#include "Sizes.h"
#include "engine/graphics/TextureCache.h"

namespace bench {
namespace {

/// A frame of a phone that shows 60 a second.
constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr std::size_t kLongestShown = 8;

/// The first levels, the one that opens the merge game, its tutorial, the board and the town, and the map again.
constexpr std::string_view kJourney =
    "level 1\nautoplay\nlevel 2\nautoplay\nlevel 3\nautoplay\nlevel 5\nautoplay\nlevel 8\nautoplay\n"
    "level 10\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MergeGuideLayer 30\nguide 90\n"
    "back\nhome 30\ntap MergeCommon/button_town.png\nuntil TownLayer 10\nhome 30\nwait 3\n"
    "tap MergeCommon/button_map.png\nuntil MainMenuLayer 10\nhome 30\nwait 3\n";

/// The longest frames outside and behind the loading page, and those over a phone's frame, by one figure of a frame.
struct Longest {
    double shown = 0;
    double covered = 0;
    std::size_t shownAtFrame = 0;
    int overBudget = 0;
    double total = 0;
};

Longest longestOf(const std::vector<FrameCost>& costs, double FrameCost::*figure) {
    Longest longest;
    for (std::size_t frame = 0; frame < costs.size(); ++frame) {
        const FrameCost& cost = costs[frame];
        const double seconds = cost.*figure;
        longest.total += seconds;
        if (cost.covered) {
            longest.covered = std::max(longest.covered, seconds);
            continue;
        }
        if (seconds > longest.shown) longest.shownAtFrame = frame;
        longest.shown = std::max(longest.shown, seconds);
        if (seconds > kFrameBudgetSeconds) ++longest.overBudget;
    }
    return longest;
}

std::optional<std::string> measureJourney(const std::vector<std::string>&, Figures& figures) {
    // From the launch, as the window does: the sheets that the game loads at once are decoded ahead too.
    engine::TextureCache::setDecodingAhead(true);
    game();
    // The pixels are almost all of its time: at its smallest it plays the same journey batching only.
    Frames frames(isSmallest() ? Frames::Output::Batches : Frames::Output::Pixels);
    const FrameRecorder recorder(frames);
    if (const host::Failure failure = play(std::string(kJourney))) return failure;

    // Which frames, so that a run of the journey's script can be stopped there and looked at. Standard output is the
    // figures'.
    printLongest(std::cerr, recorder.costs(), kLongestShown);
    const Longest cpu = longestOf(recorder.costs(), &FrameCost::cpuSeconds);
    const Longest real = longestOf(recorder.costs(), &FrameCost::gameSeconds);
    const Longest wall = longestOf(recorder.costs(), &FrameCost::seconds);
    figures["longestAtFrame"] = static_cast<double>(cpu.shownAtFrame);
    figures["frames"] = static_cast<double>(recorder.costs().size());
    figures["longestCpuMs"] = 1e3 * cpu.shown;
    figures["longestCoveredCpuMs"] = 1e3 * cpu.covered;
    figures["framesOver16.7ms"] = cpu.overBudget;
    figures["cpuSeconds"] = cpu.total;
    figures["longestMs"] = 1e3 * real.shown;
    figures["longestMsAtFrame"] = static_cast<double>(real.shownAtFrame);
    figures["longestCoveredMs"] = 1e3 * real.covered;
    figures["realFramesOver16.7ms"] = real.overBudget;
    figures["seconds"] = wall.total;
    figures["gameSeconds"] = real.total;
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("journey", measureJourney);

/// In a game of its own. The goal: no frame over 16.7 ms of CPU, first uses included, but where the loading page
/// covers a change of screen, whose goal is 100 ms. Beside the CPU, the real time of the game's thread without the
/// pixels (`longestMs`), which holds every wait for the disk, and the whole journey's: in all (`seconds`), which the
/// software rasteriser's pixels make up almost alone and which follows the machine's load, and that of the game's
/// thread alone (`gameSeconds`).
void firstHour(benchmark::State& state) {
    showFreshMeasurement(state, "journey");
}

BENCHMARK(firstHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
