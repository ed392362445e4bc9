/*
 * Keeps a day by day record of what a player meets: buttons on the map, dialogs, coins paid and
 * levels played in a mode. Each observation is checked against one table of features, and a breach
 * of its rules is added to a list of faults while the run goes on. Observations must come in the
 * order of play, because openings and closings are found by comparing a hub with the one before,
 * and a win must be recorded before the reward it earns. Rows are keyed by feature name, and the
 * report prints them with days folded into ranges.
 */
#include "robust/Calendar.h"

#include <algorithm>
#include <ranges>

#include "platform/analytics/TAIds.h"

namespace plumvale {
namespace {

/// When a feature may show, beside the level from which it does.
enum class Window { Always, Weekend, FirstWeek };

struct Feature {
    // Also the key of its row, so callers that ask for or add to a mode must use exactly this
    // text.
    const char* name;
    /// Its button on the level map; none for a feature that only pays.
    const char* button;
    /// The first level at which its button shows, as the hubs' table gives it.
    int fromLevel;
    Window window;
    // A payment goes to the first feature that lists its scene, so a scene belongs in one entry
    // only.
    std::vector<TACoinBonus> scenes;
    /// Pays coins on one day at most once.
    bool oncePerDay = false;
    /// Pays only for levels won in it, at most once for each: a stage's chest, a run's pot.
    bool paysForWins = false;
};

using enum TACoinBonus;
// A feature without scenes gets no payments, and one without a button is never looked for on the
// map. Level 0 sets no lower limit.
const Feature kFeatures[] = {
    {"daily bonus", "DailyBonusMenuItem", 0, Window::Always, {DailyBonus}, true},
    {"star chest", "StarChestMenuItem", 0, Window::Always, {StarChest, StarChestVideo}},
    {"crown rush", "VaridAridMenuItem", 0, Window::FirstWeek, {VaridArid}},
    {"missions", "MissionItem", 71, Window::Always, {Mission}},
    {"piggy bank", "PiggyBankMenuItem", 0, Window::Always, {PiggyBank}},
    {"special offer", "SpecialOfferMenuItem", 10, Window::Always, {}},
    {"lucky coupon", "LuckyCouponMenuItem", 0, Window::Always, {}},
    {"holiday sale", "HolidaySaleItem", 0, Window::Always, {}},
    {"weekend sale", "WeekendSaleItem", 0, Window::Weekend, {}},
    {"endless sale", "EndlessSaleItem", 0, Window::Always, {EndlessSaleFree}},
    {"merge energy sale", "MergeEnergySaleItem", 0, Window::Always, {}},
    {"race", "RaceChallengeMenuItem", 0, Window::Always, {Race}},
    {"lucky wheel", "VideoSpinMenuItem", 0, Window::Always, {VideoSpin}},
    {"paid spin", "PaidSpineMenuItem", 0, Window::Always, {}},
    {"unlimited levels", "UnlimitedMenuItem", 0, Window::Always, {UnlimitedLevels}},
    {"season pass", "TreasureSeasonMenuItem", 10, Window::Always, {TreasureSeason}},
    {"submarine tower", "SubmarineItem", 31, Window::Always, {Submarine}},
    {"star challenge", "StarChallengeItem", 91, Window::Always, {StarChallenge}},
    {"endless treasure", "EndlessTreasuerMenuItem", 46, Window::Always, {EndlessTreasureOpening, EndlessTreasure}},
    {"challenge levels", "ChallengeMenuItem", 70, Window::Always, {ChallengeChest}, false, true},
    {"dream ladder", "DreamlandMenuItem", 120, Window::Always, {Dreamland}, false, true},
    {"balloon gift", "BalloonVideoAdMenuItem", 0, Window::Always, {Balloon}},
    {"merge board", "MergeMenuItem", 0, Window::Always, {MergeItem, MergeCollection}},
    {"town", "TownMapMenuItem", 0, Window::Always, {TownLevel}},
    {"welcome back", nullptr, 0, Window::Always, {WelcomeBack}, true},
    {"pinata party", nullptr, 0, Window::Always, {PinataParty}},
    {"purchases", nullptr, 0, Window::Always, {Purchase}},
    {"level bonus", nullptr, 0, Window::Always, {LevelBonus}},
    {"videos", nullptr, 0, Window::Always, {ClaimRewardVideo, LevelVideo}},
};

constexpr int kSaturday = 6;
constexpr int kFriday = 5;
constexpr int kSunday = 0;
// Counted in minutes like the moments it is compared with: 10080.
constexpr int kFirstWeek = 7 * 24 * 60;

/// Whether the moment is in the window, for a player who first launched the game at that minute.
bool inWindow(Window window, const Moment& moment, int firstMinute) {
    switch (window) {
        case Window::Always: return true;
        case Window::Weekend:
            // Friday counts as part of the weekend here.
            return moment.weekday == kFriday || moment.weekday == kSaturday || moment.weekday == kSunday;
        // The end is exclusive: for a first minute of 500, minute 10579 is inside and 10580 is
        // outside.
        case Window::FirstWeek: return moment.minute - firstMinute < kFirstWeek;
    }
    return true;
}

}  // namespace

/// "3-9, 17" for the days 3 to 9 and 17.
std::string dayRanges(const std::set<int>& days) {
    std::string text;
    // The loop head does not advance, because the inner loop moves the iterator past each run. For
    // 3, 4, 5, 9 it starts at 3, raises last to 5, stops on 9 and gives "3-5, 9".
    for (auto day = days.begin(); day != days.end();) {
        const int first = *day;
        int last = first;
        while (++day != days.end() && *day == last + 1) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(first) + (last > first ? "-" + std::to_string(last) : "");
    }
    // A dash keeps the column of the report filled when there are no days.
    return text.empty() ? "-" : text;
}

std::vector<std::string> Calendar::featureButtons() {
    std::vector<std::string> buttons;
    for (const Feature& feature : kFeatures)
        if (feature.button) buttons.push_back(feature.button);
    return buttons;
}

void Calendar::fault(const Moment& moment, const std::string& feature, const std::string& what) {
    faults_.push_back("day " + std::to_string(moment.day) + ", level " + std::to_string(moment.level) + ": the " +
                      feature + " " + what);
}

void Calendar::sawHub(const Moment& moment, const std::set<std::string>& classes) {
    // The first hub seen starts the first week, so this has to come before the window check, which
    // reads the value.
    if (!firstMinute_) firstMinute_ = moment.minute;
    for (const Feature& feature : kFeatures) {
        if (!feature.button) continue;
        // Creates the row even while the button is absent, so a feature that never opened still
        // appears in the report.
        Row& row = rows_[feature.name];
        const bool open = classes.contains(feature.button);
        // Only a change from the previous hub counts as opening or closing. A button that comes
        // and goes within one day puts that day in both sets.
        if (open && !row.wasOpen) row.opened.insert(moment.day);
        if (!open && row.wasOpen) row.closed.insert(moment.day);
        // Must follow both comparisons, which need the state from the previous hub.
        row.wasOpen = open;
        if (!open) continue;
        row.open.insert(moment.day);
        // A level equal to the limit is allowed: the season pass may show at 10, and at 9 it is a
        // fault.
        if (moment.level < feature.fromLevel)
            fault(moment, feature.name, "showed before level " + std::to_string(feature.fromLevel));
        if (!inWindow(feature.window, moment, *firstMinute_)) fault(moment, feature.name, "showed outside its window");
    }
}

void Calendar::sawDialog(const Moment& moment, const std::string& className) {
    dialogs_[className].insert(moment.day);
}

void Calendar::paid(const Moment& moment, int scene, int coins, int action) {
    for (const Feature& feature : kFeatures) {
        // Several features can share the day, but the scene alone decides which of them paid.
        if (std::ranges::find(feature.scenes, static_cast<TACoinBonus>(scene)) == feature.scenes.end()) continue;
        Row& row = rows_[feature.name];
        row.paid.insert(moment.day);
        // What a feature leaves unclaimed may pay once it has closed.
        std::set<int>& actions = row.paymentsOn[moment.day];
        // True only for the first payment of this action on this day. Later payments of the same
        // action add coins but no further reward.
        const bool newAction = actions.insert(action).second;
        // Testing for exactly 2 reports the second action of a day and stays quiet for a third.
        if (feature.oncePerDay && actions.size() == 2) fault(moment, feature.name, "paid twice in a day");
        row.mode.coins += coins;
        // What one action pays is one reward, however many changes of coins it makes.
        if (feature.paysForWins && newAction && ++row.mode.payments > row.mode.won)
            fault(moment, feature.name, "paid more rewards than levels won in it");
        return;
    }
    // A scene that no feature lists gets a row of its own, such as "scene 12", so the payment
    // still shows in the report.
    rows_["scene " + std::to_string(scene)].paid.insert(moment.day);
}

// Has to be called before the payment for the same level, since that check compares rewards with
// the wins counted so far.
void Calendar::playedInMode(const std::string& feature, bool won) {
    Row& row = rows_[feature];
    ++row.mode.played;
    if (won) ++row.mode.won;
}

ModeLevels Calendar::modeLevels(const std::string& feature) const {
    const auto row = rows_.find(feature);
    // Looks the name up without adding a row, and gives a default value for a feature that has
    // none.
    return row == rows_.end() ? ModeLevels{} : row->second.mode;
}

bool Calendar::cameAndWent(const std::string& feature) const {
    const auto row = rows_.find(feature);
    // Needs at least one opening and one closing, so a feature that is still open after its first
    // opening does not count.
    return row != rows_.end() && !row->second.opened.empty() && !row->second.closed.empty();
}

void Calendar::print(std::ostream& out) const {
    out << "feature | on the map | opened | paid coins | closed\n";
    for (const auto& [name, row] : rows_) {
        out << name << " | " << dayRanges(row.open) << " | " << dayRanges(row.opened) << " | " << dayRanges(row.paid)
            << " | " << dayRanges(row.closed) << '\n';
    }
    // Coins alone do not bring a feature into the second table: it needs a level played or a
    // reward counted, and rewards are counted only for features that pay for wins.
    const auto playedOrPaid = [](const Row& row) { return row.mode.played > 0 || row.mode.payments > 0; };
    // The heading is left out when no row would follow it.
    if (std::ranges::any_of(rows_, [&](const auto& entry) { return playedOrPaid(entry.second); }))
        out << "\nmode | levels played | won | rewards paid | coins\n";
    for (const auto& [name, row] : rows_) {
        if (playedOrPaid(row))
            out << name << " | " << row.mode.played << " | " << row.mode.won << " | " << row.mode.payments << " | "
                << row.mode.coins << '\n';
    }
    out << "\ndialog | days shown\n";
    for (const auto& [name, days] : dialogs_) out << name << " | " << dayRanges(days) << '\n';
}

}  // namespace plumvale
