/*
 * Follows the guides that open some levels and checks that they can be read, obeyed, skipped and
 * finished. `play` opens the level, a wait of 1.2 seconds lets a step come in, `takeTurn` does
 * what it asks, and `settle` brings the board to rest before the next step. The scene's guide
 * layer is the shared state: it names the current step and is null once the tutorial is over. Two
 * tests put guide files of their own ahead of the package's by changing the search paths. The
 * outline round the lit cells is tested apart, without a scene.
 */
#include "app/config/DataConfig.h"
#include "board/ItemLayer.h"
#include "engine/system/Files.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/guide/GuideLayer.h"
#include "game/guide/MaskOutline.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/HudControls.h"
#include "game/scene/Tutorial.h"
#include "level/boosters/Booster.h"
#include "ui/tips/GuideInfoNode.h"

#include "support/LevelSceneTest.h"
#include "support/Pixels.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class TutorialTest : public LevelSceneTest {
protected:
    // Null when no guide is running. Ask for it again after a turn instead of keeping the pointer,
    // since the turn may have ended the tutorial.
    GuideLayer* guide() const { return scene().tutorial().getGuideLayer(); }

    // The board gives the middle of a cell, so half a tile is taken off to get the corner. A tile
    // of 80 centred on (200, 300) starts at (160, 260).
    Rect cellBox(TilePoint cell) const {
        const Size tile(board().getTileSize(), board().getTileSize());
        return {board().getTilePositionToWorldSpace(cell.getRow(), cell.getCol()) - tile.center(), tile};
    }

    /// What the step's text must not hide: the cells that it shows, where drinks leave, the level's goals and moves,
    /// and the skip button, which keeps off the board's cells.
    void expectTextLeavesInSight() const {
        // Needs a step on screen: between steps there may be no text to find, so `followToTheEnd`
        // asks `isBetweenSteps` first.
        const GuideStepCfg& step = *guide()->getGuideStep();
        SCOPED_TRACE(util::Format("step {0}", step.getStepID()));
        const Rect text = player::find<GuideInfoNode>()->getWorldBox();
        const Rect skip = player::find(gameText("Guide.Skip"))->getWorldBox();
        // Only the middle of the text has to be on screen, so a box that reaches slightly over the
        // edge still passes.
        EXPECT_TRUE(Rect({}, View::size()).contains(text.center()));
        EXPECT_FALSE(text.intersects(skip));
        for (const Node* bar :
             {scene().getTopHubLayer()->getGoalsBgSprite(), scene().getTopHubLayer()->getMovesBgSprite()})
            EXPECT_FALSE(text.intersects(bar->getWorldBox())) << player::nameOf(*bar);
        for (const TilePoint cell : level().getWindowCells()) {
            // Holes in the board have nothing to hide, so the skip button may lie over them.
            if (!level().checkTileValid(cell.getRow(), cell.getCol())) continue;
            EXPECT_FALSE(skip.intersects(cellBox(cell))) << "skip on " << cell.toString();
        }
        // Gathers the lit cells, the cells to touch and the exits into one list. A cell that is
        // both lit and touched is merely checked twice.
        TilePoints cells = step.getMaskTilePoints();
        std::ranges::copy(step.getTouchTilePoints(), std::back_inserter(cells));
        for (const TilePoint cell : level().getWindowCells()) {
            if (level().getTileTypeAt(cell.getRow(), cell.getCol()) == TileType::Exit) cells.push_back(cell);
        }
        for (const TilePoint cell : cells) EXPECT_FALSE(text.intersects(cellBox(cell))) << cell.toString();
        // The step's areas are written in layout units and have to be converted before they can be
        // compared with world boxes.
        for (const Rect& area : step.getMaskRects())
            EXPECT_FALSE(text.intersects({units(area.origin), units(area.size)}));
    }

    void followToTheEnd(const std::string& shotName) {
        // The limit of 20 turns keeps a guide that never finishes from looping for ever; it then
        // fails at the check below.
        for (int turn = 0; turn < 20 && guide(); ++turn) {
            player::wait(1.2);
            shoot(util::Format("{0}-{1}", shotName, guide()->getGuideStep()->getStepID()));
            // The picture is taken either way, but the text is measured only while a step is
            // showing.
            if (!guide()->isBetweenSteps()) expectTextLeavesInSight();
            player::takeTurn(scene());
            settle();
        }
        EXPECT_EQ(guide(), nullptr);
    }
};

TEST_F(TutorialTest, OnlyTheShownMoveIsAcceptedUntilItIsSkipped) {
    play(user()->getCurrentLevel());
    ASSERT_NE(guide(), nullptr);
    // The pieces as text, so that any swap that slips through the guide shows up as a difference,
    // wherever it happened.
    const std::string start = player::boardText(board());
    for (const TilePoint cell : level().getWindowCells()) {
        // Looking only right and down tries each neighbouring pair once: (2,2) goes with (2,3) and
        // (3,2), and its other two pairs come up from the cells to the left and above.
        for (const TilePoint other : {cell + TilePoint{0, 1}, cell + TilePoint{1, 0}}) {
            // A pair is left out only if the guide allows both cells, as that is the move it is
            // asking for. One allowed cell with a forbidden neighbour must still be refused.
            if (!guide()->canTouchAt(cell) || !guide()->canTouchAt(other)) move(cell, other);
        }
    }
    player::pressBack();
    EXPECT_EQ(player::boardText(board()), start);

    // Skipping hands the whole board back. The count of 1 afterwards also shows that none of the
    // refused swaps was booked as a move.
    tap(gameText("Guide.Skip"));
    player::takeTurn(scene());
    settle();
    EXPECT_EQ(level().getConsumeMoves(), 1);
}

TEST_F(TutorialTest, EveryTutorialCanBeFollowedInSightAndLeavesTheHudAsItWas) {
    // The text and the skip button make way for what the steps show, on every board and screen.
    const std::pair<Size, const char*> windows[] = {
        {{720, 1280}, "guide"}, {{720, 1680}, "guide-tall"}, {{720, 960}, "guide-short"}, {{960, 1280}, "guide-wide"}};
    for (int levelID = 1; levelID <= 100; ++levelID) {
        reachLevel(levelID);
        // Asks the level's own file, so a guide added to another level up to 100 is covered
        // without a change here.
        if (!user()->getCurrentLevel()->getLevelCfg()->isGuide()) continue;
        for (const auto& [window, shotName] : windows) {
            SCOPED_TRACE(util::Format("{0}-{1}", shotName, levelID));
            setWindow(window);
            play(user()->getCurrentLevel());
            followToTheEnd(util::Format("{0}-{1}", shotName, levelID));

            EXPECT_TRUE(scene().isGameStarted());
            // The panels must hang in the top bar again, whatever a step did to show them. A panel
            // left under another parent would be lost to the bar once the guide goes.
            EXPECT_EQ(scene().getTopHubLayer()->getGoalsBgSprite()->getParent(), scene().getTopHubLayer());
            EXPECT_EQ(scene().getTopHubLayer()->getMovesBgSprite()->getParent(), scene().getTopHubLayer());
            for (const BoosterType type : {BoosterType::Hammer, BoosterType::Sledgehammer, BoosterType::Swap}) {
                EXPECT_NE(scene().getBottomHubLayer()->getBoosterMenuItem(type), nullptr);
                const Booster& stock = *user()->getBoosterWithType(type);
                // An unlocked booster keeps its three even if the tutorial just had it used; a
                // locked one has none.
                EXPECT_EQ(stock.getCount(), stock.isLocked() ? 0 : 3) << "The tutorial's booster is free";
            }
        }
    }
}

TEST_F(TutorialTest, AGuideThatIsMissingOrHasNoFirstStepDoesNotHoldUpTheLevel) {
    const TemporaryFolder overlay;
    // Level 2000 gets a guide without any steps, while 2001 gets no file at all.
    overlay.write("Config/Guide/Guide_2000.plist",
                  "<plist><dict><key>GuideID</key><integer>2000</integer></dict></plist>");
    std::vector<std::string> folders = Files::searchPaths();
    // The first folder wins, so the overlay goes in front; the package's folders stay behind it
    // for everything else.
    folders.insert(folders.begin(), overlay.path());
    Files::setSearchPaths(folders);
    // Makes sure that the overlay is being read. Without this, 2000 could silently repeat the case
    // of 2001.
    ASSERT_NE(DataConfig::shareInstance()->getGuideCfg(2000), nullptr);

    for (const int levelID : {2000, 2001}) {
        Level* guided = user()->getLevelWithID(levelID);
        guided->setLevelCfg(LevelCfg::createWithCfg(levelFileFromRows(kSmallBoard, R"({"5": true, "6": {"1": 99}})")));
        play(guided);
        // If the level were still waiting for a guide, this swap would be refused and the count
        // would stay at 0.
        move();
        EXPECT_EQ(level().getConsumeMoves(), 1);
    }
}

/// A step that points at a cell and has it swapped, and a step to read.
constexpr char kArrowOnASwap[] = R"(<plist><dict><key>GuideID</key><integer>1</integer><key>Steps</key><dict>
    <key>1</key><dict><key>StepID</key><integer>1</integer><key>PositionY</key><integer>800</integer>
        <key>MaskPoints</key><array><string>2,2</string><string>2,3</string></array>
        <key>TouchPoints</key><array><string>2,3</string><string>2,2</string></array>
        <key>ArrowTilePoint</key><string>2,2</string></dict>
    <key>2</key><dict><key>StepID</key><integer>2</integer><key>PositionY</key><integer>-650</integer>
        <key>MaskGoals</key><true/></dict>
</dict></dict></plist>)";

TEST_F(TutorialTest, AfterASwapTheArrowBobsOnUntilTheNextStep) {
    const TemporaryFolder overlay;
    // Takes the place of the package's first guide, so that the test depends on these two steps
    // alone.
    overlay.write("Config/Guide/Guide_1.plist", kArrowOnASwap);
    std::vector<std::string> folders = Files::searchPaths();
    folders.insert(folders.begin(), overlay.path());
    Files::setSearchPaths(folders);
    play(R"({"5": true, "6": {"1": 99}})");
    player::wait(1.2);
    ASSERT_NE(player::find("GuideNode/arrow.png"), nullptr);

    player::swapCells(board(), kFrom, kTo);
    // Catches the short time after the swap is accepted and before step 2, which a call to
    // `settle` would run past.
    ASSERT_TRUE(player::waitUntil([this] { return guide()->isBetweenSteps(); }, 2));
    const Node* arrow = player::find("GuideNode/arrow.png");
    ASSERT_NE(arrow, nullptr) << "the arrow stays while the board comes to rest";
    // Two heights taken 0.4 seconds apart tell a moving arrow from one that has merely been left
    // standing.
    const float y = arrow->getPosition().y;
    player::wait(0.4);
    EXPECT_NE(arrow->getPosition().y, y) << "and bobs";
    settle();
    player::wait(1.2);
    EXPECT_EQ(guide()->getGuideStep()->getStepID(), 2);
    // Looked up afresh: the pointer from above may no longer be valid once the step has changed.
    EXPECT_EQ(player::find("GuideNode/arrow.png"), nullptr) << "the next step has none";
}

/// How bright the middle of a cell is drawn, from 0 to 255.
double brightnessOf(const Screenshot& shot, Vec2 middle, float tile) {
    double sum = 0;
    int pixels = 0;
    // Samples a square half a tile wide, which keeps the neighbouring cells out. For a tile of 80
    // it runs from -20 to 20 in steps of 2, so 21 by 21 or 441 points. The middle itself is hit
    // even on a tiny tile, so the division below has at least one sample.
    for (float dx = -tile / 4; dx <= tile / 4; dx += 2) {
        for (float dy = -tile / 4; dy <= tile / 4; dy += 2) {
            const Color color = shot.at(middle + Vec2(dx, dy));
            sum += (color.r + color.g + color.b) / 3.0;
            ++pixels;
        }
    }
    return sum / pixels;
}

TEST_F(TutorialTest, TheStepAfterASpecialIsMadeLightsItWhereverItHasFallen) {
    for (const int levelID : {2, 3}) {
        SCOPED_TRACE(levelID);
        reachLevel(levelID);
        play(user()->getCurrentLevel());
        player::wait(1.2);
        player::takeTurn(scene());
        settle();
        player::wait(1.2);
        ASSERT_NE(guide(), nullptr);
        // The first turn made the special, so the guide must now be on the step that shows it.
        ASSERT_EQ(guide()->getGuideStep()->getStepID(), 2);
        // Taken from the level as it stands, because the special may have fallen away from the
        // cell where it was made.
        TilePoints specials;
        for (const TilePoint cell : level().getWindowCells()) {
            if (level().getElementDataAt(cell) && level().getElementDataAt(cell)->isEffect()) specials.push_back(cell);
        }
        // With an empty list the loop at the end would pass without comparing anything.
        ASSERT_FALSE(specials.empty());
        const float tile = board().getTileSize();
        const auto middleOf = [this](TilePoint cell) {
            return board().getTilePositionToWorldSpace(cell.getRow(), cell.getCol());
        };
        shoot(util::Format("guide-special-{0}", levelID));
        // Captures the screen where it is declared, so it has to stand before the guide is
        // skipped, and `after` behind the wait.
        const Screenshot during;
        tap(gameText("Guide.Skip"));
        player::wait(1);
        const Screenshot after;
        for (const TilePoint cell : specials) {
            // The same cell without the guide is the measure, so the colour of the piece does not
            // matter. If it measures 150 afterwards, it must have been above 120 during the step.
            EXPECT_GT(brightnessOf(during, middleOf(cell), tile), 0.8 * brightnessOf(after, middleOf(cell), tile))
                << "the special at " << cell.toString() << " is lit";
        }
    }
}

TEST_F(TutorialTest, TheRainbowIsExplainedWithTheSwapThatMakesItSoThatItsFirstSwapIsPlayed) {
    // A step that waits for a tap takes the touch that ends it: one that asked for the rainbow's swap would eat it.
    reachLevel(6);
    play(user()->getCurrentLevel());
    player::wait(1.2);
    player::takeTurn(scene());
    settle();
    // Kept in a variable because the iterator found below points into it.
    const TilePoints cells = level().getWindowCells();
    const auto rainbow = std::ranges::find_if(cells, [this](TilePoint cell) {
        const ElementData* piece = level().getElementDataAt(cell);
        return piece && piece->isEffectRainbow();
    });
    ASSERT_NE(rainbow, cells.end());
    // Becomes null when the piece is destroyed, which tells a rainbow that went off from one that
    // only changed places.
    const Weak<ElementData> made = level().getElementDataAt(*rainbow);
    const TilePoint above = *rainbow + TilePoint{-1, 0};
    ASSERT_NE(level().getElementDataAt(above), nullptr);

    player::swapCells(board(), *rainbow, above);
    settle();
    EXPECT_EQ(guide(), nullptr);
    // One move for making the rainbow and one for swapping it. A swap swallowed by the guide would
    // leave 1.
    EXPECT_EQ(level().getConsumeMoves(), 2);
    EXPECT_EQ(made.get(), nullptr) << "the rainbow went off";
}

TEST_F(TutorialTest, OnAShortScreenTheTextLeavesTheSkipButtonAndTheBoosterToTapInSight) {
    setWindow({720, 960});
    for (int levelID = 1; levelID <= 30; ++levelID) {
        SCOPED_TRACE(levelID);
        reachLevel(levelID);
        if (!user()->getCurrentLevel()->getLevelCfg()->isGuide()) continue;
        play(user()->getCurrentLevel());
        player::wait(1.2);
        const Rect text = player::find<GuideInfoNode>()->getWorldBox();
        EXPECT_TRUE(Rect({}, View::size()).contains(text.center()));
        EXPECT_FALSE(text.intersects(player::find(gameText("Guide.Skip"))->getWorldBox()));

        // A booster's button is lifted out of the bar, over the dark.
        const BoosterType booster = guide()->getGuideStep()->getBoosterType();
        // The remaining checks are for steps that ask for a booster; the text and skip button were
        // checked before this.
        if (booster == BoosterType::None) continue;
        const std::vector<GameBoosterMenuItem*> buttons = player::findAll<GameBoosterMenuItem>();
        // Compares the type of each button with the step's booster, and so finds the button
        // wherever it hangs at the moment.
        const auto lifted = std::ranges::find(buttons, booster, &GameBoosterMenuItem::getBoosterType);
        ASSERT_NE(lifted, buttons.end());
        EXPECT_FALSE(text.intersects((*lifted)->getWorldBox()));
    }
}

TEST_F(TutorialTest, ABoosterStaysFreeThroughoutItsUnlockLevelAndItsButtonSaysSo) {
    reachLevel(14);
    play(user()->getCurrentLevel());
    followToTheEnd("guide-free-14");
    const Booster& stock = *user()->getBoosterWithType(BoosterType::Sledgehammer);
    ASSERT_EQ(stock.getCount(), 3);

    // The tutorial is over by now, so this use shows that the booster is free for the whole level
    // and not just for the guided tap.
    tapBooster(BoosterType::Sledgehammer);
    player::tapCell(board(), {4, 4});
    settle();
    EXPECT_EQ(scene().controls().getSelectedBoosterType(), BoosterType::None) << "it was used";
    EXPECT_EQ(stock.getCount(), 3);
    EXPECT_NE(player::find(gameText("Common.Free")), nullptr);
}

TEST_F(TutorialTest, Looks) {
    // A move, the goals and moves panels, and a booster.
    for (const int levelID : {1, 14, 18}) {
        reachLevel(levelID);
        // Plays the level again for each shape, as the guide places its text for the window it
        // opens in.
        shootAtEveryShape(util::Format("guide-{0}", levelID), [this] {
            play(user()->getCurrentLevel());
            player::wait(1.2);
        });
    }
}

TEST(MaskOutline, RunsClockwiseRoundTheFirstGroup) {
    // Tiles are row and column, outlines the corners between them. The second case is an L of
    // three tiles: its eight edges give nine points, because the first is repeated to close the
    // line and points along a straight side are kept. In the third, two tiles touch only at a
    // corner and count as separate groups; the line goes round (0,0) although (1,1) is listed
    // first.
    const struct {
        TilePoints tiles;
        TilePoints outline;
    } cases[] = {
        {{}, {}},
        {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {{{1, 1}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    };
    for (const auto& [tiles, outline] : cases) EXPECT_EQ(calculateMaskLineArea(tiles), outline);

    // The middle tile of a three by three block has no outer edge, so listing it first must not
    // mislead the walk. The block has 12 edges, and the closing point makes 13.
    const TilePoints middleFirst{{1, 1}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(calculateMaskLineArea(middleFirst).size(), 13u);
}

}  // namespace
}  // namespace plumvale
