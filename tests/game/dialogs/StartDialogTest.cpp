/*
 * Opens the dialogs that a player meets before and after a level, taps their buttons and reads
 * what they would start the level with. The base class catches the level scene's route, so a start
 * leaves its boosters in `started_` instead of opening a scene, and `startedBoosters` turns them
 * into a short text to compare. Progress, stock and coins live in the shared user record, so the
 * tests arrange them before they open a dialog.
 */
#include "game/boosters/BuyBoosterAlert.h"
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/leave/GameFailAlert.h"
#include "game/dialogs/start/GameUnlimitedStartAlert.h"
#include "game/dialogs/start/PreBoosterMenuItem.h"
#include "game/dialogs/start/PreBoostersNode.h"
#include "game/dialogs/start/VideoFreeBoosterAlert.h"
#include "game/dialogs/streak/WinStreakAlert.h"
#include "liveops/race/RaceChallenge.h"

namespace plumvale {
namespace {

using enum BoosterType;

class StartDialogTest : public LevelDialogTest {
protected:
    GameStartAlert* openAt(int levelID, bool offerVideo = false) {
        // Progress is set before the dialog is built, as it decides which boosters are locked:
        // Rainbow is at level 3 and is open at 12.
        reachLevel(levelID);
        return open(GameStartAlert::createWithLevel(makeLevel(levelID), offerVideo));
    }

    static void tapBooster(BoosterType type) {
        player::tap(*player::find<PreBoostersNode>()->getBoosterMenuItem(type));
        player::wait(1);
    }

    /// The boosters of the one start so far, with a letter for how each was paid: "1 2g 3u 8v".
    std::string startedBoosters() const {
        // No start or several starts come back as text too, such as "2 starts", so a comparison
        // fails with the count in its message.
        if (started_.size() != 1) return util::Format("{0} starts", started_.size());
        std::string text;
        for (const PreBooster* booster : started_[0]->getPreBoosters()) {
            text += (text.empty() ? "" : " ") + std::to_string(toInt(booster->getBoosterType()));
            // The first flag that holds gives the letter, so a booster that is both a guide's and
            // unlimited reads as "g". Without a flag the number stands alone.
            text += booster->isGuide() ? "g" : booster->isUnlimited() ? "u" : booster->isVideo() ? "v" : "";
        }
        return text;
    }
};

TEST_F(StartDialogTest, PlayHandsOverTheSelectionOnceAndSpendsNothing) {
    reachLevel(12);
    user()->addUnlimitedBooster(DoubleButterfly, 30, false);
    openAt(12);
    // StripesAndBomb is tapped twice, which selects it and takes it back, so only Rainbow (2) and
    // the unlimited DoubleButterfly (3u) are left.
    for (const BoosterType type : {StripesAndBomb, Rainbow, StripesAndBomb, DoubleButterfly}) tapBooster(type);

    tap(gameText("Common.Play"));
    // The second tap must not start the level again, or the text below would be "2 starts".
    tap(gameText("Common.Play"));
    EXPECT_EQ(startedBoosters(), "2 3u");
    EXPECT_EQ(stockOf(Rainbow), 3);
}

TEST_F(StartDialogTest, ALockedBoosterOnlyShowsItsTip) {
    const auto* dialog = openAt(3);
    tapBooster(Rainbow);
    EXPECT_TRUE(sees("BoosterLockedNode"));
    EXPECT_FALSE(dialog->isSelectedBooster(Rainbow));
    // A second tap on the locked booster puts its tip away.
    tapBooster(Rainbow);
    EXPECT_FALSE(sees("BoosterLockedNode"));
}

TEST_F(StartDialogTest, AMissingBoosterIsBoughtOnTheWay) {
    reachLevel(12);
    // Takes the whole stock of 3, so that a tap on the booster offers it for sale instead of
    // selecting it. `openAt` asks for level 12 once more, which does not fill the stock again.
    user()->costBooster(Rainbow, 3, false);
    setCoins(1650);
    openAt(12);

    tapBooster(Rainbow);
    // The two offers cost 4400 and 1600, and the user has 1650. The dearer one leads to the coin
    // store and takes nothing; the cheaper one leaves 1650 - 1600 = 50 coins and a stock of 3.
    tap("4400");
    EXPECT_TRUE(sees("CoinStoreAlert"));
    player::pressBack();
    player::wait(1);
    EXPECT_EQ(user()->getCoinCount(), 1650);

    tap("1600");
    EXPECT_FALSE(sees("BuyBoosterAlert"));
    EXPECT_EQ(user()->getCoinCount(), 50);
    EXPECT_EQ(stockOf(Rainbow), 3);

    // Buying does not select the booster. Had it done so, this tap would take the selection back
    // and the start would carry no booster.
    tapBooster(Rainbow);
    tap(gameText("Common.Play"));
    ASSERT_EQ(startedBoosters(), "2");
    // The coins spent in the dialog travel with the start.
    EXPECT_EQ(started_[0]->getCostCoins(), 1600);
}

TEST_F(StartDialogTest, TheTutorialSelectsTheFreeBoostersAndEndsAtTheFirstTouch) {
    reachLevel(10);
    GameStartAlert::createWithLevel(makeLevel(10), false)->showInNode(screen_);
    player::wait(4);
    shoot("start-tutorial");

    // The first touch only ends the tutorial, even when it lands on Play: nothing starts and the
    // guide goes away.
    tap(gameText("Common.Play"));
    EXPECT_TRUE(started_.empty());
    EXPECT_FALSE(sees("GuideInfoNode"));
    // The tutorial has selected Rainbow already, and a tap does not take its free booster back:
    // all three still start, each with its "g".
    tapBooster(Rainbow);
    tap(gameText("Common.Play"));
    EXPECT_EQ(startedBoosters(), "1g 2g 3g");
}

TEST_F(StartDialogTest, TheTutorialLeavesALockedBoosterAlone) {
    // Rainbow alone is unlocked, without reaching a level that opens the others, so it is the one
    // booster that the tutorial may select.
    user()->getBoosterWithType(Rainbow)->unlock();
    GameStartAlert::createWithLevel(makeLevel(10), false)->showInNode(screen_);
    player::wait(1);
    // One tap ends the tutorial and the next one starts the level.
    tap(gameText("Common.Play"));
    tap(gameText("Common.Play"));
    EXPECT_EQ(startedBoosters(), "2g");
}

TEST_F(StartDialogTest, OnlyAWholeVideoWinsABooster) {
    startAdverts(R"(["skipped", "completed"])");
    const auto* dialog = openAt(12, true);
    tapBooster(DoubleButterfly);

    watch("VideoBoosterMenuItem");
    // The skipped video wins nothing but has to leave the dialog usable, as the same button is
    // tapped again below.
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_FALSE(sees("VideoFreeBoosterAlert"));

    watch("VideoBoosterMenuItem");
    // The back key must not close the prize before the player has seen it.
    player::pressBack();
    ASSERT_TRUE(sees("VideoFreeBoosterAlert"));
    tap(gameText("Common.Play"));
    // The "3" is DoubleButterfly, selected above and taken from the stock. The prize may be 1, 2
    // or 8, so one of three texts has to match; the boosters are listed by number, which puts 8
    // behind the 3.
    const std::set<std::string> possible{"1v 3", "2v 3", "3 8v"};
    EXPECT_TRUE(possible.contains(startedBoosters())) << startedBoosters();
}

TEST_F(StartDialogTest, TheWinStreakReplacesTheGoalsAndExplainsItself) {
    reachLevel(30);
    winInARow(2);
    const auto* dialog = openAt(30);
    EXPECT_TRUE(sees("2/3"));
    EXPECT_FALSE(sees("GoalNode"));

    tap("WinStreakAlert/help.png");
    ASSERT_TRUE(sees("WinStreakAlert"));
    // Here Play has to close the explanation and leave the start dialog under it enabled.
    tap(gameText("Common.Play"));
    EXPECT_FALSE(sees("WinStreakAlert"));
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(StartDialogTest, ARaceBoardRestsOnTheBottomEdgeAndItsClaimClosesTheDialog) {
    struct Board : RaceBoardBase {
        void setEnabled(bool) override {}
    };
    // The test holds the board for as long as it runs, because the hook below hands it out as a
    // bare pointer.
    const Retained board = make<Board>();
    board->setContentSize(unitSize(1620, 600));
    LevelExtras::shared().raceBoard = [&](float) { return board.get(); };
    reachLevel(kRaceUnlockLevel + 1);
    fetchServerTime();
    user()->getRaceChallenge()->checkActive();

    auto* dialog = openAt(kRaceUnlockLevel + 1);
    std::string calls;
    dialog->raceBoardDidClaimCallback = [&](int ranking, Vec2, float) { calls += util::Format("claim {0}", ranking); };
    dialog->raceBoardDidCloseCallback = [&] { calls += ", close"; };
    ASSERT_TRUE(board->isOnStage());
    EXPECT_NEAR(board->getWorldBox().origin.y, 0, 0.1);

    // The test fires the claim in place of the board's own button. The dialog has to pass the
    // ranking on first and close afterwards, which the joined text checks along with the order.
    board->didClaimCallback(2, {}, 1);
    player::wait(1);
    EXPECT_EQ(calls, "claim 2, close");
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(StartDialogTest, AChallengeLevelIsCountedInItsStageAndShowsTheChallengeInsteadOfStars) {
    reachLevel(12);
    std::vector<std::pair<int, bool>> asked;
    LevelExtras::shared().challengeProgress = [&](int levelID, bool isAtRisk) {
        asked.emplace_back(levelID, isAtRisk);
        return namedPanel("challenge progress");
    };
    // The title counts within a stage, not by ID: level 5 is the second of a stage that begins at
    // 4, and level 9 is the first of the next one.
    for (const auto& [levelID, shownNumber] : {std::pair{3, 3}, {5, 2}, {9, 1}}) {
        open(GameStartAlert::createWithLevel(makeLevel(levelID, LevelDifficulty::Normal, LevelType::Challenge), false));
        EXPECT_TRUE(sees(gameText("Common.Level", shownNumber))) << levelID;
        EXPECT_TRUE(sees("challenge progress"));
        EXPECT_TRUE(sees("GoalNode"));
        EXPECT_FALSE(sees("GameStartAlert/star_1_1.png"));
        // Clears the last dialog away, so that the next pass cannot find its panels.
        showBareScreen();
    }
    // Each dialog asks for the panel once, with the level's ID rather than the number in its
    // title, and with the risk flag off.
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{3, false}, {5, false}, {9, false}}));

    open(GameStartAlert::createWithLevel(makeLevel(5, LevelDifficulty::Hard, LevelType::Challenge), false));
    tapBooster(StripesAndBomb);
    tap(gameText("Common.Play"));
    EXPECT_EQ(startedBoosters(), "1");
}

TEST_F(StartDialogTest, ALevelWithoutAFileStillOpens) {
    // `makeLevel` would set a configuration by hand. This level gets none from the test, and the
    // dialog still has to open and show its number.
    open(GameStartAlert::createWithLevel(Level::createWithLevelID(987654), false));
    EXPECT_TRUE(sees("Level 987654"));
}

TEST_F(StartDialogTest, TheFailDialogLeavesItsDecisionsToTheScene) {
    reachLevel(12);
    auto* dialog = open(GameFailAlert::createWithLevel(makeLevel(12), false));
    int cancels = 0;
    dialog->cancelCallback = [&] { ++cancels; };
    // These callbacks play the scene's part. The dialog only reports a cancel or a retry, and the
    // level starts when the callback calls `replaceGameLayer`.
    dialog->retryCallback = [](GameFailAlert* sender) { sender->replaceGameLayer(); };

    player::pressBack();
    player::wait(1);
    // The back key is reported but does not close the dialog: a booster can still be chosen in it
    // below.
    EXPECT_EQ(cancels, 1);
    tapBooster(StripesAndBomb);
    tap(gameText("Common.Retry"));
    tap(gameText("Common.Retry"));
    EXPECT_EQ(startedBoosters(), "1");
}

TEST_F(StartDialogTest, TheFailDialogsButtonsKeepTheirWordsOnOneLineInEveryLanguage) {
    // "Tentar de novo" between the booster's badge and the video's icon once took two lines.
    reachLevel(15);
    inEveryLanguageAndWindow([this] {
        showBareScreen();
        open(GameFailAlert::createWithLevel(makeLevel(15), true));
        EXPECT_EQ(buttonWordsOnTwoLines(), std::vector<std::string>{});
    });
}

TEST_F(StartDialogTest, Looks) {
    // The locked look is taken before the player reaches level 20, where these boosters are open.
    shootAtEveryShape("start-locked", [this] { openAt(3); });
    reachLevel(20);
    // The hard start dialog then shows an unlimited booster, an empty stock and a level with two
    // stars in one picture.
    user()->addUnlimitedBooster(DoubleButterfly, 90, false);
    user()->costBooster(Rainbow, 3, false);
    shootAtEveryShape("start-hard", [this] {
        Level* level = makeLevel(15, LevelDifficulty::Hard);
        level->getLevelStar()->setStar(2);
        open(GameStartAlert::createWithLevel(level, true));
    });
    shootAtEveryShape("fail", [this] { open(GameFailAlert::createWithLevel(makeLevel(15), false)); });
    shootAtEveryShape("fail-superhard", [this] {
        open(GameFailAlert::createWithLevel(makeLevel(15, LevelDifficulty::SuperHard), true));
    });
    shootAtEveryShape("buy-booster", [this] { open(BuyBoosterAlert::createWithType(Hammer, nullptr)); });

    reachLevel(45);
    winInARow(2);
    shootAtEveryShape("start-streak", [this] {
        open(GameStartAlert::createWithLevel(makeLevel(45, LevelDifficulty::SuperHard), false));
        tapBooster(StripesAndBomb);
    });
    shootAtEveryShape("start-unlimited",
                      [this] { open(GameUnlimitedStartAlert::createWithLevel(makeLevel(45), true)); });
    shootAtEveryShape("win-streak", [this] { open(WinStreakAlert::create()); });
    shootAtEveryShape("free-booster", [this] {
        open(VideoFreeBoosterAlert::create(Rainbow));
        player::wait(1);
    });

    LevelExtras::shared().challengeProgress = [](int, bool) { return namedPanel("challenge progress"); };
    shootAtEveryShape("start-challenge", [this] {
        open(GameStartAlert::createWithLevel(makeLevel(5, LevelDifficulty::Hard, LevelType::Challenge), false));
    });
}

}  // namespace
}  // namespace plumvale
