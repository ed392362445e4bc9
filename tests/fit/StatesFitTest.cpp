// The dialogs in the states that the gallery's samples do not show, at each shape, in the language of the Latin
// script that the short tours leave out, whose words for an ended feature are the longest on their pills; and what the
// map's buttons open at the levels where the hub's features change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>

#include "engine/base/Log.h"
#include "fit/Tour.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// A shape and a part of the states, each in a game of its own, which CTest runs side by side.
using ShapeAndPart = std::tuple<PixelSize, Tour::StatesPart>;
class DialogStates : public testing::TestWithParam<ShapeAndPart> {};
/// "720x1280_Features".
std::string shapeAndPartName(const testing::TestParamInfo<ShapeAndPart>& info) {
    const auto& [shape, part] = info.param;
    return formatText("%dx%d_%s", shape.width, shape.height,
                      part == Tour::StatesPart::Features ? "Features" : "SaleEndings");
}

TEST_P(DialogStates, FitInVietnamese) {
    const auto& [shape, part] = GetParam();
    Tour tour(shape);
    // PLUMVALE_SHOTS_LANGUAGE=ru shoots them in Russian instead.
    const char* code = std::getenv("PLUMVALE_SHOTS_LANGUAGE");
    tour.visitStates({code ? VTLanguageManager::getLanguageFromPlatformLanguage(code) : Vietnamese}, part);
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits()) misfits += each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
    std::cout << tour.tally() << '\n';
}

/// The map's buttons for a player who climbs through the levels where the hub's features change, at each shape, in the
/// first language of each script; in all of them with SOAK_FIT set.
class HubLevels : public testing::TestWithParam<ShapeAndShare> {};
/// The languages are shared out among this many climbs at each shape, which CTest runs side by side.
constexpr int kHubLevelsShares = 4;

TEST_P(HubLevels, FitAsThePlayerClimbs) {
    const auto& [shape, share] = GetParam();
    Tour tour(shape, Tour::kFirstChangingLevel);
    tour.visitLevels(languageShare(tourLanguages(), share, kHubLevelsShares));
    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << tour.tally() << '\n';
}

// A game to a process: the features' records outlive a game in its process.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogStates,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapes)),
                                          testing::Values(Tour::StatesPart::Features, Tour::StatesPart::SaleEndings)),
                         shapeAndPartName);
INSTANTIATE_TEST_SUITE_P(Shapes, HubLevels, tourShapesAndShares(kHubLevelsShares), shapeAndShareName<kHubLevelsShares>);

}  // namespace
}  // namespace plumvale
