/*
 * Plays the crown rush through a test hub: each test sets crowns on the player's saved data, shows
 * the hub or opens the dialog, then reads coins, badge, buttons or pixels back. The data behind
 * rush() is what the hub, the dialog and a relaunch share, so crowns and claims are put in place
 * before the screen that shows them is built. The layout tests judge drawn pictures instead: the
 * list is rendered alone and walked pixel by pixel, and a stamp's face is measured from its
 * colours.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "host/player/FitCheck.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/VaridAridMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/crownrush/VaridAridAlert.h"
#include "liveops-ui/crownrush/VaridAridInfoAlert.h"
#include "liveops/events/VaridAridData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// The list's picture alone, as the dialog lays it out: every other node of the dialog hidden while it is drawn.
std::optional<Image> drawAlone(Node& dialog, Node& picture) {
    // Holds just the nodes that were visible before, so that the restoring loop shows no node that
    // the dialog itself had hidden.
    std::vector<Node*> hidden;
    // Climbs from the picture to the dialog and hides the siblings at each level. The ancestors
    // stay visible, since hiding one would take the picture with it.
    for (Node* keep = &picture; keep != &dialog && keep->getParent(); keep = keep->getParent()) {
        for (Node* sibling : keep->getParent()->ownChildren()) {
            if (sibling != keep && sibling->isVisible()) hidden.push_back(sibling);
        }
    }
    for (Node* node : hidden) node->setVisible(false);
    std::optional<Image> image = Surface::picture(dialog, View::size());
    for (Node* node : hidden) node->setVisible(true);
    return image;
}

/// Whether a walk over the picture from a point, in points, a pixel at a time, crosses the edge of a card (its rim or
/// its shadow, darker than the cream within) before it leaves the list's face for the frame, the bar or nothing.
bool meetsCardEdge(const Image& list, Vec2 from, Vec2 step) {
    // Image pixels per point: a list drawn 1440 wide for a view of 720 gives 2. Points count up
    // from the bottom and image rows down from the top, so the height is turned over in the start
    // point.
    const float pixels = static_cast<float>(list.width()) / View::size().width;
    Vec2 at{from.x * pixels, (View::size().height - from.y) * pixels};
    // The step is in pixels and in the view's sense of up, so its y is negated too: {0, -1} walks
    // down the screen, one image row at a time.
    for (; at.x >= 0 && at.y >= 0 && at.x < list.width() && at.y < list.height(); at += Vec2(step.x, -step.y)) {
        const Color pixel = list.at(static_cast<int>(at.x), static_cast<int>(at.y));
        // The list's face is nearly opaque and at least as red as it is blue. A bluer or clearer
        // pixel ends the walk with no edge met.
        const bool face = pixel.a > 200 && pixel.r >= pixel.b;
        if (!face) return false;
        // An edge is a face pixel whose channels average under 225, a sum below 675: 230, 220, 200
        // makes 650 and counts, 250, 240, 220 makes 710 and does not.
        if (pixel.r + pixel.g + pixel.b < 3 * 225) return true;
    }
    return false;
}

/// The lowest of what the rows of the list hold: the counts under the first step's rewards.
Rect lowestOnList(const Node& picture) {
    // Starts as an empty box at the view's top, which any lower node replaces. A list without rows
    // gives this box back.
    Rect lowest{{0, View::size().height}, {}};
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        // Nodes without width, such as bare containers, hold nothing to see and are passed over,
        // though their children are still visited.
        if (node.isVisible() && node.getWorldBox().size.width > 0 && node.getWorldBox().bottom() < lowest.bottom())
            lowest = node.getWorldBox();
        for (const Node* child : node.ownChildren()) visit(*child);
    };
    // The rows are siblings of the picture, not its children, and are told from the other siblings
    // by being grids.
    for (const Node* row : picture.getParent()->ownChildren()) {
        if (dynamic_cast<const GridNode*>(row)) visit(*row);
    }
    return lowest;
}

/// A new player's crown rush, a week from the save's making. Step 2 of the package pays 150 coins and a booster.
class CrownRushTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeVaridAridEntry);
        java_->configure(R"({"adverts": {"available": false}})");
        // A fatal failure in SetUp keeps the test's body from running, so the tests use rush()
        // without checking it for null.
        ASSERT_NE(rush(), nullptr);
        ASSERT_TRUE(rush()->isEnable());
    }

    static VaridAridData* rush() { return user()->getVaridAridData(); }
    // Null both for an empty slot and for a button of another type; the week's end test relies on
    // this to see that the button is gone.
    VaridAridMenuItem* button() const {
        return dynamic_cast<VaridAridMenuItem*>(hub_->getMenuItem(HubButtonSlot::VaridArid));
    }
    VaridAridAlert* dialog() const { return dynamic_cast<VaridAridAlert*>(hub_->getAlert()); }
    // Cuts the hub's chain of popups down to the given checks, so that a dialog which appears
    // comes from them.
    void showLevelMap(std::vector<PopupCheck> order) {
        showHub(LayerType::LevelScene, [order](TestHub& hub) { hub.order = order; });
    }
    // Zero stands for a missing badge as well as for a hidden one. The button itself must exist.
    int badge() const {
        const ReminderNode* reminder = button()->getReminderNode();
        return reminder && reminder->isVisible() ? reminder->getNum() : 0;
    }
};

TEST_F(CrownRushTest, EachReachedStepPaysOnce) {
    // 35 of the 70 crowns: half the bar, with steps 0 to 3 reached and the later ones not.
    rush()->setCrownCount(35);
    showHub();
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(badge(), 4) << "steps 0 to 3";
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FLOAT_EQ(dialog()->getProgressPercentage(), 50);
    // Runs to kVaridArid_Rewards inclusive, because step 0 comes on top of the numbered rewards.
    // Unreached steps have a Claim too, but a disabled one.
    for (int step = 0; step <= kVaridArid_Rewards; ++step) {
        ASSERT_NE(dialog()->getClaimMenuItem(step), nullptr);
        EXPECT_EQ(dialog()->getClaimMenuItem(step)->isEnabled(), step <= 3) << step;
    }
    shoot("crown-rush");

    const int coins = user()->getCoinCount();
    player::tap(*dialog()->getClaimMenuItem(2));
    EXPECT_EQ(user()->getCoinCount(), coins + 150);
    EXPECT_EQ(dialog()->getClaimMenuItem(2), nullptr) << "its stamp takes its place";
    EXPECT_TRUE(rush()->isClaimedReward(2));
    closeAlert();
    EXPECT_EQ(badge(), 3);

    // The claim must come back from the save: after the relaunch the step still has no Claim and
    // the coins stand as they were.
    relaunch();
    showHub();
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_EQ(dialog()->getClaimMenuItem(2), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins + 150);
}

TEST_F(CrownRushTest, NewCrownsLandOnTheButtonAndAllSeventyOpenTheDialog) {
    rush()->setCrownCount(60);
    // New crowns are counted apart from the 60 until the hub's check takes them in, which leaves
    // the new count at 0 as soon as the hub is shown.
    rush()->addNewCrown(1);
    showLevelMap({PopupCheck::NewCrown});
    EXPECT_EQ(rush()->getNewCrownCount(), 0);
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert()) << "61 are not all";
    EXPECT_TRUE(chainFinished());

    // 61 and 9 make 70, the full count, so this time the same check ends in the dialog.
    rush()->addNewCrown(9);
    showLevelMap({PopupCheck::NewCrown});
    // Half a second in, the dialog must not be there yet: it follows the crowns instead of
    // covering them.
    player::wait(0.5);
    EXPECT_FALSE(hub_->hasAlert());
    ASSERT_NE(waitForAlert(), nullptr);
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(CrownRushTest, TheWeeksEndPaysWhatIsLeftOnce) {
    // 15 crowns reach steps 0 and 1. With step 0 claimed, step 1 is all that is left to pay.
    rush()->setCrownCount(15);
    rush()->claimedReward(0);
    // Eight days take the clock past the end of the week that the rush runs.
    skip(8 * kSecondsPerDay);
    const int coins = user()->getCoinCount();
    showLevelMap({PopupCheck::VaridAridFinished});
    ASSERT_TRUE(player::waitUntil([this] { return dynamic_cast<ClaimRewardsLayer*>(hub_->getAlert()); }, 3));
    EXPECT_EQ(user()->getCoinCount(), coins + 100) << "step 1, paid before it shows";
    EXPECT_TRUE(rush()->isFinished());
    player::wait(2);
    shoot("crown-rush-leftovers");
    tap(gameText("Common.Claim"));
    player::wait(1.5);

    // The coins were paid before the layer showed, so neither its Claim nor a second run of the
    // check after a relaunch may add to them.
    relaunch();
    showLevelMap({PopupCheck::VaridAridFinished});
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + 100);
    EXPECT_EQ(button(), nullptr);
}

TEST_F(CrownRushTest, ItsTipsOpenFromTheInfoButtonAndGoAtATap) {
    showHub();
    player::tap(*button());
    ASSERT_NE(waitForAlert(), nullptr);
    tap("VaridAridAlert/button_info.png");
    // Searched for in the scene, since the tips stand over the dialog, which remains the hub's
    // alert and must outlast them.
    ASSERT_TRUE(player::waitUntil([] { return player::find<VaridAridInfoAlert>(); }, 2));
    player::wait(1.2);
    shoot("crown-rush-tips");
    player::tap(View::center());
    player::wait(0.6);
    EXPECT_FALSE(player::find<VaridAridInfoAlert>());
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(CrownRushTest, EachStepKeepsToItsCardAndTheListFillsTheScreenAtEveryShape) {
    // Gives the list its three kinds of step at once: step 0 to claim, step 1 stamped, the later
    // ones out of reach.
    rush()->setCrownCount(15);
    rush()->claimedReward(1);
    for (const Size shape : {Size(720, 1280), Size(720, 1560), Size(960, 1280)}) {
        SCOPED_TRACE(formatText("%.0fx%.0f", shape.width, shape.height));
        setWindow(shape);
        VaridAridAlert* alert = open(VaridAridAlert::create());
        player::wait(0.3);
        std::string misfits;
        // Joined into one string, so that a failure prints every misfit of the shape together.
        for (const player::Misplacement& misfit : player::findMisfits()) misfits += describe(misfit) + "\n";
        EXPECT_EQ(misfits, "");

        Node* picture = player::find("Alert/VaridAridAlert/VaridAridCellBg.webp");
        ASSERT_NE(picture, nullptr);
        const std::optional<Image> list = drawAlone(*alert, *picture);
        ASSERT_TRUE(list);
        for (int step = 0; step <= kVaridArid_Rewards; ++step) {
            const MenuItemSpriteExt* claim = alert->getClaimMenuItem(step);
            // A claimed step has a stamp and no Claim, hence nothing to measure.
            if (!claim) continue;
            const Rect box = claim->getWorldBox();
            // Steps climb the list from the bottom, so the first Claim that reaches above the
            // middle of the view ends the loop.
            if (box.top() > View::size().height / 2) break;
            // From the middle of the button's right side, a walk to the right must meet the card's
            // rim before the frame; otherwise the button hangs out of its card.
            EXPECT_TRUE(meetsCardEdge(*list, {box.right(), box.center().y}, {1, 0})) << "the Claim of step " << step;
        }
        const Rect counts = lowestOnList(*picture);
        EXPECT_TRUE(meetsCardEdge(*list, {counts.center().x, counts.bottom()}, {0, -1})) << "the lowest counts";
        // The next shape finds the list by its path alone, so this dialog has to be gone by then.
        alert->dismiss(false);
        player::wait(0.5);
    }
}

/// How far a stamp's face reaches from its middle along one way, in its own points: up to its stroke, where the colour
/// leaps from the face's.
float faceReach(const Sprite& stamp, Vec2 step) {
    // The sum of the three channels' differences: 20 in each makes 60 and still counts as face,
    // 30, 30 and 10 make 70 and stop the walk.
    constexpr int kLeap = 60;
    const Vec2 middle = stamp.center();
    const std::optional<Color> face = player::colourOfPictureAt(stamp, middle);
    Vec2 at = middle;
    for (;;) {
        // Looks one step ahead, so the result is the last point still on the face, short of the
        // stroke by less than a step. A point without a colour ends the walk as well; without one
        // in the middle the reach is 0.
        const std::optional<Color> here = player::colourOfPictureAt(stamp, at + step);
        if (!face || !here ||
            std::abs(face->r - here->r) + std::abs(face->g - here->g) + std::abs(face->b - here->b) > kLeap)
            return (at - middle).length();
        at += step;
    }
}

/// The word on a claimed step's stamp keeps its glyphs clear of the stamp's stroke, tilted with it, in every language.
TEST_F(CrownRushTest, AClaimedStepsStampHoldsItsWordInEveryLanguage) {
    rush()->setCrownCount(15);
    rush()->claimedReward(1);
    inEveryLanguageAndWindow([this] {
        VaridAridAlert* alert = open(VaridAridAlert::create());
        player::wait(0.3);
        const auto* stamp = dynamic_cast<const Sprite*>(player::find("VaridAridAlert/collectedBg.png"));
        ASSERT_NE(stamp, nullptr);
        const auto* word = dynamic_cast<const Label*>(player::find(gameText("Common.Claimed")));
        ASSERT_NE(word, nullptr);
        constexpr float kStep = 0.25f;
        // Measured to the right and upwards alone, then doubled below, which takes the face to be
        // symmetrical about the stamp's middle.
        const float halfWidth = faceReach(*stamp, {kStep, 0});
        const float halfHeight = faceReach(*stamp, {0, kStep});
        const Vec2 middle = stamp->center();
        // The stamp's face, upright in its own points, as the word is turned on it, less a sliver that the eye sees
        // as touching the stroke.
        constexpr float kClear = 1.5f;
        // With reaches of 40 and 12, the box starts 38.5 left of and 10.5 below the middle and
        // measures 77 by 21.
        const Rect face(middle - Vec2(halfWidth - kClear, halfHeight - kClear),
                        Size(2 * (halfWidth - kClear), 2 * (halfHeight - kClear)));
        // Takes a point of the word to the world and from there into the stamp's own points. The
        // tilt they share cancels out, so an upright box can be compared with the glyphs.
        const Transform toStamp = stamp->toWorldTransform().inverse() * word->toWorldTransform();
        for (const Label::GlyphInk& glyph : word->glyphInks()) {
            const Rect box = glyph.box;
            // All four corners are mapped, since the transform may turn the box. The face is a
            // rectangle, so a glyph with its corners inside lies inside whole.
            for (const Vec2 corner :
                 {box.origin, box.origin + Vec2(box.size.width, 0), box.origin + Vec2(0, box.size.height),
                  box.origin + Vec2(box.size.width, box.size.height)})
                EXPECT_TRUE(face.contains(toStamp.apply(corner))) << word->getString() << " reaches the stamp's stroke";
        }
        alert->dismiss(false);
        player::wait(0.3);
    });
}

TEST_F(CrownRushTest, Looks) {
    // 42 of 70 crowns fill 60 percent of the bar. This test takes pictures and makes no checks of
    // its own.
    rush()->setCrownCount(42);
    rush()->claimedReward(1);
    shootAtEveryShape("crown-rush", [this] {
        open(VaridAridAlert::create());
        player::wait(0.3);
    });
}

}  // namespace
}  // namespace plumvale
