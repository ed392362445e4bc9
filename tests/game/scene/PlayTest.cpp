/*
 * Plays levels through simulated touches and compares three records of the result: the level's own
 * data, the nodes on screen and the user's stock. A test usually sets up the user first, since
 * `play` builds the scene from what the user owns at that moment, then acts through the `player`
 * helpers. Effects arrive over time, so `settle`, `waitUntil` or `awaitExit` comes before a check
 * of the outcome, and is left out where the moment before it is the point. Leaving a level is
 * tested as closely as playing it, down to the objects that stay alive.
 */
#include "board/ItemLayer.h"
#include "board/views/elements/ElementNode.h"
#include "core/events/EventNames.h"
#include "core/events/VTEventCenter.h"
#include "engine/graphics/SheetCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "game/LevelExtras.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/hud/GoalNode.h"
#include "game/scene/ComboBanner.h"
#include "game/scene/HudControls.h"
#include "host/player/BoardCheck.h"
#include "level/boosters/Booster.h"
#include "level/boosters/BoosterUseInfo.h"
#include "level/config/LevelCfg.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/missions/Mission.h"
#include "platform/analytics/TAEventLevel.h"
#include "support/LevelSceneTest.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {
namespace {

using enum BoosterType;

// Key 2 gives 20 moves and key 6 asks for 99 of goal 1, the red pieces. So large a goal keeps a
// test's few moves from winning the level, and the round 20 makes a spent move show as 19.
constexpr char kLongLevel[] = R"({"2": 20, "6": {"1": 99}})";

class PlayTest : public LevelSceneTest {
protected:
    // The tests count from a stock of three, so one use reads as 2 and `costBooster` with 3
    // empties it.
    static int stockOf(BoosterType type) { return user()->getBoosterWithType(type)->getCount(); }

    static BoosterUseInfo* bought(std::initializer_list<BoosterType> types) {
        BoosterUseInfo* boosters = BoosterUseInfo::create();
        for (const BoosterType type : types) boosters->addPreBooster(PreBooster::create(type, false, false, false));
        return boosters;
    }

    // A multiset, because two specials of one kind must count twice, while the places where they
    // lie must not matter.
    std::multiset<EffectType> specials() const {
        std::multiset<EffectType> effects;
        for (const ElementNode* node : board().getEffectElementNodes(false)) effects.insert(node->getEffectType());
        return effects;
    }
};

TEST_F(PlayTest, AGoalIsBookedAtOnceAndShownOnArrival) {
    play(kLongLevel);
    player::swapCells(board(), kFrom, kTo);
    // Stops at the first booking instead of settling: by the time the board rests, the pieces
    // would have reached the counter and the difference would be gone.
    ASSERT_TRUE(player::waitUntil([this] { return level().getRemainGoalCount(GoalType::Red) < 99; }));
    EXPECT_EQ(player::find<GoalNode>()->getCount(), 99);
    settle();
    EXPECT_EQ(player::find<GoalNode>()->getCount(), level().getRemainGoalCount(GoalType::Red));
    // The label of the moves: one swap out of 20 leaves 19.
    EXPECT_NE(player::find("19"), nullptr);
}

TEST_F(PlayTest, ACompletedMissionIsAnnouncedByOneBannerScaledDownOnAShortScreen) {
    // Stands in for the real banner and counts its showings, so that a banner that is made but not
    // shown is noticed as well.
    struct Banner : MissionBannerBase {
        void showAction() override { ++shown; }
        int shown = 0;
    };
    std::vector<float> scales;
    // The scene gets its banner from this hook, so each call leaves one entry in `scales`, whether
    // or not the banner reaches the screen.
    LevelExtras::shared().missionBanner = [&](Mission*, float scale) {
        scales.push_back(scale);
        return make<Banner>();
    };
    const Retained mission = Mission::create();
    const Retained notAMission = Reward::create(RewardType::Coins, 1);

    for (const Size window : {Size{720, 1280}, Size{720, 960}}) {
        setWindow(window);
        play(kLongLevel);
        // Of these four posts only one may bring a banner: the first carries nothing, the second
        // an object that is no mission, and the last repeats a mission that is already announced.
        VTEventCenter::post(kMissionDidCompleted);
        VTEventCenter::post(kMissionDidCompleted, notAMission.get());
        VTEventCenter::post(kMissionDidCompleted, mission.get());
        VTEventCenter::post(kMissionDidCompleted, mission.get());
        const std::vector<Banner*> banners = player::findAll<Banner>();
        ASSERT_EQ(banners.size(), 1);
        EXPECT_EQ(banners[0]->shown, 1);
    }
    // Two entries for two windows also prove that the hook was called once in each: full size at
    // 720 by 1280, 0.85 at 720 by 960.
    EXPECT_EQ(scales, (std::vector{1.f, 0.85f}));
}

TEST_F(PlayTest, PreBoostersAreSpentAndLeavingBeforeAMoveReturnsOnlyWhatWasPaid) {
    reachLevel(20);
    // Empties the stock, so the double butterfly handed to the level below is one that the stock
    // did not pay for.
    user()->costBooster(DoubleButterfly, 3, false);
    play(currentLevelWith(kLongLevel), bought({StripesAndBomb, Rainbow, DoubleButterfly, StartMoves}));
    // One StripesAndBomb accounts for three of these: the row, the column and the bomb.
    EXPECT_EQ(specials(), (std::multiset{EffectType::Row, EffectType::Column, EffectType::Bomb, EffectType::Rainbow}));
    EXPECT_TRUE(board().isUseDoubleButterfly());
    // The level's 20 moves and three from StartMoves.
    EXPECT_EQ(level().getRemainMoves(), 23);
    EXPECT_EQ(stockOf(Rainbow), 2);

    // No move has been made yet, which is why this leads straight to the map and costs no life.
    player::pressBack();
    EXPECT_EQ(awaitExit(), "map 20");
    EXPECT_EQ(stockOf(Rainbow), 3);
    EXPECT_EQ(stockOf(StripesAndBomb), 3);
    // It started at none and took part in the level all the same; a refund here would give away a
    // booster.
    EXPECT_EQ(stockOf(DoubleButterfly), 0);
    EXPECT_EQ(user()->getLifeCount(), 5);
}

TEST_F(PlayTest, ALevelLetsGoOfItsPackagedFileWithItsSceneButKeepsAGivenOne) {
    reachLevel(20);
    Level* packaged = user()->getLevelWithID(20);
    play(packaged);
    // A weak reference, since a retained one would itself keep the file alive and spoil the check.
    const Weak<LevelCfg> packagedFile = packaged->getLevelCfg();
    player::pressBack();
    EXPECT_EQ(awaitExit(), "map 20");
    Stage::step();
    EXPECT_EQ(packagedFile.get(), nullptr);
    // Reading the file again loads a new one, so the weak reference has to be checked first.
    EXPECT_EQ(packaged->getLevelCfg()->getLevelID(), 20) << "it is fetched again";

    const Retained<Level> given = currentLevelWith(kLongLevel);
    play(given);
    const Weak<LevelCfg> givenFile = given->getLevelCfg();
    player::pressBack();
    awaitExit();
    Stage::step();
    EXPECT_NE(givenFile.get(), nullptr);
    // A file that was handed in could not be fetched again from the package, so the same object
    // must still be there.
    EXPECT_EQ(given->getLevelCfg(), givenFile.get());
}

TEST_F(PlayTest, OnceItsSceneIsGoneALevelKeepsNoBoardNoSkeletonAndNoPictureOfItsPlay) {
    // A birdhouse and a jar bring skeletons of their own, a die its sheet; the goals notice brings its pictures.
    const std::vector<std::string> rows = {"2 3 4 5 6", "3 4 5 6 2", "1 1 2 1 3", "4 5 1043 3 4", "42 6 122 4 5"};
    constexpr char kDiceSheet[] = "Element/Dice.plist";
    constexpr char kBirdhousePicture[] = "Spine/ElementBirdhouse/ElementBirdhouse.png";
    constexpr char kNoticePicture[] = "AlertBg/LevelGoalsAlertBg_1.webp";
    const auto visit = [&] {
        // The record is held beyond its scene, so that it can be asked afterwards whether it has
        // dropped its board; its width then reads 0.
        const Retained<Level> record = currentLevelWith(kLongLevel, rows);
        play(record);
        const Weak<ElementData> piece = level().getElementDataAt(kFrom);
        EXPECT_TRUE(UISpineLoader::sharedInstance()->isLoaded(UISpineFileID::Birdhouse));
        EXPECT_TRUE(GameAnimationManager::getInstance()->isLoaded(SpineAnimationType::Jar));
        EXPECT_NE(TextureCache::find(kNoticePicture), nullptr);
        EXPECT_TRUE(SheetCache::isLoaded(kDiceSheet));

        player::pressBack();
        awaitExit();
        Stage::step();
        EXPECT_EQ(piece.get(), nullptr);
        EXPECT_EQ(record->getTileMapWidth(), 0);
    };
    // The first visit also creates whatever is kept for good after first use. Only then is the
    // count of live objects a fair base, which the second visit must return to exactly.
    visit();
    EXPECT_FALSE(UISpineLoader::sharedInstance()->isLoaded(UISpineFileID::Birdhouse));
    EXPECT_EQ(TextureCache::find(kBirdhousePicture), nullptr);
    EXPECT_FALSE(GameAnimationManager::getInstance()->isLoaded(SpineAnimationType::Jar));
    EXPECT_EQ(TextureCache::find(kNoticePicture), nullptr);
    EXPECT_FALSE(SheetCache::isLoaded(kDiceSheet));

    const int objects = Object::liveCount();
    visit();
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(PlayTest, ARainbowThatFindsNoPlainPieceWaitsForOne) {
    reachLevel(20);
    play(
        currentLevelWith(kLongLevel, {"3001000 3002000 3003000", "3004000 3005000 3006000", "3002000 3001000 3004000"}),
        bought({Rainbow}));
    // Nothing is charged while the rainbow has no piece to turn into. The swap below changes the
    // board, and the stock falls to 2 once the rainbow is placed.
    EXPECT_EQ(stockOf(Rainbow), 3);
    move({0, 0}, {0, 1});
    EXPECT_EQ(stockOf(Rainbow), 2);
}

TEST_F(PlayTest, AWinStreakBringsASpecialForEachWin) {
    reachLevel(30);
    for (int wins = 1; wins <= WinStreakData::kMaxWins; ++wins) {
        // Nothing resets the streak between rounds, so the second round plays with two wins and
        // expects two specials. The rainbow is among them from the first win on.
        user()->getWinStreakData()->levelCompleted();
        play(kLongLevel);
        EXPECT_EQ(std::ssize(specials()), wins);
        EXPECT_TRUE(specials().contains(EffectType::Rainbow));
    }
}

TEST_F(PlayTest, ABoosterIsSpentOnlyWhenItActsAndCostsNoMove) {
    reachLevel(20);
    play(kLongLevel);
    for (const BoosterType type : {Hammer, Sledgehammer, Swap}) {
        SCOPED_TRACE(toInt(type));
        tapBooster(type);
        EXPECT_NE(player::find("BoosterInfoNode"), nullptr);
        // A tap away from the board puts the booster down again: the selection is cleared and the
        // stock stays at 3.
        player::tap(units(100, 500));
        EXPECT_EQ(scene().controls().getSelectedBoosterType(), None);
        EXPECT_EQ(stockOf(type), 3);

        tapBooster(type);
        // Swap needs two neighbouring cells, while the other two act on a single tapped one.
        if (type == Swap) {
            player::swapCells(board(), {4, 0}, {4, 1});
        } else {
            player::tapCell(board(), {4, 4});
        }
        settle();
        EXPECT_EQ(stockOf(type), 2);
        EXPECT_EQ(player::find("BoosterInfoNode"), nullptr);
    }
    // Checked after the loop, so it covers all three boosters: any move charged for one would
    // leave fewer than 20.
    EXPECT_EQ(level().getRemainMoves(), 20);
}

TEST_F(PlayTest, AnEmptyBoosterIsOfferedForSaleAndALockedOneExplained) {
    reachLevel(8);
    user()->costBooster(Hammer, 3, false);
    play(kLongLevel);
    // At level 8 Swap is still locked, while Hammer is open but emptied above. The second tap on
    // the locked one closes its explanation.
    tapBooster(Swap);
    EXPECT_NE(player::find("BoosterLockedNode"), nullptr);
    tapBooster(Swap);
    EXPECT_EQ(player::find("BoosterLockedNode"), nullptr);

    tapBooster(Hammer);
    awaitDialog("BuyBoosterAlert");
    player::pressBack();
    player::wait(1);
    EXPECT_EQ(scene().controls().getSelectedBoosterType(), None);
    // An ordinary swap shows that the closed dialog left nothing behind that blocks the board: 20
    // moves become 19.
    move();
    EXPECT_EQ(level().getRemainMoves(), 19);
}

TEST_F(PlayTest, AnUnlimitedBoosterNeedsNoStockAndTakesNone) {
    reachLevel(8);
    user()->addUnlimitedBooster(Hammer, 10, false);
    play(kLongLevel);
    tapBooster(Hammer);
    player::tapCell(board(), {4, 4});
    // The use is counted for the level even though the stock is untouched, which proves that the
    // hammer did strike.
    EXPECT_EQ(scene().getLevelEvent()->getUseProp1(), 1);
    EXPECT_EQ(stockOf(Hammer), 3);
}

TEST_F(PlayTest, ABoardWithoutAMoveIsShuffled) {
    play(kLongLevel, {"1 2 3 4 5", "3 4 5 1 2", "5 1 2 3 4", "2 3 4 5 1", "4 5 1 2 3"});
    EXPECT_EQ(scene().getLevelEvent()->getShuffles(), 1);
    EXPECT_TRUE(player::hasPossibleMove(board()));
}

TEST_F(PlayTest, ATallBoardScrollsOnOnceItsSectionIsCleared) {
    std::vector<std::string> rows = kSmallBoard;
    // Keeps the rows of the small board at the top and fills up to 13 with random pieces below.
    rows.resize(13, "? ? ? ? ?");
    play(kLongLevel, rows);
    settle();
    EXPECT_EQ(level().getScrollRow(), 4);
    const Vec2 lastRow = player::positionOf(board(), {12, 0});
    // Scrolled to row 4, the window shows rows 4 to 12. Its middle is row 8, so the last row lies
    // four tiles below the middle, which itself sits about 100 units under the centre of the
    // screen.
    EXPECT_NEAR(lastRow.y, View::center().y - units(100) - 4 * board().getTileSize(), units(30));
    player::takeTurn(scene());
    settle();
    EXPECT_EQ(level().getRemainMoves(), 19);
}

TEST_F(PlayTest, Looks) {
    reachLevel(15);
    const std::vector<std::string> rows(9, "? ? ? ? ? ? ? ? ?");
    const char* goals[] = {R"({"1": 20})", R"({"1": 30, "2": 25})", R"({"1": 30, "2": 25, "3": 120, "4": 8})"};
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        // Starts the level afresh on each call, because a scene is laid out for the window it is
        // opened in.
        const auto playOneTurn = [&] {
            play(formatText(R"({"2": 24, "3": %d, "6": %s, "7": "100,900,1500"})", difficulty, goals[difficulty - 1]),
                 rows);
            player::takeTurn(scene());
            settle();
        };
        shootAtEveryShape(util::Format("scene-{0}", difficulty), playOneTurn);
        // The pictures of the larger definition.
        for (const Size window : {Size{1080, 2400}, Size{1536, 2048}}) {
            setWindow(window);
            playOneTurn();
            shoot(util::Format("scene-{0}-{1}x{2}", difficulty, static_cast<int>(window.width),
                               static_cast<int>(window.height)));
        }
    }
    tapBooster(Hammer);
    shoot("scene-booster");
    player::tap(units(20, 300));
    tap("GameLayer/button_settings.png");
    tap("GameLayer/SettingsNode/icon_music_2.png");
    shoot("scene-settings");
    for (const int combo : {5, 9, 13, 17, 20}) {
        ComboBanner* banner = place(ComboBanner::create([] {}), &scene(), kCentered, 100);
        banner->showComboEffect(combo);
        player::wait(0.5);
        shoot(util::Format("scene-combo-{0}", combo));
        // Waits the banner out, so that the next combo's picture does not show two of them.
        EXPECT_TRUE(player::waitUntil([banner] { return !banner->isShowing(); }));
    }
}

}  // namespace
}  // namespace plumvale
