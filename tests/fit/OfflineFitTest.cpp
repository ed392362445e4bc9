// The hubs and their dialogs for a player who played online this morning and opens the game in the evening without a
// network, at each shape, in the first language of each script; in all sixteen with SOAK_FIT set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/base/Log.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

/// At the driver's own time, the player came to the level of the tour and back to the map, which began the missions'
/// week.
constexpr char kOnline[] = "level 151\nback\nuntil MainMenuLayer\nhome 60\n";
/// Six hours after the driver's own time, where no countdown on the map is in its last day.
constexpr char kEvening[] = "2026-12-26T18:00:00Z";
/// No network at all: no purchases, adverts, remote configuration or server time.
constexpr char kOffline[] =
    R"({"device": {"online": false}, "time": {"available": false}, "fetch": {"succeeds": false},)"
    R"( "adverts": {"available": false}})";

class Offline : public testing::TestWithParam<ShapeAndShare> {};
/// The languages are shared out among this many games at each shape, which CTest runs side by side; the last share's
/// game sees the network come back.
constexpr int kOfflineShares = 2;

TEST_P(Offline, FitsWithoutTheNetworkAndWhenItComesBack) {
    const auto& [shape, share] = GetParam();
    Tour tour(shape, Tour::kLevel, {.startsAt = kEvening, .host = kOffline, .playedBefore = kOnline});
    tour.visitOffline(languageShare(tourLanguages(), share, kOfflineShares));
    if (share == kOfflineShares - 1) tour.visitNetworkComingBack();
    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << tour.tally() << '\n';
}

// A game to a process: the server's time, once it has come, stays for the process.
INSTANTIATE_TEST_SUITE_P(Shapes, Offline, tourShapesAndShares(kOfflineShares), shapeAndShareName<kOfflineShares>);

}  // namespace
}  // namespace plumvale
