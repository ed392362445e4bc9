#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "host/common/Options.h"
#include "host/driver/Driver.h"

namespace engine {
class Scene;
}

namespace plumvale {
class GameLayer;
}

namespace bench {

/// The game as the driver plays it: no window, the virtual clock, 720 by 1280, seed 1 and a temporary data folder.
/// A process launches it once, on first use; a failed launch ends the process.
host::Driver& game();
/// Launches it with these options instead; for a process of its own. Either way the disk is as slow as
/// `PLUMVALE_SLOW_DISK_MS` says, in milliseconds a sync or rename.
host::Driver& game(host::Options options);

/// Runs driver commands, one a line, up to the first that fails.
host::Failure play(const std::string& script);

/// Opens a level by number or file, as the driver's `level` does, and waits until the board takes a swap; the failure
/// when it does not.
host::Failure openLevel(const std::string& level);
/// The same, where a failure skips the benchmark and gives null.
plumvale::GameLayer* openLevel(benchmark::State& state, const std::string& level);

/// Enters the screen through the loading page, as a hub's button does, and waits until the page has lifted. A hub is
/// then given the time to greet the player and is left past its pop-ups, as the driver's `home` leaves them.
host::Failure enterScreen(engine::Scene* scene, bool isHub);

/// A level file of bench/levels/.
std::string benchLevel(const std::string& name);

}  // namespace bench
