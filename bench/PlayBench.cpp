// The driver at play, and what the game holds in memory over a long session.
#include <benchmark/benchmark.h>

#include "Frames.h"
#include "FreshProcess.h"
#include "Game.h"
#include "Measures.h"
#include "Sizes.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/system/Clock.h"
#include "game/scene/GameLayer.h"
#include "host/player/LevelPlay.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"
#include "ui/screen/SceneRouter.h"

namespace bench {
namespace {

using namespace plumvale;

constexpr int kSessionLevels = 200;
/// The success screen's button, in English.
constexpr std::string_view kNextLevel = "Next level";

/// Plays of each level, one after another in the same game.
constexpr int kPlays = 3;

/// The bot plays the level to its end, again and again, in a game of its own: so that what ran before in this process
/// changes nothing, and the same seed always gives the same scores.
std::optional<std::string> measurePlay(const std::vector<std::string>& arguments, Figures& figures) {
    if (arguments.size() != 1) return "usage: LEVEL";
    game();
    for (int play = 1; play <= sized(kPlays); ++play) {
        if (const host::Failure failure = openLevel(arguments[0])) return failure;
        const Retained<GameLayer> scene = player::find<GameLayer>();
        const double gameStart = engine::Clock::steady();
        const double realStart = realSeconds();
        const double cpuStart = threadCpuSeconds();
        const std::optional<bool> won = player::autoplay(*scene);
        if (!won) return "the level came to no end";
        const std::string number = std::to_string(play);
        figures["seconds" + number] = realSeconds() - realStart;
        figures["cpuSeconds" + number] = threadCpuSeconds() - cpuStart;
        figures["gameSeconds" + number] = engine::Clock::steady() - gameStart;
        figures["score" + number] = scene->getLevel()->getScore();
    }
    return {};
}

[[maybe_unused]] const bool playRegistered = addFreshMeasurement("play", measurePlay);

/// The driver's pace while the bot plays, without drawing; the goal is 200 times real time. The score, when the goals
/// are met or the moves gone, shows that a run can be repeated.
void driverAtPlay(benchmark::State& state, int levelID) {
    const std::optional<Figures> figures = measureInFreshProcess(state, "play", {std::to_string(levelID)});
    if (!figures) return;
    double gameSeconds = 0;
    double playSeconds = 0;
    double cpuSeconds = 0;
    double score = 0;
    int play = 0;
    for (auto _ : state) {
        const std::string number = std::to_string(++play);
        state.SetIterationTime(figures->at("seconds" + number));
        playSeconds += figures->at("seconds" + number);
        cpuSeconds += figures->at("cpuSeconds" + number);
        gameSeconds += figures->at("gameSeconds" + number);
        score += figures->at("score" + number);
    }
    state.counters["gameSeconds"] = {gameSeconds, benchmark::Counter::kAvgIterations};
    state.counters["score"] = {score, benchmark::Counter::kAvgIterations};
    state.counters["cpuMs"] = {1e3 * cpuSeconds, benchmark::Counter::kAvgIterations};
    state.counters["timesRealTime"] = gameSeconds / playSeconds;
}

BENCHMARK_CAPTURE(driverAtPlay, level10, 10)->UseManualTime()->Iterations(sized(kPlays))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(driverAtPlay, level45, 45)->UseManualTime()->Iterations(sized(kPlays))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(driverAtPlay, level100, 100)
    ->UseManualTime()
    ->Iterations(sized(kPlays))
    ->Unit(benchmark::kMillisecond);

constexpr double kLongestChange = 30;
/// The bonus time turns every move left into a special, and sets them all off.
constexpr double kLongestEnding = 180;

/// Waits for the level's scene, and opens it through the driver if it does not come.
GameLayer* awaitLevel(int levelID) {
    const auto isPlaying = [levelID] {
        const GameLayer* scene = player::find<GameLayer>();
        return !dynamic_cast<Transition*>(Stage::runningScene()) && scene && scene->getLevel()->getLevelID() == levelID;
    };
    if (!player::waitUntil(isPlaying, kLongestChange) && play("level " + std::to_string(levelID))) return nullptr;
    GameLayer* scene = player::find<GameLayer>();
    return scene && player::awaitTurn(*scene) ? scene : nullptr;
}

/// The bot plays the level to its end. A win goes on by the success screen's button, as a player would, which
/// lets the level's pictures go; a loss leaves the play-on offer up.
std::optional<std::string> playThrough(GameLayer& scene) {
    const std::optional<bool> won = player::autoplay(scene);
    if (!won) return "it came to no end";
    if (!*won) return {};
    if (!player::waitUntil([] { return player::find(kNextLevel) != nullptr; }, kLongestEnding)) return "no way on";
    player::tap(*player::find(kNextLevel));
    return {};
}

/// Resident memory now, as the first figure of a session, the most so far and the last.
void noteMemory(Figures& figures, bool isFirst) {
    const double megabytes = residentMegabytes();
    if (isFirst) figures["firstMB"] = megabytes;
    figures["mostMB"] = std::max(figures["mostMB"], megabytes);
    figures["lastMB"] = megabytes;
}

/// Shows, as well, how much more the game held at the end than after the first level or visit.
void memoryGrowth(benchmark::State& state, const std::string& measurement) {
    const std::optional<Figures> figures = showFreshMeasurement(state, measurement);
    if (figures) state.counters["growthPercent"] = 100 * (figures->at("lastMB") / figures->at("firstMB") - 1);
}

/// Resident memory in the first level, the most in any, and in the first again after a session of levels. Each
/// level's first frame is drawn, so that its pictures reach the graphics card.
std::optional<std::string> measureMemory(const std::vector<std::string>&, Figures& figures) {
    game();
    Frames frames(Frames::Output::Pixels);
    const int levels = sized(kSessionLevels);
    for (int levelID = 1; levelID <= levels + 1; ++levelID) {
        // The last is the first again, opened by the driver.
        const int played = levelID <= levels ? levelID : 1;
        GameLayer* scene = awaitLevel(played);
        if (!scene) return engine::formatText("level %d did not open", played);
        frames.draw();
        noteMemory(figures, levelID == 1);
        if (levelID > levels) break;
        if (const auto failure = playThrough(*scene))
            return engine::formatText("level %d: %s", played, failure->c_str());
    }
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("memory", measureMemory);

/// The goals are 300 MB in a level, and at most 10 % more after 200 levels.
BENCHMARK_CAPTURE(memoryGrowth, memory, "memory")->Iterations(1)->Unit(benchmark::kSecond);

constexpr int kVisits = 200;
/// Far enough for the merge board and the town to be open.
constexpr int kVisitorsLevel = 120;

/// Resident memory after the first visit to the merge board and the town, the most, and after 200 visits to each.
/// Each screen's first frame is drawn, so that its pictures reach the graphics card.
std::optional<std::string> measureVisits(const std::vector<std::string>&, Figures& figures) {
    game();
    if (const host::Failure failure = play("level " + std::to_string(kVisitorsLevel))) return failure;
    if (const host::Failure failure = enterScreen(SceneRouter::scene(route::LevelMap{}), true)) return failure;
    Frames frames(Frames::Output::Pixels);
    for (int visit = 1; visit <= sized(kVisits); ++visit) {
        for (const bool town : {false, true}) {
            Scene* screen = town ? SceneRouter::scene(route::Town{}) : SceneRouter::scene(route::MergeBoard{});
            if (const host::Failure failure = enterScreen(screen, true))
                return engine::formatText("visit %d to the %s: %s", visit, town ? "town" : "board", failure->c_str());
            frames.draw();
        }
        noteMemory(figures, visit == 1);
    }
    return {};
}

[[maybe_unused]] const bool visitsRegistered = addFreshMeasurement("visits", measureVisits);

/// The goal is at most 10 % more after 200 visits to each than after the first.
BENCHMARK_CAPTURE(memoryGrowth, visits, "visits")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
