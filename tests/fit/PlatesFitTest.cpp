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

class PlatesFit : public testing::TestWithParam<Visit> {};

TEST_P(PlatesFit, TextsKeepToTheFacesOfTheirPlates) {
    const Visit& visit = GetParam();
    std::string offPlates;
    for (const Tour::Misfit& each : misfitsOf(visit.shape, visit.language, visit.places, visit.levelDialogs)) {
        if (each.misfit.kind == player::Misfit::LabelOffPlate)
            offPlates += each.place + ": " + describe(each.misfit) + "\n";
    }
    EXPECT_EQ(offPlates, "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlatesFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
