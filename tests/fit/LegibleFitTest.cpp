#include <gtest/gtest.h>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

using enum VTLanguageType;
using Place = Tour::Place;

/// The gallery's entry of the offer when a level's moves run out.
constexpr int kPlayOn = 27;
constexpr int kMissions = static_cast<int>(TestGameAlert::TestAlertTag::Missions);

/// Texts that the longest words of a language once shrank out of reach, where each is shown: whatever the check finds
/// wrong with any of them, too small or out of its plate, is a fault.
struct Visit {
    const char* name;
    PixelSize shape;
    VTLanguageType language;
    std::vector<Place> places;
    /// The level's own dialogs after those places: the start dialog's reward banner, streak and race strip.
    bool levelDialogs;
    std::vector<const char*> texts;
};

const Visit kVisits[] = {
    // The town opens at its widest zoom at this shape.
    {"TownPlaques", {960, 1280}, French, {"TownLayer"}, false, {"Niveau de la ville"}},
    {"MissionTabs", {720, 1280}, Italian, {kMissions}, false, {"Giorno"}},
    {"MissionTabsThai", {720, 1560}, Thai, {kMissions}, false, {"วันที่"}},
    // The count of login days under Claim, on a mission to claim.
    {"MissionClaim", {720, 1280}, Vietnamese, {kMissions}, false, {"Số ngày đăng nhập"}},
    {"DiscountBadge", {720, 1280}, Russian, {kPlayOn}, false, {"СКИДКА"}},
    {"StartDialog", {720, 1280}, French, {}, true, {"Récompense", "Série de victoires", "Course de montgolfières"}},
    {"StartDialogStreak", {720, 1280}, Indonesian, {}, true, {"Kemenangan beruntun"}},
};

class LegibleFit : public testing::TestWithParam<Visit> {};

TEST_P(LegibleFit, LongWordsReadWhereTheyStand) {
    const Visit& visit = GetParam();
    std::string faults;
    for (const Tour::Misfit& each : misfitsOf(visit.shape, visit.language, visit.places, visit.levelDialogs)) {
        for (const char* text : visit.texts) {
            if (each.misfit.what.find(text) != std::string::npos || each.misfit.other.find(text) != std::string::npos)
                faults += each.place + ": " + describe(each.misfit) + "\n";
        }
    }
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Words, LegibleFit, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
