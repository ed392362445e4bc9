// The driver at play, and what the game holds in memory over a long session.
#include <benchmark/benchmark.h>

#include "Frames.h"
#include "FreshProcess.h"
#include "Game.h"
#include "Measures.h"
#include "engine/system/Clock.h"
#include "game/scene/GameLayer.h"
#include "host/player/LevelPlay.h"
#include "host/player/SceneSearch.h"

namespace bench {
namespace {

using namespace plumvale;

/// Enough to open dialogs, fly pieces to the goals and spend boosters, in every level of a long session.
constexpr int kTurnsInEachLevel = 3;
constexpr int kSessionLevels = 200;

/// The bot plays the level to its end, without drawing; the goal is 200 times real time.
void driverAtPlay(benchmark::State& state, int levelID) {
    double gameSeconds = 0;
    double playSeconds = 0;
    for (auto _ : state) {
        GameLayer* scene = openLevel(state, std::to_string(levelID));
        if (!scene) break;
        const double gameStart = engine::Clock::steady();
        const double realStart = realSeconds();
        if (!player::autoplay(*scene)) return state.SkipWithError("the level came to no end");
        const double seconds = realSeconds() - realStart;
        state.SetIterationTime(seconds);
        playSeconds += seconds;
        gameSeconds += engine::Clock::steady() - gameStart;
    }
    state.counters["gameSeconds"] = {gameSeconds, benchmark::Counter::kAvgIterations};
    state.counters["timesRealTime"] = gameSeconds / playSeconds;
}

BENCHMARK_CAPTURE(driverAtPlay, level10, 10)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(driverAtPlay, level45, 45)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(driverAtPlay, level100, 100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// Opens the level, draws it so that its pictures reach the graphics card, and gives the memory held then.
std::optional<double> megabytesInLevel(int levelID, int turns, Frames& frames) {
    if (play("level " + std::to_string(levelID))) return std::nullopt;
    GameLayer* scene = player::find<GameLayer>();
    for (int turn = 0; scene && turn < turns && player::awaitTurn(*scene); ++turn) player::takeTurn(*scene);
    frames.next();
    return residentMegabytes();
}

/// Resident memory in the first level, the most in any, and in the first again after a session of levels.
std::optional<std::string> measureMemory(const std::vector<std::string>&, Figures& figures) {
    game();
    Frames frames(Frames::Output::Pixels);
    const std::optional<double> first = megabytesInLevel(1, 0, frames);
    if (!first) return "level 1 did not open";
    double most = *first;
    for (int levelID = 1; levelID <= kSessionLevels; ++levelID) {
        const std::optional<double> megabytes = megabytesInLevel(levelID, kTurnsInEachLevel, frames);
        if (!megabytes) return "level " + std::to_string(levelID) + " did not open";
        most = std::max(most, *megabytes);
    }
    const std::optional<double> last = megabytesInLevel(1, 0, frames);
    if (!last) return "level 1 did not open again";
    figures["firstLevelMB"] = *first;
    figures["mostMB"] = most;
    figures["afterSessionMB"] = *last;
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("memory", measureMemory);

/// The goals are 300 MB in a level, and at most 10 % more after 200 levels.
void memory(benchmark::State& state) {
    std::optional<Figures> figures;
    for (auto _ : state) figures = measureInFreshProcess(state, "memory");
    if (!figures) return;
    for (const auto& [figure, value] : *figures) state.counters[figure] = value;
    state.counters["growthPercent"] = 100 * (figures->at("afterSessionMB") / figures->at("firstLevelMB") - 1);
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
