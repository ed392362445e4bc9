// A device whose clock runs an hour fast of the server's: the submarine's day that the player finished stays finished
// at a launch just after the device's midnight, which the server's clock has not reached. And a day's tower with its
// clock moved within a run across the day's beginning and end, on every clock that the server's may stand from it:
// the tower waits while the clock stands before its day, and goes on from its stage when the clock is back. The day's
// videos count once for the day however the clock is moved: the wheel's and the balloon's limit, reached on the next
// day, gives no more when the clock comes back, and a day after, the count starts again. The daily bonus pays each of
// the server's days once, and a weekend sale bought sells no more that weekend, with the clock moved across midnight
// and the weekend's end and back.

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/DeviceTime.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTDictionary.h"
#include "core/values/VTNumber.h"
#include "robust/Journey.h"

namespace plumvale {
namespace {

constexpr char kAnHourFast[] = R"({"time": {"offset": -3600}})";
constexpr char kToTheMapAndBack[] = "wait 8\nhome 60\nwait 3\nback\nwait 3\nflush\n";
constexpr char kFinishedStage[] = "4";
constexpr char kFinished[] = "5";

/// The fields of a save's record, or none.
VTDictionary* fieldsOf(const VTDictionary* archive) {
    return archive ? dynamic_cast<VTDictionary*>(archive->objectForKey("VTVK")) : nullptr;
}

VTDictionary* archiveIn(const std::string& json) {
    const VTJsonObject* root = VTJson::parseJson(json);
    return root ? root->dictionaryValue() : nullptr;
}

/// The record as the player leaves it who has watched the day's last video.
void finishTheDay(std::string& json) {
    VTDictionary* archive = archiveIn(json);
    VTDictionary* fields = fieldsOf(archive);
    ASSERT_TRUE(fields) << json;
    fields->setValueForKey(20, kFinishedStage);
    fields->setValueForKey(true, kFinished);
    json = VTJson::writeJson(archive)->getString();
}

std::string fieldsIn(const std::string& file) {
    bool read = false;
    const std::string json = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey, &read);
    const VTDictionary* fields = read ? fieldsOf(archiveIn(json)) : nullptr;
    return fields ? VTJson::writeJson(fields)->getString() : "no record in " + json;
}

/// A player made at a level under the host's settings, in a data folder of its own.
struct Player {
    Journey journey;
    std::string data = journey.freshCopy("data");

    ProgramRun play(const std::string& time, const std::string& script) const {
        return runShell("./plumvale-drive " + journey.optionsFor(data, time), script);
    }
};

TEST(FastClock, TheSubmarinesFinishedDayStaysFinishedAfterTheDevicesMidnight) {
    const Player player{Journey(planOf("level 35\n", kAnHourFast, ""))};
    const std::string& data = player.data;
    const ProgramRun opened = player.play("2027-01-10T00:10:00Z", kToTheMapAndBack);
    ASSERT_EQ(opened.status, 0) << opened.errors;
    const std::string files[] = {data + "/Data/submarinedata.bin", data + "/Data/Backup/submarinedatabk.bin"};
    for (const std::string& file : files) editSave(file, finishTheDay);
    const std::string finished = fieldsIn(files[0]);
    ASSERT_NE(finished.find(R"("5":true)"), std::string::npos) << finished;

    const ProgramRun later = player.play("2027-01-10T00:30:00Z", kToTheMapAndBack);
    ASSERT_EQ(later.status, 0) << later.errors;
    for (const std::string& file : files) EXPECT_EQ(fieldsIn(file), finished) << file;
}

/// Each value of a count, in the order of the `liveops` that printed it.
std::vector<int> countsIn(const std::string& out, const std::string& name) {
    std::vector<int> counts;
    const std::regex count("\"" + name + "\": (\\d+)");
    for (auto found = std::sregex_iterator(out.begin(), out.end(), count); found != std::sregex_iterator(); ++found)
        counts.push_back(std::stoi((*found)[1]));
    return counts;
}

void setStage(std::string& json) {
    VTDictionary* archive = archiveIn(json);
    VTDictionary* fields = fieldsOf(archive);
    ASSERT_TRUE(fields) << json;
    fields->setValueForKey(5, kFinishedStage);
    json = VTJson::writeJson(archive)->getString();
}

struct ServerClock {
    const char* name;
    const char* host;
};

inline void PrintTo(const ServerClock& clock, std::ostream* out) {
    *out << clock.name;
}

const ServerClock kServerClocks[] = {
    {"AnHourFast", kAnHourFast},
    {"WithoutTheServer", R"({"time": {"available": false}})"},
    {"FortyDaysSlow", R"({"time": {"offset": 3456000}})"},
    {"FortyDaysFast", R"({"time": {"offset": -3456000}})"},
};

/// At twenty past midnight: an hour back, to the day before, and on again; then a day on, into the next day's tower,
/// back, and on again.
constexpr char kMovedAboutTheDay[] =
    "wait 8\nhome 60\nliveops\nclock -3600\nwait 3\nliveops\nclock +3600\nwait 3\nliveops\n"
    "clock +86400\nwait 3\nliveops\nclock -86400\nwait 3\nliveops\nclock +86400\nwait 3\nliveops\n";

class MovedClock : public testing::TestWithParam<ServerClock> {};

TEST_P(MovedClock, TheSubmarinesTowerWaitsForItsDayAndGoesOnFromItsStage) {
    const Player player{Journey(planOf("level 35\n", GetParam().host, ""))};
    const std::string& data = player.data;
    const ProgramRun opened = player.play("2027-01-10T00:10:00Z", kToTheMapAndBack);
    ASSERT_EQ(opened.status, 0) << opened.errors;
    for (const char* file : {"/Data/submarinedata.bin", "/Data/Backup/submarinedatabk.bin"})
        editSave(data + file, setStage);

    const ProgramRun moved = player.play("2027-01-10T00:20:00Z", kMovedAboutTheDay);
    ASSERT_EQ(moved.status, 0) << moved.errors;
    const std::vector<int> stages = countsIn(moved.out, "submarineStage");
    const std::vector<int> left = countsIn(moved.out, "submarineLeft");
    ASSERT_EQ(left.size(), 6u) << moved.out;
    // Open at its stage; waiting the day before; open again at its stage.
    EXPECT_EQ(stages[0], 5);
    EXPECT_GT(left[0], 0);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(stages[2], 5);
    EXPECT_NEAR(left[2], left[0], 10);
    // The next day's tower from its foot; waiting while the clock stands in the day before it; open again.
    EXPECT_EQ(stages[3], 0);
    EXPECT_GT(left[3], 0);
    EXPECT_EQ(left[4], 0);
    EXPECT_EQ(stages[5], 0);
    EXPECT_NEAR(left[5], left[3], 10);
}

/// A timed feature that `liveops` counts the seconds of, and the most that it runs, with the hour by which a clock set
/// back may lengthen one that begins now and keeps its end.
struct Running {
    const char* count;
    int most;
};

const Running kRunning[] = {
    {"endlessSaleLeft", 7 * kSecondsPerDay}, {"starChallengeLeft", 7 * kSecondsPerDay},
    {"couponLeft", 2 * kSecondsPerDay},      {"missionsLeft", 7 * kSecondsPerDay},
    {"submarineLeft", kSecondsPerDay},       {"challengeLevelsLeft", 4 * kSecondsPerDay},
    {"energySaleLeft", kSecondsPerHour},     {"weekendSaleLeft", 3 * kSecondsPerDay},
    {"holidaySaleLeft", 7 * kSecondsPerDay},
};

/// What the player has claimed or watched, which no clock's move may change.
const char* const kClaimed[] = {"bonusClaims", "crownSteps", "cards", "missions", "spins", "balloons"};

/// Twenty minutes into a week, an hour back into the week before, and on again.
constexpr char kAcrossTheWeeksBeginning[] =
    "wait 8\nhome 60\nliveops\nclock -3600\nwait 3\nhome 60\nliveops\nclock +3600\nwait 3\nhome 60\nliveops\n";

TEST_P(MovedClock, EveryTimedFeatureRunsOnAcrossTheWeeksBeginning) {
    const Player player{Journey(planOf("level 160\n", GetParam().host, ""))};
    const ProgramRun run = player.play("2027-01-11T00:20:00Z", kAcrossTheWeeksBeginning);
    ASSERT_EQ(run.status, 0) << run.errors;
    int open = 0;
    for (const auto& [count, most] : kRunning) {
        SCOPED_TRACE(count);
        const std::vector<int> left = countsIn(run.out, count);
        ASSERT_EQ(left.size(), 3u) << run.out;
        for (const int seconds : left) EXPECT_LE(seconds, most + kSecondsPerHour);
        // What ran before the clock moved runs on once it is back.
        EXPECT_EQ(left[2] > 0, left[0] > 0);
        open += left[0] > 0;
    }
    EXPECT_GE(open, 4) << "too few features open to tell: " << run.out;
    for (const char* count : kClaimed) {
        const std::vector<int> claimed = countsIn(run.out, count);
        EXPECT_EQ(claimed, std::vector<int>(3, claimed.front())) << count;
    }
}

/// A spin of the wheel, its prize claimed, and its cool-down; the wheel's button takes the player's every tap, the
/// prize's Claim included, and stays where it is once the day's spins are over.
std::string spins(int count) {
    std::string script;
    for (int spin = 0; spin < count; ++spin) script += "tap 240 44\nwait 12\ntap 240 44\nwait 300\nliveops\n";
    return script;
}

TEST(VideosOfADay, TheWheelsSpinsOfTheNextDayGiveNoMoreWhenTheClockComesBack) {
    constexpr int kLimit = 10;
    const Player player{Journey(planOf("level 50\n", "{}", ""))};
    // Into the next day, its spins to their end and two more tapped; back to the day before; two days on.
    const std::string script = "wait 8\nhome 60\nclock +86400\nwait 3\ntap VideoSpinMenuItem\nwait 3\n" +
                               spins(kLimit + 2) + "clock -86400\nwait 3\n" + spins(3) + "clock +172800\nwait 3\n" +
                               spins(3);
    const ProgramRun run = player.play("2027-01-10T12:00:00Z", script);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<int> counts = countsIn(run.out, "spins");
    ASSERT_EQ(counts.size(), kLimit + 2u + 3 + 3) << run.out;
    EXPECT_EQ(counts[kLimit + 1], kLimit);
    EXPECT_EQ(counts[kLimit + 4], kLimit) << "the spins of the day before";
    EXPECT_EQ(counts.back(), 3) << "the spins two days on";
}

/// Ten minutes before midnight on the device's clock and the server's: the day's gift claimed as it opens, the clock
/// moved on past the device's midnight, the server's midnight waited for and its gift claimed, and the clock moved
/// back across both midnights and a day on again. Without the server's time no gift opens.
std::string claimsAcrossMidnight(bool serverAnswers) {
    const std::string claim = "wait 2\ntap Claim\nwait 4\n";
    const std::string look = "wait 3\nhome 60\nliveops\n";
    const std::string open = serverAnswers ? "reach DailyBonusLayer 60\n" + claim : "";
    const std::string reopen = serverAnswers ? "tap DailyBonusMenuItem\nreach DailyBonusLayer 60\n" + claim : "";
    return "wait 8\n" + open + look + "clock +1200\n" + look + "wait 1200\n" + look + reopen + look + "clock -1200\n" +
           look + "clock -86400\n" + look + "clock +86400\n" + look;
}

TEST_P(MovedClock, TheDailyBonusPaysEachOfTheServersDaysOnce) {
    const ServerClock& clock = GetParam();
    const bool serverAnswers = std::string(clock.host).find("false") == std::string::npos;
    // The server's clock at ten to midnight, whichever way the device's stands from it.
    const char* launch = std::string(clock.name) == "AnHourFast" ? "2027-01-10T00:50:00Z" : "2027-01-09T23:50:00Z";
    const Player player{Journey(planOf("level 50\n", clock.host, ""))};
    const ProgramRun run = player.play(launch, claimsAcrossMidnight(serverAnswers));
    ASSERT_EQ(run.status, 0) << run.errors << run.out;
    const std::vector<int> claims = countsIn(run.out, "bonusClaims");
    const std::vector<int> ready = countsIn(run.out, "bonusReady");
    ASSERT_EQ(claims.size(), 7u) << run.out;
    const int first = claims.front();
    if (!serverAnswers) {
        EXPECT_EQ(claims, std::vector<int>(7, first));
        EXPECT_EQ(ready, std::vector<int>(7, 0));
        return;
    }
    EXPECT_EQ(claims, (std::vector<int>{first, first, first, first + 1, first + 1, first + 1, first + 1}));
    EXPECT_EQ(ready, (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
}

/// How often the text holds the word.
int timesIn(const std::string& text, const std::string& word) {
    int times = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++times;
    return times;
}

/// The server's settings, with the store completing every purchase and no adverts to answer.
std::string buyingWith(const std::string& host) {
    return R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]}, )" + host.substr(1);
}

/// Ten minutes before the weekend's end: the sale bought, the clock moved on into Monday, back into Sunday, back to
/// Friday, and on to the next Sunday, where the next weekend's sale opens.
constexpr char kTheWeekendSaleAcrossItsEnd[] =
    "wait 8\nhome 60\nliveops\ntap WeekendSaleItem\nwait 3\ntap $1.99\nwait 4\ntap Claim\nwait 4\nhome 60\nliveops\n"
    "clock +1200\nwait 3\nhome 60\nliveops\nclock -1200\nwait 3\nhome 60\nliveops\n"
    "clock -172800\nwait 3\nhome 60\nliveops\nclock +777600\nwait 3\nhome 60\nliveops\n";

TEST_P(MovedClock, TheWeekendSaleBoughtSellsNoMoreThatWeekendWhereverTheClockIsMoved) {
    const Player player{Journey(planOf("level 30\n", buyingWith(GetParam().host), ""))};
    const ProgramRun run = player.play("2027-01-10T23:50:00Z", kTheWeekendSaleAcrossItsEnd);
    ASSERT_EQ(run.status, 0) << run.errors << run.out;
    const std::vector<int> left = countsIn(run.out, "weekendSaleLeft");
    ASSERT_EQ(left.size(), 6u) << run.out;
    EXPECT_NEAR(left[0], 600, 30) << "not open on Sunday evening";
    EXPECT_EQ(std::vector<int>(left.begin() + 1, left.end() - 1), std::vector<int>(4, 0)) << "open again";
    EXPECT_GT(left.back(), 0) << "not open the next weekend";
    const std::string log = engine::Files::readText(player.data + "/host.log").value_or("");
    EXPECT_EQ(timesIn(log, "pay "), 1) << log;
}

/// The balloon's videos are record 10 of the adverts' file: when the last was watched, and how many that day.
void setBalloonVideos(const std::string& data, double lastWatched, int count) {
    writeSave(data + "/Data/videoaddata.bin", R"({"VTCK":"VTC","VTVK":{"c":{"10":{"VTCK":"VTC","VTVK":{"2":)" +
                                                  std::to_string(lastWatched) + R"(,"3":)" + std::to_string(count) +
                                                  "}}}}}");
}

TEST(VideosOfADay, TheBalloonsVideosOfTheNextDayGiveNoMoreWhenTheClockComesBack) {
    // Its limit, watched by eleven on 11 January.
    constexpr int kLimit = 20;
    constexpr double kOnTheNextDay = 1799665200;
    const Player player{Journey(planOf("level 50\n", "{}", ""))};
    const std::string& data = player.data;
    setBalloonVideos(data, kOnTheNextDay, kLimit);
    const std::pair<const char*, int> launches[] = {{"2027-01-10T12:00:00Z", kLimit}, {"2027-01-12T12:00:00Z", 0}};
    for (const auto& [day, count] : launches) {
        SCOPED_TRACE(day);
        const ProgramRun run = player.play(day, "wait 8\nhome 60\nwait 12\nliveops\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(countsIn(run.out, "balloons"), std::vector<int>{count});
    }
}

INSTANTIATE_TEST_SUITE_P(Of, MovedClock, testing::ValuesIn(kServerClocks),
                         [](const testing::TestParamInfo<ServerClock>& info) { return info.param.name; });

}  // namespace
}  // namespace plumvale
