// Every hub and feature screen and every dialog of the alert gallery, at each shape, in one language of each script;
// in every language of it with SOAK_FIT set, as scripts/soak --fit runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "fit/Tour.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// The first is the short form's: the longest texts of the script, or its only language.
struct Script {
    const char* name;
    std::vector<VTLanguageType> languages;
};
const Script kScripts[] = {
    {"Latin", {German, English, French, Italian, Spanish, Portuguese, Turkish, Indonesian, Vietnamese}},
    {"Han", {SimpleChinese, TraditionalChinese}},
    {"Cyrillic", {Russian}},
    {"Kana", {Japanese}},
    {"Hangul", {Korean}},
    {"Thai", {Thai}},
    {"Devanagari", {Hindi}},
};

class EveryScreenFits : public testing::TestWithParam<std::tuple<NamedShape, Script>> {};

TEST_P(EveryScreenFits, InTheLanguagesOfItsScript) {
    const auto& [shape, script] = GetParam();
    Tour tour(shape.size, Tour::kLevel, {.insets = shape.insets});
    const std::size_t count = std::getenv("SOAK_FIT") ? script.languages.size() : 1;
    const std::vector<VTLanguageType> visited(script.languages.begin(), script.languages.begin() + count);
    for (std::size_t i = 0; i < count && !HasFatalFailure(); ++i) tour.visitAll(script.languages[i]);
    if (!HasFatalFailure()) tour.visitStates(visited);

    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << shape.name << ", " << script.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenFits,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapesAndWindows)),
                                          testing::ValuesIn(kScripts)),
                         [](const testing::TestParamInfo<std::tuple<NamedShape, Script>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace plumvale
