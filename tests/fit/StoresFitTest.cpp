// The life store and the energy store as a player opens them from the map's counters, with a life lost so that the
// video for one is offered, in every language at the phones' shapes and on the notched phone.

#include <gtest/gtest.h>

#include <string>

#include "support/DeviceLanguages.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

struct StoreShape {
    const char* size;
    /// The host's device, as JSON; empty for a screen without a notch or a home bar.
    const char* device;
};
constexpr StoreShape kShapes[] = {{"720x1280", ""},
                                  {"720x1560", ""},
                                  {"960x1280", ""},
                                  {"720x1280", R"({"device": {"safeInsets": [60, 0, 0, 120]}})"}};

/// A level left after its first move costs a life; the stores then open from the counters at the map's top.
constexpr char kScript[] =
    "level 151\nmove\nback\nwait 1\ntap NegativeAlertMenuItem\nwait 3\nhome 60\nwait 2\n"
    "tap MainLifePanel\nuntil LifeStoreAlert\nwait 3\nfit\nhome 10\n"
    "tap MainEnergyPanel\nuntil MergeEnergyStoreAlert\nwait 3\nfit\n";

class StoresFit : public testing::TestWithParam<const char*> {};

TEST_P(StoresFit, TheLifeAndEnergyStoresFitAsThePlayerOpensThem) {
    for (const StoreShape& shape : kShapes) {
        SCOPED_TRACE(std::string(shape.size) + (*shape.device ? " notched" : ""));
        engine::TemporaryFolder folder;
        std::string options =
            std::string("--language ") + GetParam() + " --size " + shape.size + " --data " + folder.path("data");
        if (*shape.device) options += " --host " + folder.write("host.json", shape.device);
        const ProgramRun run = drive(kScript, options);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoresFit, kDeviceLanguages, languageCaseName);

}  // namespace
}  // namespace plumvale
