// The dialogs whose texts shrank the furthest, each in the languages that shrank them: none now sets a text too small
// to read.

#include <gtest/gtest.h>

#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// The gallery's entries.
constexpr int kAbout = 3;
constexpr int kValentineBundle = 76;
constexpr int kChallengeEnergy = 100;
constexpr int kBalloonRaceHelp = 141;
constexpr int kPinataHelp = 162;
constexpr int kTownHelp = 168;
constexpr int kMissionsHelp = 173;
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
    {"HelpPages", {French, Russian, German, Indonesian}, {kBalloonRaceHelp, kPinataHelp, kTownHelp, kMissionsHelp}},
    {"SaleSubtitles", {Spanish, French, Portuguese, Russian, German, Indonesian, English}, salesWithSubtitles()},
    {"KanaAndThai", {Japanese, Thai}, {kAbout, kChallengeEnergy, kValentineBundle}},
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
        for (const int entry : kRibbonsAndBadges) tour.visitEntry(entry);
    }
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits())
        misfits += each.language + ", " + each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SizesFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
