/*
 * Checks the animations and counters of the obstacles, each on a small board of its own. lone()
 * lays out the element, an action is called on the node, the clock runs for the time it returned,
 * and clipsOf() or the pictures tell what is shown. One table covers the kinds that go from clip
 * to clip with each hit, and separate tests cover those with colours, paths or gauges. Several of
 * them hold the record and the node apart: the record counts what has been sent, the node what has
 * arrived.
 */
#include "board/views/obstacles/AnimalNode.h"
#include "board/views/obstacles/BowknotNode.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "board/views/obstacles/DiceNode.h"
#include "board/views/obstacles/FireBalloonNode.h"
#include "board/views/obstacles/GardenKinds.h"
#include "board/views/obstacles/HoseNode.h"
#include "board/views/obstacles/JarNode.h"
#include "board/views/obstacles/PlaneNode.h"
#include "board/views/obstacles/SodaNode.h"
#include "board/views/obstacles/SpawnerKinds.h"
#include "board/views/obstacles/StagedKinds.h"
#include "board/views/overlays/CofferNode.h"
#include "core/text/Format.h"
#include "engine/graphics/ProgressView.h"
#include "level/elements/CountingElements.h"
#include "support/BoardViewTest.h"

namespace plumvale {
namespace {

using Pictures = std::multiset<std::string>;

/// Two steps of the stage: one for an action to start, and one for a clip.
constexpr float kSlack = 0.04f;

// lone() places the element at (1, 1) with three ? cells beside and below it, so one of two by two
// cells fits, and with empty cells all round. It returns null if the element is of another kind
// than asked for.
class ObstacleViews : public BoardViewTest {
protected:
    /// The element of that cell text on cell (1, 1) of a board, with that element info.
    template <class Kind = ElementNode>
    Kind* lone(const std::string& cell, const std::string& info = "{}") {
        layOut(levelFromRows({". . . . .", ". " + cell + " ? . .", ". ? ? . .", ". . . . ."},
                             R"({"k": {"1,1": )" + info + "}}"));
        return dynamic_cast<Kind*>(elementAt(1, 1));
    }

    /// The clips in and below a node, back to front.
    static std::string clipsOf(Node* root) {
        // The clips are joined by spaces in the order of the walk through the tree, so a changed
        // drawing order fails a test as well as a changed clip.
        std::string clips;
        forEachInTree(*root, [&](Node& node) {
            const auto* animation = dynamic_cast<AnimationPlayer*>(&node);
            if (animation) clips += (clips.empty() ? "" : " ") + animation->getCurrentAnimation();
        });
        return clips;
    }
};

// Turns a method without arguments into a call on any element, so that one table can hold many
// kinds. The cast is to a reference and throws std::bad_cast if the cell text gives another kind.
// If the method is inherited, Kind is deduced as the base class that declares it.
template <class Kind>
std::function<float(ElementNode*)> by(float (Kind::*hit)()) {
    return [hit](ElementNode* node) { return (dynamic_cast<Kind&>(*node).*hit)(); };
}

TEST_F(ObstacleViews, EveryHitHasPlayedWhenItsTimeIsUp) {
    // These two methods take an argument, which by() cannot pass on.
    const auto jar = [](ElementNode* node) { return dynamic_cast<JarNode&>(*node).runBreakAction(false); };
    const auto orb = [](ElementNode* node) { return dynamic_cast<MagicOrbNode&>(*node).runChargeAction(false); };
    // A row is played hit by hit on one element and then, if cleared is set, once more on a fresh
    // one. For "340", three hits show Explode_3, Explode_2 and Explode_1, and a single clearing
    // hit goes straight to Explode_1. Kinds differ here: "556" has a clip for losing everything,
    // and "231" keeps Idle_2. So cleared is written out and not taken from the end of clips.
    const struct {
        const char* cell;
        std::function<float(ElementNode*)> hit;
        /// At first, and when each hit is over.
        std::vector<std::string> clips;
        /// When a fresh one has lost all its stages to one hit.
        const char* cleared = nullptr;
    } cases[] = {
        {"340", by(&HoneyJarNode::runBreakAction), {"Idle_3", "Explode_3", "Explode_2", "Explode_1"}, "Explode_1"},
        {"2339", by(&PaintNode::runBreakAction), {"Idle_3", "Idle_2", "Idle_1", "Explode_1"}, "Explode_1"},
        {"231", by(&FirecrackerNode::runBreakAction), {"Idle_2", "Idle_1", "Ready"}, "Idle_2"},
        {"556",
         by(&ChickKnightNode::onExplode),
         {"Idle_5", "Idle_4", "Idle_3", "Idle_2", "Idle_1", "Explode_1"},
         "ExplodeAll_5"},
        {"252", by(&ChemicalBeakerNode::onExplode), {"Idle_1", "Idle_2", "Idle_2"}, "Idle_1"},
        {"5341", by(&ColoredBoxNode::onExplode), {"Idle_3", "Explode_3", "Explode_2", "Explode_1"}, "Explode_1"},
        {"328", by(&PinataNode::runBreakAction), {"Idle_3", "Idle_2", "Idle_1", "Explode_1"}, "Explode_1"},
        {"345", by(&MirrorNode::onExplode), {"Idle_3", "Idle_2", "Idle_1", "Explode_1"}, "ExplodeAll_3"},
        {"344", by(&FireworkBoxNode::onExplode), {"Idle_3", "Explode_3", "Explode_2", "Explode_1"}, "ExplodeAll_3"},
        {"250", by(&KeyNode::onExplode), {"Idle_1", "Idle_2", "Explode_2"}, "Explode_2"},
        {"247", by(&PopcornNode::onExplode), {"Idle_2", "Idle_1", "Idle_1"}},
        {"255", by(&SmallFishBoxNode::onExplode), {"Idle", "Idle"}},
        {"155", by(&SmallFishBoxNode::onExplode), {"IdleFish", "Collect"}},
        {"1337", by(&CrackerBoxNode::runBreakAction), {"Opened_3", "Collect_3", "Collect_2", "Collect_1"}, "Collect_1"},
        {"237", by(&CrackerBoxNode::switchStatus), {"Closed", "Open_2", "Close_2"}},
        {"230", by(&RabbitNode::runBreakAction), {"Idle_2", "Idle_1", "Explode_1"}, "Explode_3"},
        {"130", by(&RabbitNode::runAutoRecoverAction), {"Idle_1", "Idle_2"}},
        {"4322", jar, {"Normal_3_2", "Coloring_4", "Coloring_5", "Coloring_5"}, "Explode"},
        {"219", by(&BowknotNode::runBreakAction), {"Wait", "Wait", ""}},
        {"519", by(&BowknotNode::runBreakAllAction), {"Wait", "ClearAll"}},
        {"135", by(&BoomBoxNode::runBreakAction), {"Idle_1", "Explode_1_1", "Explode_1_2", "Explode_1_3", "Ready_1"}},
        {"38", orb, {"Idle_0", "Idle_1", "Idle_2", "Idle_3"}},
        {"46", by(&PopperNode::onExplode), {"Idle_1", "Idle_2", "Idle_3", "Idle_1"}},
        {"46", by(&PopperNode::onDisappear), {"Idle_1", "Explode_4"}},
        {"1026", by(&FlowerNode::runBreakAction), {"Idle", "Flower"}},
        {"42", by(&BirdhouseNode::collectAction), {"Idle", "Idle"}},
        {"42", by(&BirdhouseNode::explodeAction), {"Idle", "Explode"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.cell);
        const auto expectAfterHit = [&](ElementNode* node, const std::string& clip) {
            // With a delay set, an action that left it out of the returned time would still be
            // playing when the clips are read.
            node->setActioningDeleyTime(0.2f);
            player::wait(row.hit(node) + kSlack);
            EXPECT_EQ(clipsOf(node), clip);
            // This looks at all players on the stage, not just those below the node, so an effect
            // placed elsewhere must be over too. A looping clip has no end and is allowed.
            for (const AnimationPlayer* animation : player::findAll<AnimationPlayer>()) {
                EXPECT_TRUE(animation->isLooping() || !animation->isPlaying()) << clip;
            }
        };
        // The first clip is checked before any hit, which is why the loop starts at 1.
        ElementNode* node = lone(row.cell);
        EXPECT_EQ(clipsOf(node), row.clips.front());
        for (std::size_t hit = 1; hit < row.clips.size(); ++hit) expectAfterHit(node, row.clips[hit]);

        if (!row.cleared) continue;
        node = lone(row.cell);
        // A fresh element is needed, as the hits above have worn down the first. The mark must be
        // set before the hit.
        node->markClearAll();
        expectAfterHit(node, row.cleared);
        // All stages have to go from the record, whatever clip the kind ends on.
        EXPECT_EQ(node->getElementData()->getElementValue(), 0);
    }
}

TEST_F(ObstacleViews, AJarKeepsTheFirstColourThatItIsOffered) {
    auto* jar = lone<JarNode>("7322");
    EXPECT_EQ(clipsOf(jar), "Normal_1_3");
    jar->setMatchingColor(ColorValue::Green);
    // Green is waiting for its action, so Red comes too late even though nothing has been coloured
    // yet.
    jar->setMatchingColor(ColorValue::Red);
    player::wait(jar->runColorAction());
    EXPECT_EQ(jar->getSpineAnimation()->getSkin(), "4Lv");
    EXPECT_EQ(clipsOf(jar), "Coloring_2_2");

    jar->setMatchingColor(ColorValue::Blue);
    // A coloured jar takes no other colour, and the time of 0 tells the caller that there is
    // nothing to wait for.
    EXPECT_EQ(jar->runColorAction(), 0);
    EXPECT_EQ(jar->getElementData()->getColorValue(), ColorValue::Green);
}

TEST_F(ObstacleViews, ADiceTurnsAtTheTopOfItsBounce) {
    auto* dice = lone<DiceNode>("2043", R"({"11": {"1": 3}})");
    const float seconds = dice->explodeAction(ColorValue::Purple);
    // Right after the start the old face must still show: colour 2 with a count of 3. When the
    // time is up it is colour 5 with a count of 2, and the icon is back in the middle.
    EXPECT_TRUE(picturesOf(dice).contains("Dice/Count_2/3.png"));
    player::wait(seconds + kSlack);
    EXPECT_EQ(picturesOf(dice), (Pictures{"Dice/5.png", "Dice/Count_5/2.png"}));
    EXPECT_TRUE(near(dice->getIconSprite()->getPosition(), dice->center()));
}

TEST_F(ObstacleViews, APlanesGaugeFillsAsPiecesLand) {
    for (int color = 1; color <= 6; ++color) {
        auto* plane = lone<PlaneNode>(util::Format("2000{0}020", color), R"({"3": {"2": 10}})");
        // All ten have set out, so the record wants no more.
        static_cast<PlaneData*>(plane->getElementData())->collect(10);
        plane->collect(4);
        // The gauge follows the pieces that have landed, 4 of 10, and not the record, which is
        // full already.
        EXPECT_EQ(player::find<ProgressView>()->getPercentage(), 40);

        // The last six complete the ten, and that brings on the ready clip without another call.
        plane->collect(6);
        player::wait(1);
        EXPECT_EQ(picturesOf(plane), Pictures{util::Format("Effect_Plane_{0}:Ready@270", color)});
        plane->runExplodeAction();
        EXPECT_EQ(clipsOf(plane), "Launch");
    }
}

TEST_F(ObstacleViews, APlaneOfNoPiecesColourIsARedOne) {
    // None of these digits is a piece colour from 1 to 6, so both the value and the picture fall
    // back to red.
    for (const char* color : {"0", "7", "9"}) {
        auto* plane = lone<PlaneNode>(util::Format("2000{0}020", color), R"({"3": {"2": 10}})");
        EXPECT_EQ(plane->getColorValue(), ColorValue::Red) << color;
        EXPECT_TRUE(picturesOf(plane).contains("Plane/Plane_1_2.png")) << color;
    }
}

TEST_F(ObstacleViews, ABalloonTakesEachCoatOnce) {
    auto* balloon = lone<FireBalloonNode>("17");
    balloon->addMatchingColor(ColorValue::Red, 0.4f, true);
    balloon->addMatchingColor(ColorValue::Blue, 0, true);
    // Red's wait of 0.4 counts towards the time although the later offer has none, which leaves
    // 0.5 for the action.
    EXPECT_FLOAT_EQ(balloon->runColorAction(), 0.9f);

    // Red is on the balloon already, and Orange is not accepted either. A refused offer leaves
    // nothing to play, so the time is 0.
    for (ColorValue refused : {ColorValue::Red, ColorValue::Orange}) {
        balloon->addMatchingColor(refused, 0, true);
        EXPECT_EQ(balloon->runColorAction(), 0);
    }
    for (int coats = 1; coats < 5; ++coats) {
        EXPECT_FALSE(balloon->isColorFull());
        // With false as the last argument the offer counts even though red is taken. Four such
        // offers fill the balloon, and it must not report itself full before the last of them.
        balloon->addMatchingColor(ColorValue::Red, 0, false);
        player::wait(balloon->runColorAction());
    }
    EXPECT_TRUE(balloon->isColorFull());
    const Pictures shown = picturesOf(balloon);
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 6u);
}

TEST_F(ObstacleViews, ASodaHasABottleForEachColourThatFitsItsTray) {
    // Seven colours still give five bottles, since no more fit this tray of three cells. With two
    // colours there are two.
    for (const auto& [colors, bottles] : {std::pair{"1|2|3|4|5", 5}, {"1|2", 2}, {"1|2|3|4|5|6|1", 5}}) {
        SCOPED_TRACE(colors);
        auto* soda = lone<SodaNode>("32", std::string(R"({"6": {"1": "1,1|1,0|2,0", "2": ")") + colors + R"("}})");
        // The tray runs left from (1, 1) to (1, 0), turns there and goes down to (2, 0), so its
        // pieces depend on the place in the path.
        EXPECT_EQ(picturesAt(1, 1, "Soda/bg"), Pictures{"Soda/bg-1.png"});
        EXPECT_EQ(picturesAt(1, 0, "Soda/light"), Pictures{"Soda/light-1-7.png"});
        EXPECT_EQ(picturesAt(2, 0, "Soda/bg"), Pictures{"Soda/bg-5.png"});
        for (int bottle = 1; bottle <= bottles; ++bottle) {
            EXPECT_EQ(soda->getCurrentSodaSprite()->caption(), util::Format("Soda/{0}.png", bottle));
            // Three cells with a background and a light each make 6, plus the bottles left. With
            // five bottles that is 11 before the first break and 7 before the last.
            EXPECT_EQ(std::ssize(picturesOf(soda)), 2 * 3 + bottles - bottle + 1)
                << "The tray, its lights and the bottles";
            player::wait(soda->runBreakAction());
        }
        // An empty tray answers with None and null, not with the last bottle.
        EXPECT_EQ(soda->getCurrentSodaColor(), ColorValue::None);
        EXPECT_EQ(soda->getCurrentSodaSprite(), nullptr);
    }
}

TEST_F(ObstacleViews, AHoseIsWoundInRoundEveryCorner) {
    // The reel is drawn last.
    auto* hose = lone<HoseNode>("36", R"({"9": {"1": "1,1|1,3|0,3"}})");
    EXPECT_EQ(clipsOf(hose), "row_idle left_up_idle up_idle Begin_Right");
    hose->runBreakAction();
    EXPECT_EQ(clipsOf(hose), "row_move1 left_up_move2 up_move2 Begin_Right");
    player::wait(1.1);
    hose->runBreakAction();
    // The first break took the end at (0, 3). The corner at (1, 3) is now the end and points
    // right, so there is one clip less.
    EXPECT_EQ(clipsOf(hose), "row_move4 right_move Begin_Right");

    // The first path turns clockwise and the second the other way, with four corners each, so both
    // ways round a corner are wound in.
    for (const char* path : {"1,1|1,3|3,3|3,0|0,0|0,2", "1,1|3,1|3,3|0,3|0,0|2,0"}) {
        hose = lone<HoseNode>("36", std::string(R"({"9": {"1": ")") + path + R"("}})");
        // This is a reference to the hose's own list, which shrinks with each break and so ends
        // the loop.
        const TilePoints& cells = hose->getHoseData()->getAllTilePoints();
        // Stopping at two cells keeps the second to last index valid: the last pass goes from
        // three cells to two and reads cells[0] and cells[1].
        while (cells.size() > 2) {
            hose->runBreakAction();
            player::wait(0.35 + kSlack);
            const TileDirection way = straightDirection(cells[cells.size() - 2], cells.back());
            const std::string end =
                std::array{"up", "left", "down", "right"}[std::countr_zero(static_cast<unsigned>(way))];
            EXPECT_EQ(picturesAt(cells.back().getRow(), cells.back().getCol(), "ElementHose"),
                      Pictures{"ElementHose:" + end + "_idle"});
        }
    }
}

TEST_F(ObstacleViews, TheDogRunsAStepAtATimeAndThenStands) {
    using enum AnimalAnimationType;
    auto* dog = lone<AnimalNode>("04");
    dog->runTrackAnimations({RunRight, RunBottom, AttackLeft, RunTop, IdleTop});
    // A step lasts 0.6 seconds. Starting 0.3 in, the loop reads each clip in the middle of its
    // step, away from the changes. AttackLeft shows the running clip too.
    player::wait(0.3);
    for (const char* clip : {"running_right", "running_bottom", "running_left", "running_top", "stand_top"}) {
        EXPECT_EQ(clipsOf(dog), clip);
        player::wait(0.6);
    }
    // The last clip has to go on playing, as nothing follows it.
    EXPECT_TRUE(dog->getSpineAnimation()->isLooping());
}

TEST_F(ObstacleViews, CountersFallOnlyWhenSomethingLands) {
    layOut(levelFromRows({"51|1=5 ? . .", "? ? . ."}, R"({"r": ["0#3#8#0,2|0,3|1,2|1,3"]})"));
    auto* shelf = dynamic_cast<ChemicalShelfNode*>(elementAt(0, 0));
    auto* coffer = player::find<CofferNode>();
    // Three are sent to each, which the displayed numbers must not show yet.
    for (int sent = 0; sent < 3; ++sent) {
        shelf->collect();
        coffer->getCofferData()->collect();
    }
    shelf->didCollect();
    coffer->collectKey();
    // One of the three has landed: the shelf goes from 5 to 4 and the coffer from 8 to 7.
    EXPECT_TRUE(picturesOf(shelf).contains("4"));
    EXPECT_TRUE(picturesAt(0, 3).contains("7"));
    // The two chain pictures are counted together, so the test does not fix how the four are
    // shared out between them.
    EXPECT_EQ(picturesOf(coffer).count("Coffer/chain_1.png") + picturesOf(coffer).count("Coffer/chain_2.png"), 4u);

    player::wait(coffer->runRemoveAction() + kSlack);
    EXPECT_EQ(picturesOf(coffer), Pictures{});
}

}  // namespace
}  // namespace plumvale
