// A player launches once with the clock far ahead, claims the daily bonus there, and then plays on the true date again:
// the bonus is offered at once, and each day after. The features that wait for a time of their own open again too,
// rather than when the clock comes round to where it ran. A clock set back instead, on a device without the server's
// time or days slow or fast of it, opens none of them before its rest, though it is set back past the rest on a device
// that stays days fast.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "robust/Journey.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

struct RanAhead {
    const char* name;
    const char* to;
};

inline void PrintTo(const RanAhead& ranAhead, std::ostream* out) {
    *out << ranAhead.name;
}

const RanAhead kRanAhead[] = {
    {"ToWhereSecondsOverflowThirtyTwoBits", "2038-01-20T12:00:00Z"},
    {"IntoTheNextCentury", "2100-01-01T12:00:00Z"},
};

/// The daily bonus as it opens by itself, its Claim, and the features' counts.
constexpr char kClaimTheDay[] = "wait 8\nreach DailyBonusLayer 60\nwait 2\ntap Claim\nwait 4\nliveops\n";

/// A count that `liveops` prints.
std::optional<int> countIn(const std::string& out, const std::string& name) {
    std::smatch found;
    if (!std::regex_search(out, found, std::regex("\"" + name + "\": (\\d+)"))) return std::nullopt;
    return std::stoi(found[1]);
}

std::optional<int> claimsIn(const std::string& out) {
    return countIn(out, "bonusClaims");
}

class ClockRanAhead : public testing::TestWithParam<RanAhead> {};

TEST_P(ClockRanAhead, TheDailyBonusIsOfferedAgainOnTheTrueDate) {
    const Journey player(planOf("level 50\n", kQuiet, ""));
    const std::string data = player.freshCopy("data");
    const ProgramRun ahead = runShell("./plumvale-drive " + player.optionsFor(data, GetParam().to), kClaimTheDay);
    ASSERT_EQ(ahead.status, 0) << ahead.errors;
    const std::optional<int> claimedAhead = claimsIn(ahead.out);
    ASSERT_TRUE(claimedAhead) << ahead.out;

    // The day after the player was made, and two weeks on.
    int claims = *claimedAhead;
    for (const char* day : {"2026-12-29T12:00:00Z", "2027-01-12T12:00:00Z"}) {
        SCOPED_TRACE(day);
        const ProgramRun back = runShell("./plumvale-drive " + player.optionsFor(data, day), kClaimTheDay);
        ASSERT_EQ(back.status, 0) << back.errors;
        EXPECT_EQ(claimsIn(back.out), ++claims);
    }
}

INSTANTIATE_TEST_SUITE_P(Of, ClockRanAhead, testing::ValuesIn(kRanAhead),
                         [](const testing::TestParamInfo<RanAhead>& info) { return info.param.name; });

constexpr char kAhead[] = "2038-01-20T12:00:00Z";
/// Its noon, in seconds since 1970.
constexpr long long kAheadNoon = 2147601600;
constexpr long long kDay = 24 * 60 * 60;
constexpr int kWeek = 7 * kDay;
constexpr char kLookHome[] = "wait 8\nhome 60\nliveops\n";

/// A feature open on a launch with the clock ahead and left waiting there, and the count of `liveops` that shows it
/// open again, within its bounds, at the last of the launches on the true date that follow.
struct Waiting {
    const char* name;
    JourneyPlan plan;
    /// Takes the feature on as far as it would have gone with the clock ahead, where the launch cannot.
    void (*aheadAfter)(const std::string& data);
    const char* count;
    int least;
    int most;
    std::vector<const char*> daysBack;
};

inline void PrintTo(const Waiting& waiting, std::ostream* out) {
    *out << waiting.name;
}

/// The open edition is finished with the clock ahead, as its last gift leaves it: the next waits for a day after that.
void finishTheUnlimitedEdition(const std::string& data) {
    editSave(data + "/Data/userdata.bin", [](std::string& json) {
        const std::regex edition(R"re(("200":\{"VTCK":"[^"]*","VTVK":\{)(.*?)"16":1\})re");
        const std::string finished = "$1\"6\":" + std::to_string(kAheadNoon + kDay) + ",$2\"16\":3}";
        const std::string before = std::exchange(json, std::regex_replace(json, edition, finished));
        if (json == before) throw std::runtime_error("no open edition of the unlimited levels in " + json);
    });
}

/// Sets a flag of the file's record, which leaves out one that is not set.
void raiseFlag(const std::string& file, const std::string& key) {
    editSave(file, [&](std::string& json) {
        const std::string record = R"("VTVK":{)";
        const std::size_t fields = json.find(record);
        if (fields == std::string::npos) throw std::runtime_error("no record in " + json);
        json.insert(fields + record.size(), "\"" + key + "\":true,");
    });
}

/// The star challenge opened ahead is finished there.
void finishTheStarChallenge(const std::string& data) {
    raiseFlag(data + "/Data/starchallengedata.bin", "5");
}

/// The lucky coupon opened ahead is bought there.
void buyTheLuckyCoupon(const std::string& data) {
    raiseFlag(data + "/Data/luckycoupondata.bin", "5");
}

/// The edition of the challenge levels opened ahead ends there, and is forgotten as its end comes: its next waits for
/// a pause after that.
void endTheChallengeLevels(const std::string& data) {
    editSave(data + "/Data/userdata.bin", [](std::string& json) {
        for (const char* time : {"2", "3"}) {
            const std::regex edition(R"re(("100":\{"VTCK":"[^"]*","VTVK":\{[^{}]*?")re" + std::string(time) +
                                     R"re(":)[-0-9.e]+)re");
            const std::string before = std::exchange(json, std::regex_replace(json, edition, "$1-1.0"));
            if (json == before) throw std::runtime_error("no edition of the challenge levels in " + json);
        }
    });
}

/// With the offers on, and past the levels from which the challenges open.
const JourneyPlan kOffersOpen = planOf("level 110\n", R"({"adverts": {"available": false}})", kLookHome);
constexpr int kDay4 = 4 * kDay;

const Waiting kWaiting[] = {
    // On the server's clock, which the host's follows: the week opened ahead ends, and the next opens.
    {"TheMissionsWeek",
     planOf("level 80\n", kQuiet, kLookHome),
     nullptr,
     "missionsLeft",
     1,
     kWeek,
     {"2027-01-12T12:00:00Z", "2027-01-13T12:00:00Z"}},
    // The sale opened ahead runs in the week it is set back to, and the next follows it.
    {"TheEndlessSale",
     planOf("level 50\n", R"({"adverts": {"available": false}, "remoteConfig": {"ab_test_endless_sale": 2}})",
            kLookHome),
     nullptr,
     "endlessSaleLeft",
     1,
     kWeek,
     {"2027-01-12T12:00:00Z", "2027-01-26T12:00:00Z", "2027-01-27T12:00:00Z"}},
    {"TheUnlimitedLevelsNextEdition",
     planOf("level 3050\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n", kQuiet,
            kLookHome, 4),
     &finishTheUnlimitedEdition,
     "unlimitedEdition",
     2,
     2,
     {"2027-01-12T12:00:00Z"}},
    // Each waits for a pause after the end of the last, which lay ahead.
    {"TheStarChallengeFinished",
     kOffersOpen,
     &finishTheStarChallenge,
     "starChallengeLeft",
     1,
     kWeek,
     {"2027-01-12T12:00:00Z"}},
    {"TheLuckyCouponBought", kOffersOpen, &buyTheLuckyCoupon, "couponLeft", 1, 2 * kDay, {"2027-01-12T12:00:00Z"}},
    {"TheChallengeLevelsEnded",
     kOffersOpen,
     &endTheChallengeLevels,
     "challengeLevelsLeft",
     1,
     kDay4,
     {"2027-01-12T12:00:00Z"}},
};

class ClockRanAheadOnce : public testing::TestWithParam<Waiting> {};

TEST_P(ClockRanAheadOnce, AFeatureWaitingThereOpensOnTheTrueDate) {
    const Waiting& waiting = GetParam();
    const Journey player(waiting.plan);
    const std::string data = player.freshCopy("data");
    const ProgramRun ahead = runShell("./plumvale-drive " + player.optionsFor(data, kAhead), kLookHome);
    ASSERT_EQ(ahead.status, 0) << ahead.errors;
    ASSERT_GT(countIn(ahead.out, waiting.count).value_or(0), 0) << "not open ahead: " << ahead.out;
    if (waiting.aheadAfter) waiting.aheadAfter(data);

    std::optional<int> count;
    for (const char* day : waiting.daysBack) {
        const ProgramRun back = runShell("./plumvale-drive " + player.optionsFor(data, day), kLookHome);
        ASSERT_EQ(back.status, 0) << day << ": " << back.errors;
        count = countIn(back.out, waiting.count);
        ASSERT_TRUE(count) << back.out;
    }
    EXPECT_GE(*count, waiting.least);
    EXPECT_LE(*count, waiting.most);
}

INSTANTIATE_TEST_SUITE_P(Of, ClockRanAheadOnce, testing::ValuesIn(kWaiting),
                         [](const testing::TestParamInfo<Waiting>& info) { return info.param.name; });

/// A feature that rests after its end, opened at noon on the journeys' Monday and finished there.
struct Rest {
    const char* name;
    void (*finish)(const std::string& data);
    const char* count;
    /// On the device's clock, past the end and the rest.
    const char* afterTheRest;
};

inline void PrintTo(const Rest& rest, std::ostream* out) {
    *out << rest.name;
}

const Rest kRests[] = {
    // Two days and a pause of fifteen.
    {"TheLuckyCouponBought", &buyTheLuckyCoupon, "couponLeft", "2027-01-15T12:00:00Z"},
    // A week and a pause of fourteen days.
    {"TheStarChallengeFinished", &finishTheStarChallenge, "starChallengeLeft", "2027-01-19T12:00:00Z"},
};

/// An hour before the features of the journeys' Monday began.
constexpr char kAnHourBefore[] = "2026-12-28T11:00:00Z";

/// How the server's clock stands to the device's, which is the clock that the launches are given, and where the
/// device's is set back to.
struct ServerClock {
    const char* name;
    const char* host;
    const char* setBackTo = kAnHourBefore;
    /// The host's settings for the launch set back, where the server's clock stays where it stood rather than going
    /// back with the device's, as the host's does; none for the journey's.
    const char* setBackHost = nullptr;
};

inline void PrintTo(const ServerClock& clock, std::ostream* out) {
    *out << clock.name;
}

const ServerClock kServerClocks[] = {
    {"WithoutTheServer", R"({"adverts": {"available": false}, "time": {"available": false}})"},
    {"FortyDaysSlow", R"({"adverts": {"available": false}, "time": {"offset": 3456000}})"},
    {"FortyDaysFast", R"({"adverts": {"available": false}, "time": {"offset": -3456000}})"},
    // Twenty-three days back, past a week and its rest of fourteen, on a device that is still days fast: the server's
    // clock stands an hour after where it stood as the feature opened.
    {"FortyDaysFastSetBackPastItsRest", R"({"adverts": {"available": false}, "time": {"offset": -3456000}})",
     "2026-12-05T12:00:00Z", R"({"adverts": {"available": false}, "time": {"offset": -1465200}})"},
};

/// The driver's options with the host's settings of another file.
std::string withHost(const std::string& options, const std::string& host) {
    return options.substr(0, options.rfind(" --host ")) + " --host " + host;
}

class ClockSetBackBeforeARest : public testing::TestWithParam<std::tuple<Rest, ServerClock>> {};

TEST_P(ClockSetBackBeforeARest, OpensNoOtherUntilTheRestIsOverOnTheDevicesClock) {
    const auto& [rest, server] = GetParam();
    const Journey player(planOf("level 110\n", server.host, kLookHome));
    const std::string data = player.freshCopy("data");
    const ProgramRun opened = runShell("./plumvale-drive " + player.optionsFor(data), kLookHome);
    ASSERT_EQ(opened.status, 0) << opened.errors;
    ASSERT_GT(countIn(opened.out, rest.count).value_or(0), 0) << "not open: " << opened.out;
    rest.finish(data);

    // Before it began, and once the device's clock has come past its rest.
    const engine::TemporaryFolder settings;
    const std::string setBackHost = server.setBackHost ? settings.write("host.json", server.setBackHost) : "";
    const std::pair<const char*, bool> launches[] = {{server.setBackTo, false}, {rest.afterTheRest, true}};
    for (const auto& [day, opens] : launches) {
        SCOPED_TRACE(day);
        const std::string options = player.optionsFor(data, day);
        const bool isSetBack = !opens && !setBackHost.empty();
        const ProgramRun later =
            runShell("./plumvale-drive " + (isSetBack ? withHost(options, setBackHost) : options), kLookHome);
        ASSERT_EQ(later.status, 0) << later.errors;
        const std::optional<int> left = countIn(later.out, rest.count);
        ASSERT_TRUE(left) << later.out;
        EXPECT_EQ(*left > 0, opens) << *left;
    }
}

INSTANTIATE_TEST_SUITE_P(Of, ClockSetBackBeforeARest,
                         testing::Combine(testing::ValuesIn(kRests), testing::ValuesIn(kServerClocks)),
                         [](const testing::TestParamInfo<std::tuple<Rest, ServerClock>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace plumvale
