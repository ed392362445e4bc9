// The energy dialogs of the challenge levels and the dream ladder, whose explanation counts what a level costs in
// digits ("Ein Aufstieg kostet 1 Energie."), in every language at the widest and the narrowest dialog.

#include <gtest/gtest.h>

#include <string>

#include "support/DeviceLanguages.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The map's button of each mode whose screen has an energy button.
constexpr const char* kModes[] = {"ChallengeMenuItem", "DreamlandMenuItem"};
constexpr const char* kShapes[] = {"720x1280", "960x1280"};

class EnergyCounts : public testing::TestWithParam<const char*> {};

/// No line ends between a count and what it counts, and nothing else in the dialog misfits.
TEST_P(EnergyCounts, KeepEachCountWithWhatItCounts) {
    for (const char* mode : kModes) {
        for (const char* shape : kShapes) {
            engine::TemporaryFolder folder;
            const ProgramRun run =
                drive(std::string("level 151\nback\nuntil MainMenuLayer\nhome 60\ntap ") + mode +
                          "\nwait 3\nhome 10\ntap EventEnergyMenuItem\nuntil EventEnergyAlert\n"
                          "wait 2\nfit\n",
                      std::string("--language ") + GetParam() + " --size " + shape + " --data " + folder.path("data"));
            ASSERT_EQ(run.status, 0) << mode << " at " << shape << ": " << run.errors;
            EXPECT_EQ(run.out, "") << mode << " at " << shape;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EnergyCounts, layoutDeviceLanguages(), languageCaseName);

}  // namespace
}  // namespace plumvale
