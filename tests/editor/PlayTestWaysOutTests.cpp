/*
 * Follows the ways out of a play-test: retry, close, win, and the lists that open a level on the
 * canvas. The tests work the real buttons, from the canvas into the play-test and back, and wait
 * for each new scene to be the running one. A level is lost by giving it a single move and letting
 * the bot play. The fixture notes the player's win streak and current level before each test, so
 * that a play-test can be shown to leave them alone.
 */
#include <gtest/gtest.h>

#include "app/TextTables.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/ChallengesLevelsEditerLayer.h"
#include "editor/screens/EditerGameLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/text/EditBox.h"
#include "game/dialogs/leave/GameFailAlert.h"
#include "level-document/EditerLevelManager.h"
#include "level/Level.h"
#include "liveops/bonuses/WinStreakData.h"
#include "support/LevelSceneTest.h"

namespace plumvale {
namespace {

EditerLevelManager& levels() {
    return *EditerLevelManager::getInstance();
}

class PlayTestWaysOut : public LevelSceneTest {
protected:
    // Waits until the canvas belongs to the running scene, then half a second more before anyone
    // taps on it. After a timeout the expectation has failed and the result may be null, so
    // callers check it.
    static LevelEditerLayer* awaitCanvas() {
        LevelEditerLayer* canvas = nullptr;
        EXPECT_TRUE(player::waitUntil([&canvas] {
            canvas = player::find<LevelEditerLayer>();
            return canvas && canvas->getParent() == Stage::runningScene();
        }));
        player::wait(0.5);
        return canvas;
    }

    static LevelEditerLayer* openCanvas(EditerLevelCfg* cfg) {
        Stage::replaceScene(LevelEditerLayer::sceneWithLevelCfg(cfg));
        return awaitCanvas();
    }

    /// "试玩", and the play-test once it takes input.
    static EditerGameLayer* playTest() {
        tap("试玩");
        EditerGameLayer* scene = nullptr;
        EXPECT_TRUE(player::waitUntil([&scene] {
            scene = player::find<EditerGameLayer>();
            return scene && scene->getParent() == Stage::runningScene();
        }));
        // The null check comes first because awaitTurn takes the scene by reference.
        EXPECT_TRUE(scene && player::awaitTurn(*scene));
        return scene;
    }

    /// Plays to the end and declines the offer of more moves.
    static void lose(EditerGameLayer& scene) {
        // The bot has to lose, as only a loss brings up the offer. The close button is tapped
        // until the offer is gone, so a tap that comes too early does no harm.
        ASSERT_EQ(player::autoplay(scene), false);
        awaitDialog("PlayOnAlert");
        while (player::find("PlayOnAlert")) tap("Common/button_close_1.png");
    }

    void expectNothingOfThePlayersChanged() const {
        EXPECT_EQ(user()->getLifeCount(), 5);
        EXPECT_EQ(user()->getWinStreakData()->getWins(), wins_);
        EXPECT_EQ(user()->getCurrentLevelID(), currentLevel_);
        EXPECT_TRUE(journal("levelEnd").empty());
    }

    void SetUp() override {
        LevelSceneTest::SetUp();
        reachLevel(30);
        // With a streak of zero, a loss that wiped it would go unseen. So a completed level is
        // recorded before wins_ is read.
        user()->getWinStreakData()->levelCompleted();
        wins_ = user()->getWinStreakData()->getWins();
        currentLevel_ = user()->getCurrentLevelID();
    }

    int wins_ = 0;
    int currentLevel_ = 0;
};

TEST_F(PlayTestWaysOut, ALossOffersARetryThatReplaysAndItsCloseLeadsBackToTheCanvas) {
    EditerLevelCfg* cfg = levels().getLevelCfg(25);
    cfg->setMovesLimit(1);
    openCanvas(cfg);
    EditerGameLayer* first = playTest();
    ASSERT_TRUE(first);
    // Holding the level keeps it alive through the scene change. The pointer comparison after the
    // retry thus means the same object, not a new one at a reused address.
    Retained<Level> played = first->getLevel();
    lose(*first);
    awaitDialog("GameFailAlert");
    tap(gameText("Common.Retry"));
    awaitNewScene();
    EditerGameLayer* again = player::find<EditerGameLayer>();
    ASSERT_TRUE(again && again != first);
    EXPECT_EQ(again->getLevel(), played.get()) << "the same level again";
    EXPECT_FALSE(again->isSnapshotMode());
    ASSERT_TRUE(player::awaitTurn(*again));
    // The one move was spent in the first round, so a 1 here shows that the retry started the
    // level over.
    EXPECT_EQ(again->getLevel()->getRemainMoves(), 1);

    lose(*again);
    awaitDialog("GameFailAlert");
    tap("Common/button_close_1.png");
    LevelEditerLayer* canvas = awaitCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->getLevelCfg()->getLevelID(), 25);
    expectNothingOfThePlayersChanged();
}

TEST_F(PlayTestWaysOut, AChallengeLevelWonOrLostGoesStraightBackToItsCanvas) {
    EditerChallengeLevelCfg* cfg = levels().getChallengeLevelCfg(2, 3);
    cfg->setMovesLimit(1);
    openCanvas(cfg);
    lose(*playTest());
    LevelEditerLayer* canvas = awaitCanvas();
    ASSERT_TRUE(canvas);
    // Unlike the ordinary level above, a lost challenge level shows no dialog with a retry; the
    // canvas comes next.
    EXPECT_FALSE(player::find<GameFailAlert>());
    EXPECT_EQ(canvas->getLevelCfg(), levels().getChallengeLevelCfg(2, 3));

    // Back from the file, with a goal that the bot meets.
    EditerLevelCfg* again = canvas->getLevelCfg();
    // Again a copy is walked, since the goals are deleted on the way. Three red pieces in twenty
    // moves are then the only goal, one the bot can reach.
    for (const auto& [goal, count] : std::map(again->getLevelGoalCfgs())) again->deleteLevelGoalCount(goal);
    again->addInitItemColor(ColorValue::Red);
    again->setLevelGoalCount(GoalType::Red, 3);
    again->setMovesLimit(20);
    EditerGameLayer* scene = playTest();
    ASSERT_TRUE(scene);
    ASSERT_EQ(player::autoplay(*scene), true);
    ASSERT_TRUE(awaitCanvas());
    EXPECT_FALSE(player::find("GameSuccessLayer"));
    expectNothingOfThePlayersChanged();
}

TEST_F(PlayTestWaysOut, TheListsOpenAnyLevelOnTheCanvasAndANewChallengeKeepsItsLevelsInItsFolder) {
    Stage::replaceScene(AllLevelsEditerLayer::scene(-1));
    player::wait(1);
    tap("关卡12");
    LevelEditerLayer* canvas = awaitCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->getLevelCfg()->getLevelID(), 12);
    tap("主页");
    ASSERT_TRUE(player::waitUntil([] { return player::find<AllLevelsEditerLayer>() != nullptr; }));
    player::wait(1);
    // The tap puts the box into editing, so that the typed 0 lands behind its text. Enter ends the
    // editing before the button is tapped.
    player::tap(*player::find<EditBox>());
    Input::typeText("0");
    Input::editKey(EditKey::Enter);
    tap("打开关卡");
    canvas = awaitCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->getLevelCfg()->getLevelID(), 3050) << "the box's 3050 and a 0 after it: the last level";

    Stage::replaceScene(ChallengesLevelsEditerLayer::scene(1));
    player::wait(1);
    tap("新建副本");
    tap("关卡4(空)");
    canvas = awaitCanvas();
    ASSERT_TRUE(canvas);
    // Starting the play-test saves the level, so the file checked below exists even though nothing
    // was drawn on the canvas.
    playTest();
    EXPECT_TRUE(Files::fileExists(Files::writableFolder() + "Level/ChallengeLevel_7/Level_4.plist"));
}

}  // namespace
}  // namespace plumvale
