// The discount badges of the sales' cards, grown with their words where a face would set them too small to read, in
// every language at each shape: each keeps off the coin piles, the goods and the next card beside it, on the screen.
// The New Year sale is opened from the map as a player opens it, on a day of the sale; the others from the gallery.

#include <gtest/gtest.h>

#include <iostream>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"
#include "liveops/FeatureIds.h"
#include "support/LanguagesAndWindows.h"

namespace plumvale {
namespace {

using Tag = TestGameAlert::TestAlertTag;

/// A Saturday of the New Year sale, with the weekend sale beside it.
constexpr char kNewYearsSaturday[] = "2027-01-02T12:00:00Z";

/// The misfits that a badge grown or moved makes: over the pictures beside it, off the screen or cut by the strip that
/// holds it, over a text.
bool isBadgesMisfit(player::Misfit kind) {
    using enum player::Misfit;
    return kind == GrownBadgeOnPicture || kind == PictureOffScreen || kind == CutByClip || kind == LabelOverPicture;
}

/// The gallery's entries of the play-on offer, whose strip's packs carry badges, in each design and difficulty.
constexpr int kFirstPlayOn = 27;
constexpr int kLastPlayOn = 36;
/// The weekend sale's designs.
constexpr int kWeekendDesigns = 6;

/// Every holiday sale, every weekend design and every play-on offer of the gallery.
std::vector<Tour::Place> salesWithBadges() {
    std::vector<Tour::Place> places;
    for (int id = static_cast<int>(HolidaySaleID::Christmas); id <= static_cast<int>(HolidaySaleID::Easter2); ++id)
        places.push_back(static_cast<int>(TestGameAlert::holidaySaleEntry(HolidaySaleID{id})));
    for (int design = 0; design < kWeekendDesigns; ++design)
        places.push_back(static_cast<int>(Tag::FirstWeekendSale) + design);
    for (int entry = kFirstPlayOn; entry <= kLastPlayOn; ++entry) places.push_back(entry);
    return places;
}

class SaleBadges : public testing::TestWithParam<std::tuple<NamedShape, VTLanguageType>> {};

TEST_P(SaleBadges, KeepOffThePicturesBesideThem) {
    const auto& [shape, language] = GetParam();
    Tour tour(shape.size, Tour::kLevel, {.startsAt = kNewYearsSaturday, .insets = shape.insets});
    tour.speak(language);
    tour.visitMapButton("HolidaySaleItem");
    tour.visitPlaces(salesWithBadges());
    std::string found;
    for (const Tour::Misfit& each : tour.misfits()) {
        if (isBadgesMisfit(each.misfit.kind)) found += each.place + ": " + describe(each.misfit) + "\n";
    }
    EXPECT_EQ(found, "");
    std::cout << shape.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SaleBadges,
    testing::Combine(testing::ValuesIn(tourCases(kTourShapesAndNotch)), testing::ValuesIn(tourCaseLanguages())),
    [](const testing::TestParamInfo<std::tuple<NamedShape, VTLanguageType>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + languageName({std::get<1>(info.param), info.index});
    });

}  // namespace
}  // namespace plumvale
