/*
 * Builds the Dreamland ladder screen at a chosen step and checks its buttons, chests, jackpot,
 * energy, help and dialogs, together with what each of them saves. Tests bring the ladder to a
 * state through build() or enter(), act on layer_ with taps, and read the outcome from the user
 * data, the layer or leftFor_. The level map and level scene are replaced by empty boards, so
 * leaving the ladder is just recorded. Because the ladder lives in the user data, it outlasts a
 * screen: tests that build several in a row mostly reset() it between them, and relaunch() checks
 * what a kill would leave. The later tests measure text and pictures in world coordinates across
 * languages and window shapes, and the last one takes pictures of the states.
 */
#include <optional>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/map/MainMenuLayer.h"
#include "liveops-ui/EnergyOfferMenuItem.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops-ui/EventEnergyMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dreamland/DreamlandClaimRewardAlert.h"
#include "liveops-ui/dreamland/DreamlandHelpAlert.h"
#include "liveops-ui/dreamland/DreamlandLayer.h"
#include "liveops-ui/dreamland/DreamlandLevelFailAlert.h"
#include "liveops-ui/dreamland/DreamlandLevelStartAlert.h"
#include "liveops-ui/dreamland/DreamlandPosters.h"
#include "liveops-ui/dreamland/DreamlandQuitNode.h"
#include "liveops-ui/dreamland/DreamlandRewardPanel.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandStages.h"
#include "support/Levels.h"
#include "support/UiTest.h"
#include "ui-lib/map/VTMapLayer.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/Place.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/rewards/RewardNode.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

/// A player of level 151 in the first hours of an edition, who has seen its help.
class DreamlandTest : public UiTest {
protected:
    DreamlandTest() {
        // The two ways out of the ladder lead to an empty board and leave a note in leftFor_, so
        // no real map or level has to be built.
        SceneRouter::add<route::LevelMap>([this](const route::LevelMap&) {
            leftFor_ = "map";
            return LayerBoard::sceneWith(make<LayerBoard>());
        });
        // The route to the ladder itself stays real.
        SceneRouter::add<route::Dreamland>([](const route::Dreamland&) { return DreamlandLayer::scene(); });
        SceneRouter::add<route::LevelScene>([this](const route::LevelScene& to) {
            leftFor_ = "level " + std::to_string(to.level->getLevelID());
            return LayerBoard::sceneWith(make<LayerBoard>());
        });
        java_->configure(R"({"adverts": {"available": false}})");
        addDreamland();
        reachLevel(kDreamlandLevelsUnlockLevel + 1);
        ladder().checkNewDreamland();
        // The edition counts as already announced, so its reminder is not due during the tests.
        ladder().didAutoPopReminder();
        DataManager::saveUserData();
    }

    /// Having won the steps below `current`, with a reward for each; with `chestDue`, the last one's chest is still
    /// to be chosen. Built, before its entrance.
    DreamlandLayer* build(int current, bool chestDue = false) {
        // Starts from where the ladder already stands, so it adds rewards just for the steps still
        // missing. On a fresh ladder build(4) adds three, 300 coins in all; called again at the
        // same step, as after a relaunch, it adds nothing. Going back to a lower step needs a
        // reset() first, or the old pot remains.
        for (int step = ladder().getCurrentLevelID(); step < current; ++step) {
            // A due chest means one reward is still missing. Step 1 is the one left out, but only
            // the total matters: build(3, true) gives 100 coins, build(3) gives 200.
            if (step > 1 || !chestDue) ladder().addReward(Reward::create(RewardType::Coins, 100));
        }
        ladder().setCurrentLevelID(current);
        // Set after the step, since the mark speaks of the step below `current`.
        if (chestDue) ladder().markLevelFinished();
        // Otherwise the help would open by itself on entry and cover what the test wants to tap.
        if (!keepHelp_) ladder().didAutoPopHelpAlert();
        DataManager::saveUserData();
        layer_ = DreamlandLayer::create();
        Stage::replaceScene(LayerBoard::builtSceneWith(layer_));
        return layer_;
    }
    DreamlandLayer* enter(int current, bool chestDue = false) {
        build(current, chestDue);
        player::wait(0.1);
        return layer_;
    }

    static DreamlandData& ladder() { return *DataManager::currentUser()->getDreamlandData(); }
    static int coins() { return DataManager::currentUser()->getCoinCount(); }
    // Goes through addCoins() with the difference, which is negative when the target lies below
    // the balance.
    static void setCoins(int count) { user()->addCoins(count - coins(), TACoinBonus::None, true); }
    bool dialogReady() const {
        // Waits for the dialog to be enabled as well as present, since a tap during its entrance
        // might not count. Gives false after ten seconds without one.
        return player::waitUntil([this] { return layer_->hasAlert() && layer_->getAlert()->isEnabled(); }, 10);
    }
    std::vector<MenuItemSpriteExt*> chests() const {
        std::vector<MenuItemSpriteExt*> found;
        // Without a choice menu the result is empty, so the size has to be checked before a chest
        // is taken by index.
        if (Menu* menu = layer_->getRewardChoiceMenu()) {
            for (Node* child : menu->getChildren()) found.push_back(dynamic_cast<MenuItemSpriteExt*>(child));
        }
        return found;
    }
    static Skeleton* boxIn(const Node* chest) { return dynamic_cast<Skeleton*>(chest->getChildByTag(999)); }
    void useRewardTable(const char* json) {
        // Replaces the reward rows of the shared config. A table with one row whose Min equals its
        // Max makes the draw predictable.
        DataConfig::shareInstance()->parseDreamlandRewardConfig(dictionaryFromJson(json)->get<VTArray>("rows"));
    }

    // Holds the layer beyond the scene that shows it, so tests can still look at it; build() puts
    // the new layer in its place.
    Retained<DreamlandLayer> layer_;
    // Where the player went: "map", "level " and its number, or empty while the ladder has not
    // been left. A test that leaves more than once clears it in between.
    std::string leftFor_;
    /// The help is due on entry, as in a new edition.
    bool keepHelp_ = false;
};

TEST_F(DreamlandTest, AFreshRunShowsOnlyItsFirstStepAwakeTheJackpotAndNoPot) {
    enter(1);
    player::wait(1);
    // Goes through the whole ladder, so a second step that is awake, enabled or wearing a gift
    // fails as surely as a first one that is not.
    for (int step = 1; step <= kDreamlandLevelCount; ++step) {
        DreamlandLevelMenuItem* button = layer_->getLevelMenuItem(step);
        EXPECT_EQ(button->getStatus(),
                  step == 1 ? DreamlandLevelMenuItem::Status::Current : DreamlandLevelMenuItem::Status::Locked);
        EXPECT_EQ(button->isEnabled(), step == 1) << step;
        EXPECT_EQ(button->getGiftBadge() != nullptr, step == 1) << step;
    }
    EXPECT_EQ(layer_->getRewardPanel(), nullptr);
    EXPECT_NE(layer_->getJackpotItem(), nullptr);
    EXPECT_FLOAT_EQ(layer_->getMapLayer()->getContentOffset().y, 0) << "the first step lies below the middle";
    EXPECT_TRUE(layer_->isLayerEnabled());
}

TEST_F(DreamlandTest, AStepsChestsAreOfItsTier) {
    struct Case {
        int current;
        const char* skin;
    };
    // The chest belongs to the step just won, one below `current`: step 3 gives green, step 4 blue
    // and step 7 red. These are the steps where a tier ends or begins.
    for (const Case& c : {Case{4, "green"}, Case{5, "blue"}, Case{8, "red"}}) {
        // Clears the chest left unchosen by the pass before, and lets build() count up from step 1
        // again.
        ladder().reset();
        enter(c.current, true);
        ASSERT_EQ(chests().size(), 3u) << c.current;
        for (const MenuItemSpriteExt* chest : chests()) EXPECT_EQ(boxIn(chest)->getSkin(), c.skin) << c.current;
        EXPECT_FALSE(layer_->isLayerEnabled()) << "until the chest has landed";
        player::pressBack();
        player::wait(0.2);
        EXPECT_TRUE(leftFor_.empty()) << "the chest must be chosen";
    }
}

TEST_F(DreamlandTest, TheChosenRewardIsSavedAtOnceAndFliesToThePanelBeforeTheScreenWakes) {
    build(3, true);
    // Killed with the chest still to choose: it is offered again.
    relaunch();
    useRewardTable(R"({"rows": [{"ID": 1, "Type": 41, "Min": 20, "Max": 20, "Weight": 1}]})");
    // The relaunched ladder already stands at step 3, so this adds no second reward and the coins
    // below are still 100.
    enter(3, true);
    player::wait(0.5);
    player::tap(*chests()[0]);
    // Read straight after the tap with no wait: the reward has to be in the ladder before any of
    // the animation runs.
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 100);
    EXPECT_EQ(ladder().getRewardCount(RewardType::UnlimitedBooster1), 20);
    EXPECT_FALSE(ladder().isLevelFinished());
    relaunch();
    EXPECT_EQ(ladder().getRewardCount(RewardType::UnlimitedBooster1), 20) << "saved at once";
    EXPECT_FALSE(ladder().isLevelFinished()) << "and not offered again";
    // layer_ is still the screen built before the relaunch, so its animation can be followed on:
    // asleep after one second, awake after two and a half.
    player::wait(1);
    EXPECT_FALSE(layer_->isLayerEnabled());
    player::wait(1.5);
    EXPECT_TRUE(layer_->isLayerEnabled());
    EXPECT_NE(layer_->getRewardPanel()->getRewardNode(RewardType::UnlimitedBooster1), nullptr);
    // Coins from the step below and the booster from the chest: two types, so two nodes.
    EXPECT_EQ(layer_->getRewardPanel()->getRewardNodeCount(), 2);
}

TEST_F(DreamlandTest, ChestsThatDrawTooFewRewardsStillOpenCloseAndWakeTheScreen) {
    // No reward at all, and one for three chests: the other chests show nothing rather than what is not there.
    for (const char* table :
         {R"({"rows": []})", R"({"rows": [{"ID": 1, "Type": 41, "Min": 20, "Max": 20, "Weight": 1}]})"}) {
        useRewardTable(table);
        ladder().reset();
        enter(2, true);
        player::wait(0.5);
        // Picks the last of the three chests while the table holds one reward at most, so the
        // opening has to cope with fewer rewards than chests.
        player::tap(*chests()[2]);
        EXPECT_FALSE(ladder().isLevelFinished()) << table;
        EXPECT_TRUE(player::waitUntil([this] { return layer_->isLayerEnabled(); }, 3)) << table;
        EXPECT_EQ(layer_->getRewardChoiceMenu(), nullptr);
        player::pressBack();
        EXPECT_TRUE(player::waitUntil([this] { return leftFor_ == "map"; }, 3)) << "the back key works again";
        // Without this the second table would find "map" left from the first and pass before the
        // back key did anything.
        leftFor_.clear();
    }
}

TEST_F(DreamlandTest, ALadderLeftBeforeItsJackpotFlewGetsTheJackpotOnEntry) {
    // One past the last step with no chest due and the jackpot unclaimed: what a player leaves who
    // quits between the last chest and the jackpot.
    enter(kDreamlandLevelCount + 1);
    EXPECT_TRUE(ladder().isJackpotClaimed()) << "stored before it flies";
    // Nine steps at 100 coins each, with the jackpot on top.
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 9 * 100 + kDreamlandJackpotCoins);
    EXPECT_EQ(layer_->getJackpotItem(), nullptr);
    EXPECT_TRUE(player::waitUntil([this] { return layer_->isLayerEnabled(); }, 3));
    relaunch();
    EXPECT_EQ(ladder().getRewardCount(RewardType::Coins), 9 * 100 + kDreamlandJackpotCoins) << "once";
}

TEST_F(DreamlandTest, TheTopChestIsFollowedByTheJackpotAndClaimingPaysOnceAndEndsTheEdition) {
    useRewardTable(R"({"rows": [{"ID": 3, "Type": 41, "Min": 20, "Max": 20, "Weight": 1}]})");
    enter(kDreamlandLevelCount + 1, true);
    player::wait(0.5);
    player::tap(*chests()[1]);
    // Together with the next wait this pins the moment: the jackpot is still unclaimed 1.5 seconds
    // after the tap and claimed at 1.8.
    player::wait(1.5);
    EXPECT_FALSE(ladder().isJackpotClaimed()) << "after the overlay has faded";
    player::wait(0.3);
    EXPECT_TRUE(ladder().isJackpotClaimed());
    EXPECT_FALSE(layer_->isLayerEnabled()) << "while the jackpot flies";
    ASSERT_TRUE(player::waitUntil([this] { return layer_->isLayerEnabled(); }, 2));

    const int before = coins();
    const int pot = ladder().getRewardCount(RewardType::Coins);
    // Eight times 100 and not nine: the ninth step's reward is the one from the chest just opened,
    // and that was a booster, not coins.
    EXPECT_EQ(pot, 8 * 100 + kDreamlandJackpotCoins);
    // The first Claim is the panel's and opens the rewards dialog; the second, inside that dialog,
    // credits the coins.
    tap("Claim");
    ASSERT_TRUE(dialogReady());
    EXPECT_FALSE(dynamic_cast<DreamlandClaimRewardAlert*>(layer_->getAlert())) << "nothing to confirm at the top";
    tap("Claim");
    EXPECT_EQ(coins(), before + pot);
    EXPECT_TRUE(ladder().isFinished());
    EXPECT_TRUE(player::waitUntil([this] { return leftFor_ == "map"; }, 5));
    relaunch();
    EXPECT_EQ(coins(), before + pot);
    EXPECT_TRUE(ladder().isFinished());
    EXPECT_FALSE(ladder().checkFinished()) << "the hub owes nothing";
}

TEST_F(DreamlandTest, GivingUpAsksFirstThenPaysThePotOnceAndStartsTheLadderAgain) {
    enter(4);
    player::wait(1);
    // The pot is 300 here, 100 for each of the three steps won; the balance must rise by just
    // that.
    const int before = coins();
    tap("Give up");
    ASSERT_TRUE(dialogReady());
    ASSERT_TRUE(dynamic_cast<DreamlandClaimRewardAlert*>(layer_->getAlert()));
    // Backing out of the question must leave both the balance and the run as they were, so the
    // second attempt starts from the same pot.
    tap("Cancel");
    EXPECT_TRUE(player::waitUntil([this] { return !layer_->hasAlert(); }, 3));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(ladder().getCurrentLevelID(), 4);

    tap("Give up");
    ASSERT_TRUE(dialogReady());
    // This Claim confirms giving up. The rewards then appear in a layer of their own, and the
    // Claim there is the one that pays.
    tap("Claim");
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 3));
    ASSERT_TRUE(dialogReady());
    tap("Claim");
    EXPECT_EQ(coins(), before + 300);
    EXPECT_EQ(ladder().getCurrentLevelID(), 1);
    EXPECT_TRUE(ladder().getRewards().empty());
    // The screen is not built again after the payout: the same layer has to drop its panel, put
    // the step buttons back and scroll to the foot.
    EXPECT_EQ(layer_->getRewardPanel(), nullptr);
    EXPECT_EQ(layer_->getLevelMenuItem(1)->getStatus(), DreamlandLevelMenuItem::Status::Current);
    EXPECT_EQ(layer_->getLevelMenuItem(4)->getStatus(), DreamlandLevelMenuItem::Status::Locked);
    EXPECT_FLOAT_EQ(layer_->getMapLayer()->getContentOffset().y, 0);
    relaunch();
    EXPECT_EQ(coins(), before + 300);
    EXPECT_TRUE(ladder().getRewards().empty());
}

TEST_F(DreamlandTest, PlayOnTheFirstStepTakesOneEnergyForTheRunAndOpensTheLevelLater) {
    enter(1);
    player::wait(1);
    player::tap(*layer_->getLevelMenuItem(1));
    ASSERT_TRUE(dialogReady());
    auto* start = dynamic_cast<DreamlandLevelStartAlert*>(layer_->getAlert());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isCostEnergy());
    player::tap(*player::find(gameText("Common.Play")));
    // No wait after the tap: the energy has to be taken and the run marked as paid at once, though
    // the level opens later.
    EXPECT_EQ(ladder().getEnergyCount(), kDreamlandEnergyMaxCount - 1);
    EXPECT_TRUE(ladder().isDidCostEnergy());
    // Half a second on the player is still on the ladder; the scene changes within the two seconds
    // that follow.
    player::wait(0.5);
    EXPECT_TRUE(leftFor_.empty()) << "the energy flies first";
    EXPECT_TRUE(player::waitUntil([this] { return !leftFor_.empty(); }, 2));

    // Killed before the level's first move: the run is paid for, and Play is free.
    relaunch();
    EXPECT_EQ(ladder().getEnergyCount(), kDreamlandEnergyMaxCount - 1);
    leftFor_.clear();
    enter(1);
    player::wait(1);
    // The same button as before, but the saved mark of the paid run makes the start dialog free,
    // and the count stays one below the maximum.
    player::tap(*layer_->getLevelMenuItem(1));
    ASSERT_TRUE(dialogReady());
    EXPECT_FALSE(dynamic_cast<DreamlandLevelStartAlert*>(layer_->getAlert())->isCostEnergy());
    tap("Play");
    EXPECT_EQ(ladder().getEnergyCount(), kDreamlandEnergyMaxCount - 1);
}

TEST_F(DreamlandTest, WithoutEnergyPlayOffersTheEnergyDialogAndSpendsNothing) {
    // Empties the meter before the screen is built, so Play meets a count of 0 and must turn to
    // the energy dialog without marking the run as paid.
    ladder().costEnergy(kDreamlandEnergyMaxCount, true);
    enter(1);
    player::wait(1);
    player::tap(*layer_->getLevelMenuItem(1));
    ASSERT_TRUE(dialogReady());
    tap("Play");
    ASSERT_TRUE(player::waitUntil([] { return player::find("EventEnergyAlert"); }, 3));
    EXPECT_FALSE(ladder().isDidCostEnergy());
    EXPECT_EQ(ladder().getEnergyCount(), 0);
    EXPECT_TRUE(leftFor_.empty());
}

TEST_F(DreamlandTest, TheEnergyDialogSellsForFiveHundredButNeverAPointThatCameBack) {
    // One point short of full: the dialog has something to sell, and one recharge period is enough
    // to fill the meter.
    ladder().costEnergy(1, true);
    enter(1);
    player::wait(1);
    EventEnergyMenuItem* energy = layer_->getEnergyPanel();
    EXPECT_EQ(energy->getShownCount(), kDreamlandEnergyMaxCount - 1);
    player::tap(*energy);
    ASSERT_TRUE(dialogReady());
    auto* alert = dynamic_cast<EventEnergyAlert*>(layer_->getAlert());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->getRefillMenuItem()->isEnabled());

    // The point comes back while the game is in the background: the dialog has not yet looked.
    setCoins(1000);
    // One second past a recharge period, with no frame in between, so the refill button still
    // looks as it did when the meter was short.
    skip(kDreamlandEnergyTime + 1);
    player::tap(*alert->getRefillMenuItem());
    player::wait(0.5);
    EXPECT_EQ(coins(), 1000) << "a full meter is not paid for";
    // The count is full because the point came back with time, while the unchanged balance shows
    // that the tap bought nothing.
    EXPECT_EQ(ladder().getEnergyCount(), kDreamlandEnergyMaxCount);
    EXPECT_EQ(energy->getShownCount(), kDreamlandEnergyMaxCount);

    ladder().costEnergy(1, true);
    // Gives the open dialog time to notice that a point is missing again before its refill button
    // is tapped.
    player::wait(0.5);
    player::tap(*alert->getRefillMenuItem());
    player::wait(0.5);
    EXPECT_EQ(coins(), 1000 - kDreamlandEnergyRefillCoins);
    EXPECT_EQ(ladder().getEnergyCount(), kDreamlandEnergyMaxCount);
}

TEST_F(DreamlandTest, TheHelpShowsByItselfOnceAndATapClosesItOnlyWhenItHasShown) {
    // Has to be set before enter(), because build() otherwise marks the help as already shown.
    keepHelp_ = true;
    enter(1);
    ASSERT_TRUE(player::waitUntil([] { return player::find("DreamlandHelpAlert"); }, 2));
    // A first tap this soon after the help appears has to be ignored; the second, a second and a
    // half later, closes it.
    player::wait(0.5);
    player::tap(View::center());
    player::wait(0.5);
    EXPECT_TRUE(player::find("DreamlandHelpAlert")) << "not before it has shown";
    player::wait(1);
    player::tap(View::center());
    EXPECT_TRUE(player::waitUntil([] { return !player::find("DreamlandHelpAlert"); }, 2));
    relaunch();
    // keepHelp_ is still set, so it is not build() that holds the help back this time but the mark
    // saved when it first showed.
    enter(1);
    player::wait(2);
    EXPECT_FALSE(player::find("DreamlandHelpAlert")) << "once, even across a kill";
}

/// Within what rounding the scales leave.
constexpr float kSameSize = 0.999f;

/// How large a label's letters are drawn, in points.
float drawnFontSize(const Label& label) {
    // Carries a unit square into world space, where its height is the scale in force: a font size
    // of 40 under a scale of 0.5 counts as 20. Comparing getFontSize() alone would miss text
    // shrunk by its node.
    return label.getFontSize() * label.toWorldTransform().applyToRect({0, 0, 1, 1}).size.height;
}

Rect inkOf(const Label& label) {
    const Transform toWorld = label.toWorldTransform();
    // Starts without a box and not with a zero one, which would stretch the union to the world's
    // origin. A label with no glyphs gives an empty Rect.
    std::optional<Rect> ink;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        // Each glyph's box is in the label's own space, so it is moved to world space before it is
        // joined and can be compared with other nodes.
        const Rect box = toWorld.applyToRect(glyph.box);
        ink = ink ? ink->united(box) : box;
    }
    return ink.value_or(Rect{});
}

TEST_F(DreamlandTest, TheHelpsLastStepReadsAsLargeAsTheOthersAndStandsClearOfTheTapLine) {
    inEveryLanguageAndWindow([this] {
        AlertBoard* help = open(DreamlandHelpAlert::create());
        player::wait(1.2);
        const auto* first = dynamic_cast<Label*>(player::find(gameText("DreamlandHelp.info_1")));
        const auto* last = dynamic_cast<Label*>(player::find(gameText("DreamlandHelp.info_3")));
        const auto* tapLine = dynamic_cast<Label*>(player::find(gameText("TapToContinue")));
        ASSERT_TRUE(first && last && tapLine);
        EXPECT_GE(drawnFontSize(*last), drawnFontSize(*first) * kSameSize) << "shrunk to make room";
        // World y grows upwards, so this is the gap from the lowest ink of the last step down to
        // the highest ink of the tap line. It has to be at least half the tap line's letter size.
        EXPECT_GE(inkOf(*last).bottom() - inkOf(*tapLine).top(), drawnFontSize(*tapLine) / 2);
        // Closes the help and lets it go before the next language or window, so that the searches
        // by text find just one help on the stage.
        help->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(DreamlandTest, TheHelpsStepsAboveAnArrowSetTheirTextOnOneLineClearOfIt) {
    inEveryLanguageAndWindow([this] {
        AlertBoard* help = open(DreamlandHelpAlert::create());
        player::wait(1.2);
        std::vector<const Node*> arrows;
        for (const Sprite* sprite : player::findAll<Sprite>()) {
            // The arrows are told apart from other pictures by the name of their image.
            if (sprite->caption() == "Common/help_arrow.png") arrows.push_back(sprite);
        }
        ASSERT_EQ(arrows.size(), 2U);
        for (const int step : {1, 2}) {
            SCOPED_TRACE(formatText("step %d", step));
            const auto* text = dynamic_cast<Label*>(player::find(gameText(formatText("DreamlandHelp.info_%d", step))));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->lineCount(), 1) << "the room of one line between the picture and the arrow";
            // Pairs arrows with steps by their place in the search result: the first arrow found
            // belongs to step 1, the second to step 2. The lowest ink of the text may touch the
            // arrow's top but not go below it.
            EXPECT_GE(inkOf(*text).bottom(), arrows[step - 1]->getWorldBox().top());
        }
        help->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(DreamlandTest, ThePanelOffersGivingUpOrClimbingBelowTheTopAndOnlyClaimAtIt) {
    struct Case {
        int current;
        bool giveUp;
    };
    // Step 9 is the last one still to be played, and one past it is the top, so the two cases lie
    // on either side of the change.
    for (const Case& c : {Case{9, true}, Case{kDreamlandLevelCount + 1, false}}) {
        ladder().reset();
        // With the jackpot already marked as claimed, entering at the top does not hand it out
        // again.
        ladder().markJackpotClaimed();
        enter(c.current);
        player::wait(1);
        DreamlandRewardPanel* panel = layer_->getRewardPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(player::find(gameText("DreamlandLayer.GiveUp")) != nullptr, c.giveUp) << c.current;
        EXPECT_EQ(player::find(gameText("DreamlandLayer.Challenge")) != nullptr, c.giveUp) << c.current;
    }
    // One type shown: the next free place is the second.
    DreamlandRewardPanel* panel = layer_->getRewardPanel();
    EXPECT_EQ(panel->getRewardNodeCount(), 1);
    // Booster1 is not in the pot, so its position is the place it would take when added: the
    // second, after the coins.
    EXPECT_EQ(panel->getRewardNodePosition(RewardType::Booster1), panel->toWorld(units(508, 470)));
    // More of a type the panel already shows must change its node and not add another, so the
    // count stays at 1.
    ladder().addReward(Reward::create(RewardType::Coins, 50));
    panel->updateReward(RewardType::Coins);
    EXPECT_EQ(panel->getRewardNodeCount(), 1) << "redrawn in its place";
}

TEST_F(DreamlandTest, AFlippedStepHasItsNumberAndGiftOnItsOtherSide) {
    struct Case {
        int step;
        Vec2 badge;
        bool mirrored;
        const char* gift;
    };
    // Step 4 carries its gift at the left (x -15), unmirrored; step 9 at the right (x 295),
    // mirrored. The gift's picture differs as well, since the two steps are of different tiers.
    for (const Case& c : {Case{4, {-15, 340}, false, "DreamlandLayer/gift_2.png"},
                          Case{9, {295, 330}, true, "DreamlandLayer/gift_3.png"}}) {
        // The button is shown alone, without the ladder around it, so its status comes from this
        // argument and not from the user data.
        auto* button = show(DreamlandLevelMenuItem::createWithLevelID(c.step, DreamlandLevelMenuItem::Status::Current));
        SpriteExt* badge = button->getGiftBadge();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getPosition(), units(c.badge)) << c.step;
        EXPECT_EQ(badge->isFlippedX(), c.mirrored) << c.step;
        ASSERT_FALSE(badge->getChildren().empty());
        // The gift's picture is the badge's first child; putting another child before it would
        // make this check read the wrong sprite.
        EXPECT_EQ(dynamic_cast<SpriteExt*>(badge->getChildren().front().get())->getFrame()->name(), c.gift);
        // Passing the step on the same button has to take the badge away and disable it, without
        // building a new one.
        button->updateStatus(DreamlandLevelMenuItem::Status::Passed);
        EXPECT_EQ(button->getGiftBadge(), nullptr);
        EXPECT_FALSE(button->isEnabled());
        button->removeFromParent();
    }
}

TEST_F(DreamlandTest, OnATallScreenTheMapOpensWithTheJackpotClearOfTheTopBarAndTheStepToPlayInView) {
    const auto jackpotClear = [this] {
        const Rect jackpot = layer_->getJackpotItem()->getWorldBox();
        // Clear means wholly below the top bar, or scrolled so far up that even its foot is off
        // the screen. Half hidden behind the bar is neither.
        return jackpot.top() <= layer_->getTopUIPanel()->getWorldBox().bottom() ||
               jackpot.bottom() >= View::size().height;
    };
    const auto stepInView = [this](int step) {
        const Rect button = layer_->getLevelMenuItem(step)->getWorldBox();
        const DreamlandRewardPanel* pot = layer_->getRewardPanel();
        // The button must stand above the pot's panel, or above the screen's foot when there is no
        // pot, and must not reach under the top bar.
        return button.bottom() >= (pot ? pot->getWorldBox().top() : 0) &&
               button.top() <= layer_->getTopUIPanel()->getWorldBox().bottom();
    };
    struct Shape {
        Size window;
        /// The 16:9 screen that the map is drawn for opens it at its foot, and so does a squatter one.
        bool atFoot;
    };
    // The middle window is the tall one, 1560 / 720 or about 2.17 against 1.78 for 16:9. There
    // alone the map opens scrolled away from offset 0.
    for (const Shape& shape : {Shape{{720, 1280}, true}, Shape{{720, 1560}, false}, Shape{{960, 1280}, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.window.width)) + "x" +
                     std::to_string(static_cast<int>(shape.window.height)));
        // Set before enter(), since the offset being tested is the one the ladder opens with in
        // that window.
        setWindow(shape.window);
        ladder().reset();
        enter(1);
        player::wait(1);
        EXPECT_TRUE(jackpotClear());
        EXPECT_TRUE(stepInView(1));
        EXPECT_EQ(layer_->getMapLayer()->getContentOffset().y == 0, shape.atFoot);
    }
    // With the pot along the bottom, the step comes first: at the second the jackpot stays a little under the bar.
    setWindow({720, 1560});
    for (const auto& [step, clearsTheBar] : {std::pair{2, false}, {3, true}}) {
        ladder().reset();
        enter(step);
        player::wait(1);
        EXPECT_TRUE(stepInView(step)) << step;
        // At step 2 the flag is false and this passes whatever the jackpot does; at step 3 the
        // jackpot has to be clear.
        EXPECT_TRUE(jackpotClear() || !clearsTheBar) << step;
    }
    // Giving up opens the ladder again where an entrance would.
    tap(gameText("DreamlandLayer.GiveUp"));
    ASSERT_TRUE(dialogReady());
    tap(gameText("Common.Claim"));
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }, 3));
    ASSERT_TRUE(dialogReady());
    tap(gameText("Common.Claim"));
    ASSERT_EQ(ladder().getCurrentLevelID(), 1);
    EXPECT_TRUE(jackpotClear());
    EXPECT_TRUE(stepInView(1));
}

/// The claim's message stands on the card under the title, clear of its rim and of the jackpot, whether it takes two
/// lines or three and however high its marks reach.
TEST_F(DreamlandTest, TheClaimsMessageStandsOnItsCard) {
    // The card's rim, in units of the dialog over its foot, as its picture draws it.
    constexpr float kCardRim = 1500;
    for (const VTLanguageType language : {VTLanguageType::English, VTLanguageType::Japanese, VTLanguageType::Thai}) {
        setLanguage(language);
        // On the second and third pass the ladder already stands at step 4, so no rewards are
        // added and the dialog opens over the same pot.
        enter(4);
        player::wait(1);
        tap(gameText("DreamlandLayer.GiveUp"));
        ASSERT_TRUE(dialogReady());
        const auto* message = dynamic_cast<const Label*>(player::find(gameText("DreamlandCollect.info")));
        const Node* jackpot = player::find("DreamlandClaimRewardAlert/jackpot.png");
        ASSERT_TRUE(message && jackpot) << static_cast<int>(language);
        // Measures the drawn glyphs and not the label's box, because marks above or below the
        // letters are what could cross the rim or the jackpot.
        const Rect ink = *glyphsInkBox(*message);
        EXPECT_LT(ink.top(), units(kCardRim)) << static_cast<int>(language);
        EXPECT_GT(ink.bottom(), jackpot->getBoundingBox().top()) << static_cast<int>(language);
        // Dismissed without claiming, which keeps the run and its pot for the next language.
        layer_->getAlert()->dismiss(false);
        player::wait(0.5);
    }
}

TEST_F(DreamlandTest, TheJackpotShowsWhatItHoldsOnTheMapAndASecondTapHidesIt) {
    enter(9);
    player::wait(1);
    player::tap(*layer_->getJackpotItem());
    player::wait(0.5);
    TipNode* tip = layer_->getJackpotTip();
    ASSERT_NE(tip, nullptr);
    // It scrolls with the map.
    const float before = tip->toWorld({}).y;
    VTMapLayer* map = layer_->getMapLayer();
    // Moves the map by 50 with no animation. The tip has to move by the same 50, to within a
    // point, which it does as long as it hangs on the map and not on the screen.
    map->setContentOffset(map->getContentOffset() + Vec2(0, 50), false);
    EXPECT_NEAR(tip->toWorld({}).y, before + 50, 1);
    player::tap(*layer_->getJackpotItem());
    player::wait(1);
    // Checked twice over: the layer must have let go of the tip, and no tip may remain in the
    // scene.
    EXPECT_EQ(layer_->getJackpotTip(), nullptr);
    EXPECT_FALSE(player::find("TipNode"));
}

TEST_F(DreamlandTest, EveryStateAndDialogFitsEveryShape) {
    ladder().costEnergy(1, true);
    // The ladder is brought back to a known state inside the lambda, so that the pictures of one
    // shape do not depend on the run left by another.
    shootAtEveryShape("dreamland-fresh", [this] {
        ladder().reset();
        enter(1);
        player::wait(1);
    });
    shootAtEveryShape("dreamland-run", [this] {
        ladder().reset();
        // Added before enter(), which then adds 100 coins for each of five steps, so the panel is
        // pictured with two types of reward.
        ladder().addReward(Reward::create(RewardType::Booster1, 2));
        enter(6);
        player::wait(1);
    });
    shootAtEveryShape("dreamland-chests", [this] {
        ladder().reset();
        enter(5, true);
        player::wait(0.6);
    });
    shootAtEveryShape("dreamland-chest-opened", [this] {
        ladder().reset();
        enter(8, true);
        player::wait(0.5);
        player::tap(*chests()[1]);
        // Long enough for the chest to open and short enough to catch it: the test of the top
        // chest still finds its jackpot waiting 1.5 seconds after the tap.
        player::wait(0.9);
    });
    shootAtEveryShape("dreamland-jackpot", [this] {
        ladder().reset();
        // Here the jackpot is not yet claimed, so entering hands it out; the picture is taken half
        // a second in.
        enter(kDreamlandLevelCount + 1);
        player::wait(0.5);
    });
    shootAtEveryShape("dreamland-top", [this] {
        ladder().reset();
        // The same place on the ladder with the jackpot marked as claimed, so the screen comes up
        // at rest and the preview can be opened over it.
        ladder().markJackpotClaimed();
        enter(kDreamlandLevelCount + 1);
        player::wait(1);
        layer_->showJackpotPreview();
        player::wait(0.5);
    });
    shootAtEveryShape("dreamland-start", [this] {
        ladder().reset();
        enter(1);
        player::wait(1);
        player::tap(*layer_->getLevelMenuItem(1));
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-energy", [this] {
        ladder().reset();
        enter(1);
        player::wait(1);
        player::tap(*layer_->getEnergyPanel());
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-claim", [this] {
        ladder().reset();
        enter(4);
        player::wait(1);
        tap(gameText("DreamlandLayer.GiveUp"));
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-retry", [this] {
        ladder().reset();
        ladder().addReward(Reward::create(RewardType::Booster1, 2));
        enter(5);
        player::wait(1);
        // The retry dialog is opened straight over the ladder, which spares playing and losing a
        // level; it needs just the level whose step it is about.
        layer_->openAlert(DreamlandLevelFailAlert::create(ladder().getLevelWithID(5)), {});
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-open", [this] {
        enter(1);
        player::wait(1);
        layer_->openAlert(DreamlandOpenAlert::create(), {});
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-locked", [this] {
        enter(1);
        player::wait(1);
        layer_->openAlert(DreamlandLockedAlert::create(), {});
        ASSERT_TRUE(dialogReady());
    });
    shootAtEveryShape("dreamland-quit-node", [this] {
        ladder().reset();
        ladder().addReward(Reward::create(RewardType::Booster1, 2));
        enter(5);
        player::wait(1);
        // In play this warning comes up when the out-of-moves offer is closed. Here it is laid
        // over the ladder, centred and at a high order so that it covers the rest.
        place(DreamlandQuitNode::create(), layer_.get(), kCentered, 5000);
    });
    shootAtEveryShape("dreamland-help", [this] {
        ladder().reset();
        enter(1);
        player::wait(1);
        layer_->openAlert(DreamlandHelpAlert::create(), {});
        // Waits out the help's entrance, so that the picture shows all of its steps.
        player::wait(1.5);
    });
}

}  // namespace
}  // namespace plumvale
