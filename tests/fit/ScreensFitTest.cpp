// Every hub and feature screen, every tutorial's step and every dialog of the alert gallery, at each shape, in one
// language of each script; in every language of it with SOAK_FIT set, as scripts/soak --fit runs it.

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

/// A share of the tour, each in a game of its own, so that CTest runs them side by side; together they look at all.
enum class Share { Screens, Tutorials, GalleryFront, GalleryMiddle, GalleryBack, FeatureStates, SaleEndings };
struct NamedShare {
    const char* name;
    Share share;
};
constexpr NamedShare kShares[] = {
    {"Screens", Share::Screens},           {"Tutorials", Share::Tutorials},
    {"GalleryFront", Share::GalleryFront}, {"GalleryMiddle", Share::GalleryMiddle},
    {"GalleryBack", Share::GalleryBack},   {"FeatureStates", Share::FeatureStates},
    {"SaleEndings", Share::SaleEndings},
};
/// The gallery is the longest: its thirds have a game each.
constexpr int kGalleryParts = 3;

/// The share in each language in turn; the states take the languages themselves, state by state.
void visitShare(Tour& tour, Share share, const std::vector<VTLanguageType>& languages) {
    if (share == Share::FeatureStates) return tour.visitStates(languages, Tour::StatesPart::Features);
    if (share == Share::SaleEndings) return tour.visitStates(languages, Tour::StatesPart::SaleEndings);
    for (std::size_t i = 0; i < languages.size() && !testing::Test::HasFatalFailure(); ++i) {
        tour.speak(languages[i]);
        if (share == Share::Screens) tour.visitScreens();
        if (share == Share::Tutorials) tour.visitTutorials();
        if (share == Share::GalleryFront) tour.visitGalleryPart(0, kGalleryParts);
        if (share == Share::GalleryMiddle) tour.visitGalleryPart(1, kGalleryParts);
        if (share == Share::GalleryBack) tour.visitGalleryPart(2, kGalleryParts);
    }
}

class EveryScreenFits : public testing::TestWithParam<std::tuple<NamedShape, Script, NamedShare>> {};

TEST_P(EveryScreenFits, InTheLanguagesOfItsScript) {
    const auto& [shape, script, share] = GetParam();
    Tour tour(shape.size, Tour::kLevel, {.insets = shape.insets});
    const std::size_t count = std::getenv("SOAK_FIT") ? script.languages.size() : 1;
    const std::vector<VTLanguageType> visited(script.languages.begin(), script.languages.begin() + count);
    if (!HasFatalFailure()) visitShare(tour, share.share, visited);

    EXPECT_EQ(tour.misfitLines(), "");
    std::cout << shape.name << ", " << script.name << ", " << share.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenFits,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapesAndWindows)),
                                          testing::ValuesIn(kScripts), testing::ValuesIn(kShares)),
                         [](const testing::TestParamInfo<std::tuple<NamedShape, Script, NamedShare>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name +
                                    std::get<2>(info.param).name;
                         });

}  // namespace
}  // namespace plumvale
