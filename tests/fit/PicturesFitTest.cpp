// The dialogs and screens whose texts ran into the pictures beside them, in every language at each shape: a coin row
// under the submarine's label, a timer's plate and clock over a sale's subtitle, a clock beside a long countdown, a
// portrait over a card's badge. None now hides a text's ink.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <tuple>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"
#include "liveops/FeatureIds.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;
using Tag = TestGameAlert::TestAlertTag;

constexpr VTLanguageType kLanguages[] = {English, German,     French,     Italian,           Spanish, Portuguese,
                                         Turkish, Indonesian, Vietnamese, SimpleChinese,     Russian, Japanese,
                                         Korean,  Thai,       Hindi,      TraditionalChinese};

/// The gallery's entry, as the tour opens it.
constexpr int entry(Tag tag) {
    return static_cast<int>(tag);
}

constexpr int sale(HolidaySaleID holiday) {
    return entry(TestGameAlert::holidaySaleEntry(holiday));
}

/// The tracking prompt's explanation, whose Chinese headline stood on the prompt's picture.
constexpr int kTrackingPrompt = 6;
/// The notice of a new version, whose reward ran into its caption in Vietnamese.
constexpr int kUpdateReminder = 54;
/// The crown rush, whose title ran into the crowns' badge.
constexpr int kCrownRush = 46;
/// The season pass's help with the medals, whose captions ran onto the level's card.
constexpr int kMedalHelp = 113;
/// The merge board's storage, whose new slot's caption ran onto its button.
constexpr int kStorage = 150;

const std::vector<Tour::Place> kPlaces = {
    entry(Tag::Submarine),
    entry(Tag::Missions),
    sale(HolidaySaleID::Autumn),
    sale(HolidaySaleID::FathersDay),
    sale(HolidaySaleID::Cowboy),
    sale(HolidaySaleID::FifthAnniversary),
    sale(HolidaySaleID::Halloween2),
    sale(HolidaySaleID::NewYear2),
    sale(HolidaySaleID::LunarNewYear),
    kTrackingPrompt,
    kUpdateReminder,
    kCrownRush,
    kMedalHelp,
    kStorage,
    "TreasureSeasonMainLayer",
    "MergeGameLayer",
};

struct Shape {
    const char* name;
    PixelSize size;
};
constexpr Shape kShapes[] = {{"Tall", {720, 1280}}, {"Taller", {720, 1560}}, {"Wide", {960, 1280}}};
/// The languages are shared out among this many tests at each shape, in order, which CTest runs side by side.
constexpr int kLanguageShares = 4;

class PicturesFit : public testing::TestWithParam<std::tuple<Shape, int>> {};

TEST_P(PicturesFit, NoPictureHidesTheInkOfATextInAnyLanguage) {
    const auto& [shape, share] = GetParam();
    Tour tour(shape.size);
    for (const VTLanguageType language : languageShare(kLanguages, share, kLanguageShares)) {
        tour.speak(language);
        tour.visitPlaces(kPlaces);
    }
    std::string found;
    for (const Tour::Misfit& each : tour.misfits()) {
        if (each.misfit.kind == player::Misfit::LabelOverPicture)
            found += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    }
    EXPECT_EQ(found, "");
    std::cout << shape.name << ", share " << share + 1 << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, PicturesFit,
                         testing::Combine(testing::ValuesIn(tourCases(kShapes)), testing::Range(0, kLanguageShares)),
                         [](const testing::TestParamInfo<std::tuple<Shape, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param) + 1) + "of" +
                                    std::to_string(kLanguageShares);
                         });

}  // namespace
}  // namespace plumvale
