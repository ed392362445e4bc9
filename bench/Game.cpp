#include "Game.h"

#include <cstdlib>
#include <sstream>

#include "game/scene/GameLayer.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"

namespace bench {
namespace {

/// The goals notice and the start bonuses take a few seconds before the board is free.
constexpr double kLongestStart = 30;

}  // namespace

host::Driver& game() {
    return game(host::Options());
}

host::Driver& game(const host::Options& options) {
    static const std::unique_ptr<host::Driver> driver = host::Driver::launch(options);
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

std::string benchLevel(const std::string& name) {
    return std::string(BENCH_LEVELS) + "/" + name;
}

}  // namespace bench
