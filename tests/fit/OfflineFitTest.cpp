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

std::string shapeName(const testing::TestParamInfo<PixelSize>& info) {
    return formatText("%dx%d", info.param.width, info.param.height);
}

class Offline : public testing::TestWithParam<PixelSize> {};

TEST_P(Offline, FitsWithoutTheNetworkAndWhenItComesBack) {
    Tour tour(GetParam(), Tour::kLevel, {.startsAt = kEvening, .host = kOffline, .playedBefore = kOnline});
    if (const char* folder = std::getenv("PLUMVALE_SHOTS")) tour.shootInto(folder);
    tour.visitOffline(tourLanguages());
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits())
        misfits += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
    std::cout << tour.tally() << '\n';
}

// A game to a process: the server's time, once it has come, stays for the process.
INSTANTIATE_TEST_SUITE_P(Shapes, Offline,
                         testing::Values(PixelSize{720, 1280}, PixelSize{720, 1560}, PixelSize{960, 1280}), shapeName);

}  // namespace
}  // namespace plumvale
