// A player launches once with the device's clock far ahead, claims the daily bonus there, and then plays on the true
// date again: the bonus is offered at once, and each day after.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>

#include "robust/Journey.h"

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

std::optional<int> claimsIn(const std::string& out) {
    std::smatch found;
    if (!std::regex_search(out, found, std::regex(R"re("bonusClaims": (\d+))re"))) return std::nullopt;
    return std::stoi(found[1]);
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

}  // namespace
}  // namespace plumvale
