/*
 * Opens the screen that follows a won level and compares what it shows with what the user really
 * has. `wonLevel` builds a level with a score and stars, and `celebrate` credits its rewards
 * before it opens the screen. The counters lag behind on purpose and catch up after Next, so the
 * tests read the balance from the user and the shown number through `shownOn`.
 */
#include "app/records/AppInfo.h"
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/success/GameSuccessLayer.h"
#include "game/dialogs/success/NewFeaturePanel.h"
#include "game/dialogs/success/VideoBonusCoins.h"
#include "merge/MergeData.h"
#include "ui/counters/MainPanels.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

class SuccessScreenTest : public LevelDialogTest {
protected:
    Level* wonLevel(int id, int coins, LevelType type = LevelType::Main) {
        Level* level = makeLevel(id, LevelDifficulty::Normal, type);
        level->addScore(128450);
        level->getLevelStar()->setStar(2);
        level->setBonusCoins(coins);
        // Makes the win a repeated one. The tests that want the panel of the next feature mark the
        // first pass again.
        level->clearFirstPassLevel();
        return level;
    }

    /// Credits the win as the scene does, and lets the screen's whole timeline run.
    void celebrate(Level* level, bool offerVideo) {
        // Both rewards are credited before the screen exists, so the balance does not depend on
        // what the player does there. The screen gets the energy as a reward to show.
        const Retained<Reward> energy = creditWinEnergy(*level);
        creditBonusCoins(*level);
        open(GameSuccessLayer::createWithLevel(level, offerVideo, energy))->nextCallback = [this] { ++nexts_; };
        player::wait(3);
    }

    template <class Counter>
    static int shownOn() {
        // Stays at -1 when the counter holds no number label. With several, the last one found
        // counts.
        int shown = -1;
        forEachInTree(*player::find<Counter>(), [&](Node& node) {
            if (auto* number = dynamic_cast<AnimateLabel*>(&node)) shown = number->getShownNumber();
        });
        return shown;
    }

    int nexts_ = 0;
};

TEST_F(SuccessScreenTest, RewardsAreCreditedAtOnceAndReachTheCountersAfterNext) {
    reachLevel(22);
    fetchServerTime();
    setCoins(100);
    Level* level = wonLevel(21, 35);
    level->setBonusEnergy(10);
    celebrate(level, false);
    // Read before Next is tapped, so the check at the end asks for a growth of 10 whatever the
    // energy was.
    const int energy = shownOn<MainEnergyPanel>();
    EXPECT_EQ(user()->getCoinCount(), 135);
    // The user already has 100 + 35 = 135 coins, while the counter waits with the old 100.
    EXPECT_EQ(shownOn<MainCoinPanel>(), 100);

    // The back key and Next together must end in one callback, and not before the rewards have
    // reached the counters.
    player::pressBack();
    tap(gameText("Common.NextLevel"));
    EXPECT_EQ(nexts_, 0);
    player::wait(3);
    EXPECT_EQ(nexts_, 1);
    EXPECT_EQ(user()->getCoinCount(), 135);
    EXPECT_EQ(shownOn<MainCoinPanel>(), 135);
    EXPECT_EQ(shownOn<MainEnergyPanel>(), energy + 10);
}

TEST_F(SuccessScreenTest, WithNothingToCollectNextAnswersAtOnceAndOnlyOnce) {
    celebrate(wonLevel(21, 0), false);
    tap(gameText("Common.NextLevel"));
    EXPECT_EQ(nexts_, 1);
    tap(gameText("Common.NextLevel"));
    EXPECT_EQ(nexts_, 1);
}

TEST_F(SuccessScreenTest, AVideoPaysTheMultipleUnderTheArrowIntoOneCoinRow) {
    startAdverts(R"(["skipped", "completed"])");
    setCoins(0);
    celebrate(wonLevel(21, 35), true);
    watch("SuccessVideoMenuItem");
    // The skipped video adds nothing to the level's own 35 coins.
    EXPECT_EQ(user()->getCoinCount(), 35);

    const auto* bar = player::find<VideoBonusCoins>();
    // Waiting for 1 and then for 2 catches the arrow just as it comes to 2. A wait for 2 alone
    // could end when it is about to move on, and the tap would come too late.
    ASSERT_TRUE(player::waitUntil([bar] { return bar->getIndex() == 1; }));
    ASSERT_TRUE(player::waitUntil([bar] { return bar->getIndex() == 2; }));
    watch("SuccessVideoMenuItem");
    EXPECT_EQ(user()->getCoinCount(), 35 + 90);
    // The coins from the level and from the video stand in one row as their sum, 35 + 90 = 125.
    EXPECT_TRUE(sees("125"));
    EXPECT_FALSE(sees("35"));
}

TEST_F(SuccessScreenTest, AFirstPassShowsTheWayToTheNextFeature) {
    // Levels 1 to 10 count towards one feature. Level 11 opens a count of five and level 20 closes
    // one. After 21 no feature is left to show, so the score from `wonLevel` appears instead.
    const std::map<int, std::string> shownAfter{{1, "1/10"}, {10, "10/10"}, {11, "1/5"}, {20, "5/5"}, {21, "128450"}};
    for (const auto& [levelID, shown] : shownAfter) {
        Level* level = wonLevel(levelID, 0);
        level->markFirstPassLevel();
        showBareScreen();
        celebrate(level, false);
        EXPECT_TRUE(sees(shown)) << shown;
    }
}

TEST_F(SuccessScreenTest, ThoseWhoStartInTheMergeGameCountTowardsTheWheel) {
    DataManager::sharedAppInfo()->setUserGroup(UserGroup::MergeFirst);
    EXPECT_EQ(NewFeaturePanel::nextFeature(5), NewFeatureID::VideoSpin);
    EXPECT_EQ(NewFeaturePanel::getTargetLevels(NewFeatureID::VideoSpin), 15);
}

TEST_F(SuccessScreenTest, Looks) {
    shootAtEveryShape("success-feature", [this] {
        Level* level = wonLevel(7, 35);
        level->markFirstPassLevel();
        celebrate(level, false);
    });
    reachLevel(45);
    fetchServerTime();
    startAdverts();
    shootAtEveryShape("success-video", [this] {
        Level* level = wonLevel(44, 120);
        level->setBonusEnergy(10);
        level->setBonusCrowns(1);
        level->setBonusMedals(2);
        celebrate(level, true);
    });
    shootAtEveryShape("success-challenge", [this] { celebrate(wonLevel(2, 40, LevelType::Challenge), false); });
}

}  // namespace
}  // namespace plumvale
