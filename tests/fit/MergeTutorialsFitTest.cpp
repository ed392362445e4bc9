// The merge tutorials as a player who has just opened the merge game follows them, at every shape, the phone with a
// notch and a home bar included, where the board gives up its room and its tutorial's bubble, whose longest texts
// shrink onto its face, keeps the size that reads; in the first language of each script, in all sixteen with SOAK_FIT
// set. The tutorials show once in a game, so each language has a game of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "fit/Tour.h"

namespace plumvale {
namespace {

class MergeTutorials : public testing::TestWithParam<std::tuple<NamedShape, VTLanguageType>> {};

TEST_P(MergeTutorials, FitEveryStep) {
    const auto& [shape, language] = GetParam();
    const std::vector<VTLanguageType> spoken = tourLanguages();
    if (std::ranges::find(spoken, language) == spoken.end()) GTEST_SKIP() << "a language that SOAK_FIT adds";
    Tour tour(shape.size, 1, {.insets = shape.insets});
    tour.speak(language);
    tour.visitMergeTutorials();
    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << shape.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, MergeTutorials,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapesAndNotch)),
                                          testing::ValuesIn(tourCaseLanguages())),
                         [](const testing::TestParamInfo<std::tuple<NamedShape, VTLanguageType>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    VTLanguageManager::getLanguageCode(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace plumvale
