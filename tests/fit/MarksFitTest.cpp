// The marks above and below a line where they once ran into what stood beside them: the Vietnamese word of a sale's
// discount badge into its figure, and a Thai tutorial's top line into its bubble's rim.

#include <gtest/gtest.h>

#include "editor/developer/TestGameAlert.h"
#include "engine/base/Log.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

constexpr engine::PixelSize kTall{720, 1280};
constexpr engine::PixelSize kTaller{720, 1560};
constexpr engine::PixelSize kWide{960, 1280};

std::string listed(engine::PixelSize shape, const std::vector<Tour::Misfit>& misfits) {
    std::string lines;
    for (const Tour::Misfit& each : misfits) {
        lines += engine::formatText("%dx%d, ", shape.width, shape.height) + each.language + ", " + each.place + ": " +
                 describe(each.misfit) + "\n";
    }
    return lines;
}

TEST(DiscountBadges, KeepTheVietnameseWordsMarksOffTheFigureBelowIt) {
    const std::vector<Tour::Place> sales = {
        static_cast<int>(TestGameAlert::holidaySaleEntry(HolidaySaleID::Halloween2)),
        static_cast<int>(TestGameAlert::holidaySaleEntry(HolidaySaleID::Summer))};
    std::string misfits;
    for (const engine::PixelSize shape : {kTall, kTaller})
        misfits += listed(shape, misfitsOf(shape, Vietnamese, sales, false));
    EXPECT_EQ(misfits, "");
}

TEST(TutorialBubbles, KeepTheThaiMarksOfTheirTopLineInsideTheRim) {
    std::string misfits;
    for (const engine::PixelSize shape : {kTall, kTaller, kWide}) {
        Tour tour(shape);
        tour.speak(Thai);
        for (const int level : {6, 57}) tour.visitTutorial(level);
        misfits += listed(shape, tour.misfits());
    }
    EXPECT_EQ(misfits, "");
}

}  // namespace
}  // namespace plumvale
