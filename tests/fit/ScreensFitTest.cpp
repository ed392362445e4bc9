// Every hub and feature screen and every dialog of the alert gallery, at each shape, in one language of each script;
// in every language of it with SOAK_FIT set, as scripts/soak --fit runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

struct Shape {
    const char* name;
    PixelSize size;
};
constexpr Shape kShapes[] = {{"Tall", {720, 1280}}, {"Taller", {720, 1560}}, {"Wide", {960, 1280}}};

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

class EveryScreenFits : public testing::TestWithParam<std::tuple<Shape, Script>> {};

TEST_P(EveryScreenFits, InTheLanguagesOfItsScript) {
    const auto& [shape, script] = GetParam();
    Tour tour(shape.size);
    const std::size_t count = std::getenv("SOAK_FIT") ? script.languages.size() : 1;
    for (std::size_t i = 0; i < count && !HasFatalFailure(); ++i) tour.visitAll(script.languages[i]);

    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits())
        misfits += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
    std::cout << shape.name << ", " << script.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenFits,
                         testing::Combine(testing::ValuesIn(kShapes), testing::ValuesIn(kScripts)),
                         [](const testing::TestParamInfo<std::tuple<Shape, Script>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace plumvale
