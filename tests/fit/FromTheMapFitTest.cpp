// What a player opens from the level map, as the player opens it, in every language at the phones' shapes and on the
// notched phone: the life store and the energy store from the map's counters, with a life lost so that the video for
// one is offered, and the start dialog of the level to play next from the map's Play, whose win streak's title keeps
// clear of the crown banner that a narrow screen moves in over it.

#include <gtest/gtest.h>

#include <string>

#include "support/DeviceLanguages.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

struct Shape {
    const char* size;
    /// The host's device, as JSON; empty for a screen without a notch or a home bar.
    const char* device;
};
constexpr Shape kShapes[] = {{"720x1280", ""},
                             {"720x1560", ""},
                             {"960x1280", ""},
                             {"720x1280", R"({"device": {"safeInsets": [60, 0, 0, 120]}})"}};

/// The driver's script of a way from the map, which ends in a `fit` of each dialog that it opens.
struct Way {
    const char* name;
    const char* script;
};
constexpr Way kWays[] = {
    // A level left after its first move costs a life; the stores then open from the counters at the map's top.
    {"the stores",
     "level 151\nmove\nback\nwait 1\ntap NegativeAlertMenuItem\nwait 3\nhome 60\nwait 2\n"
     "tap MainLifePanel\nuntil LifeStoreAlert\nwait 3\nfit\nhome 10\n"
     "tap MainEnergyPanel\nuntil MergeEnergyStoreAlert\nwait 3\nfit\n"},
    // Level 151 pays a crown, whose banner stands over the win streak.
    {"the level's start dialog",
     "level 151\nback\nuntil MainMenuLayer\nhome 60\nwait 2\ntap PlayMenuItem\nuntil GameStartAlert\nwait 3\nfit\n"},
};

class FromTheMap : public testing::TestWithParam<const char*> {};

TEST_P(FromTheMap, FitsAsThePlayerOpensIt) {
    for (const Way& way : kWays) {
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(way.name) + ", " + shape.size + (*shape.device ? " notched" : ""));
            engine::TemporaryFolder folder;
            std::string options =
                std::string("--language ") + GetParam() + " --size " + shape.size + " --data " + folder.path("data");
            if (*shape.device) options += " --host " + folder.write("host.json", shape.device);
            const ProgramRun run = drive(way.script, options);
            ASSERT_EQ(run.status, 0) << run.errors;
            EXPECT_EQ(run.out, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FromTheMap, layoutDeviceLanguages(), languageCaseName);

}  // namespace
}  // namespace plumvale
