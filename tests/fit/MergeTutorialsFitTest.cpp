// The merge tutorials as a player who has just opened the merge game follows them, at every shape, the phone with a
// notch and a home bar included, where the board gives up its room and its tutorial's bubble, whose longest texts
// shrink onto its face, keeps the size that reads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// The smallest letters and the longest words.
constexpr VTLanguageType kLanguages[] = {Japanese, German};

class MergeTutorials : public testing::TestWithParam<std::tuple<NamedShape, VTLanguageType>> {};

TEST_P(MergeTutorials, FitEveryStep) {
    const auto& [shape, language] = GetParam();
    Tour tour(shape.size, 1, {.insets = shape.insets});
    if (const char* folder = std::getenv("PLUMVALE_SHOTS")) tour.shootInto(folder);
    tour.speak(language);
    tour.visitMergeTutorials();
    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << shape.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergeTutorials,
                         testing::Combine(testing::ValuesIn(kTourShapesAndNotch), testing::ValuesIn(kLanguages)),
                         [](const testing::TestParamInfo<std::tuple<NamedShape, VTLanguageType>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    VTLanguageManager::getLanguageCode(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace plumvale
