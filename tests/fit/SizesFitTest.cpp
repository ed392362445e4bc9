// The dialogs whose texts shrank the furthest, each in the languages that shrank them: none now sets a text too small
// to read.

#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/developer/TestGameAlert.h"
#include "engine/base/Log.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

using Tag = TestGameAlert::TestAlertTag;

/// The gallery's entry, as the tour opens it.
constexpr int entry(Tag tag) {
    return static_cast<int>(tag);
}

/// The Valentine's bundle, among the holiday sales that the gallery numbers by their table.
constexpr int kValentineBundle = 76;
/// The sales of three packs whose subtitle says so, the St. Patrick's first.
constexpr int kPackSales[] = {79, 85, 86, 87, 90, 91};
/// Titles on ribbons, and words on badges, that once ran short of room in the longer languages: the St. Patrick's,
/// Independence Day, summer, cowboy, second and third Valentine's sales, the balloon race's second round, the merge
/// collection and the last weekend sale.
constexpr int kRibbonsAndBadges[] = {79, 82, 83, 84, 92, 93, 145, 149, 179};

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
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits())
        misfits += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
}

/// Only the start dialog shows the race's strip with the racers of a round, its progress and its countdown, which the
/// tour of the level's dialogs sees before the player joins.
TEST(RaceStrip, HoldsItsTextsAtAReadableSizeWhileThePlayerRaces) {
    std::string tooSmall;
    for (const PixelSize shape : {PixelSize{720, 1280}, PixelSize{720, 1560}, PixelSize{960, 1280}}) {
        Tour tour(shape);
        if (const char* folder = std::getenv("PLUMVALE_SHOTS")) tour.shootInto(folder);
        for (const VTLanguageType language : {Thai, Hindi, German, Japanese}) {
            tour.speak(language);
            tour.visitRaceStrip();
        }
        for (const Tour::Misfit& each : tour.misfits()) {
            if (each.misfit.kind == player::Misfit::TextTooSmall || each.misfit.kind == player::Misfit::TitleShrunk)
                tooSmall += engine::formatText("%dx%d, ", shape.width, shape.height) + each.language + ", " +
                            each.place + ": " + describe(each.misfit) + "\n";
        }
    }
    EXPECT_EQ(tooSmall, "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SizesFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
