// A game that starts at the midnight that opens the missions' week and a weekend, where the missions' countdown and
// the hubs' are at their widest: the missions, what the map's buttons open, and every hub and feature screen, at each
// shape, in the first language of each script; in all sixteen with SOAK_FIT set. The server's clock, which the
// missions read, only runs on, so a game of its own in a process of its own is the one way to reach that moment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/base/Log.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

/// Friday, 25 December 2026, at midnight UTC, the device's time zone.
constexpr char kWeeksFirstSecond[] = "2026-12-25T00:00:00Z";

class WeeksFirstHour : public testing::TestWithParam<ShapeAndShare> {};
/// The languages are shared out among this many games at each shape, which CTest runs side by side.
constexpr int kWeeksFirstHourShares = 3;

TEST_P(WeeksFirstHour, FitsWithTheWidestCountdowns) {
    const auto& [shape, share] = GetParam();
    Tour tour(shape, Tour::kLevel, {.startsAt = kWeeksFirstSecond});
    tour.visitWeeksFirstHour(languageShare(tourLanguages(), share, kWeeksFirstHourShares));
    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, WeeksFirstHour, tourShapesAndShares(kWeeksFirstHourShares),
                         shapeAndShareName<kWeeksFirstHourShares>);

}  // namespace
}  // namespace plumvale
