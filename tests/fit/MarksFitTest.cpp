// The marks above and below a line where they once ran into what stood beside them: the Vietnamese word of a sale's
// discount badge into its figure, and a Thai tutorial's top line into its bubble's rim.

#include <gtest/gtest.h>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

class DiscountBadges : public testing::TestWithParam<engine::PixelSize> {};
class TutorialBubbles : public testing::TestWithParam<engine::PixelSize> {};

TEST_P(DiscountBadges, KeepTheVietnameseWordsMarksOffTheFigureBelowIt) {
    const std::vector<Tour::Place> sales = {
        static_cast<int>(TestGameAlert::holidaySaleEntry(HolidaySaleID::Halloween2)),
        static_cast<int>(TestGameAlert::holidaySaleEntry(HolidaySaleID::Summer))};
    Tour tour(GetParam());
    tour.speak(Vietnamese);
    tour.visitPlaces(sales);
    EXPECT_EQ(tour.misfitLines(), "");
}

TEST_P(TutorialBubbles, KeepTheThaiMarksOfTheirTopLineInsideTheRim) {
    Tour tour(GetParam());
    tour.speak(Thai);
    for (const int level : {6, 57}) tour.visitTutorial(level);
    EXPECT_EQ(tour.misfitLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DiscountBadges,
                         testing::Values(engine::PixelSize{720, 1280}, engine::PixelSize{720, 1560}), shapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBubbles, testing::ValuesIn(tourCases(kTourShapes)), shapeName);

}  // namespace
}  // namespace plumvale
