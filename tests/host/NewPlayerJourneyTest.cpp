// A new player's first ten days by touch, through the driver: each launch is a run of its own, and the end of its
// script a kill.

#include <gtest/gtest.h>

#include <iostream>

#include "support/NewPlayerJourney.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

TEST(NewPlayerJourneyTest, FromANewSaveToLevelSeventyFiveEachFeatureOpensWhereItsPartPutsItPaysOnceAndCanBeLeft) {
    const engine::TemporaryFolder folder;
    NewPlayerJourney journey(folder.path("data"), folder.write("host.json", NewPlayerJourney::kHost));
    while (journey.playNext()) {
    }
    std::cout << journey.calendar();
    EXPECT_EQ(journey.unmet(), std::vector<std::string>());
    EXPECT_GE(journey.now().last["level"], NewPlayerJourney::kLastLevel);
}

}  // namespace
}  // namespace plumvale
