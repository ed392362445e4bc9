// A player who has bought in a dated sale sets the device's clock back to before the sale began, launches, and then
// puts the clock right again: neither launch may open that sale anew or another in its place, and the sale keeps what
// was bought in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTDictionary.h"
#include "robust/KillJourneys.h"

namespace plumvale {
namespace {

/// A sale's save, within "Data/", and the keys of its dates, which a clock set back may repair.
struct SaleFile {
    const char* name;
    std::vector<std::string> dates;
};

/// A journey of the kill tests that buys in the sales, the moment to which the clock is then set back, and the sales'
/// files.
struct SetBack {
    const char* name;
    const char* journey;
    const char* setBackTo;
    std::vector<SaleFile> sales;
    /// What the launches do before they leave: the merge game's energy sale opens only from the board's energy.
    const char* look = "wait 3\nhome 30\n";
    /// The time server's settings for the player's every launch, where it is not the host's usual one.
    const char* time = nullptr;
    /// Before each launch after the purchases.
    void (*prepare)(const std::string& data) = nullptr;
    /// A day on which, its rest over, the sale opens again.
    const char* opensAgainOn = nullptr;
};

inline void PrintTo(const SetBack& setBack, std::ostream* out) {
    *out << setBack.name;
}

const SaleFile kWeekendSale{"weekendsaledata.bin", {"1", "2"}};
const SaleFile kHolidaySale{"holidaysaledata.bin", {"1", "2"}};
const SaleFile kEnergySale{"energysaledata.bin", {"1", "2", "10"}};
/// The producer in the middle of the board, asked for an item without energy, which is where the sale opens.
constexpr char kFromTheBoardsEnergy[] =
    "wait 8\nhome 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nwait 2\ntap 240 348\nwait 1\n"
    "tap 240 348\nwait 3\nhome 30\n";

/// The merge game's energy, record 3 of its file, spent, with its recharge starting at the launch, whose clock stands
/// before the saved one: the days between the launches would otherwise fill it.
void spendTheEnergy(const std::string& data) {
    editSave(data + "/Data/mergedata.bin", [](std::string& json) {
        const std::regex energy(R"re(("3":\{"VTCK":"VTC","VTVK":\{)[^{}]*\})re");
        if (!std::regex_search(json, energy)) throw std::runtime_error("no energy in " + json);
        json = std::regex_replace(json, energy, R"($1"1":0,"2":1893456000})");
    });
}

const SetBack kSetBacks[] = {
    // Both are bought at noon on Saturday 2 January 2027.
    {"AWeekendSaleToItsSaturdaysMidnight",
     "WeekendAndNewYearSales",
     "2027-01-02T00:00:00Z",
     {kWeekendSale, kHolidaySale}},
    {"AWeekendSaleIntoTheWeekendBefore",
     "WeekendAndNewYearSales",
     "2026-12-26T12:00:00Z",
     {kWeekendSale, kHolidaySale}},
    {"TheNewYearSaleIntoChristmasWeek", "WeekendAndNewYearSales", "2026-12-24T12:00:00Z", {kWeekendSale, kHolidaySale}},
    // A cell is bought at noon on a Monday; the chain runs to the end of the week.
    {"AnEndlessSaleToTheMorningItOpened",
     "EndlessSaleCells",
     "2026-12-28T08:00:00Z",
     {{"endlesssaledata.bin", {"3", "4"}}}},
    // Bought at noon on the same Monday, it is over until twelve hours after its hour, which neither the server's
    // clock nor its absence shortens.
    {"AMergeEnergySaleByTwoHours",
     "MergeEnergySale",
     "2026-12-28T10:00:00Z",
     {kEnergySale},
     kFromTheBoardsEnergy,
     nullptr,
     &spendTheEnergy,
     "2026-12-29T12:00:00Z"},
    {"AMergeEnergySaleWithoutTheServer",
     "MergeEnergySale",
     "2026-12-28T10:00:00Z",
     {kEnergySale},
     kFromTheBoardsEnergy,
     R"({"available": false})",
     &spendTheEnergy,
     "2026-12-29T12:00:00Z"},
    {"AMergeEnergySaleOnADeviceFortyDaysSlow",
     "MergeEnergySale",
     "2026-12-28T10:00:00Z",
     {kEnergySale},
     kFromTheBoardsEnergy,
     R"({"offset": 3456000})",
     &spendTheEnergy,
     "2026-12-29T12:00:00Z"},
};

/// The host's settings with the time server's.
std::string withTime(const std::string& host, const char* time) {
    if (!time) return host;
    const std::size_t open = host.find('{');
    if (open == std::string::npos) throw std::runtime_error("no settings in " + host);
    const bool isEmpty = host.find_first_not_of(" \n", open + 1) == host.find('}', open);
    return host.substr(0, open + 1) + "\"time\": " + time + (isEmpty ? "" : ", ") + host.substr(open + 1);
}

/// The record that the save holds, without its dates.
std::string undated(const std::string& file, const std::vector<std::string>& dates) {
    bool read = false;
    const std::string json = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey, &read);
    if (!read) return "unreadable";
    const VTJsonObject* root = VTJson::parseJson(json);
    const VTDictionary* archive = root ? root->dictionaryValue() : nullptr;
    auto* fields = archive ? dynamic_cast<VTDictionary*>(archive->objectForKey("VTVK")) : nullptr;
    if (!fields) return "not a record";
    for (const std::string& key : dates) fields->removeObjectForKey(key);
    return VTJson::writeJson(fields)->getString();
}

class ClockSetBack : public testing::TestWithParam<SetBack> {};

TEST_P(ClockSetBack, OpensNoSaleAndKeepsWhatWasBought) {
    const SetBack& setBack = GetParam();
    const auto& journeys = killJourneys();
    const auto journey = std::ranges::find(journeys, setBack.journey, &KillJourney::name);
    ASSERT_NE(journey, journeys.end());
    JourneyPlan plan = journey->plan();
    plan.seedHost = withTime(plan.seedHost, setBack.time);
    plan.host = withTime(plan.host, setBack.time);
    const Journey player(plan);
    const std::string data = player.freshCopy("data");
    const ProgramRun bought = runShell("./plumvale-drive " + player.optionsFor(data), plan.script);
    ASSERT_EQ(bought.status, 0) << bought.errors;

    std::vector<std::string> records;
    for (const SaleFile& sale : setBack.sales) records.push_back(undated(data + "/Data/" + sale.name, sale.dates));
    const std::string hostLog = data + "/host.log";
    ASSERT_NE(engine::Files::readText(hostLog).value_or("").find("pay "), std::string::npos) << "nothing was bought";

    // Set back, and then on the evening of the day of the purchases.
    const std::string evening = plan.firstDay.value_or(Journey::kFirstDay).substr(0, 11) + "18:00:00Z";
    for (const std::string& day : {std::string(setBack.setBackTo), evening}) {
        SCOPED_TRACE(day);
        if (setBack.prepare) setBack.prepare(data);
        const ProgramRun later = runShell("./plumvale-drive " + player.optionsFor(data, day), setBack.look);
        ASSERT_EQ(later.status, 0) << later.errors;
        for (std::size_t sale = 0; sale < setBack.sales.size(); ++sale) {
            const SaleFile& file = setBack.sales[sale];
            EXPECT_EQ(undated(data + "/Data/" + file.name, file.dates), records[sale]) << file.name;
        }
        EXPECT_EQ(engine::Files::readText(hostLog).value_or("").find("pay "), std::string::npos);
    }
    if (!setBack.opensAgainOn) return;
    if (setBack.prepare) setBack.prepare(data);
    const ProgramRun rested =
        runShell("./plumvale-drive " + player.optionsFor(data, setBack.opensAgainOn), setBack.look);
    ASSERT_EQ(rested.status, 0) << rested.errors;
    EXPECT_NE(undated(data + "/Data/" + setBack.sales[0].name, setBack.sales[0].dates), records[0]) << "not open again";
}

INSTANTIATE_TEST_SUITE_P(Of, ClockSetBack, testing::ValuesIn(kSetBacks),
                         [](const testing::TestParamInfo<SetBack>& info) { return info.param.name; });

}  // namespace
}  // namespace plumvale
