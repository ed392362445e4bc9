/*
 * Plays editor levels in the real play-test scene and checks what reaches the player's data, the
 * screen and the disk. Where a test starts a level itself, the record is saved, reloaded and
 * played from its file in a scene that replaces the running one. Scenes change through a loading
 * transition, so a test waits for the wanted level to be on stage, and then for the board to
 * accept a turn, before it acts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DataManager.h"
#include "board/ItemLayer.h"
#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/EditerGameHubs.h"
#include "editor/screens/EditerGameLayer.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "game/dialogs/notices/LevelGoalsAlert.h"
#include "host/player/BoardPlay.h"
#include "host/player/LevelPlay.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelManager.h"
#include "level/Level.h"
#include "level/rules/ElementRandom.h"
#include "liveops/bonuses/WinStreakData.h"
#include "support/UiTest.h"
#include "ui/screen/LoadingTransitionScene.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

EditerLevelManager& levels() {
    return *EditerLevelManager::getInstance();
}

class PlayTestScreen : public UiTest {
protected:
    /// As "试玩" leaves it: the level saved, then played from its file.
    static EditerGameLayer* playTest(int levelID, std::int64_t seed = 0) {
        EditerLevelCfg* cfg = levels().getLevelCfg(levelID);
        // Written even when the caller gives no seed, so that a seed kept in the level's record
        // does not leak into the run. 0 stands for no seed: the deal then draws its own.
        cfg->setRandomSeed(seed);
        EXPECT_TRUE(levels().saveLevelCfg(cfg));
        levels().reloadLevelCfg(levelID);
        Stage::replaceScene(LoadingTransitionScene::create(
            EditerGameLayer::sceneWithLevel(EditerLevel::createWithLevelID(levelID), false)));
        EditerGameLayer* scene = awaitPlayTest(levelID);
        EXPECT_TRUE(scene && player::awaitTurn(*scene));
        return scene;
    }

    // The layer must hold the wanted level, so that an earlier play-test does not count, and be a
    // child of the running scene, so that one still behind the transition does not either. On a
    // timeout the last layer found is returned, or null if there was none.
    static EditerGameLayer* awaitPlayTest(int levelID, double seconds = 10) {
        EditerGameLayer* found = nullptr;
        std::ignore = player::waitUntil(
            [&] {
                found = player::find<EditerGameLayer>();
                return found && found->getLevel()->getLevelID() == levelID &&
                       found->getParent() == Stage::runningScene();
            },
            seconds);
        return found;
    }

    // Directory entries come in no fixed order, hence the sort. Sorting as text follows the level
    // numbers only while they have equally many digits, as 3001 to 3050 do. A missing folder
    // counts as no shots.
    static std::vector<std::string> snapshoots() {
        std::vector<std::string> names;
        const std::string folder = Files::writableFolder() + "LevelSnapshoot";
        if (!Files::folderExists(folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    // A cell ends at a comma or a line break. Each text has its own index, so cells of different
    // length stay paired: the row a,b against the row a,cc gives 1. Counting stops when either
    // text ends.
    static int changedCells(const std::string& before, const std::string& after) {
        int changed = 0;
        for (std::size_t i = 0, j = 0; i < before.size() && j < after.size(); ++i, ++j) {
            const std::size_t endBefore = before.find_first_of(",\n", i);
            const std::size_t endAfter = after.find_first_of(",\n", j);
            changed += before.substr(i, endBefore - i) != after.substr(j, endAfter - j);
            i = endBefore;
            j = endAfter;
        }
        return changed;
    }
};

TEST_F(PlayTestScreen, AKillInAPlayTestCostsTheLevelsOfThePlayerNothing) {
    reachLevel(20);
    const int wins = user()->getWinStreakData()->getWins();
    const int tries = user()->getCurrentLevelTryTime();
    EditerGameLayer* scene = playTest(20);
    ASSERT_TRUE(scene);
    // A move has to be spent before the save below. With an untouched level the unchanged lives,
    // tries and wins would prove nothing.
    player::takeTurn(*scene);
    ASSERT_TRUE(player::awaitTurn(*scene));
    EXPECT_EQ(scene->getLevel()->getConsumeMoves(), 1);

    // As when the app goes to the background: a save that would say that the level is in play.
    DataManager::saveDataManager();
    relaunch(60);
    user()->checkCostLife();
    EXPECT_EQ(user()->getLifeCount(), 5);
    EXPECT_EQ(user()->getCurrentLevelID(), 20);
    EXPECT_EQ(user()->getCurrentLevelTryTime(), tries);
    EXPECT_EQ(user()->getWinStreakData()->getWins(), wins);
    EXPECT_TRUE(journal("levelEnd").empty());
}

TEST_F(PlayTestScreen, TheDeveloperAddsSpecialsAtAnyTimeAndReadsTheSeedOfTheDeal) {
    EditerGameLayer* scene = playTest(30);
    ASSERT_TRUE(scene);
    const std::int64_t drawn = ElementRandom::getInstance()->getRandomSeed();
    EXPECT_GT(drawn, 0) << "a level without a seed draws one";
    tap("随机种子");
    EXPECT_EQ(journal("showAlert 本局随机种子"),
              std::vector<std::string>{"showAlert 本局随机种子 " + std::to_string(drawn) +
                                       "  iOS已复制到剪切板，直接黏贴即可。  Android请手动输入"})
        << "the journal has a space for each line break";

    // The host answers with the first choice: three specials.
    const std::string before = player::boardText(*scene->getItemLayer());
    tap("局外道具");
    player::wait(2);
    ASSERT_TRUE(player::awaitTurn(*scene));
    EXPECT_EQ(changedCells(before, player::boardText(*scene->getItemLayer())), 3);
    // The board is read again so that the next count covers the rainbow piece alone, without the
    // three specials before it.
    const std::string three = player::boardText(*scene->getItemLayer());
    scene->usePreBooster(2);
    player::wait(2);
    ASSERT_TRUE(player::awaitTurn(*scene));
    EXPECT_EQ(changedCells(three, player::boardText(*scene->getItemLayer())), 1) << "a rainbow piece";
    scene->usePreBooster(3);
    EXPECT_TRUE(scene->getItemLayer()->isUseDoubleButterfly());

    for (BoosterType type : {BoosterType::Hammer, BoosterType::Sledgehammer, BoosterType::Swap}) {
        // The player's own boosters must still be locked here, or the open buttons in the
        // play-test could come from the player's progress.
        EXPECT_TRUE(user()->isBoosterLocked(type));
        EXPECT_FALSE(scene->getBottomHubLayer()->getBoosterMenuItem(type)->isBoosterLocked());
    }
    player::takeTurn(*scene);
    ASSERT_TRUE(player::awaitTurn(*scene));
    const auto* top = static_cast<EditerGameTopHubLayer*>(scene->getTopHubLayer());
    EXPECT_EQ(top->getScoreLabel()->getString(), std::to_string(scene->getLevel()->getScore()));
    shoot("play-test");

    scene = playTest(31, 777);
    EXPECT_EQ(ElementRandom::getInstance()->getRandomSeed(), 777);
}

TEST_F(PlayTestScreen, ASnapshootRunPhotographsEachLevelOfTheSectionAndPlaysTheLast) {
    Stage::replaceScene(AllLevelsEditerLayer::scene(3001));
    player::wait(0.2);
    tap("自动截图");
    EditerGameLayer* last = awaitPlayTest(3050, 600);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isSnapshotMode());
    ASSERT_TRUE(player::awaitTurn(*last)) << "the last level of the run is played";
    const std::vector<std::string> shots = snapshoots();
    ASSERT_EQ(shots.size(), 50u);
    // levelID moves on once per name, so the sorted names must run from 3001 to 3050 without a gap
    // or a double.
    for (int levelID = 3001; const std::string& name : shots) {
        EXPECT_TRUE(name.starts_with(std::to_string(levelID++) + "_(")) << name;
        EXPECT_TRUE(name.ends_with(").jpg")) << name;
    }
    const std::optional<Image> first = Image::load(Files::writableFolder() + "LevelSnapshoot/" + shots[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), (PixelSize{720, 1280}));
    // A pixel is dark when its three channels add up to less than 30. Of 720 x 1280 = 921600
    // pixels fewer than 230400 may be dark, so a frame left black fails.
    const auto dark =
        std::ranges::count_if(first->pixels(), [](Color pixel) { return pixel.r + pixel.g + pixel.b < 30; });
    EXPECT_LT(dark, std::ssize(first->pixels()) / 4) << "the board and the bars, over the background";
    if (const char* folder = std::getenv("PLUMVALE_SHOTS"))
        std::ignore = first->savePng(folder + std::string("/snapshoot.png"));

    // A shot by hand, on the last level too, neither goes on nor starts the level again.
    tap("关卡截图");
    player::wait(2);
    EXPECT_FALSE(player::find<LevelGoalsAlert>());
    EXPECT_EQ(player::find<EditerGameLayer>(), last);
    EXPECT_TRUE(last->isGameStarted());
}

TEST_F(PlayTestScreen, GoalsThatDoNotFitTheBoardAreReportedAndPlayGoesOn) {
    EditerLevelCfg* cfg = levels().getLevelCfg(40);
    // The loop walks a copy of the goals, because each pass deletes from the record's own.
    for (const auto& [goal, count] : std::map(cfg->getLevelGoalCfgs())) cfg->deleteLevelGoalCount(goal);
    EditerGameLayer* scene = playTest(40);
    ASSERT_TRUE(scene);
    EXPECT_EQ(journal("showAlert 关卡目标配置错误"),
              std::vector<std::string>{"showAlert 关卡目标配置错误 1.未配置任何关卡目标"});
}

}  // namespace
}  // namespace plumvale
