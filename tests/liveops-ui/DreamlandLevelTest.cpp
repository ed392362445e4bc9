/*
 * Plays steps of the Dreamland ladder in a real level scene and checks what a win, a loss, a paid
 * retry or a kill does to the run. playStep() puts the ladder at a step with a pot, swaps in a
 * small board and starts it; loseStep() goes on to lose it and closes the dialogs up to the
 * outcome. Results are read from the ladder and the user's coins, both kept in the user data, so a
 * relaunch() shows which changes had been saved.
 */
#include "app/DataManager.h"
#include "app/TextTables.h"
#include "app/user/UserData.h"
#include "level/config/LevelCfg.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dreamland/DreamlandLevelFailAlert.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "support/LevelSceneTest.h"

namespace plumvale {
namespace {

// These settings let one move decide the step: with kWonInOne it leads to the success layer, with
// kLostInOne to the out-of-moves offer.
constexpr char kWonInOne[] = R"({"2": 4, "6": {"1": 3}})";
constexpr char kLostInOne[] = R"({"2": 1, "6": {"1": 99}})";

/// A run of the dream ladder with a pot of 300 coins, played on the small board.
class DreamlandLevelTest : public LevelSceneTest {
protected:
    DreamlandLevelTest() {
        java_->configure(R"({"adverts": {"available": false}})");
        addDreamland();
        reachLevel(kDreamlandLevelsUnlockLevel + 1);
        ladder().checkNewDreamland();
    }

    static DreamlandData& ladder() { return *DataManager::currentUser()->getDreamlandData(); }
    static int coins() { return DataManager::currentUser()->getCoinCount(); }
    // Adds the difference, which may be negative: with 1500 coins held, setCoins(100) adds -1400.
    static void setCoins(int count) { user()->addCoins(count - coins(), TACoinBonus::None, true); }

    /// Step `step` of a run that has won the ones below it, on a board that plays as `extraJson` says.
    void playStep(int step, std::string_view extraJson) {
        ladder().setCurrentLevelID(step);
        // A run on its first step has won nothing yet, so it gets no pot; the loss tests depend on
        // that difference.
        if (step > 1) ladder().addReward(Reward::create(RewardType::Coins, 300));
        // Marks the run as already paid for, so a test that later finds this flag cleared knows
        // that the run has ended.
        ladder().markDidCostEnergy();
        DataManager::saveUserData();
        DreamlandLevel* level = ladder().getLevelWithID(step);
        level->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(kSmallBoard, extraJson)));
        play(level);
    }
    /// Past the out-of-moves offer and its warning.
    void loseStep(int step) {
        playStep(step, kLostInOne);
        move();
        awaitDialog("PlayOnAlert");
        tap("Common/button_close_1.png");
        // From the second step on there is a pot to lose, and closing the offer brings up a
        // warning that has to be closed as well.
        if (step > 1) tap("Common/button_close_1.png");
    }
};

TEST_F(DreamlandLevelTest, AWinClimbsAStepAndLeadsBackToTheLadderWithTheChestDue) {
    playStep(3, kWonInOne);
    move();
    awaitDialog("GameSuccessLayer");
    // Winning step 3 moves the ladder to 4 straight away, while isLevelFinished() stays set for
    // the chest that is still to be chosen.
    EXPECT_EQ(ladder().getCurrentLevelID(), 4);
    EXPECT_TRUE(ladder().isLevelFinished());
    EXPECT_FALSE(ladder().isPlayingGame());
    player::wait(5);
    tap(gameText("Common.NextLevel"));
    EXPECT_EQ(awaitExit(), "dreamland");
}

TEST_F(DreamlandLevelTest, ALostFirstStepEndsTheRunAtOnceWithoutALifeOrTheStreak) {
    // Two wins are put in the streak first, so that a loss that broke it would show as something
    // other than 2 at the end.
    for (int win = 0; win < 2; ++win) user()->getWinStreakData()->levelCompleted();
    const int lives = user()->getLifeCount();
    playStep(1, kLostInOne);
    move();
    awaitDialog("PlayOnAlert");
    tap("Common/button_close_1.png");
    EXPECT_EQ(awaitExit(), "dreamland");
    EXPECT_FALSE(player::find("DreamlandLevelFailAlert"));
    EXPECT_EQ(ladder().getCurrentLevelID(), 1);
    EXPECT_FALSE(ladder().isDidCostEnergy()) << "the next run pays again";
    EXPECT_FALSE(ladder().isLevelFailed());
    EXPECT_EQ(user()->getLifeCount(), lives);
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 2);
}

TEST_F(DreamlandLevelTest, ALostLaterStepWarnsOfThePotAndOffersAPaidRetryThatKeepsIt) {
    setCoins(1500);
    const int energy = ladder().getEnergyCount();
    playStep(4, kLostInOne);
    move();
    awaitDialog("PlayOnAlert");
    tap("Common/button_close_1.png");
    EXPECT_TRUE(player::find("DreamlandQuitNode")) << "the pot that giving up loses";
    tap("Common/button_close_1.png");
    awaitDialog("DreamlandLevelFailAlert");
    EXPECT_TRUE(ladder().isLevelFailed());
    auto* alert = player::find<DreamlandLevelFailAlert>();
    // The retry at step 4 costs 1000, which leaves 500 of the 1500 coins below.
    EXPECT_EQ(alert->getRetryCoins(), 1000);

    tap(gameText("Common.Retry"));
    awaitNewScene();
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(ladder().isLevelFailed());
    EXPECT_EQ(ladder().getCurrentLevelID(), 4);
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 300);
    EXPECT_EQ(ladder().getEnergyCount(), energy);
    // The board of kLostInOne starts with one move and the lost attempt had used it, so one
    // remaining move means the board was dealt afresh.
    EXPECT_EQ(level().getRemainMoves(), 1) << "the same step again";
}

TEST_F(DreamlandLevelTest, TheRetryPriceGrowsEveryThreeSteps) {
    // The price changes after steps 3 and 6: 500 at step 3, 1000 from 4 to 6, 2000 from 7 to 9.
    // Both ends of the two upper bands are checked.
    for (const auto& [step, price] : {std::pair{3, 500}, {4, 1000}, {6, 1000}, {7, 2000}, {9, 2000}}) {
        EXPECT_EQ(DreamlandLevelFailAlert::create(ladder().getLevelWithID(step))->getRetryCoins(), price) << step;
    }
}

TEST_F(DreamlandLevelTest, WithTooFewCoinsTheRetryOpensTheStoreAndChangesNothing) {
    // Well below the 2000 that a retry of step 7 costs.
    setCoins(100);
    loseStep(7);
    awaitDialog("DreamlandLevelFailAlert");
    tap(gameText("Common.Retry"));
    EXPECT_TRUE(player::find("CoinStoreAlert"));
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(ladder().isLevelFailed());
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 300);
}

TEST_F(DreamlandLevelTest, ClosingTheRetryOrTheBackKeyGivesTheRunUp) {
    for (const bool byBackKey : {false, true}) {
        // Starts the second pass from a clean ladder, so the back key is tested apart from what
        // the close button did.
        ladder().reset();
        loseStep(5);
        awaitDialog("DreamlandLevelFailAlert");
        if (byBackKey) {
            player::pressBack();
        } else {
            tap("DreamlandLevelFailAlert/button_close.png");
        }
        EXPECT_EQ(awaitExit(), "dreamland") << byBackKey;
        EXPECT_EQ(ladder().getCurrentLevelID(), 1) << byBackKey;
        EXPECT_TRUE(ladder().getRewards().empty()) << byBackKey;
    }
}

TEST_F(DreamlandLevelTest, KilledInTheMiddleOfAStepTheRunIsLostAndTheNextPaysAgain) {
    // Twenty moves where kLostInOne has one: a single move leaves the step running, which is the
    // state the kill has to hit.
    playStep(2, R"({"2": 20, "6": {"1": 99}})");
    move();
    settle();
    EXPECT_TRUE(ladder().isPlayingGame()) << "saved at the first move";
    // The saved mark of a game in progress makes the next launch count the run as lost: back to
    // step 1, no pot, energy due again.
    relaunch();
    EXPECT_EQ(ladder().getCurrentLevelID(), 1);
    EXPECT_TRUE(ladder().getRewards().empty());
    EXPECT_FALSE(ladder().isDidCostEnergy());
}

TEST_F(DreamlandLevelTest, KilledAtTheRetryTheRunIsLostAndKilledAfterPayingItTheRetryIsKeptAndPaidOnce) {
    loseStep(5);
    awaitDialog("DreamlandLevelFailAlert");
    relaunch();
    EXPECT_EQ(ladder().getCurrentLevelID(), 1) << "closing the game is no way out of a lost step";
    EXPECT_TRUE(ladder().getRewards().empty());

    // Exactly the price of retrying step 5, so a balance of 0 after the relaunch shows that the
    // payment was saved along with the cleared failure.
    setCoins(1000);
    loseStep(5);
    awaitDialog("DreamlandLevelFailAlert");
    tap(gameText("Common.Retry"));
    relaunch();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(ladder().getCurrentLevelID(), 5);
    EXPECT_FALSE(ladder().isLevelFailed());
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 300);
}

}  // namespace
}  // namespace plumvale
