// The desktop host's settings file (`--host FILE`), which the Java side reads at its start and answers the game from.

#include "app/config/DataConfig.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "fuzz/Input.h"
#include "fuzz/Saves.h"
#include "host/java/JavaSide.h"
#include "support/EveryJavaCall.h"

namespace {

/// For the answers that the Java side gives on a later step.
constexpr int kStepsAfterTheCalls = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumvale;
    fuzz::useThePackage();
    static const bool configured = [] { return DataConfig::shareInstance() != nullptr; }();
    std::ignore = configured;
    const std::string file = engine::Files::writableFolder() + "host.json";
    if (!engine::Files::write(file, fuzz::textOf(data, size))) return 0;
    const std::unique_ptr<host::JavaSide> java = host::JavaSide::start(host::Attendance::Nobody, file);
    if (!java) return 0;
    makeEveryJavaCall();
    for (int step = 0; step < kStepsAfterTheCalls; ++step) engine::Stage::step();
    // What the calls have bought and saved would pile up from input to input.
    fuzz::eraseTheSaves();
    return 0;
}
