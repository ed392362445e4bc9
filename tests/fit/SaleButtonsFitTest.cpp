// The map's buttons of the holiday sales that draw their countdowns in their own colours and outlines, each on the
// pill under it, on a day of each sale, in every language: a thick outline or the tail of a g reaches past the text's
// box.

#include <gtest/gtest.h>

#include "fit/Tour.h"

namespace plumvale {
namespace {

struct SaleDay {
    const char* name;
    /// A morning inside the sale's dates, as the driver's `--time` takes it.
    const char* startsAt;
};

const SaleDay kSaleDays[] = {
    {"LunarNewYear", "2027-02-03T09:00:00Z"},
    {"FathersDay", "2027-06-16T09:00:00Z"},
    {"BlackFriday", "2027-11-24T09:00:00Z"},
};

class SaleButtons : public testing::TestWithParam<std::tuple<SaleDay, engine::PixelSize>> {};

TEST_P(SaleButtons, HoldTheirCountdownsOnTheirPillsInEveryLanguage) {
    const auto& [day, shape] = GetParam();
    Tour tour(shape, Tour::kLevel, {.startsAt = day.startsAt});
    for (const VTLanguageType language : everyTourLanguage()) {
        tour.speak(language);
        tour.visitScreen("MainMenuLayer");
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Days, SaleButtons,
                         testing::Combine(testing::ValuesIn(kSaleDays), testing::ValuesIn(tourCases(kTourShapes))),
                         [](const testing::TestParamInfo<std::tuple<SaleDay, engine::PixelSize>>& info) {
                             const engine::PixelSize shape = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(shape.width) +
                                    "x" + std::to_string(shape.height);
                         });

}  // namespace
}  // namespace plumvale
