/*
 * Plays small levels in the level scene to their end and checks what each ending does to moves,
 * score, coins, lives, the streak and adverts, and where the player lands. `play` opens a level
 * from a short configuration, `move` makes one move, and `awaitDialog` and `awaitExit` wait for
 * what follows. Where a test calls `relaunch`, it goes on with what was saved, not with what was
 * in memory. The scene and the user share the level's record, so several tests check that nothing
 * is paid, charged or started twice.
 */
#include "app/records/RateData.h"
#include "app/user/AdData.h"
#include "board/ItemLayer.h"
#include "engine/scene/Stage.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/dialogs/leave/GameFailAlert.h"
#include "game/hud/SkipBonusMenuItem.h"
#include "host/player/BoardCheck.h"
#include "host/player/SceneSearch.h"
#include "level/goals/ScoreUtils.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEventLevel.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "support/LevelSceneTest.h"
#include "ui/Kit.h"
#include "ui/effects/BonusUtils.h"

namespace plumvale {
namespace {

// Key "2" holds the moves and key "6" the goals. One move is enough for a goal of 3 but not for
// 99, so these texts decide how a level ends.
constexpr char kWonInOne[] = R"({"2": 4, "6": {"1": 3}})";
constexpr char kLostInOne[] = R"({"2": 1, "6": {"1": 99}})";
constexpr char kLongLevel[] = R"({"2": 20, "6": {"1": 99}})";

class EndingsTest : public LevelSceneTest {
protected:
    // Ends at the offer to play on. The level is not lost yet at this point, and no life has been
    // taken.
    void runOutOfMoves() {
        play(kLostInOne);
        move();
        awaitDialog("PlayOnAlert");
    }

    static void pressBack() {
        player::pressBack();
        player::wait(1);
    }

    static void setCoins(int coins) {
        // Empties the purse first, so that the balance is exact whatever the user began with.
        user()->costCoins(user()->getCoinCount(), TACoinConsume{}, false);
        user()->addCoins(coins, TACoinBonus{}, false);
    }
};

TEST_F(EndingsTest, AWinSpendsItsMovesInTheBonusTimeAndIsSavedAsAWin) {
    play(kWonInOne);
    move();
    // As when the app goes to the background: this save says that the level is in play.
    DataManager::saveDataManager();
    awaitDialog("GameSuccessLayer");
    EXPECT_EQ(level().getRemainMoves(), 0);
    // One of the 4 moves was played, so the bonus time had 3 left to turn into points.
    EXPECT_GE(level().getScore(), 3 * ScoreUtils::getMovesBonusScore());

    player::wait(5);
    tap(gameText("Common.NextLevel"));
    EXPECT_EQ(awaitExit(), "map 2");
    // The save of the win must have replaced the one made in play: after the relaunch the player
    // stands at level 2 and `checkCostLife` finds no life to take.
    relaunch(60);
    user()->checkCostLife();
    EXPECT_EQ(user()->getCurrentLevelID(), 2);
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(EndingsTest, SkippingTheBonusTimePaysForTheMovesAndIsSavedAsAWin) {
    // Must be on for the coin check below, which counts at least one coin for each move that was
    // left.
    user()->setTestBonusCoins(TestBonusCoins::On);
    play(R"({"2": 30, "6": {"1": 3}})");
    move();
    // The skip button exists and is enabled only for a part of the ending, and a touch before that
    // would skip nothing.
    ASSERT_TRUE(player::waitUntil(
        [] { return player::find<SkipBonusMenuItem>() && player::find<SkipBonusMenuItem>()->isEnabled(); }));
    player::tap(View::center());
    // Skipped moves stay on the counter, yet they are paid for: 30 less the one played makes 29.
    EXPECT_GT(level().getRemainMoves(), 0);
    EXPECT_GE(level().getScore(), 29 * ScoreUtils::getMovesBonusScore());
    EXPECT_GE(level().getBonusCoins(), BonusUtils::getLevelBonus() + 29);
    awaitDialog("GameSuccessLayer");

    // Next is never tapped here, so the win has to be saved by the time its screen opens.
    showBareScreen();
    relaunch(60);
    user()->checkCostLife();
    EXPECT_EQ(user()->getCurrentLevelID(), 2);
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(EndingsTest, ALevelOpenedAgainDuringItsBonusTimeStartsWhole) {
    play(R"({"2": 30, "6": {"1": 3}})");
    Level* won = &level();
    move();
    // One move takes the count from 30 to 29. Only the bonus time brings it below 25, so it is
    // running when the level is opened again.
    ASSERT_TRUE(player::waitUntil([won] { return won->getRemainMoves() < 25; })) << "No bonus time";

    // The old scene is still on stage while the curtain falls, and both scenes have the one level record.
    play(won);
    player::wait(10);
    EXPECT_EQ(player::boardFaults(board()), std::vector<std::string>());
    // If the old scene went on spending moves or adding points, it would show in the shared record
    // here.
    EXPECT_EQ(level().getRemainMoves(), 30);
    EXPECT_EQ(level().getScore(), 0);
}

TEST_F(EndingsTest, TheLastMoveMayWin) {
    play(R"({"2": 1, "6": {"1": 3}})");
    move();
    awaitDialog("GameSuccessLayer");
    // The goal is checked before the empty move counter, so the offer to play on was not even
    // shown.
    EXPECT_EQ(scene().getLevelEvent()->getPlayOnDisplay(), 0);
}

TEST_F(EndingsTest, AWatchThatTheBonusTimeHitsDoesNotStartItAgain) {
    play(R"({"2": 1, "6": {"1": 3}})", {"2 3 4 5 6", "3 4 5 6 2", "1 1 2 1 3", "4 5 6 3 4", "5 6 3 1004000 133"});
    move();
    // The winning move was the only one, so a count above 0 can only come from the watch.
    ASSERT_TRUE(player::waitUntil([this] { return level().getRemainMoves() > 0; })) << "The watch was not hit";
    // The banner opens the bonus time and has gone by now. Seeing it again within 30 seconds would
    // mean that the new moves were taken for a second win.
    EXPECT_FALSE(player::waitUntil([] { return player::find("LevelCompletedAlert") != nullptr; }, 30));
    EXPECT_EQ(user()->getCurrentLevelID(), 2);
}

TEST_F(EndingsTest, AWatchThatArrivesAfterTheLastMoveReopensPlay) {
    play(kLostInOne, {"2 3 4 5 6", "3 4 5 6 2", "1 1 2 1 3", "133 5 6 3 4", "5 6 3 4 5"});
    move();
    // The only move is gone and the goal is not met, but the watch brings 5 moves, so the scene
    // gives the board back instead of offering to play on.
    EXPECT_TRUE(scene().isWaitingForPlayer());
    EXPECT_EQ(level().getRemainMoves(), 5);
}

TEST_F(EndingsTest, DecliningToPlayOnCostsALifeAndTheStreakAndRetryStartsAfresh) {
    reachLevel(30);
    // Two wins give the player a streak to lose; without one there would be no warning to close
    // below.
    for (int win = 0; win < 2; ++win) user()->getWinStreakData()->levelCompleted();
    play(kLostInOne);
    ASSERT_EQ(player::autoplay(scene()), false);
    awaitDialog("PlayOnAlert");

    // The first close only warns about the streak and costs nothing. The second one gives up, and
    // only then do the life and the streak go.
    tap("Common/button_close_1.png");
    EXPECT_NE(player::find("WinStreakQuitNode"), nullptr);
    EXPECT_EQ(user()->getLifeCount(), 5);
    tap("Common/button_close_1.png");
    awaitDialog("GameFailAlert");
    EXPECT_EQ(user()->getLifeCount(), 4);
    EXPECT_EQ(user()->getWinStreakData()->getWins(), 0);

    tap(gameText("Common.Retry"));
    awaitNewScene();
    EXPECT_EQ(level().getRemainMoves(), 1);
}

TEST_F(EndingsTest, PlayingOnTakesCoinsAndWithTooFewOpensTheStore) {
    setCoins(1000);
    runOutOfMoves();
    // The 900 coins buy 5 moves and leave 100, which is too little for the second offer below.
    tap("900");
    ASSERT_TRUE(player::waitUntil([this] { return scene().isWaitingForPlayer(); }));
    EXPECT_EQ(user()->getCoinCount(), 100);
    EXPECT_EQ(level().getRemainMoves(), 5);

    ASSERT_EQ(player::autoplay(scene()), false);
    awaitDialog("PlayOnAlert");
    // With too few coins the same button opens the store, and neither the coins nor the moves
    // change.
    tap(gameText("Common.PlayOn"));
    awaitDialog("CoinStoreAlert");
    EXPECT_EQ(user()->getCoinCount(), 100);
    EXPECT_EQ(level().getRemainMoves(), 0);
}

TEST_F(EndingsTest, TheOffersUnderThePlayOnHideTheBoosterBarWholeOrLeaveItClearAndOpen) {
    // The window's shape decides whether the strip reaches down to the booster bar, so both
    // outcomes are checked by one rule.
    for (const Size shape : {Size(720, 1280), Size(720, 1560), Size(960, 1280)}) {
        SCOPED_TRACE(formatText("%.0fx%.0f", shape.width, shape.height));
        setWindow(shape);
        runOutOfMoves();
        player::wait(1);
        const auto* strip = player::find<IAPPromotionLayer>();
        ASSERT_NE(strip, nullptr);
        ASSERT_GT(strip->getPageCount(), 0) << "the rescue pack is on offer";
        // What the strip and what it stands on, behind it and reaching lower, cover.
        std::vector<Rect> cover{strip->getWorldBox()};
        for (const Node* node : strip->getParent()->ownChildren()) {
            const bool under = node->getZOrder() < 0 && node->getWorldBox().bottom() < strip->getWorldBox().bottom();
            if (node->isVisible() && under) cover.push_back(node->getWorldBox());
        }
        bool stripMeetsTheBar = false;
        for (const Node* node : player::visibleNodes()) {
            const auto* booster = dynamic_cast<const GameBoosterMenuItem*>(node);
            if (!booster) continue;
            const Rect box = booster->getWorldBox();
            stripMeetsTheBar = stripMeetsTheBar || strip->getWorldBox().intersects(box);
            // A button counts as hidden when a single box covers all of it, which holds when their
            // intersection is the button's own box. One that is partly covered is neither hidden
            // nor clear and fails.
            const bool hidden =
                std::ranges::any_of(cover, [&](const Rect& each) { return each.intersection(box) == box; });
            const bool clear = std::ranges::none_of(cover, [&](const Rect& each) { return each.intersects(box); });
            EXPECT_TRUE(hidden || clear) << "a booster button peeks out under the strip";
        }
        // `cover` begins with the strip itself, so a second entry means that a shelf was found
        // behind it.
        EXPECT_EQ(cover.size() > 1, stripMeetsTheBar) << "the strip stands on a shelf only where it meets the bar";
    }
}

TEST_F(EndingsTest, TheChainOfVideosGivesMovesOnce) {
    reachLevel(30);
    AdManager::prepareAdVideo();
    runOutOfMoves();
    shoot("play-on");
    // The offer stays open from one video to the next, and the whole chain is watched before
    // playing on.
    for (int video = 0; video < 3; ++video) {
        tap("VideoMenuItem");
        player::wait(10);
    }
    shoot("play-on-chain");
    tap(gameText("Common.PlayOn"));
    ASSERT_TRUE(player::waitUntil([this] { return scene().isWaitingForPlayer(); }));
    // Three videos still give 5 moves, not 5 each; the rest of the prize lies on the board as
    // effect elements.
    EXPECT_EQ(level().getRemainMoves(), 5);
    EXPECT_FALSE(board().getEffectElementNodes(false).empty());

    ASSERT_EQ(player::autoplay(scene()), false);
    awaitDialog("PlayOnAlert");
    // When the moves run out again, the videos are no longer on offer.
    EXPECT_EQ(player::find("VideoMenuItem"), nullptr);
}

TEST_F(EndingsTest, AnAdvertFollowsTheEndOfALevelUnlessTheNextOneAsksForARating) {
    fetchRemoteConfig(R"({"InAppReview_Enable": true, "InAppReview_Levels": "42_201", "Rating_Launchs": 1,
                          "Rating_Events": 0, "Rating_InstallDays": 0, "Rating_Levels": 0, "Rating_RemindPeriod": 1})");
    // The player has just asked to be reminded tomorrow.
    DataManager::sharedRateData()->remindLater();
    AdManager::init();
    // Reads the journal anew at each call, so it gives the number of adverts shown since the test
    // began.
    const auto adverts = [this] { return journal("staticShowInterstitial").size(); };
    // Loses a level and backs out of whatever stands between the offer to play on and the fail
    // dialog.
    const auto giveUp = [this] {
        play(kLostInOne);
        move();
        awaitDialog("PlayOnAlert");
        while (!player::find<GameFailAlert>()) pressBack();
        awaitDialog("GameFailAlert");
    };
    // From level 31 every ending counts half an advert.
    reachLevel(40);
    // Puts in one half by hand, so that the single ending that follows makes an advert due.
    user()->getAdData()->addInterstitialValue(true);
    play(kWonInOne);
    move();
    awaitDialog("GameSuccessLayer");
    EXPECT_EQ(adverts(), 1);

    // Level 42 asks for a rating, so nothing may come before it, won or lost.
    reachLevel(41);
    user()->getAdData()->addInterstitialValue(true);
    giveUp();
    EXPECT_EQ(adverts(), 1);
    play(kWonInOne);
    move();
    awaitDialog("GameSuccessLayer");
    EXPECT_EQ(adverts(), 1);

    reachLevel(43);
    // The advert held back before level 42 is still due, so this loss brings it without another
    // half put in by hand.
    giveUp();
    EXPECT_EQ(adverts(), 2);

    // Nor may one come after a win when the rating prompt is due.
    skip(kSecondsPerDay + 1);
    // The unchanged count below proves something only if the prompt really is due.
    ASSERT_TRUE(DataManager::sharedRateData()->shouldPromptForRating());
    user()->getAdData()->addInterstitialValue(true);
    play(kWonInOne);
    move();
    awaitDialog("GameSuccessLayer");
    EXPECT_EQ(adverts(), 2);
}

TEST_F(EndingsTest, ABoardThatCannotBeShuffledBringsNoAdvert) {
    AdManager::init();
    reachLevel(40);
    // With two endings already counted, an advert would be due. The one row of two cells has no
    // move to be shuffled into, so the level fails by itself.
    for (int ending = 0; ending < 2; ++ending) user()->getAdData()->addInterstitialValue(false);
    play(kLongLevel, {"1 2"});
    awaitDialog("GameFailAlert");
    EXPECT_TRUE(journal("staticShowInterstitial").empty());
}

TEST_F(EndingsTest, TheWayOutWaitsForTheBoardAndQuittingCostsALife) {
    play(kLongLevel);
    // The swap is started and not waited for, so the quit entry and the back key both meet a board
    // in motion.
    player::swapCells(board(), kFrom, kTo);
    player::tap(*player::find("GameLayer/button_settings.png"));
    player::wait(0.2);
    player::tap(*player::find("GameLayer/SettingsNode/button_quit.png"));
    player::pressBack();
    Stage::step();
    // Guards the next check, which would mean nothing on a board that has come to rest.
    ASSERT_FALSE(board().isAtRest());
    EXPECT_EQ(player::find("QuitLevelAlert"), nullptr) << "neither the quit entry nor the back key stops a cascade";
    settle();

    pressBack();
    awaitDialog("QuitLevelAlert");
    // The back key on the quit dialog returns to the level, so the quit has to be asked for again
    // through the settings.
    pressBack();
    EXPECT_TRUE(scene().isWaitingForPlayer());
    tap("GameLayer/button_settings.png");
    tap("GameLayer/SettingsNode/button_quit.png");
    tap("NegativeAlertMenuItem");
    awaitDialog("GameFailAlert");
    EXPECT_EQ(user()->getLifeCount(), 4);
    EXPECT_EQ(scene().getLevelEvent()->getEndStatus(), TALevelEndStatus::Quit);

    // The user's main layer decides where the way out leads: to the town here, to the map in the
    // tests of a win.
    user()->setMainLayerType(LayerType::Town);
    pressBack();
    EXPECT_EQ(awaitExit(), "town");
}

TEST_F(EndingsTest, ABoardThatCannotBeShuffledCostsNoLife) {
    play(kLongLevel, {"1 2"});
    awaitDialog("GameFailAlert");
    // This ending has a status of its own and, unlike quitting, leaves all 5 lives.
    EXPECT_EQ(scene().getLevelEvent()->getEndStatus(), TALevelEndStatus::ShuffleFailed);
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(EndingsTest, AChallengeLevelLeadsStraightBackAndALossCostsEnergy) {
    ChallengeLevelsData& challenge = *user()->getChallengeLevelsData();
    challenge.openNewChallengeLevels(1);
    const auto playChallenge = [&](const char* json) {
        // The level comes from the challenge's own data and only its configuration is replaced, so
        // its ending moves the challenge on or back.
        Level* next = challenge.getLevelWithID(challenge.getCurrentLevelID());
        next->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(kSmallBoard, json)));
        play(next);
        shoot("scene-challenge");
        move();
    };
    const int energy = challenge.getEnergyCount();

    playChallenge(kWonInOne);
    EXPECT_FALSE(challenge.isNeedCostEnergy()) << "the move that meets the goals wins";
    // No dialog is passed on the way: the win leads straight to the second level and costs no
    // energy.
    EXPECT_EQ(awaitExit(), "challenge 2");
    EXPECT_EQ(challenge.getEnergyCount(), energy);

    player::wait(2);
    playChallenge(kLostInOne);
    // The energy is owed as soon as the last move is spent. It is taken once the player declines
    // to play on, and then the debt is cleared.
    EXPECT_TRUE(challenge.isNeedCostEnergy());
    awaitDialog("PlayOnAlert");
    for (int press = 0; press < 2; ++press) pressBack();
    // A loss puts the challenge back from its second level to the first. It costs one energy and
    // none of the main game's lives.
    EXPECT_EQ(awaitExit(), "challenge -1");
    EXPECT_EQ(challenge.getEnergyCount(), energy - 1);
    EXPECT_EQ(challenge.getCurrentLevelID(), 1);
    EXPECT_FALSE(challenge.isNeedCostEnergy());
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(EndingsTest, AnUnlimitedLevelIsLostAsAMainOneButLeadsBackToItsOwnScreen) {
    Level* unlimited = make<Level>(LevelType::Unlimited);
    unlimited->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(kSmallBoard, kLostInOne)));
    // Leaves 1 life of 5, so the loss below takes the last one, as it would in a main level.
    user()->costLife(4, false);
    play(unlimited);
    shoot("scene-unlimited");
    move();
    awaitDialog("PlayOnAlert");
    tap("Common/button_close_1.png");
    awaitDialog("GameFailAlert");
    EXPECT_EQ(user()->getLifeCount(), 0);
    tap(gameText("Common.Retry"));
    // Retry does not open a new scene here but leads out to the unlimited levels' own screen.
    EXPECT_EQ(awaitExit(), "unlimited");
}

}  // namespace
}  // namespace plumvale
