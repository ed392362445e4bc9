#include <gtest/gtest.h>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"
#include "liveops/sales/WeekendSaleData.h"

namespace plumvale {
namespace {

using enum VTLanguageType;
using Place = Tour::Place;

using Tag = TestGameAlert::TestAlertTag;

/// The gallery's entry, as the tour opens it.
constexpr int entry(Tag tag) {
    return static_cast<int>(tag);
}

constexpr int kLastWeekendSale = entry(Tag::FirstWeekendSale) + WeekendSaleData::kDesignCount - 1;

/// Titles on ribbons and clocks on pills where the longest texts of a script have run off their faces.
struct Visit {
    const char* name;
    PixelSize shape;
    VTLanguageType language;
    std::vector<Place> places;
    /// The level's own dialogs after those places, with the race's strip on the start dialog once a race runs.
    bool levelDialogs = false;
};

std::vector<Place> hubsAndSales() {
    std::vector<Place> places = {"MainMenuLayer", "TownLayer", "ChallengeLevelsLayer", "EndlessTreasureLayer"};
    for (const Tag tag : {Tag::Submarine, Tag::BoatRace, Tag::BalloonRace}) places.emplace_back(entry(tag));
    for (int sale = entry(Tag::FirstWeekendSale); sale <= kLastWeekendSale; ++sale) places.emplace_back(sale);
    return places;
}

const Visit kVisits[] = {
    // The race starts in balloons before the level's start dialog shows its strip.
    {"RussianTall",
     {720, 1560},
     Russian,
     {entry(Tag::BalloonRace), entry(Tag::BalloonRaceOpen), entry(Tag::MergeItemInfo)},
     true},
    {"German", {720, 1280}, German, {"EndlessTreasureLayer"}},
    {"Hindi", {720, 1280}, Hindi, {entry(Tag::TownLevelUp)}},
    {"Thai", {720, 1280}, Thai, hubsAndSales()},
    {"Korean", {720, 1280}, Korean, hubsAndSales()},
    {"Vietnamese", {720, 1280}, Vietnamese, hubsAndSales()},
};

/// What the visit finds of that kind.
std::string misfitsOfKind(const Visit& visit, player::Misfit kind) {
    std::string found;
    for (const Tour::Misfit& each : misfitsOf(visit.shape, visit.language, visit.places, visit.levelDialogs)) {
        if (each.misfit.kind == kind) found += each.place + ": " + describe(each.misfit) + "\n";
    }
    return found;
}

class PlatesFit : public testing::TestWithParam<Visit> {};

TEST_P(PlatesFit, TextsKeepToTheFacesOfTheirPlates) {
    EXPECT_EQ(misfitsOfKind(GetParam(), player::Misfit::LabelOffPlate), "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlatesFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

/// The hubs' outer columns, where the pills grow to the longest countdowns and captions of a script: the Thai and
/// Japanese countdowns, the Italian daily bonus's "Giornaliero" in the town, and the submarine's clock in every one.
const Visit kSideVisits[] = {
    {"Thai", {720, 1280}, Thai, {"MainMenuLayer", "UnlimitedLevelsLayer", "TownLayer", "ChallengeLevelsLayer"}},
    {"Japanese", {960, 1280}, Japanese, {"MainMenuLayer", "TownLayer"}},
    {"Italian", {720, 1280}, Italian, {"MainMenuLayer", "TownLayer"}},
};

class PillsFit : public testing::TestWithParam<Visit> {};

TEST_P(PillsFit, KeepAMarginInsideTheScreensSides) {
    EXPECT_EQ(misfitsOfKind(GetParam(), player::Misfit::AtScreenSide), "");
}

INSTANTIATE_TEST_SUITE_P(Hubs, PillsFit, testing::ValuesIn(kSideVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
