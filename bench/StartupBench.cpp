// How long a player waits: for the splash to load the game, and for a level scene to be built.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "Frames.h"
#include "FreshProcess.h"
#include "Game.h"
#include "Measures.h"
#include "Sizes.h"
#include "engine/scene/Stage.h"
#include "game/scene/GameLayer.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"
#include "startup/SplashLayer.h"
#include "ui/effects/GameResManager.h"
#include "ui/pictures/ResourceManager.h"

namespace bench {
namespace {

using namespace plumvale;

/// The splash's own names for its steps: the one that reads the configuration, then the one that loads the saves and
/// the services.
constexpr std::array<std::string_view, 2> kLoadingSteps = {"readConfiguration", "loadGame"};
constexpr double kLongestSplashEntry = 5;
constexpr int kReturningPlayersLevel = 200;

/// A launch on the given data folder, or on a new one: the seconds of the splash's loading steps together, and the
/// longest step's CPU.
std::optional<std::string> measureSplash(const std::vector<std::string>& arguments, Figures& figures) {
    host::Options options;
    if (!arguments.empty()) options.dataFolder = arguments.front();
    game(options);
    const Retained<SplashLayer> splash = player::find<SplashLayer>();
    if (!splash) return "the game did not open on its splash";
    const auto isLoading = [&splash] {
        return std::ranges::any_of(kLoadingSteps, [&](std::string_view step) { return splash->isScheduled(step); });
    };
    if (!player::waitUntil(isLoading, kLongestSplashEntry)) return "the splash never began to load";

    // The steps are due in the next frames; any other work of those frames is next to nothing.
    double seconds = 0;
    double cpuSeconds = 0;
    double longestStepCpuSeconds = 0;
    while (isLoading()) {
        const double realStart = realSeconds();
        const double cpuStart = threadCpuSeconds();
        Stage::step();
        seconds += realSeconds() - realStart;
        const double stepCpuSeconds = threadCpuSeconds() - cpuStart;
        cpuSeconds += stepCpuSeconds;
        longestStepCpuSeconds = std::max(longestStepCpuSeconds, stepCpuSeconds);
    }
    figures["seconds"] = seconds;
    figures["cpuSeconds"] = cpuSeconds;
    figures["longestStepCpuSeconds"] = longestStepCpuSeconds;
    return {};
}

/// Saves of a player who has come as far as the level, in the data folder.
std::optional<std::string> makeReturningPlayer(const std::vector<std::string>& arguments, Figures&) {
    if (arguments.size() != 2) return "usage: FOLDER LEVEL";
    host::Options options;
    options.dataFolder = arguments[0];
    game(options);
    return play("level " + arguments[1] + "\nbackground");
}

[[maybe_unused]] const bool registered =
    addFreshMeasurement("splash", measureSplash) && addFreshMeasurement("returningPlayer", makeReturningPlayer);

/// The splash's loading steps in a game of its own, each time; the goal is 300 ms, and a step's CPU within a frame.
void splashLoading(benchmark::State& state, bool returning) {
    std::string folder = (std::filesystem::temp_directory_path() / "plumvale-bench-XXXXXX").string();
    if (returning && !mkdtemp(folder.data())) return state.SkipWithError("no data folder");
    if (returning && !measureInFreshProcess(state, "returningPlayer", {folder, std::to_string(kReturningPlayersLevel)}))
        return;

    double cpuSeconds = 0;
    double longestStepCpuSeconds = 0;
    for (auto _ : state) {
        const std::optional<Figures> figures =
            measureInFreshProcess(state, "splash", returning ? std::vector{folder} : std::vector<std::string>());
        if (!figures) break;
        state.SetIterationTime(figures->at("seconds"));
        cpuSeconds += figures->at("cpuSeconds");
        longestStepCpuSeconds = std::max(longestStepCpuSeconds, figures->at("longestStepCpuSeconds"));
    }
    state.counters["cpuMs"] = {1e3 * cpuSeconds, benchmark::Counter::kAvgIterations};
    state.counters["longestStepCpuMs"] = 1e3 * longestStepCpuSeconds;
    if (returning) std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(splashLoading, newPlayer, false)
    ->UseManualTime()
    ->Iterations(sized(5))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(splashLoading, atLevel200, true)
    ->UseManualTime()
    ->Iterations(sized(5))
    ->Unit(benchmark::kMillisecond);

/// Where the player comes from. A level scene unloads its sheets and effects when it is left for another screen, and
/// the loading page lets go of what no node shows, so the next level loads them again.
enum class Coming { FromTheSameLevel, FromAnotherScreen };

/// From the level to its scene on stage, HUD and board built, through its first step; the goal is 150 ms. With
/// `Frames::Output::Pixels` the first frame is drawn too, which decodes and uploads the pictures.
void levelScene(benchmark::State& state, const std::string& level, Frames::Output output, Coming coming) {
    const GameLayer* opened = openLevel(state, level);
    if (!opened) return;
    const Retained<Level> played = opened->getLevel();
    Frames frames(output);
    int drawCalls = 0;

    for (auto _ : state) {
        // The old scene goes first, as behind the loading page.
        state.PauseTiming();
        Stage::replaceScene(Scene::create());
        Stage::step();
        if (coming == Coming::FromAnotherScreen) {
            ResourceManager::unloadWebpTextureFiles();
            GameResManager::getInstance()->unloadResources();
            ResourceManager::releaseUnused();
        }
        state.ResumeTiming();

        Stage::replaceScene(LayerBoard::builtSceneWith(GameLayer::createWithLevel(played.get(), nullptr)));
        frames.next();
        drawCalls = frames.statistics().drawCalls;
    }
    state.counters["drawCalls"] = drawCalls;
}

BENCHMARK_CAPTURE(levelScene, level1, "1", Frames::Output::Batches, Coming::FromTheSameLevel)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelScene, level100, "100", Frames::Output::Batches, Coming::FromTheSameLevel)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelScene, cascadeBoard, benchLevel("cascade.json"), Frames::Output::Batches,
                  Coming::FromTheSameLevel)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelScene, level100Drawn, "100", Frames::Output::Pixels, Coming::FromTheSameLevel)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelScene, level100FromTheMap, "100", Frames::Output::Batches, Coming::FromAnotherScreen)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelScene, level100DrawnFromTheMap, "100", Frames::Output::Pixels, Coming::FromAnotherScreen)
    ->Apply(onceWhenSmallest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
