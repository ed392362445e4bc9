// Every hub and feature screen: how long its entry keeps the player behind the loading page, and its busiest frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>

#include "BareQuads.h"
#include "Frames.h"
#include "FreshProcess.h"
#include "Game.h"
#include "Measures.h"
#include "Sizes.h"
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/buttons/SaleMenuItems.h"
#include "liveops/events/TreasureSeasonData.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "store/sales/HolidaySaleAlert.h"
#include "ui/screen/SceneRouter.h"

namespace bench {
namespace {

using namespace plumvale;

/// Far enough for every hub and feature to be open.
constexpr int kPlayersLevel = 120;
/// What a screen with nothing to do is given to show its idle animations.
constexpr double kIdleSeconds = 2;
constexpr double kFlingSeconds = 0.08;
constexpr double kCoastSeconds = 1.5;
constexpr int kFlings = 3;
constexpr std::size_t kLongestShown = 3;
constexpr int kSettlingFrames = 120;

void nothing() {}

host::Failure idle() {
    player::wait(kIdleSeconds);
    return {};
}

/// A screen of the game: how it is made, whether it is a hub with pop-ups to greet the player, what is done before
/// each entry, and the busiest thing that a player does on it.
struct Screen {
    std::string_view name;
    std::function<Scene*()> scene;
    bool isHub = false;
    std::function<void()> prepare = nothing;
    std::function<host::Failure()> busy = idle;
};

Vec2 at(float x, float y) {
    return View::size().at({x, y});
}

/// Up and down, let go at full speed, each time left to coast to rest.
host::Failure fling() {
    for (int fling = 0; fling < sized(kFlings); ++fling) {
        player::drag(at(0.5f, 0.3f), at(0.5f, 0.7f), kFlingSeconds);
        player::wait(kCoastSeconds);
        player::drag(at(0.5f, 0.7f), at(0.5f, 0.3f), kFlingSeconds);
        player::wait(kCoastSeconds);
    }
    return {};
}

/// Every tile holds the first item of a chain, so that each pair beside another merges.
void fillMergeBoard() {
    MergeTilePageData* page = DataManager::currentMergeData()->getTilePageData();
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            page->removeItemData(row, col);
            MergeItemData* item = MergeItemData::create("1046|1");
            item->setPos(row, col);
            page->setItemData(item);
        }
    }
}

/// The balloon that flies over the hub takes a touch that starts on it, and opens its dialog. The hub keeps the
/// balloon from its first flight on, so it is looked for only until then: a search of the whole scene before each drag
/// falls in the next frame's figures, and is no work of the game's.
class BalloonWatch {
public:
    bool isOver(Vec2 point) {
        if (!balloon_.get()) balloon_ = player::find<BalloonVideoAdMenuItem>();
        const BalloonVideoAdMenuItem* balloon = balloon_.get();
        return balloon && balloon->isShown() && balloon->containsWorldPoint(point);
    }

private:
    Weak<const BalloonVideoAdMenuItem> balloon_;
};

/// Pair after pair, faster than each merge's animation ends; where the balloon is passing, the player merges the next.
host::Failure mergeAcrossTheBoard() {
    const MergeGameLayer* scene = player::find<MergeGameLayer>();
    if (!scene) return std::string("no merge board");
    const MergeTilePageLayer* board = scene->getTilePageLayer();
    BalloonWatch balloon;
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col + 1 < kMergeMaxTileWidth; col += 2) {
            const Vec2 from = board->getTileWorldPosition(row, col);
            if (!balloon.isOver(from)) player::drag(from, board->getTileWorldPosition(row, col + 1), 0.1);
        }
    }
    player::wait(kCoastSeconds);
    return {};
}

host::Failure panAndZoom() {
    for (int turn = 0; turn < sized(kFlings); ++turn) {
        player::drag(at(0.3f, 0.5f), at(0.7f, 0.6f), 0.3);
        player::pinch(at(0.5f, 0.5f), 100, 300, 0.4);
        player::drag(at(0.7f, 0.6f), at(0.3f, 0.4f), kFlingSeconds);
        player::wait(1);
        player::pinch(at(0.5f, 0.5f), 300, 100, 0.4);
    }
    player::wait(1);
    return {};
}

void activateTheSale() {
    currentHolidaySale()->activeHolidaySale(HolidaySaleID::Christmas2);
}

/// By its button on the map, as a player opens it, which has the hub's side panels make way for the dialog.
host::Failure showSale() {
    const auto* button = player::find<HolidaySaleItem>();
    if (!button) return std::string("the map shows no button for the sale");
    player::tap(*button);
    player::wait(3);
    return {};
}

/// Strokes across the board with the tool that is picked.
host::Failure paintTheCanvas() {
    for (int stroke = 0; stroke < sized(kFlings); ++stroke) {
        const float y = 0.4f + 0.05f * static_cast<float>(stroke);
        player::drag(at(0.15f, y), at(0.85f, y), 0.5);
        player::wait(0.3);
    }
    return {};
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"levelMap", [] { return SceneRouter::scene(route::LevelMap{}); }, true, nothing, fling},
        {"mergeBoard", [] { return SceneRouter::scene(route::MergeBoard{}); }, true, fillMergeBoard,
         mergeAcrossTheBoard},
        {"town", [] { return SceneRouter::scene(route::Town{.from = LayerType::LevelMap}); }, true, nothing,
         panAndZoom},
        {"seasonPass", [] { return SceneRouter::scene(route::TreasureSeason{}); }, false,
         [] { DataManager::currentUser()->getTreasureSeasonData()->checkNew(); }, fling},
        {"sale", [] { return SceneRouter::scene(route::LevelMap{}); }, true, activateTheSale, showSale},
        {"editorCanvas", [] { return LevelEditerLayer::sceneWithLevelID(100); }, false, nothing, paintTheCanvas},
        {"challengeLevels", [] { return SceneRouter::scene(route::ChallengeLevels{}); }},
        {"dreamland", [] { return SceneRouter::scene(route::Dreamland{}); }},
        {"unlimitedLevels", [] { return SceneRouter::scene(route::UnlimitedLevels{}); }},
        {"endlessTreasure", [] { return SceneRouter::scene(route::EndlessTreasure{}); }},
    };
    return all;
}

const Screen* screenNamed(std::string_view name) {
    for (const Screen& screen : screens()) {
        if (screen.name == name) return &screen;
    }
    return nullptr;
}

host::Failure enter(const Screen& screen) {
    screen.prepare();
    return enterScreen(screen.scene(), screen.isHub);
}

/// Entered and busy, with each frame drawn.
struct Visit {
    std::vector<FrameCost> entry;
    std::vector<FrameCost> busy;
};

std::optional<Visit> visit(const Screen& screen, Frames& frames, host::Failure& failure) {
    Visit visit;
    {
        const FrameRecorder recorder(frames);
        failure = enter(screen);
        visit.entry = recorder.costs();
    }
    if (failure) return std::nullopt;
    const FrameRecorder recorder(frames);
    failure = screen.busy();
    visit.busy = recorder.costs();
    if (failure) return std::nullopt;
    return visit;
}

/// The frame that builds the new screen and first draws it, as the loading page begins to lift.
double firstFrameOf(const std::vector<FrameCost>& entry, double FrameCost::*figure) {
    const auto first = std::ranges::find_if(entry, [](const FrameCost& cost) { return cost.showsNewScreen; });
    return first == entry.end() ? 0 : (*first).*figure;
}

double longestCovered(const std::vector<FrameCost>& costs, double FrameCost::*figure) {
    double longest = 0;
    for (const FrameCost& cost : costs) {
        if (cost.covered) longest = std::max(longest, cost.*figure);
    }
    return longest;
}

/// Past the loading page, the first frames of the entry show the screen's pictures for the first time as well.
std::vector<FrameCost> firstUse(const Visit& visit) {
    std::vector<FrameCost> frames;
    std::ranges::copy_if(visit.entry, std::back_inserter(frames), [](const FrameCost& cost) { return !cost.covered; });
    std::ranges::copy(visit.busy, std::back_inserter(frames));
    return frames;
}

/// The player of a long game, on the map, then the screen twice: first with pixels, which decodes its pictures for
/// the first time, then batching only, which is the game's own work.
std::optional<std::string> measureScreen(const std::vector<std::string>& arguments, Figures& figures) {
    const Screen* screen = arguments.size() == 1 ? screenNamed(arguments[0]) : nullptr;
    if (!screen) return "usage: SCREEN";
    // From the launch, as the window does: the sheets that the game loads at once are then decoded ahead too, rather
    // than by the first frame of a screen that shows one of them.
    engine::TextureCache::setDecodingAhead(true);
    game();
    if (const host::Failure failure = play("level " + std::to_string(kPlayersLevel))) return failure;
    if (const host::Failure failure = enter(*screenNamed("levelMap"))) return "the map: " + *failure;

    host::Failure failure;
    Frames pixels(Frames::Output::Pixels);
    // The window would have drawn the map all along, and so sent its pictures to the card; here it was only stepped.
    for (int frame = 0; frame < sized(kSettlingFrames); ++frame) pixels.next();
    const double bareQuadsSeconds = bareQuadsFrameSeconds(pixels);
    const std::optional<Visit> drawn = visit(*screen, pixels, failure);
    if (!drawn) return failure;
    Frames batches(Frames::Output::Batches);
    const std::optional<Visit> batched = visit(*screen, batches, failure);
    if (!batched) return failure;

    // Which frames, so that the screen's script can be stopped there. Standard output is the figures'.
    printLongest(std::cerr, firstUse(*drawn), kLongestShown);
    figures["entryCpuMs"] = 1e3 * longestCovered(drawn->entry, &FrameCost::cpuSeconds);
    figures["entryMs"] = 1e3 * longestCovered(drawn->entry, &FrameCost::seconds);
    figures["entryWaitMs"] = 1e3 * longestCovered(drawn->entry, &FrameCost::waitSeconds);
    figures["firstFrameMs"] = 1e3 * firstFrameOf(drawn->entry, &FrameCost::seconds);
    figures["p99CpuMs"] = 1e3 * percentileOf(batched->busy, &FrameCost::cpuSeconds, 0.99);
    figures["p99Ms"] = 1e3 * percentileOf(batched->busy, &FrameCost::drawingSeconds, 0.99);
    figures["longestCpuMs"] = 1e3 * percentileOf(batched->busy, &FrameCost::cpuSeconds, 1);
    figures["longestMs"] = 1e3 * percentileOf(batched->busy, &FrameCost::drawingSeconds, 1);
    figures["drawCalls"] = mostDrawCalls(batched->busy);
    figures["firstUseCpuMs"] = 1e3 * percentileOf(firstUse(*drawn), &FrameCost::cpuSeconds, 1);
    figures["firstUseMs"] = 1e3 * percentileOf(firstUse(*drawn), &FrameCost::drawingSeconds, 1);
    figures["bareQuadsMs"] = 1e3 * bareQuadsSeconds;
    figures["p99PerBareQuads"] = percentileOf(drawn->busy, &FrameCost::drawingSeconds, 0.99) / bareQuadsSeconds;
    return {};
}

[[maybe_unused]] const bool registered = addFreshMeasurement("screen", measureScreen);

/// Each in a game of its own. The goals: an entry's longest frame, and the one that first shows the screen
/// (`firstFrameMs`), at most 100 ms; when busy, a p99 of 2 ms of CPU and 40 draw calls, no frame over 16.7 ms of real
/// time, waits included (`longestMs`), and with pixels at most three times the bare quads; no frame of first use over
/// 16.7 ms of CPU.
void screen(benchmark::State& state, std::string_view name) {
    showFreshMeasurement(state, "screen", {std::string(name)});
}

[[maybe_unused]] const bool benchmarksRegistered = [] {
    for (const Screen& each : screens()) {
        benchmark::RegisterBenchmark(("screen/" + std::string(each.name)).c_str(),
                                     [name = each.name](benchmark::State& state) { screen(state, name); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace bench
