// The busiest moves of a level: a swap of specials that sets off the board, with the HUD counting all that it takes.
#include <benchmark/benchmark.h>

#include "BareQuads.h"
#include "Frames.h"
#include "Game.h"
#include "Measures.h"
#include "Sizes.h"
#include "engine/scene/Stage.h"
#include "engine/system/Random.h"
#include "game/scene/GameLayer.h"
#include "host/player/BoardPlay.h"
#include "level/Level.h"

namespace bench {
namespace {

using namespace plumvale;

/// Far longer than the longest cascade, in frames.
constexpr int kMostFrames = 120 * Stage::kStepsPerSecond;

/// Swaps on the board of levels/cascade.json, which sets specials and covers around a rainbow in the middle.
struct Swap {
    TilePoint from;
    TilePoint to;
};
constexpr Swap kTwoRainbows{{4, 4}, {4, 5}};
constexpr Swap kRainbowAndBomb{{4, 4}, {3, 4}};
constexpr Swap kRainbowAndStripe{{4, 4}, {5, 4}};

bool isOver(const GameLayer& scene) {
    return scene.isWaitingForPlayer() || scene.hasEnded() || scene.getLevel()->checkLevelGoals();
}

/// Every frame from the finger's lift to the next turn, each iteration on the same board. The goals are a p99 of at
/// most 2 ms of CPU and 60 draw calls when batching; with pixels, at most three times the bare quads' frame. An
/// iteration's time is the cascade's real time.
void cascade(benchmark::State& state, Swap swap, Frames::Output output) {
    Frames frames(output);
    const double bareQuadsSeconds = output == Frames::Output::Pixels ? bareQuadsFrameSeconds(frames) : 0;
    std::vector<double> frameCpuSeconds;
    std::vector<double> frameSeconds;
    int mostDrawCalls = 0;
    int mostTriangles = 0;

    for (auto _ : state) {
        // Every iteration, and every run whatever ran before it, refills the board with the same pieces.
        engine::Random::shared().seed(host::Options().seed);
        GameLayer* scene = openLevel(state, benchLevel("cascade.json"));
        if (!scene) break;
        const Retained<GameLayer> alive = scene;
        player::swapCells(*scene->getItemLayer(), swap.from, swap.to);
        double cascadeSeconds = 0;
        for (int frame = 0; frame < kMostFrames && !isOver(*scene); ++frame) {
            const Frames::Time time = frames.next();
            frameCpuSeconds.push_back(time.cpuSeconds);
            frameSeconds.push_back(time.seconds);
            cascadeSeconds += time.seconds;
            mostDrawCalls = std::max(mostDrawCalls, frames.statistics().drawCalls);
            mostTriangles = std::max(mostTriangles, frames.statistics().triangles);
        }
        state.SetIterationTime(cascadeSeconds);
    }

    const double p99 = percentile(frameSeconds, 0.99);
    state.counters["frames"] = {static_cast<double>(frameSeconds.size()), benchmark::Counter::kAvgIterations};
    state.counters["p50CpuMs"] = 1e3 * percentile(frameCpuSeconds, 0.5);
    state.counters["p99CpuMs"] = 1e3 * percentile(frameCpuSeconds, 0.99);
    state.counters["p50Ms"] = 1e3 * percentile(frameSeconds, 0.5);
    state.counters["p99Ms"] = 1e3 * p99;
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["triangles"] = mostTriangles;
    if (output == Frames::Output::Pixels) {
        state.counters["bareQuadsMs"] = 1e3 * bareQuadsSeconds;
        state.counters["p99PerBareQuads"] = p99 / bareQuadsSeconds;
    }
}

BENCHMARK_CAPTURE(cascade, twoRainbows, kTwoRainbows, Frames::Output::Batches)
    ->UseManualTime()
    ->Iterations(sized(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cascade, rainbowAndBomb, kRainbowAndBomb, Frames::Output::Batches)
    ->UseManualTime()
    ->Iterations(sized(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cascade, rainbowAndStripe, kRainbowAndStripe, Frames::Output::Batches)
    ->UseManualTime()
    ->Iterations(sized(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cascade, rainbowAndStripeDrawn, kRainbowAndStripe, Frames::Output::Pixels)
    ->UseManualTime()
    ->Iterations(sized(2))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
