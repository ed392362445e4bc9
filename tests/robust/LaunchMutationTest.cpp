/*
 * Plays a journey once for a sound set of saves, then in each round damages a fresh copy of them,
 * reshapes the remote values and starts the driver on both. The driver loads the copy, waits and
 * lets the monkey play. A round passes when the driver exits with status 0; nothing compares the
 * state it prints.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/java/Settings.h"
#include "robust/Journey.h"
#include "robust/Mutator.h"
#include "support/Levels.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

/// The real game, from its splash on, on saves and remote values that have been damaged or reshaped.
TEST(LaunchMutations, TheGamePlaysOnDamagedSavesAndStrangeRemoteValues) {
    const Journey journey;
    const std::string played = journey.freshCopy("played");
    ASSERT_EQ(runShell("./plumvale-drive " + journey.optionsFor(played), Journey::kScript).status, 0);
    std::vector<std::string> mains;
    for (const std::string& file : saveFilesIn(played))
        if (file.find("/Backup/") == std::string::npos) mains.push_back(file.substr(played.size()));
    const host::Settings defaults;
    const std::string remoteValues = jsonOf(&defaults["remoteConfig"]);

    const int count = settingFromEnvironment("SOAK_LAUNCH_MUTATIONS", 8);
    const int firstSeed = settingFromEnvironment("SOAK_FIRST_SEED", 1);
    // One mutator serves all the rounds, so a round's damage hangs on the draws before it: round 5
    // from seed 1 comes back only by playing on from seed 1, not by starting at 6.
    Mutator mutator(firstSeed);
    for (int round = 0; round < count; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string data = journey.folder().path("mutated");
        // Without this, the last round's damage would carry over, and `fs::copy` would throw on
        // the files already there.
        fs::remove_all(data);
        fs::copy(played, data, fs::copy_options::recursive);
        const std::string file = data + mains[mutator.random().index(mains.size())];
        mutateSave(file, mutator);
        if (mutator.random().index(2) == 0 && fs::exists(backupOf(file))) mutateSave(backupOf(file), mutator);
        const std::string remote = mutator.reshaped(remoteValues);
        // Values reshaped into something other than an object are left out, and the host file is
        // then an empty object.
        const std::string host = journey.folder().write(
            "mutated.json", remote.starts_with('{') ? R"({"remoteConfig": )" + remote + "}" : "{}");

        const ProgramRun run = runShell(
            "./plumvale-drive --seed " + std::to_string(firstSeed + round) + " --data " + data + " --host " + host,
            "wait 5\nmonkey 30\nstate\n");
        EXPECT_EQ(run.status, 0) << file << "\n" << remote << "\n" << run.errors;
    }
}

}  // namespace
}  // namespace plumvale
