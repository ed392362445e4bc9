// The end of a won level: the frame that records the win, with the stars, the next level, the events and every file
// that they change, and the frame that ends its bonus time, which pays its coins and the stars that its score raised.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "FrameFigures.h"
#include "Game.h"
#include "Sizes.h"
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "game/scene/GameLayer.h"
#include "host/player/LevelPlay.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"

namespace bench {
namespace {

using namespace plumvale;

/// Levels won one after another in the same game, each for the first time.
constexpr int kFirstLevel = 10;
constexpr int kWins = 3;
/// The bonus time turns every move left into a special, and sets them all off.
constexpr double kLongestEnding = 180;

/// The numbers of a won level's two frames, as the recorder counts them.
struct EndFrames {
    std::optional<std::size_t> win;
    std::optional<std::size_t> bonusTimeOver;
};

/// Which of the two a benchmark measures.
struct Moment {
    std::string_view name;
    std::optional<std::size_t> EndFrames::*frame;
};
constexpr Moment kMoments[] = {{"win", &EndFrames::win}, {"bonusTimeOver", &EndFrames::bonusTimeOver}};

const Moment* momentNamed(std::string_view name) {
    const auto moment = std::ranges::find(kMoments, name, &Moment::name);
    return moment == std::end(kMoments) ? nullptr : moment;
}

/// Notes the first frame that moves the player on to the next level, as a first win does in the step whose commit
/// saves it, and the first that ends the bonus time.
FrameRecorder::Recorded noteEndFrames(const GameLayer& scene, EndFrames& frames) {
    const int levelBefore = DataManager::currentUser()->getCurrentLevelID();
    return [&scene, &frames, levelBefore, inBonusTime = false](std::size_t frame) mutable {
        if (!frames.win && DataManager::currentUser()->getCurrentLevelID() != levelBefore) frames.win = frame;
        const bool bonusTime = scene.getItemLayer()->isBonusTime();
        if (inBonusTime && !bonusTime && !frames.bonusTimeOver) frames.bonusTimeOver = frame;
        inBonusTime = bonusTime;
    };
}

/// The frames run as on a phone: the saves' writer puts each commit on disk beside the frames that follow, and none
/// waits for it.
std::optional<std::string> measureLevelEnd(const std::vector<std::string>& arguments, Figures& figures) {
    const Moment* moment = arguments.size() == 1 ? momentNamed(arguments[0]) : nullptr;
    if (!moment) return "usage: win|bonusTimeOver";
    game();
    for (int win = 1; win <= sized(kWins); ++win) {
        if (const host::Failure failure = openLevel(std::to_string(kFirstLevel + win - 1))) return failure;
        const Retained<GameLayer> scene = player::find<GameLayer>();
        Frames frames(Frames::Output::Batches);
        EndFrames ends;
        const FrameRecorder recorder(frames, noteEndFrames(*scene, ends));
        const std::optional<bool> won = player::autoplay(*scene);
        if (!won || !*won) return "the bot did not win";
        if (!player::waitUntil([&ends] { return ends.bonusTimeOver.has_value(); }, kLongestEnding))
            return "the bonus time never ended";
        if (!ends.win) return "the win never moved the player on";
        const FrameCost& cost = recorder.costs()[*(ends.*moment->frame)];
        noteFrame(figures, win, {.cpuSeconds = cost.cpuSeconds, .seconds = cost.seconds});
    }
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("levelEnd", measureLevelEnd);

/// The frame of each first win that records it, or the one that ends its bonus time, in a game of its own, by real
/// time and by CPU; the goal is 16.7 ms.
void levelEnd(benchmark::State& state, std::string_view moment) {
    const std::optional<Figures> figures = measureInFreshProcess(state, "levelEnd", {std::string(moment)});
    if (figures) showFrames(state, *figures);
}

BENCHMARK_CAPTURE(levelEnd, win, kMoments[0].name)
    ->UseManualTime()
    ->Iterations(sized(kWins))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelEnd, bonusTimeOver, kMoments[1].name)
    ->UseManualTime()
    ->Iterations(sized(kWins))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
