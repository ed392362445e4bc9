#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/BuildSettings.h"
#include "core/archive/VTCoder.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/values/VTData.h"
#include "core/values/ValueKind.h"
#include "robust/KilledJourney.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// A saved field, as the next launch reads it: the file within "Data/", and the keys from the file's record down to
/// the field. A field that is not written reads as 0, as the records read it.
struct SavedField {
    std::string file;
    std::vector<std::string> keys;
};

/// Where an expected value may be any time at all.
constexpr double kSomeTime = -2;
using Values = std::vector<double>;

/// One step of a journey that changes saved fields, which must be on disk when the step ends.
struct Change {
    std::string what;
    /// The journey's script up to the step.
    std::string upTo;
    /// The file whose first commit after that holds the change.
    std::string file;
    /// All the fields once the step is made.
    Values after;
    /// How many commits of the file after the script come before the one that holds the change.
    int commitsBefore = 0;
};

/// A journey, the fields that its steps change, and the steps.
struct StepsJourney {
    std::string name;
    JourneyPlan (*plan)();
    std::vector<SavedField> fields;
    std::vector<Change> changes;
    Shares shares;
};

inline void PrintTo(const StepsJourney& journey, std::ostream* out) {
    *out << journey.name;
}

double valueIn(const engine::FolderContents& saves, const SavedField& field) {
    const auto file = saves.find(field.file);
    if (file == saves.end()) return 0;
    VTCoder* record = VTKeyedArchiver::unarchiveObjectWithData(VTData::create(file->second), kGameEncryptKey);
    for (std::size_t key = 0; record && key + 1 < field.keys.size(); ++key)
        record = record->decodeObjectForKey(field.keys[key]);
    if (!record) return 0;
    const std::string& key = field.keys.back();
    // A flag, such as the level's playing mark, counts as 1 or 0, as the journeys' changes give it.
    if (valueKindOf(record->getEncodeDic()->objectForKey(key)) == ValueKind::Boolean)
        return record->decodeBoolForKey(key) ? 1 : 0;
    return record->decodeDoubleForKey(key);
}

Values valuesIn(const engine::FolderContents& saves, const std::vector<SavedField>& fields) {
    Values values;
    for (const SavedField& field : fields) values.push_back(valueIn(saves, field));
    return values;
}

bool matches(const Values& found, const Values& expected) {
    for (std::size_t each = 0; each < found.size(); ++each) {
        const bool isTime = expected[each] == kSomeTime && found[each] > 0;
        if (!isTime && std::abs(found[each] - expected[each]) > 1e-6) return false;
    }
    return true;
}

std::string describe(const Values& values) {
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
}

bool putsInPlace(const std::string& change, const std::string& file) {
    return change.starts_with("rename ") && change.ends_with("/Data/" + file);
}

// ---- The journeys

/// With the offers, which the piggy bank and the weekend sale are.
constexpr char kOffers[] = R"({"adverts": {"available": false}})";

/// A running first piggy bank that holds the coins: field 1 of its file, its tier field 6, its state field 7.
void runFirstPiggyBank(const std::string& data, int coins) {
    writeSave(data + "/Data/piggybankdata.bin",
              R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(coins) + R"(,"6":1,"7":2}})");
}

/// The level in play, the lives and the win streak.
const std::vector<SavedField> kLevelEndFields = {
    {"userdata.bin", {"9"}}, {"userdata.bin", {"2"}}, {"winstreakdata.bin", {"1"}}};
constexpr int kWins = 2;

void winTwice(const std::string& data) {
    writeSave(data + "/Data/winstreakdata.bin", R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kWins) + "}}");
}

/// A player at level 29, on a streak of two wins, opens the level, makes the first move and quits, past the warning
/// that the streak will be lost.
namespace quit {

const std::string kToTheLevel = "wait 8\nhome 30\nlevel 29\n";
const std::string kUpToTheQuit = kToTheLevel + "move\nback\nwait 1\ntap Quit\nwait 2\n";

JourneyPlan plan() {
    JourneyPlan plan = planOf("level 29\n", kQuiet, kUpToTheQuit + "tap Quit\nwait 2\n");
    plan.prepare = winTwice;
    return plan;
}

}  // namespace quit

/// The same player at level 50 loses the level, and turns the offer to play on down, past the same warning.
namespace loss {

const std::string kToTheLevel = "wait 8\nhome 30\nlevel 50\n";
const std::string kDecline = "tap Common/button_close_2.png\nwait 2\n";
const std::string kUpToTheLoss = kToTheLevel + "autoplay\nwait 2\n" + kDecline;
/// Under it the bot loses the level.
constexpr int kChance = 1;

JourneyPlan plan() {
    JourneyPlan plan = planOf("level 50\n", kQuiet, kUpToTheLoss + kDecline, kChance);
    plan.prepare = winTwice;
    return plan;
}

}  // namespace loss

/// A player at level 30 whose piggy bank holds 100 coins wins the level, whose stars put 450 more in.
namespace bank {

constexpr int kCoins = 100;
constexpr int kWinCoins = 450;
const std::string kUpToTheWin = "wait 8\nhome 30\nlevel 30\n";
/// Under it the bot wins the level.
constexpr int kChance = 4;

JourneyPlan plan() {
    JourneyPlan plan =
        planOf("level 30\n", kOffers, kUpToTheWin + "autoplay\nuntil GameSuccessLayer 60\nwait 3\n", kChance);
    plan.prepare = [](const std::string& data) { runFirstPiggyBank(data, kCoins); };
    return plan;
}

}  // namespace bank

/// A player at level 95, on a streak of two wins and with 100 coins in the piggy bank, joins the boat race and wins
/// the level. Every feature that counts wins counts it: these fields are the level, the star chest, the season pass,
/// the merge game's energy, the streak, the bank and the star challenge; the race and the missions count it in lists
/// that a field does not reach.
namespace win {

const std::string kToTheLevel =
    "wait 8\nhome 30\ntap RaceChallengeMenuItem\nwait 2\ntap Play\nwait 3\nhome 30\nlevel 95\n";
/// Under it the bot wins the level with one star's score as its goals are met, and moves left that are sure to bring
/// a second in the bonus time: every feature that counts stars counts both with the win, which a player who leaves
/// before the bonus time ends keeps, and the bonus time's score, which raises no star more, counts none again.
constexpr int kChance = 4;

const std::vector<SavedField> kFields = {{"userdata.bin", {"11"}},         {"userdata.bin", {"17", "2"}},
                                         {"userdata.bin", {"300", "4"}},   {"mergedata.bin", {"3", "1"}},
                                         {"winstreakdata.bin", {"1"}},     {"piggybankdata.bin", {"1"}},
                                         {"starchallengedata.bin", {"11"}}};
/// Level 95 is hard, which doubles what its stars and its first win bring: 50 coins a star into the first bank, medals
/// and merge energy.
constexpr int kStarsAtTheGoals = 2;
constexpr int kStars = 2;
constexpr int kMedals = 2;
constexpr int kEnergy = 100 + 5 * 2;
constexpr int bankCoins(int stars) {
    return bank::kCoins + stars * 50 * 2;
}
const Values kAtTheGoals = {
    96, kStarsAtTheGoals, kMedals, kEnergy, kWins + 1, bankCoins(kStarsAtTheGoals), kStarsAtTheGoals};
const Values kAfter = {96, kStars, kMedals, kEnergy, kWins + 1, bankCoins(kStars), kStars};

JourneyPlan plan() {
    JourneyPlan plan =
        planOf("level 95\n", kOffers, kToTheLevel + "autoplay\nuntil GameSuccessLayer 60\nwait 3\n", kChance);
    plan.prepare = [](const std::string& data) {
        runFirstPiggyBank(data, bank::kCoins);
        winTwice(data);
    };
    return plan;
}

}  // namespace win

/// On a Saturday a player at level 30 comes to the map, where the weekend sale begins and pops up.
namespace weekend {

constexpr char kSaturday[] = "2027-01-02T12:00:00Z";
/// The design that the sale draws under the journeys' chance.
constexpr int kDesign = 1;
const std::string kUpToThePopUp = "wait 8\n";

JourneyPlan plan() {
    return planOf("level 30\n", kOffers, kUpToThePopUp + "home 60\n", {}, kSaturday);
}

}  // namespace weekend

/// A player at level 99 whose first piggy bank is full wins the level, and the map that follows opens the bank's day
/// of discount, which level 100 brings.
namespace discount {

constexpr int kFullBank = 4000;
constexpr int kLowDiscountProduct = 47;
const std::string kUpToTheMap = "wait 8\nhome 30\nlevel 99\nautoplay\nuntil GameSuccessLayer 60\nwait 4\n";
/// Under it the bot wins the level.
constexpr int kChance = 3;

JourneyPlan plan() {
    JourneyPlan plan = planOf("level 99\n", kOffers, kUpToTheMap + "tap Next level\nwait 8\n", kChance);
    plan.prepare = [](const std::string& data) { runFirstPiggyBank(data, kFullBank); };
    return plan;
}

}  // namespace discount

/// A player at level 40 who installed the game two days ago and has launched it ten times wins the level, which brings
/// the rating prompt on the map, and closes the prompt, to be reminded later.
namespace rating {

const std::string kUpToThePrompt =
    "wait 8\nhome 30\nlevel 40\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\n";
const std::string kUpToTheClose = kUpToThePrompt + "reach GoogleRateAlert 30\nwait 1\n";
/// Under it the bot wins the level.
constexpr int kChance = 1;

JourneyPlan plan() {
    JourneyPlan plan =
        planOf("level 40\n", kQuiet, kUpToTheClose + "tap GoogleRateAlert/button_close.png\nwait 2\n", kChance);
    plan.prepare = [](const std::string& data) {
        // The rating record is "rate" in the app file: its install date field 4, its launches field 5.
        editSave(data + "/Data/appdata.bin", [](std::string& json) {
            const std::size_t rate = json.find(R"("rate":)");
            const std::size_t install = json.find(R"("4":)", rate);
            const std::size_t launches = json.find(R"(,"6":)", install);
            json.replace(install, launches - install,
                         R"("4":)" + std::to_string(Journey::kNoon - 2 * Journey::kDay) + R"(,"5":10)");
        });
    };
    return plan;
}

}  // namespace rating

const std::vector<StepsJourney>& journeys() {
    static const std::vector<StepsJourney> all = {
        {"FirstMoveAndQuit",
         quit::plan,
         kLevelEndFields,
         {{"the first move", quit::kToTheLevel, "userdata.bin", {1, 5, kWins}},
          {"the quit", quit::kUpToTheQuit, "userdata.bin", {0, 4, 0}}}},
        {"FirstMoveAndLoss",
         loss::plan,
         kLevelEndFields,
         {{"the first move", loss::kToTheLevel, "userdata.bin", {1, 5, kWins}},
          {"the loss", loss::kUpToTheLoss, "userdata.bin", {0, 4, 0}}}},
        {"WinIntoThePiggyBank",
         bank::plan,
         {{"piggybankdata.bin", {"1"}}},
         {{"the bank's coins", bank::kUpToTheWin, "piggybankdata.bin", {bank::kCoins + bank::kWinCoins}}}},
        {"WinCountedByEveryFeature",
         win::plan,
         win::kFields,
         {{"the win", win::kToTheLevel, "leveldata_1.bin", win::kAtTheGoals},
          {"the bonus time's star", win::kToTheLevel, "leveldata_1.bin", win::kAfter, 1}},
         {.cuts = 12}},
        {"WeekendSaleAndItsPopUp",
         weekend::plan,
         {{"weekendsaledata.bin", {"4"}}, {"weekendsaledata.bin", {"a"}}},
         {{"the sale", "", "weekendsaledata.bin", {weekend::kDesign, 0}},
          {"its pop-up", weekend::kUpToThePopUp, "weekendsaledata.bin", {weekend::kDesign, kSomeTime}}}},
        {"PiggyBankDiscount",
         discount::plan,
         {{"piggybankdata.bin", {"b"}}, {"piggybankdata.bin", {"c"}}, {"piggybankdata.bin", {"8"}}},
         {{"the discount", discount::kUpToTheMap, "piggybankdata.bin", {kSomeTime, discount::kLowDiscountProduct, 1}}},
         {.cuts = 12}},
        {"RatingPromptAndRemindLater",
         rating::plan,
         {{"appdata.bin", {"rate", "8"}}, {"appdata.bin", {"rate", "3"}}},
         {{"the prompt", rating::kUpToThePrompt, "appdata.bin", {1, 0}},
          {"the reminder", rating::kUpToTheClose, "appdata.bin", {1, kSomeTime}}}},
    };
    return all;
}

// ---- The test

/// The game step in which each change reaches the disk: the one after its script that puts its file in place, past
/// the commits of the file that come before it.
std::vector<GameStep> windowsOf(KilledJourney& kills, const std::vector<Change>& changes) {
    std::vector<GameStep> windows;
    for (const Change& change : changes) {
        const auto putsItsFile = [&](const std::string& step) { return putsInPlace(step, change.file); };
        int commit = kills.firstStep(kills.stepAfter(change.upTo), putsItsFile);
        for (int before = 0; before < change.commitsBefore && commit <= kills.stepCount(); ++before) {
            commit = kills.firstStep(commit + 1, putsItsFile);
        }
        EXPECT_LE(commit, kills.stepCount()) << change.what << " never reaches the disk";
        windows.push_back(kills.gameStepOf(commit));
    }
    return windows;
}

/// What a kill at the step may leave: the fields as the changes before it left them, or, for a kill in a change's own
/// step, also as that change leaves them.
std::vector<Values> possibleAt(int step, const Values& start, const std::vector<Change>& changes,
                               const std::vector<GameStep>& windows) {
    std::vector<Values> possible{start};
    for (std::size_t each = 0; each < changes.size(); ++each) {
        if (step > windows[each].last) possible = {changes[each].after};
        if (step > windows[each].first && step <= windows[each].last) possible.push_back(changes[each].after);
    }
    return possible;
}

/// Stops the journey by the fault at each step of its share, and expects each change on disk whole or not at all.
void expectEachChangeWholeOrAbsent(const StepsJourney& tried, int share, Fault fault) {
    const Journey journey(tried.plan());
    KilledJourney kills(journey, fault, tried.shares.of(fault));
    const std::vector<GameStep> windows = windowsOf(kills, tried.changes);
    ASSERT_FALSE(testing::Test::HasFailure());
    std::vector<int> always;
    for (const GameStep& window : windows) always.insert(always.end(), {window.first, window.last + 1});

    const Values start = valuesIn(kills.savesAfterKillAt(1), tried.fields);
    const Values end = valuesIn(kills.savesAfterKillAt(kills.stepCount() + 1), tried.fields);
    ASSERT_TRUE(matches(end, tried.changes.back().after)) << "the journey ends with " << describe(end);

    const int stride = settingFromEnvironment("SOAK_KILL_STRIDE", 2);
    kills.killShareReadingSaves(share, stride, always, [&](int step, const engine::FolderContents& saves) {
        const Values found = valuesIn(saves, tried.fields);
        const std::vector<Values> possible = possibleAt(step, start, tried.changes, windows);
        EXPECT_TRUE(std::ranges::any_of(possible, [&](const Values& values) { return matches(found, values); }))
            << "the next launch reads " << describe(found);
    });
}

class StepKills : public testing::TestWithParam<std::tuple<StepsJourney, int>> {};

TEST_P(StepKills, FindEveryChangeOfAStepOnDiskWithItOrNotAtAll) {
    expectEachChangeWholeOrAbsent(std::get<0>(GetParam()), std::get<1>(GetParam()), Fault::Kill);
}

/// A power cut takes back what no sync has made last as well.
class StepCuts : public testing::TestWithParam<std::tuple<StepsJourney, int>> {};

TEST_P(StepCuts, FindEveryChangeOfAStepOnDiskWithItOrNotAtAll) {
    expectEachChangeWholeOrAbsent(std::get<0>(GetParam()), std::get<1>(GetParam()), Fault::PowerCut);
}

std::string nameOf(const testing::TestParamInfo<std::tuple<StepsJourney, int>>& param) {
    return std::get<0>(param.param).name + "_" + std::to_string(std::get<1>(param.param));
}

class DealtStepShares : public testing::TestWithParam<std::tuple<StepsJourney, Fault>> {};

TEST_P(DealtStepShares, StopAtEveryFileStepOnceAmongThem) {
    const auto& [journey, fault] = GetParam();
    expectEveryFileStepStoppedOnceAmongTheShares(Journey(journey.plan()), fault, journey.shares.of(fault));
}

INSTANTIATE_TEST_SUITE_P(Of, StepKills, testing::ValuesIn(journeysAndShares(journeys(), Fault::Kill)), nameOf);
INSTANTIATE_TEST_SUITE_P(Of, StepCuts, testing::ValuesIn(journeysAndShares(journeys(), Fault::PowerCut)), nameOf);
INSTANTIATE_TEST_SUITE_P(Of, DealtStepShares, testing::ValuesIn(journeysDealtOtherwise(journeys())),
                         nameOfDealt<StepsJourney>);

}  // namespace
}  // namespace plumvale
