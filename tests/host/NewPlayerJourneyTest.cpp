// A new player's first ten days by touch, through the driver: each launch is a run of its own, and the end of its
// script a kill. Under CTest the journey's halves have played the ten days, once for every case that looks at them,
// and this case looks at what each of their launches printed; run alone, it plays them itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "support/KeptLaunches.h"
#include "support/NewPlayerJourney.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The runs of the launches that the journey's halves kept, each given to the launch that this journey plans in its
/// place, which must be the one that they played.
NewPlayerJourney::Runs keptRuns(const KeptLaunches& kept, const std::vector<Launch>& played) {
    return [&kept, &played](std::size_t number, const Launch& launch) {
        if (number >= played.size()) {
            ADD_FAILURE() << "the kept journey ended before launch " << number << " at " << launch.time();
            return ProgramRun{-1, "", ""};
        }
        EXPECT_EQ(played[number].time(), launch.time()) << "launch " << number;
        EXPECT_EQ(played[number].seed, launch.seed) << "launch " << number;
        EXPECT_EQ(played[number].script, launch.script) << "launch " << number << " at " << launch.time();
        return kept.runOf(number);
    };
}

TEST(NewPlayerJourneyTest, FromANewSaveToLevelSeventyFiveEachFeatureOpensWhereItsPartPutsItPaysOnceAndCanBeLeft) {
    const engine::TemporaryFolder folder;
    const bool shared = sharedJourneyFolder() != nullptr;
    const KeptLaunches kept(shared ? std::filesystem::absolute(sharedJourneyFolder()).string() : "");
    const std::vector<Launch> played = shared ? kept.launches() : std::vector<Launch>();
    if (shared) {
        ASSERT_FALSE(played.empty()) << "the journey's halves kept no whole journey";
    }
    NewPlayerJourney journey(folder.path("data"), folder.write("host.json", NewPlayerJourney::kHost),
                             shared ? keptRuns(kept, played) : NewPlayerJourney::Runs());
    while (journey.playNext()) {
    }
    std::cout << journey.calendar();
    EXPECT_EQ(journey.unmet(), std::vector<std::string>());
    EXPECT_GE(journey.now().last["level"], NewPlayerJourney::kLastLevel);
    if (shared) {
        EXPECT_EQ(journey.launches().size(), played.size()) << "launches kept and not looked at";
    }
}

}  // namespace
}  // namespace plumvale
