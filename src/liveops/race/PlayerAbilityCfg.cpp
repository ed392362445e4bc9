/*
 * Decides how strong the opponents of a race are and how fast they advance while the player is
 * away. `createPlayerAbility` draws four strengths from the player's wins and losses, each through
 * `drawOpponent`, which picks the odds for the round. The other methods look up the profile of a
 * strength, for its pace or for its rates, which depend on the race type. Nothing is stored
 * between calls.
 */
#include "liveops/race/PlayerAbilityCfg.h"

#include <algorithm>

#include "liveops/common/Lookup.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {
namespace {

using enum RacePlayerAbility;

constexpr std::size_t kOpponentCount = 4;
/// The share of the goal below which a racer is early in the round.
constexpr float kEarlyProgress = 0.35f;

struct Rates {
    float fail;
    float miss;
    float consecutive;
};

struct Profile {
    int autoPlayMaxLevels;
    float secondsPerLevelEarly;
    float secondsPerLevel;
    Rates boat;
    Rates balloon;
};

// Indexed by the value of the ability, so the rows must keep the order of the enum. From top to
// bottom the pace slows, the cap falls and failures rise.
constexpr Profile kProfiles[] = {
    {25, 1200, 1800, {0.1f, 0.05f, 0.7f}, {0.1f, 0.45f, 0.6f}},  // Expert
    {15, 1800, 2400, {0.2f, 0.1f, 0.5f}, {0.2f, 0.45f, 0.4f}},   // Pro
    {8, 2400, 3600, {0.4f, 0.2f, 0.4f}, {0.3f, 0.5f, 0.35f}},    // Good
    {5, 3000, 7200, {0.5f, 0.3f, 0.3f}, {0.4f, 0.6f, 0.3f}},     // Normal
    {3, 3600, 14400, {0.7f, 0.5f, 0.2f}, {0.6f, 0.8f, 0.2f}},    // Bad
};

constexpr Profile kNormalProfile = kProfiles[static_cast<int>(Normal)];
// For an ability outside the enum: the rates of Normal, with a pace and a cap of its own.
constexpr Profile kUnknownProfile = {25, 1800, 1800, kNormalProfile.boat, kNormalProfile.balloon};

const Profile& profileOf(RacePlayerAbility ability) {
    return ability >= Expert && ability <= Bad ? kProfiles[static_cast<int>(ability)] : kUnknownProfile;
}

const Rates& ratesOf(RaceType type, RacePlayerAbility ability) {
    // Each type other than Balloon uses the boat rates.
    return type == RaceType::Balloon ? profileOf(ability).balloon : profileOf(ability).boat;
}

// A higher value means a weaker racer, so the draw runs from `best` up to Bad.
RacePlayerAbility drawNoBetterThan(RacePlayerAbility best) {
    return static_cast<RacePlayerAbility>(VTRandom::randomIntBetween(static_cast<int>(best), static_cast<int>(Bad)));
}

struct Chance {
    RacePlayerAbility ability;
    float rollBelow;
};

/// One roll against ascending limits. A roll beyond them all gives any ability from `otherwise` down.
RacePlayerAbility draw(std::initializer_list<Chance> chances, RacePlayerAbility otherwise) {
    // The limits are cumulative, and a chance is the gap to the one before: {Expert, 0.03}, {Pro,
    // 0.13} gives Expert 3% and Pro 10%. A roll of 0.2 passes both and falls to `otherwise`.
    const float roll = VTRandom::random0_1();
    for (const Chance& chance : chances) {
        if (roll < chance.rollBelow) return chance.ability;
    }
    return drawNoBetterThan(otherwise);
}

/// The strongest opponent of a last round.
RacePlayerAbility drawLeader(RaceType type, int losses) {
    if (losses <= 0) return Expert;
    if (losses >= 2 && losses <= 4) return VTRandom::randomBool() ? Pro : Expert;

    // Reached with one loss or with five and more. In a balloon race, five to nine losses give
    // about 5% Expert, 55% Pro and 40% Good; from ten on it is 1%, 29% and 70%.
    const float roll = VTRandom::random0_1();
    if (losses == 1) return roll <= 0.7f ? Expert : Pro;
    if (type != RaceType::Balloon) return roll <= 0.1f ? Expert : Pro;
    const bool isStuck = losses >= 10;
    if (roll <= (isStuck ? 0.01f : 0.05f)) return Expert;
    return roll <= (isStuck ? 0.3f : 0.6f) ? Pro : Good;
}

RacePlayerAbility drawFollower(RaceType type, int losses, bool hasExpert) {
    if (losses <= 0) return drawNoBetterThan(Expert);
    const bool isBalloon = type == RaceType::Balloon;
    // An Expert already drawn makes another one rarer. The chance of a Pro stays the same, because
    // its limit is built on top of this one.
    const float expert = isBalloon ? (hasExpert ? 0.005f : 0.03f) : (hasExpert ? 0.01f : 0.05f);
    const float pro = isBalloon ? 0.05f : 0.1f;
    return draw({{Expert, expert}, {Pro, expert + pro}}, Good);
}

RacePlayerAbility drawOpponent(RaceType type, int wins, int losses, const std::vector<RacePlayerAbility>& drawn) {
    // The first opponent drawn is the leader; the others depend on whether an Expert is already in
    // the list, so the draws must run in order.
    if (wins >= 2)
        return drawn.empty() ? drawLeader(type, losses) : drawFollower(type, losses, listHolds(drawn, Expert));
    if (wins == 1 && losses <= 2) return draw({{Expert, 0.03f}, {Pro, 0.13f}}, Good);
    if (wins == 1) return draw({{Expert, 0.01f}, {Pro, 0.06f}}, Good);
    if (losses <= 0) return draw({{Pro, 0.03f}}, Good);
    return draw({{Pro, 0.005f}, {Good, 0.105f}}, Normal);
}

}  // namespace

std::vector<RacePlayerAbility> PlayerAbilityCfg::createPlayerAbility(RaceType type, int winNum, int loseNum) {
    std::vector<RacePlayerAbility> drawn;
    while (drawn.size() < kOpponentCount) drawn.push_back(drawOpponent(type, winNum, loseNum, drawn));
    return drawn;
}

int PlayerAbilityCfg::getLevelNumFromEndedTime(double levelEndedTime, RacePlayerAbility ability, int levels,
                                               int goalLevels) {
    const auto now = serverNow();
    // A time of 0 or less is none: the racer has not played since a time on the server's clock.
    if (!now || levelEndedTime <= 0) return 0;

    const double elapsed = *now - levelEndedTime;
    // The check of the goal also prevents a division by zero; a round without a goal counts as
    // late.
    const bool isEarly = goalLevels >= 1 && static_cast<float>(levels) / goalLevels < kEarlyProgress;
    if (elapsed <= (isEarly ? kAutoPlayStartMinTimeEarly : kAutoPlayStartMinTime)) return 0;

    const Profile& profile = profileOf(ability);
    // A Good racer with 2 of 10 levels is early: 6000 seconds at 2400 a level give 2.5, so 2
    // levels. With 4 of 10 the pace is 3600, which gives 1.
    const double played = elapsed / (isEarly ? profile.secondsPerLevelEarly : profile.secondsPerLevel);
    // The cap is applied before the cast, so a very long absence cannot overflow the int.
    return static_cast<int>(std::min<double>(played, profile.autoPlayMaxLevels));
}

float PlayerAbilityCfg::getLevelFailRate(RaceType type, RacePlayerAbility ability) {
    return ratesOf(type, ability).fail;
}

float PlayerAbilityCfg::getLevelMissRate(RaceType type, RacePlayerAbility ability) {
    return ratesOf(type, ability).miss;
}

float PlayerAbilityCfg::getLevelConsecutiveRate(RaceType type, RacePlayerAbility ability) {
    return ratesOf(type, ability).consecutive;
}

}  // namespace plumvale
