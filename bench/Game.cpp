#include "Game.h"

#include <cstdlib>
#include <sstream>

#include "app/save/SaveWriter.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/system/Preferences.h"
#include "game/scene/GameLayer.h"
#include "host/common/Numbers.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "ui/screen/LoadingTransitionScene.h"

namespace bench {
namespace {

/// The goals notice and the start bonuses take a few seconds before the board is free.
constexpr double kLongestStart = 30;
constexpr double kLongestEntry = 10;
constexpr double kHomeSeconds = 60;
/// What a screen that is not a hub is given for its entrance.
constexpr double kEntranceSeconds = 2;
/// Milliseconds that every sync and rename of a file takes longer, as on a phone's flash: 10 is a fair figure.
constexpr const char* kSlowDiskSetting = "PLUMVALE_SLOW_DISK_MS";

int slowDiskMilliseconds() {
    const char* setting = std::getenv(kSlowDiskSetting);
    return setting ? host::parseNumber<int>(setting).value_or(0) : 0;
}

}  // namespace

host::Driver& game() {
    return game(host::Options());
}

host::Driver& game(host::Options options) {
    options.slowDiskMilliseconds = slowDiskMilliseconds();
    static const std::unique_ptr<host::Driver> driver = [&] {
        std::unique_ptr<host::Driver> launched = host::Driver::launch(options);
        // As on a phone, where no frame waits for the saves' writer, which the driver holds, nor for the preferences'.
        plumvale::SaveWriter::setPace(plumvale::SaveWriter::Pace::Free);
        engine::Preferences::setPace(engine::Preferences::Pace::Free);
        return launched;
    }();
    if (!driver) std::exit(EXIT_FAILURE);
    return *driver;
}

host::Failure play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
        if (const host::Failure failure = game().run(line, out)) return line + ": " + *failure;
    }
    return {};
}

host::Failure openLevel(const std::string& level) {
    if (const host::Failure failure = play("level " + level)) return failure;
    const plumvale::GameLayer* scene = player::find<plumvale::GameLayer>();
    if (scene && player::waitUntil([scene] { return scene->isWaitingForPlayer(); }, kLongestStart)) return {};
    return "level " + level + " never took a swap";
}

plumvale::GameLayer* openLevel(benchmark::State& state, const std::string& level) {
    const host::Failure failure = openLevel(level);
    if (failure) state.SkipWithError(failure->c_str());
    return failure ? nullptr : player::find<plumvale::GameLayer>();
}

host::Failure enterScreen(engine::Scene* scene, bool isHub) {
    if (!scene) return std::string("no scene");
    engine::Stage::replaceScene(plumvale::LoadingTransitionScene::create(scene));
    engine::Stage::step();
    const auto isShown = [] { return !dynamic_cast<engine::Transition*>(engine::Stage::runningScene()); };
    if (!player::waitUntil(isShown, kLongestEntry)) return std::string("the loading page never lifted");
    if (isHub) return play("home " + std::to_string(kHomeSeconds));
    player::wait(kEntranceSeconds);
    return {};
}

std::string benchLevel(const std::string& name) {
    return std::string(BENCH_LEVELS) + "/" + name;
}

}  // namespace bench
