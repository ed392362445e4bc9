#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <optional>
#include <set>

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "robust/FileSteps.h"
#include "robust/Journey.h"

namespace plumvale {
namespace {

constexpr int kKilled = 128 + SIGKILL;
/// The kills are shared out among this many tests, which CTest runs side by side: each takes every step of every
/// that many-th step of the game.
constexpr int kShares = 6;

bool putsTheOrderInPlace(const std::string& change) {
    return change.starts_with("rename ") && change.ends_with(".order");
}

bool putsALevelFileInPlace(const std::string& change) {
    return change.starts_with("rename ") && change.find("/Data/leveldata_") != std::string::npos;
}

/// A journey played whole, and then killed at each step of its share of the game's steps, each time on a fresh copy of
/// the player.
class KilledJourney {
public:
    explicit KilledJourney(const Journey& journey) : journey_(journey) {
        const ProgramRun whole = play(journey.script() + "state\nsteps\n");
        EXPECT_EQ(whole.status, 0) << whole.errors;
        end_ = lastProgress(whole.out).value_or(Progress());
        steps_ = fileStepsIn(whole.out);
        gameSteps_ = gameStepsOf(steps_);
    }

    const Progress& end() const { return end_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }

    /// The first step from `from` on whose change passes the test, counted from 1; one past the last when none does.
    template <class Predicate>
    int firstStep(int from, Predicate passes) const {
        const auto found = std::find_if(steps_.begin() + from - 1, steps_.end(),
                                        [&](const FileStep& step) { return passes(step.change); });
        return static_cast<int>(found - steps_.begin()) + 1;
    }

    /// The step of the game that holds the file step.
    GameStep gameStepOf(int step) const {
        return *std::ranges::find_if(gameSteps_, [step](const GameStep& s) { return s.last >= step; });
    }

    /// The step of the game that begins once the journey has played this far.
    GameStep gameStepAfter(const std::string& script) const {
        const ProgramRun upTo = play(script + "steps\n");
        EXPECT_EQ(upTo.status, 0) << upTo.errors;
        return gameStepOf(std::min(static_cast<int>(fileStepsIn(upTo.out).size()) + 1, stepCount()));
    }

    /// Kills the journey at each step of its share, and hands the step and what the next launch found to `check`; then
    /// expects that no kill left some saves old and some new.
    void killShare(int share, const std::function<void(int step, const Progress& next)>& check) {
        std::vector<int> tried;
        for (int each = share; each < std::ssize(gameSteps_); each += kShares) {
            for (int step = gameSteps_[each].first; step <= gameSteps_[each].last; ++step) tried.push_back(step);
        }
        for (int step : tried) {
            SCOPED_TRACE("killed at step " + std::to_string(step) + ", " + steps_[step - 1].change);
            const std::optional<Progress> next = journey_.relaunch(killAt(step, "killed"));
            ASSERT_TRUE(next) << "the next launch failed";
            check(step, *next);
        }
        const Recovered recoveredAt = [this](int step) -> const engine::FolderContents& {
            if (!recovered_.contains(step)) killAt(step, "beside");
            return recovered_.at(step);
        };
        EXPECT_EQ(killsThatMixedSaves(gameSteps_, tried, recoveredAt), std::vector<int>())
            << "these kills left some saves old and some new";
    }

private:
    ProgramRun play(const std::string& script) const {
        return runShell("./plumvale-drive " + journey_.optionsFor(journey_.freshCopy("whole")), script);
    }

    /// Kills the journey at the step in the named folder, and gives the folder's path.
    std::string killAt(int step, const std::string& name) {
        const std::string data = journey_.freshCopy(name);
        const ProgramRun killed = runShell(
            "./plumvale-drive --kill-at " + std::to_string(step) + " " + journey_.optionsFor(data), journey_.script());
        // Past its last step, the journey plays to its end.
        EXPECT_EQ(killed.status, step <= stepCount() ? kKilled : 0) << "step " << step << ": " << killed.errors;
        recovered_[step] = recoveredSaves(data);
        return data;
    }

    const Journey& journey_;
    Progress end_;
    std::vector<FileStep> steps_;
    std::vector<GameStep> gameSteps_;
    std::map<int, engine::FolderContents> recovered_;
};

/// A claim that a kill may cut short, but that never happens before its step nor is lost after it.
void expectClaimedOnce(bool claimed, int step, const GameStep& claim, const std::string& what) {
    EXPECT_TRUE(step <= claim.last || claimed) << what << " was lost";
    EXPECT_TRUE(step > claim.first || !claimed) << what << " came by itself";
}

class Kills : public testing::TestWithParam<int> {};

TEST_P(Kills, OfAPurchaseAWinAndAChestTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndNothingIsPaidTwiceOrLost) {
    const Journey journey;
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, Journey::kCoinsAtTheEnd);
    ASSERT_EQ(kills.end().chest, Journey::kChest + 1);
    // The store has the money once the order's file is in place.
    const int paid = kills.firstStep(1, putsTheOrderInPlace);
    ASSERT_LT(paid, kills.stepCount());
    // The win, with its level file and the user file, is one step of the game.
    const GameStep win = kills.gameStepOf(kills.firstStep(paid, putsALevelFileInPlace));
    const GameStep claim = kills.gameStepAfter(Journey::kUpToTheClaim);

    const std::set<int> coinsAfterThePurchase = {Journey::kCoinsAfterThePack, Journey::kCoinsAfterTheLevel};
    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool claimed = next.chest == Journey::kChest + 1;
        EXPECT_TRUE(claimed || next.chest == Journey::kChest) << "chest " << next.chest;
        expectClaimedOnce(claimed, step, claim, "the chest");
        const bool won = next.level == Journey::kLevel + 1;
        expectClaimedOnce(won, step, win, "the win");
        if (won) {
            EXPECT_EQ(next.coins, claimed ? Journey::kCoinsAtTheEnd : Journey::kCoinsAfterTheLevel);
            EXPECT_EQ(next.pending, 0);
            return;
        }
        EXPECT_EQ(next.level, Journey::kLevel);
        const bool credited = coinsAfterThePurchase.contains(next.coins) && next.pending == 0;
        const bool owed = next.coins == 0 && next.pending == 1;
        const bool unpaid = next.coins == 0 && next.pending == 0;
        EXPECT_TRUE(step > paid ? credited || owed : unpaid) << next.coins << " coins, " << next.pending << " pending";
    });
}

/// The second journey: a player at level 30 whose piggy bank holds 3000 coins and whose star chest is one win short of
/// full, on the first launch of a new version. The player closes the daily bonus, buys the piggy bank and breaks it
/// open, closes the lucky wheel that opens next, takes the update gift, closes the win streak's notice, wins the level,
/// which adds to the streak and fills the chest, and claims the chest.
namespace features {

constexpr int kLevel = 30;
constexpr int kBankedCoins = 3000;
constexpr int kChestCoins = 70;
constexpr int kChest = 1;
const std::string kUpToTheGift = R"(reach PiggyBankAlert
wait 2
tap $1.99
wait 4
tap 240 400
wait 4
tap Claim
wait 4
reach UpdateRewardAlert
wait 2
)";
const std::string kUpToTheChest =
    kUpToTheGift + "tap Claim\nwait 4\nhome 30\nlevel 30\nautoplay\n" + Journey::kToTheOpenChest;
const std::string kScript = kUpToTheChest + "tap Claim\nwait 3\n";

/// Under it the bot wins the level after the lucky wheel, which opens by itself once the bank is broken, has been
/// closed.
constexpr int kChance = 3;

JourneyPlan plan() {
    const auto host = [](const char* version) {
        return std::string(R"({"store": {"purchases": ["completed"]}, "device": {"version": ")") + version + "\"}}";
    };
    return {"level " + std::to_string(kLevel) + "\n",
            host("2.10.0"),
            host("2.11.0"),
            kScript,
            [](const std::string& data) {
                setChestStars(data, Journey::kFirstChestStars - 1);
                // The first bank, running and full enough to be opened.
                const std::string bank =
                    R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kBankedCoins) + R"(,"6":1,"7":2,"8":1}})";
                VTKeyedArchiver::archiveStringToFile(bank, data + "/Data/piggybankdata.bin", kGameEncryptKey);
            },
            kChance};
}

}  // namespace features

TEST_P(Kills, OfTheFeatureClaimsTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndNothingIsPaidTwiceOrLost) {
    const Journey journey(features::plan());
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, features::kBankedCoins + features::kChestCoins);
    ASSERT_EQ(kills.end().level, features::kLevel + 1);
    ASSERT_EQ(kills.end().chest, features::kChest + 1);
    const int paid = kills.firstStep(1, putsTheOrderInPlace);
    ASSERT_LT(paid, kills.stepCount());
    const GameStep win = kills.gameStepOf(kills.firstStep(paid, putsALevelFileInPlace));
    const GameStep claim = kills.gameStepAfter(features::kUpToTheChest);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool claimed = next.chest == features::kChest + 1;
        expectClaimedOnce(claimed, step, claim, "the chest");
        expectClaimedOnce(next.level == features::kLevel + 1, step, win, "the win");
        const int coins = features::kBankedCoins + (claimed ? features::kChestCoins : 0);
        const bool credited = next.coins == coins && next.pending == 0;
        // A bank that was paid for and not yet broken open comes back, and the player breaks it open on the way home.
        const bool owed = next.coins == 0 && next.pending == 1;
        const bool unpaid = next.coins == 0 && next.pending == 0;
        EXPECT_TRUE(step > paid ? credited || owed : unpaid)
            << next.coins << " coins, " << next.pending << " pending, " << next.dialog;
    });
}

/// The third: a player past the last level who has won four of the unlimited levels wins the fifth and claims its gift.
namespace unlimited {

constexpr int kGiftCoins = 100;
const std::string kPlayOne =
    "tap PlayMenuItem\nwait 2\ntap Play\nuntil GameLayer\nautoplay\n"
    "until GameSuccessLayer 60\nwait 4\ntap Next level\nuntil UnlimitedLevelsLayer\nwait 4\n";
const std::string kUpToTheGift =
    "home 30\ntap UnlimitedMenuItem\nuntil UnlimitedLevelsLayer\nwait 5\n" + kPlayOne + "wait 3\n";
const std::string kScript = kUpToTheGift + "tap Claim\nwait 6\n";

JourneyPlan plan() {
    // The map announces the challenge, which the player closes, and then the new edition, whose Play leads there.
    std::string seed =
        "level 3050\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n"
        "reach UnlimitedLevelOpenAlert\nwait 1\ntap Play\nuntil UnlimitedLevelsLayer\nwait 5\n";
    for (int won = 1; won <= 4; ++won) seed += kPlayOne;
    // Without the offers, whose pop-ups would stand in the way of the play button.
    const std::string host =
        R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})";
    // The bot wins the fifth level under this chance.
    return {seed, host, host, kScript, {}, 4};
}

}  // namespace unlimited

TEST_P(Kills, OfTheUnlimitedLevelsGiftTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(unlimited::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + unlimited::kGiftCoins);
    const GameStep gift = kills.gameStepAfter(unlimited::kUpToTheGift);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool claimed = next.coins == start->coins + unlimited::kGiftCoins;
        EXPECT_TRUE(claimed || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(claimed, step, gift, "the gift");
    });
}

/// The fourth: a player who has won the first round of a balloon race claims its box from the race's dialog.
namespace race {

constexpr int kBoxCoins = 200;
// The player's banner stands over the first column.
const std::string kUpToTheBox = "wait 8\nhome 30\nwait 2\ntap RaceChallengeMenuItem\nwait 4\ntap 47 415\nwait 4\n";
const std::string kScript = kUpToTheBox + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    std::string seed =
        "level 80\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\n"
        "tap RaceChallengeMenuItem\nwait 2\ntap Play\nwait 3\nhome 30\n";
    for (int won = 1; won <= 5; ++won) {
        seed +=
            "tap PlayMenuItem\nwait 2\ntap Play\nuntil GameLayer\nautoplay\nuntil GameSuccessLayer 120\nwait 4\n"
            "home 60\nwait 3\n";
    }
    const std::string host =
        R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})";
    // The bot wins the five levels under this chance.
    return {seed, host, host, kScript, {}, 1};
}

}  // namespace race

TEST_P(Kills, OfARaceBoxTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(race::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + race::kBoxCoins);
    const GameStep box = kills.gameStepAfter(race::kUpToTheBox);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool claimed = next.coins == start->coins + race::kBoxCoins;
        EXPECT_TRUE(claimed || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(claimed, step, box, "the box");
    });
}

/// The fifth: a player at level 151 who has won the dream ladder's first step and taken its chest gives the run up
/// and claims the pot.
namespace dreamland {

constexpr int kPotCoins = 100;
const std::string kUpToTheClaim =
    "wait 8\nhome 30\ntap DreamlandMenuItem\nwait 4\ntap Give up\nwait 2\ntap Claim\nwait 2\n";
const std::string kScript = kUpToTheClaim + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    // The challenge's and the season's announcements are closed, the ladder's leads there, and its help is closed
    // with a tap.
    const std::string seed =
        "level 151\nback\nreach EventPosterAlert 30\nwait 1\ntap Common/button_close_1.png\nwait 2\n"
        "tap Common/button_close_1.png\nwait 2\ntap Play\nwait 3\n"
        "tap 240 300\nwait 1\ntap 1\nwait 2\ntap Play\nuntil DreamlandGameLayer\nautoplay\n"
        "until GameSuccessLayer 120\nwait 4\ntap Next level\nuntil DreamlandLayer\nwait 3\ntap 240 426\nwait 4\n";
    const std::string host =
        R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})";
    // The bot wins the step, and the chest holds 100 coins, under this chance.
    return {seed, host, host, kScript, {}, 5};
}

}  // namespace dreamland

TEST_P(Kills, OfTheDreamLaddersPotTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(dreamland::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + dreamland::kPotCoins);
    const GameStep claim = kills.gameStepAfter(dreamland::kUpToTheClaim);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool claimed = next.coins == start->coins + dreamland::kPotCoins;
        EXPECT_TRUE(claimed || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(claimed, step, claim, "the pot");
    });
}

/// The sixth: a player who has just passed level 40, and so has a season pass, buys its golden ticket on its screen,
/// claims the bonus that comes with it, and then the free card of the first row.
namespace season {

constexpr int kBonusCoins = 200;
constexpr int kCardCoins = 50;
constexpr int kUsualLives = 5;
constexpr int kGoldenTicketLives = 8;
const std::string kUpToTheTicket =
    "wait 8\nhome 30\nwait 2\ntap TreasureSeasonMenuItem\nwait 4\ntap GoldCardMenuItem\nwait 2\n";
const std::string kUpToTheBonus = kUpToTheTicket + "tap $7.99\nwait 4\ntap OK\nwait 4\n";
// The free card of the first row is the only one with a Claim button, and then the claim's own.
const std::string kUpToTheCard = kUpToTheBonus + "tap Claim\nwait 4\ntap Claim\nwait 4\n";
const std::string kScript = kUpToTheCard + "tap Claim\nwait 3\n";

JourneyPlan plan() {
    const std::string host = R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]}})";
    // The bot wins level 45 under this chance; the season opens on the way back to the map.
    return {"level 45\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\n", host, host, kScript, {}, 1};
}

}  // namespace season

TEST_P(Kills, OfTheGoldenTicketAndTheSeasonsCardsTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndEachIsPaidOnce) {
    const Journey journey(season::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    ASSERT_EQ(start->maxLives, season::kUsualLives);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + season::kBonusCoins + season::kCardCoins);
    ASSERT_EQ(kills.end().maxLives, season::kGoldenTicketLives);
    const int paid = kills.firstStep(1, putsTheOrderInPlace);
    ASSERT_LT(paid, kills.stepCount());
    const GameStep bonus = kills.gameStepAfter(season::kUpToTheBonus);
    const GameStep card = kills.gameStepAfter(season::kUpToTheCard);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const int won = next.coins - start->coins;
        const bool bonusPaid = won == season::kBonusCoins || won == season::kBonusCoins + season::kCardCoins;
        const bool cardPaid = won == season::kCardCoins || won == season::kBonusCoins + season::kCardCoins;
        EXPECT_TRUE(won == 0 || bonusPaid || cardPaid) << won << " coins won";
        expectClaimedOnce(bonusPaid, step, bonus, "the ticket's bonus");
        expectClaimedOnce(cardPaid, step, card, "the free card");
        const bool ticket = next.maxLives == season::kGoldenTicketLives;
        EXPECT_TRUE(ticket || next.maxLives == season::kUsualLives) << next.maxLives << " lives at most";
        if (step <= paid) {
            EXPECT_FALSE(ticket) << "a ticket that was not paid for";
            EXPECT_EQ(next.pending, 0);
        } else {
            EXPECT_TRUE(ticket || next.pending == 1) << "the ticket was paid for and lost";
        }
    });
}

/// The seventh: a player past level 31 watches a video in the day's submarine tower, which pays its first stage.
namespace submarine {

constexpr int kStageCoins = 10;
const std::string kUpToTheVideo = "home 30\ntap SubmarineItem\nwait 2\ntap Claim\n";
const std::string kScript = kUpToTheVideo + "wait 4\ntap Claim\nwait 3\n";

JourneyPlan plan() {
    // The tower opens by itself after the level, and the player closes it.
    const std::string seed =
        "level 31\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach SubmarineLayer 60\nback\nwait "
        "2\n";
    const std::string host =
        R"({"adverts": {"videos": ["completed"]}, "remoteConfig": {"iap_special_offer_enable": false}})";
    return {seed, host, host, kScript, {}};
}

}  // namespace submarine

TEST_P(Kills, OfASubmarineStageTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(submarine::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + submarine::kStageCoins);
    // The stage and its coins are the first save after the video starts.
    const GameStep stage = kills.gameStepAfter(submarine::kUpToTheVideo);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool paid = next.coins == start->coins + submarine::kStageCoins;
        EXPECT_TRUE(paid || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(paid, step, stage, "the stage");
    });
}

/// The eighth: a player who has bought the star challenge and won the stars of its first stage claims it.
namespace stars {

constexpr int kStageCoins = 480;
const std::string kUpToTheStage = "home 30\ntap StarChallengeItem\nwait 2\n";
const std::string kScript = kUpToTheStage + "tap Claim\nwait 2\n";

JourneyPlan plan() {
    const std::string seed =
        "level 91\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach StarChallengeAlert 60\nwait 1\n"
        "tap $2.99\nwait 4\ntap OK\nwait 2\nback\nwait 2\nhome 30\n"
        "level 92\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 3\nhome 30\n"
        "level 93\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 4\n";
    const std::string host =
        R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})";
    return {seed, host, host, kScript, {}};
}

}  // namespace stars

TEST_P(Kills, OfAStarChallengeStageTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(stars::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + stars::kStageCoins);
    const GameStep stage = kills.gameStepAfter(stars::kUpToTheStage);

    kills.killShare(GetParam(), [&](int step, const Progress& next) {
        const bool paid = next.coins == start->coins + stars::kStageCoins;
        EXPECT_TRUE(paid || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(paid, step, stage, "the stage");
    });
}

/// The ninth: a player on the mysterious treasure's first edition takes its first free step.
namespace treasure {

constexpr int kStepCoins = 30;
const std::string kUpToTheStep = "home 30\ntap EndlessTreasuerMenuItem\nwait 2\n";
// The current step stands in the first place, at the top on the left.
const std::string kScript = kUpToTheStep + "tap 123 553\nwait 2\n";

JourneyPlan plan() {
    // The win brings the map's pop-ups, the treasure's screen among them, which the player leaves as they come.
    const std::string seed =
        "level 46\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nwait 3\nhome 30\nwait 2\n";
    const std::string host = R"({"adverts": {"available": false}, "remoteConfig": {"ab_test_endless_sale": 0}})";
    return {seed, host, host, kScript, {}};
}

}  // namespace treasure

TEST_P(Kills, OfATreasureStepTheSavesAreAllAsBeforeOrAllAsAfterItsStepAndItIsPaidOnce) {
    const Journey journey(treasure::plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    KilledJourney kills(journey);
    ASSERT_EQ(kills.end().coins, start->coins + treasure::kStepCoins);
    const GameStep step = kills.gameStepAfter(treasure::kUpToTheStep);

    kills.killShare(GetParam(), [&](int killed, const Progress& next) {
        const bool paid = next.coins == start->coins + treasure::kStepCoins;
        EXPECT_TRUE(paid || next.coins == start->coins) << next.coins << " coins";
        expectClaimedOnce(paid, killed, step, "the step");
    });
}

INSTANTIATE_TEST_SUITE_P(Shares, Kills, testing::Range(0, kShares));

}  // namespace
}  // namespace plumvale
