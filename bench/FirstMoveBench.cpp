// The first move of a level: the step that marks the level as in play, so that a kill from then on costs its life.
#include <benchmark/benchmark.h>

#include "FrameFigures.h"
#include "Game.h"
#include "Sizes.h"
#include "game/scene/GameLayer.h"
#include "host/player/LevelPlay.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"

namespace bench {
namespace {

using namespace plumvale;

/// Levels opened one after another in the same game, past the tutorials.
constexpr int kFirstLevel = 21;
constexpr int kLevels = 3;

/// Every frame from the board's first turn to its next, through the move that counts first and its cascade.
std::optional<std::vector<FrameCost>> framesOfTheFirstMove(GameLayer& scene) {
    Frames frames(Frames::Output::Batches);
    const FrameRecorder recorder(frames);
    while (scene.getLevel()->getConsumeMoves() == 0) {
        player::takeTurn(scene);
        if (!player::awaitTurn(scene) || scene.hasEnded()) return std::nullopt;
    }
    return recorder.costs();
}

std::optional<std::string> measureFirstMove(const std::vector<std::string>&, Figures& figures) {
    game();
    for (int level = 1; level <= sized(kLevels); ++level) {
        if (const host::Failure failure = openLevel(std::to_string(kFirstLevel + level - 1))) return failure;
        const Retained<GameLayer> scene = player::find<GameLayer>();
        const std::optional<std::vector<FrameCost>> costs = framesOfTheFirstMove(*scene);
        if (!costs) return "the first move never came to rest";
        noteFrame(figures, level,
                  {.cpuSeconds = percentileOf(*costs, &FrameCost::cpuSeconds, 1),
                   .seconds = percentileOf(*costs, &FrameCost::seconds, 1)});
    }
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("firstMove", measureFirstMove);

/// The longest frame of a level's first move, in a game of its own, by real time and by CPU; the goal is 16.7 ms.
void firstMove(benchmark::State& state) {
    if (const std::optional<Figures> figures = measureInFreshProcess(state, "firstMove")) showFrames(state, *figures);
}

BENCHMARK(firstMove)->UseManualTime()->Iterations(sized(kLevels))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
