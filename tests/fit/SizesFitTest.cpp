// The dialogs whose texts shrank the furthest, each in the languages that shrank them: none now sets a text too small
// to read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "editor/developer/TestGameAlert.h"
#include "engine/base/Log.h"
#include "fit/Tour.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/MainMenuItem.h"
#include "liveops/sales/WeekendSaleData.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

using Tag = TestGameAlert::TestAlertTag;

/// A badge pops in and bobs: by then it has come to rest.
constexpr double kBadgeSettleSeconds = 1.5;
/// The widest count that a badge shows.
constexpr int kTwoDigitBadge = 88;

/// The gallery's entry, as the tour opens it.
constexpr int entry(Tag tag) {
    return static_cast<int>(tag);
}

/// A holiday's dated sale, as the gallery numbers them.
constexpr int sale(HolidaySaleID holiday) {
    return entry(TestGameAlert::holidaySaleEntry(holiday));
}

constexpr int kValentineBundle = sale(HolidaySaleID::Valentine);
/// The sales of three packs whose subtitle says so, the St. Patrick's first.
constexpr int kPackSales[] = {sale(HolidaySaleID::SaintPatrick), sale(HolidaySaleID::FifthAnniversary),
                              sale(HolidaySaleID::Autumn),       sale(HolidaySaleID::Halloween2),
                              sale(HolidaySaleID::NewYear2),     sale(HolidaySaleID::LunarNewYear)};
/// Titles on ribbons, and words on badges, that once ran short of room in the longer languages: the St. Patrick's,
/// Independence Day, summer, cowboy, second and third Valentine's sales, the balloon race's info after a lost round,
/// the merge collection and the fifth weekend sale.
constexpr int kRibbonsAndBadges[] = {
    sale(HolidaySaleID::SaintPatrick), sale(HolidaySaleID::FourthOfJuly), sale(HolidaySaleID::Summer),
    sale(HolidaySaleID::Cowboy),       sale(HolidaySaleID::Valentine2),   sale(HolidaySaleID::Valentine3),
    entry(Tag::BalloonRaceLost),       entry(Tag::MergeCollection),       entry(Tag::FirstWeekendSale) + 4};
/// The dialogs whose titles the package letters into a picture: the first four holiday sales', the welcome back's, the
/// thanks for a purchase and the presentation of goods.
constexpr int kLetteredTitles[] = {sale(HolidaySaleID::Christmas), sale(HolidaySaleID::NewYear),
                                   sale(HolidaySaleID::Valentine), sale(HolidaySaleID::Halloween),
                                   entry(Tag::WelcomeBack),        entry(Tag::PurchaseSuccess),
                                   entry(Tag::ClaimRewards)};

struct Visit {
    const char* name;
    std::vector<VTLanguageType> languages;
    std::vector<int> entries;
};

std::vector<int> salesWithSubtitles() {
    std::vector<int> entries(std::begin(kPackSales), std::end(kPackSales));
    entries.push_back(kValentineBundle);
    return entries;
}

const Visit kVisits[] = {
    {"HelpPages",
     {French, Russian, German, Indonesian},
     {entry(Tag::BoatRaceHelp), entry(Tag::PinataHelp), entry(Tag::TownHelp), entry(Tag::MissionsHelp)}},
    {"SaleSubtitles", {Spanish, French, Portuguese, Russian, German, Indonesian, English}, salesWithSubtitles()},
    {"KanaAndThai", {Japanese, Thai}, {entry(Tag::About), entry(Tag::ChallengeEnergy), kValentineBundle}},
};

class SizesFit : public testing::TestWithParam<Visit> {};

TEST_P(SizesFit, NoTextIsSetTooSmallToRead) {
    const Visit& visit = GetParam();
    Tour tour({720, 1280});
    for (const VTLanguageType language : visit.languages) {
        tour.speak(language);
        for (const int entry : visit.entries) tour.visitEntry(entry);
    }
    std::string tooSmall;
    for (const Tour::Misfit& each : tour.misfits()) {
        if (each.misfit.kind == player::Misfit::TextTooSmall)
            tooSmall += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    }
    EXPECT_EQ(tooSmall, "");
}

TEST(RibbonsAndBadges, HoldTheirTextsAtAReadableSize) {
    Tour tour({720, 1280});
    for (const VTLanguageType language : {German, Russian, French, Japanese, Vietnamese, Italian, Spanish, Turkish}) {
        tour.speak(language);
        for (const int sale : kRibbonsAndBadges) tour.visitEntry(sale);
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

TEST(LetteredTitles, KeepAReadableSizeAndHalfOfTheirEnglishSizeInEveryLanguage) {
    Tour tour({720, 1280});
    const std::vector<VTLanguageType> spoken = VTLanguageManager::sharedInstance()->getAllSupportLanguage();
    for (const VTLanguageType language : spoken) {
        tour.speak(language);
        for (const int dialog : kLetteredTitles) tour.visitEntry(dialog);
    }
    std::string shrunk;
    for (const Tour::Misfit& each : tour.misfits()) {
        const player::Misfit kind = each.misfit.kind;
        if (kind == player::Misfit::TextTooSmall || kind == player::Misfit::TitleShrunk)
            shrunk += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    }
    EXPECT_EQ(shrunk, "") << tour.tally();
}

/// The six designs of the weekend sale, whose long Russian and Portuguese titles once shrank onto one line under half
/// of English's size with room around them.
class WeekendSaleTitles : public testing::TestWithParam<PixelSize> {};

TEST_P(WeekendSaleTitles, KeepHalfOfTheirEnglishSizeInTheLongestLanguages) {
    Tour tour(GetParam());
    for (const VTLanguageType language : {Russian, Portuguese, Spanish}) {
        tour.speak(language);
        for (int design = 0; design < WeekendSaleData::kDesignCount; ++design)
            tour.visitEntry(entry(Tag::FirstWeekendSale) + design);
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

/// Only the start dialog shows the race's strip with the racers of a round, its progress and its countdown, which the
/// tour of the level's dialogs sees before the player joins: its texts keep a size that reads, and the player's word
/// stands on its tag, clear of the face that the avatar's frame shows, in the scripts of the widest and the tallest.
class RaceStrip : public testing::TestWithParam<PixelSize> {};

TEST_P(RaceStrip, FitsWhileThePlayerRaces) {
    Tour tour(GetParam());
    for (const VTLanguageType language : {Thai, Hindi, German, Japanese, Korean, Russian}) {
        tour.speak(language);
        tour.visitRaceStrip();
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

/// A phone whose notch and home bar take 180 of a 16:9 phone's 1280 pixels from the hubs.
const Tour::Launch kNotched{.insets = {.top = 120, .bottom = 60}};
constexpr const char* kHubs[] = {"MainMenuLayer", "TownLayer", "UnlimitedLevelsLayer", "ChallengeLevelsLayer"};

/// The columns close up rather than shrink their countdowns, titles and badges, and the top bar's, under the size
/// that reads.
TEST(NotchedHubs, HoldTheirButtonsTextsAtAReadableSize) {
    Tour tour({720, 1280}, Tour::kLevel, kNotched);
    for (const VTLanguageType language : {German, Japanese, Korean, Thai}) {
        tour.speak(language);
        for (const char* hub : kHubs) tour.visitScreen(hub);
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

/// Where the badges that a hub's buttons may wear, on each of them at once, lie on a text.
std::string badgesOnTexts(const std::function<void(MainMenuItem&)>& wearBadge) {
    std::string misfits;
    const auto* hub = player::find<MainLayerBoard>();
    for (const DirectionType column : {DirectionType::Left, DirectionType::Right}) {
        for (const auto& item : hub->getMenuItems(column))
            if (item->isVisible()) wearBadge(*item);
    }
    player::wait(kBadgeSettleSeconds);
    for (const player::Misplacement& misfit : player::findMisfits())
        if (misfit.kind == player::Misfit::BadgeOnText) misfits += describe(misfit) + "\n";
    return misfits;
}

/// Closed up, a button's badge on its top right corner comes up to the caption or countdown of the button above it:
/// it keeps off its lowest glyphs, in the languages whose glyphs reach lowest there.
TEST(NotchedHubs, KeepTheirButtonsBadgesOffTheTextsAbove) {
    Tour tour({720, 1280}, Tour::kLevel, kNotched);
    std::string misfits;
    for (const VTLanguageType language : {French, Vietnamese, TraditionalChinese}) {
        tour.speak(language);
        for (const char* hub : {"MainMenuLayer", "TownLayer"}) {
            tour.visitScreen(hub);
            const std::string place = VTLanguageManager::getLanguageCode(language) + ", " + hub + ": ";
            for (const std::string& found :
                 {badgesOnTexts([](MainMenuItem& item) { item.showReminder(); }),
                  badgesOnTexts([](MainMenuItem& item) { item.showReminder(kTwoDigitBadge); })}) {
                if (!found.empty()) misfits += place + found;
            }
        }
    }
    EXPECT_EQ(misfits, "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WeekendSaleTitles, testing::ValuesIn(tourCases(kTourShapes)), shapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, RaceStrip, testing::ValuesIn(tourCases(kTourShapes)), shapeName);
INSTANTIATE_TEST_SUITE_P(Dialogs, SizesFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
