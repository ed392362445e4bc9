// The end of a won level: the frame that commits the stars, the next level, the events and every file that they change.
#include <benchmark/benchmark.h>

#include "FrameFigures.h"
#include "Game.h"
#include "Measures.h"
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "game/scene/GameLayer.h"
#include "host/player/LevelPlay.h"
#include "host/player/SceneSearch.h"

namespace bench {
namespace {

using namespace plumvale;

/// Levels won one after another in the same game, each for the first time.
constexpr int kFirstLevel = 10;
constexpr int kWins = 3;
/// The bonus time turns every move left into a special, and sets them all off.
constexpr double kLongestEnding = 180;

/// Steps the stage from the won board to the frame that saves the win, and gives what that frame took. The frames run
/// as on a phone: the saves' writer puts the commit on disk beside the frames that follow, and none waits for it.
std::optional<Frames::Time> timeOfTheSavingFrame() {
    const int levelBefore = DataManager::currentUser()->getCurrentLevelID();
    for (int frame = 0; frame < kLongestEnding * engine::Stage::kStepsPerSecond; ++frame) {
        const double cpuStart = threadCpuSeconds();
        const double start = realSeconds();
        engine::Stage::step();
        const Frames::Time time{.cpuSeconds = threadCpuSeconds() - cpuStart, .seconds = realSeconds() - start};
        // A first win moves the player on to the next level in the step whose commit saves it with the stars.
        if (DataManager::currentUser()->getCurrentLevelID() != levelBefore) return time;
    }
    return std::nullopt;
}

std::optional<std::string> measureLevelEnd(const std::vector<std::string>&, Figures& figures) {
    game();
    for (int win = 1; win <= kWins; ++win) {
        if (const host::Failure failure = openLevel(std::to_string(kFirstLevel + win - 1))) return failure;
        const Retained<GameLayer> scene = player::find<GameLayer>();
        const std::optional<bool> won = player::autoplay(*scene);
        if (!won || !*won) return "the bot did not win";
        const std::optional<Frames::Time> time = timeOfTheSavingFrame();
        if (!time) return "the win was never saved";
        noteFrame(figures, win, *time);
    }
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("levelEnd", measureLevelEnd);

/// The frame that saves a first win, in a game of its own, by real time and by CPU; the goal is 16.7 ms.
void levelEnd(benchmark::State& state) {
    if (const std::optional<Figures> figures = measureInFreshProcess(state, "levelEnd")) showFrames(state, *figures);
}

BENCHMARK(levelEnd)->UseManualTime()->Iterations(kWins)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
