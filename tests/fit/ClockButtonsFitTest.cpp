// The hubs' sale buttons whose countdown is a clock in text, on their last day, with the longest clock and with the
// widest digits: the clock keeps to one line on its plate, at each shape, on the map and in the town, in the first
// language of each script and in both Chinese scripts; in all of them with SOAK_FIT set.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "fit/Tour.h"
#include "host/player/SceneSearch.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// A sale that opens now, and what it has left.
struct ClockSale {
    const char* name;
    /// The class of its button.
    const char* button;
    std::function<void()> open;
    std::function<int()> secondsLeft;
};

/// The longest clock, the first second of the last day; and the widest digits of the clocks' font, 0 and 9, with a
/// minute's seconds to count down while the screen is looked at.
constexpr int kClockMoments[] = {kSecondsPerDay - 1, 9 * kSecondsPerHour + 59};
/// A weekend sale opens on Friday at midnight and ends with Sunday.
constexpr int kLongestWeekend = 3 * kSecondsPerDay - 1;
constexpr int kOwnClockWeekendDesign = 3;
/// What parts a screen's name from a dialog's in front of it, where the tour names what it looked at.
constexpr std::string_view kDialogMark = " > ";

UserData& user() {
    return *DataManager::currentUser();
}

ClockSale holidaySale(const char* name, HolidaySaleID id) {
    HolidaySaleData& sale = *user().getPurchaseData()->getHolidaySaleData();
    return {name, "HolidaySaleItem", [&sale, id] { sale.activeHolidaySale(id); },
            [&sale] { return sale.getRemainSeconds(); }};
}

/// The sales whose buttons count down with a clock of their own in text, rather than the hubs' picture digits.
std::vector<ClockSale> clockSales() {
    WeekendSaleData& weekend = *user().getPurchaseData()->getWeekendSaleData();
    EndlessSaleData& endless = *user().getEndlessSaleData();
    MergeEnergySaleData& energy = *DataManager::currentMergeData()->getEnergySaleData();
    return {
        holidaySale("Father's Day sale", HolidaySaleID::FathersDay),
        holidaySale("Black Friday sale", HolidaySaleID::BlackFriday),
        holidaySale("Lunar New Year sale", HolidaySaleID::LunarNewYear),
        {"weekend sale's sailboat", "WeekendSaleItem",
         [&weekend] {
             const double now = deviceNow();
             weekend.activeSale(WeekendSaleType::Single, kOwnClockWeekendDesign, now, now + kLongestWeekend);
         },
         [&weekend] { return weekend.getRemainSeconds(); }},
        {"endless sale of May", "EndlessSaleItem",
         [&endless] { endless.active(EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCellsMay); },
         [&endless] { return endless.getRemainSeconds(); }},
        {"merge snow sale", "MergeEnergySaleItem", [&energy] { energy.activeSale(EnergySaleType::OnePlusTwo); },
         [&energy] { return energy.getRemainSeconds(); }},
    };
}

/// The first language of each script and both Chinese scripts; all sixteen with SOAK_FIT set.
bool looksAt(VTLanguageType language) {
    const std::vector<VTLanguageType> spoken = tourLanguages();
    return language == TraditionalChinese || std::ranges::find(spoken, language) != spoken.end();
}

class ClockButtons : public testing::TestWithParam<ShapeAndLanguage> {};

TEST_P(ClockButtons, KeepTheirClocksOnOneLineOnTheirPlates) {
    const auto& [shape, language] = GetParam();
    if (!looksAt(language)) GTEST_SKIP() << "a language that SOAK_FIT adds";
    Tour tour(shape);
    tour.speak(language);
    std::string misfits;
    for (const ClockSale& sale : clockSales()) {
        sale.open();
        // A sale shorter than a moment, as the merge board's hour, shows its longest clock there.
        std::set<int, std::greater<>> moments;
        for (const int moment : kClockMoments) moments.insert(std::min(moment, sale.secondsLeft()));
        for (const int left : moments) {
            Clock::shiftWall(std::max(0, sale.secondsLeft() - left));
            const std::size_t seen = tour.misfits().size();
            // The town after the map, and the map after the town, so that each is made anew with the sale's button.
            tour.visitScreen("MainMenuLayer");
            tour.visitScreen("TownLayer");
            EXPECT_TRUE(player::find(sale.button)) << sale.name << ": the town shows no " << sale.button;
            for (std::size_t i = seen; i < tour.misfits().size(); ++i) {
                const Tour::Misfit& each = tour.misfits()[i];
                // The dialogs that the hubs open as they come in, such as those of the features that the clock has
                // ended, have tours of their own.
                if (each.place.find(kDialogMark) != std::string::npos) continue;
                misfits += formatText("%s, %d s left, %s: %s\n", sale.name, left, each.place.c_str(),
                                      describe(each.misfit).c_str());
            }
        }
    }
    EXPECT_EQ(misfits, "");
    std::cout << tour.tally() << '\n';
}

// A game to a process: the features' records outlive a game in its process.
INSTANTIATE_TEST_SUITE_P(Shapes, ClockButtons,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapes)),
                                          testing::ValuesIn(tourCaseLanguages())),
                         shapeAndLanguageName);

}  // namespace
}  // namespace plumvale
