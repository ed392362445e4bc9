/*
 * Lays widgets out in horizontal bands on one screen and saves a picture of it under a name. Each
 * test builds its nodes, passes them to row() from the top down, and ends with finish(), which
 * takes the picture. The claim and help screens go through shootAtEveryShape() instead, with a
 * function that opens the dialog anew. Small helpers put a widget into a state and hand it back,
 * so that a state can be written inside the list of a row.
 */
#include "merge/MergeData.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/buttons/SwitchMenuItem.h"
#include "ui/buttons/TestMenuItem.h"
#include "ui/counters/CoinStoreMenuItem.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/counters/LifeStoreMenuItem.h"
#include "ui/counters/MainPanels.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/time/CountdownLabel.h"
#include "ui/tips/BoosterLockedNode.h"
#include "ui/tips/GuideInfoNode.h"
#include "ui/tips/HelpAlert.h"
#include "ui/video/RewardedVideo.h"
#include "ui/widgets/DiscountNode.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

using enum RewardType;

/// Every widget in each of its states. A picture or text that is missing fails; the rest is for the eye.
class GalleryTest : public UiTest {
protected:
    /// Spreads the nodes across the screen, in a band of that many units below the last.
    void row(float height, const NodeList& nodes) {
        // Each node is centred in an equal share of the width: two stand at a quarter and three
        // quarters of it, three at a sixth, a half and five sixths. Nothing checks that neighbours
        // fit, so a wide node needs a shorter list. An empty list just leaves a gap of that
        // height.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            place(nodes[i].get(), screen_, {kRightEdge * ((i + 0.5f) / nodes.size()), kTopEdge - used_ - height / 2});
        }
        // The first band of 300 units has its centre 170 below the top edge, which is 20 + 150,
        // and the next band starts at 320.
        used_ += height;
    }

    void finish(const std::string& name) {
        // The picture shows the widgets a second into their animations, not on their first frame.
        player::wait(1);
        shoot(name);
    }

    // Changes a node and returns it with its own type. Because of std::invoke the change may be a
    // lambda or a pointer to a member function without arguments, such as
    // &StoreFreeItem::setLocked. What the change returns is dropped.
    template <class T, class Change>
    static T* with(T* node, Change change) {
        std::invoke(change, node);
        return node;
    }

    // Returns a plain MenuItem, so it has to be the outermost call: with() needs the widget's own
    // type to reach methods such as setLoading().
    static MenuItem* disabled(MenuItem* button) {
        button->setEnabled(false);
        return button;
    }

    // Takes the first rewards of a fixed list, so the same count gives the same picture each time.
    // The list holds nine, and a larger count still gives nine.
    static RewardList someRewards(std::size_t count) {
        RewardList rewards;
        // Only the first entry spells out std::pair; the bare braces after it take their type from
        // that one.
        for (const auto& [type, amount] : {std::pair(Coins, 2500),
                                           {UnlimitedLives, 90},
                                           {Booster1, 2},
                                           {Booster4, 1},
                                           {UnlimitedBooster2, 30},
                                           {Booster5, 3},
                                           {MergeEnergy, 50},
                                           {Booster6, 1},
                                           {Life, 5}}) {
            // The size is tested before adding, so a count of zero gives an empty list.
            if (rewards.size() < count) rewards.push_back(Reward::create(type, amount));
        }
        return rewards;
    }

private:
    // The test framework makes a new fixture for each test, so every picture starts again 20 units
    // below the top edge.
    float used_ = 20;
};

TEST_F(GalleryTest, DialogButtons) {
    const auto settings = [] {
        return SettingsAlertMenuItem::create("Common/icon_lock.png", "Common.Finished", nullptr);
    };
    // A function and not a node, because a node can stand in just one place and the row below
    // needs two switches.
    const auto toggle = [] {
        return SwitchMenuItem::create("Common/buttonBg_5_1.png", "Common/buttonBg_5_2.png", "Common/tick.png",
                                      "Common/icon_lock.png", nullptr);
    };
    row(300, {makeGreenButton("Common.Claim", nullptr)});
    row(300, {disabled(makeGreenButton("Common.Claim", nullptr))});
    row(270, {makeSmallGreenButton("Common.Claim", nullptr), disabled(makeSmallGreenButton("Common.Claim", nullptr))});
    row(270, {makePositiveButton("Common.Claim", nullptr),
              makeNegativeButton("Common.Finished", nullptr, "Common/icon_lock.png")});
    row(270, {with(settings(), [](auto* button) { button->showReminder(); })});
    row(270, {disabled(settings())});
    row(270, {PrivacyAlertMenuItem::createWithTitle("Privacy\nPolicy", nullptr),
              VideoMenuItem::createGreen("Double", nullptr)});
    // The loading state is set first and the button disabled after it, so the second button shows
    // both at once.
    row(270, {VideoMenuItem::create("Watch", nullptr),
              disabled(with(VideoMenuItem::create("Watch", nullptr), [](auto* button) { button->setLoading(true); }))});
    row(300, {toggle(), with(toggle(), [](auto* button) { button->switchFlag(false); }),
              TestMenuItem::create("Test", {100, 40}, nullptr)});
    finish("dialog-buttons");
}

TEST_F(GalleryTest, StoreButtons) {
    // Sets both price texts. The row without this call shows the same buttons with the price they
    // are created with.
    const auto offer = [](CommonIAPItem* button) {
        return with(button, [](auto* it) { it->updatePrice("$1.99", "$9.99"); });
    };
    const auto title = [](CommonVideoItem* button, bool enabled) {
        return with(button, [=](auto* it) { it->showTitle(enabled); });
    };
    // The cool-down look comes first, then its time: 754 seconds are 12 minutes and 34 seconds, so
    // minutes and seconds both have two digits that differ.
    const auto coolDown = [](CommonVideoItem* button) {
        button->showCD();
        button->updateTimeLabel(754);
    };
    row(260, {makePriceButton("$0.99", 420, nullptr), CommonIAPItem::createMedium(nullptr, 460),
              CommonIAPItem::createBig(nullptr, 500)});
    row(260, {offer(CommonIAPItem::createSmall(nullptr, 420)), offer(CommonIAPItem::createMedium(nullptr, 460)),
              offer(CommonIAPItem::createBig(nullptr, 500))});
    row(220, {StoreFreeItem::create(nullptr, 420), with(StoreFreeItem::create(nullptr, 420), &StoreFreeItem::setLocked),
              StoreLockedIAPItem::create(nullptr, 420)});
    row(220, {makeCoinsButton(900, 460, nullptr), disabled(makeCoinsButton(19000, 460, nullptr)),
              makeTitleButton("Common.Claim", 460, nullptr)});
    // The two blue buttons differ only in the flag given to showTitle(), to compare the enabled
    // title with the disabled one.
    row(260, {title(CommonVideoItem::createGreenSmall(nullptr, 480), true),
              title(CommonVideoItem::createBlueSmall(nullptr, 480), true),
              title(CommonVideoItem::createBlueSmall(nullptr, 480), false)});
    row(260, {with(CommonVideoItem::createGreenSmall(nullptr, 480), &CommonVideoItem::showLoading),
              with(CommonVideoItem::createGreenSmall(nullptr, 480), coolDown),
              disabled(makeTitleButton("Common.Claim", 460, nullptr))});
    row(300, {title(CommonVideoItem::createGreenBig(nullptr, 620), true),
              with(CommonVideoItem::createBlueBig(nullptr, 620), coolDown)});
    // One digit and three digits, to see how the badge copes with a longer number.
    row(320, {DiscountNode::create(35), ReminderNode::createDot(), ReminderNode::createDefault(),
              ReminderNode::create(7), ReminderNode::create(128)});
    row(200, {CoinsLabel::create(1200000, -1, "Common/CoinsNumber/"),
              CoinsLabel::createWithIcon(4000, -1, "Common/CoinsNumber/")});
    finish("store-buttons");
}

TEST_F(GalleryTest, CountersAndTimers) {
    const float width = units(390);
    // Paused, so that each keeps the state that it was made in.
    const auto lives = [&] {
        const NodeList counters{LifeStoreMenuItem::create(), MainLifePanel::create(width)};
        row(250, counters);
        for (Node* counter : counters) counter->pause();
    };
    // Makes a time source that returns the same number at every call, so a countdown fed by it
    // stands still and the picture doesn't depend on when it is taken.
    const auto left = [](int seconds) { return [seconds] { return seconds; }; };
    // The user's state builds up between these calls: first untouched, then two lives fewer, then
    // unlimited lives on top of that. New counters are made each time, so the order of the rows is
    // the order of the changes.
    lives();
    user()->costLife(2, false);
    lives();
    user()->addUnlimitedLife(90, false);
    lives();
    row(250, {with(CoinStoreMenuItem::create(), &CoinStoreMenuItem::showVideoReminder),
              with(CoinStoreMenuItem::create(), &CoinStoreMenuItem::hiddenAddIconSprite)});
    row(250, {with(MainCoinPanel::create(width, false), &MainCoinPanel::showVideoReminder),
              MainCashPanel::create(width), MainEnergyPanel::create(width)});

    // Energy has to be spent and the server's time fetched before the next row, whose first panel
    // is left as created while the second is put offline by hand.
    DataManager::currentMergeData()->getEnergyData()->use(10);
    fetchServerTime();
    const auto goOffline = [](MainEnergyPanel* panel) {
        panel->hiddenAddSprite();
        panel->showOffline();
    };
    row(250, {MainEnergyPanel::create(width), with(MainEnergyPanel::create(width), goOffline)});
    // One length for each scale of time: 10 days 10 hours, 2 days 7 hours, and 1 hour 56 minutes
    // 40 seconds.
    row(220, {makeCountdownPanel(left(900000)), makeCountdownPanel(left(200000)), makeCountdownPanel(left(7000))});
    // The first countdown has already ended; the others have 8 minutes 20 seconds and 4 minutes 30
    // seconds left.
    row(220, {makeCountdownPanel(left(0)), makeClockCountdown(left(500), {.textColor = color::kWhite}, 190),
              with(CountdownLabel::create(), [](auto* label) { label->updateLabel(270); })});
    row(700, {with(make<GuideInfoNode>(), [](auto* bubble) {
            bubble->updateInfo("Swap two fruits to line up #three of a kind#, and they pop into your basket!", false);
        })});
    finish("counters");
}

TEST_F(GalleryTest, RewardsAndBubbles) {
    RewardList others;
    for (const RewardType type : {Booster3, FiveMoves, ThreeMoves, UnlimitedBooster1, UnlimitedBooster3, RandomBooster,
                                  MergeCash, TownXP, ValentineFrame, HarvestFrame, HarvestAvatar}) {
        // Timed kinds get 120, so that they show a length of time; the others get a single piece.
        others.push_back(Reward::create(type, isTimedReward(type) ? 120 : 1));
    }
    others.push_back(Reward::create(MergeItem, 1, 101, 2));
    // Eleven kinds and the merge item make twelve rewards, which fill two rows of six, 320 units
    // apart.
    row(660, {makeRewardRow(others, {.step = 265, .perRow = 6, .rowStep = 320})});

    const std::pair<TipNode*, Spot> tips[] = {
        {BoosterLockedNode::createWithType(BoosterType::Hammer), {150, 1850}},
        {TipNode::createWithInfo("Below", {400, 200}, DirectionType::Up), {1000, 2120}},
        {TipNode::createWithInfo("Right", {400, 200}, DirectionType::Left), {100, 1650}},
        {TipNode::createWithInfo("A longer text, to the left", {600, 260}, DirectionType::Right), {1500, 1650}},
        {TipNode::createWithRewards(someRewards(3), "Reach the top to win"), {500, 1000}},
        {TipNode::createWithRewards(someRewards(1)), {1350, 1000}},
        {TipNode::createWithRewards(someRewards(9)), {560, 130}},
    };
    // Each tip is shown through a TipSlot of its own that ends with the statement, and the tips
    // have to stay on screen after it to be in the picture together.
    for (const auto& [tip, spot] : tips) TipSlot().show(tip, screen_, spot);
    showFloatingTip("Board is full", screen_, {1350, 400});
    finish("rewards");
}

TEST_F(GalleryTest, ClaimScreen) {
    // Kept outside the function so that it grows from one call to the next: the screens get 1, 5
    // and then 9 rewards. Later calls would repeat the nine. The first screen is the one without a
    // subtitle.
    std::size_t count = 1;
    shootAtEveryShape("claim", [&] {
        auto* layer = ClaimRewardsLayer::create(someRewards(count));
        if (count > 1) layer->setSubtitle("You have rewards left from the last season");
        open(layer);
        count += 4;
    });
}

TEST_F(GalleryTest, HelpPage) {
    // The number at the end of a method's name ties a text to its picture, so the two sets have to
    // be kept in the same order.
    class RewardsHelp : public HelpAlert {
        std::string getSubtitleString() override { return "Fill the bank as you play"; }
        std::string getInfoString_1() override { return "Beat levels"; }
        std::string getInfoString_2() override { return "Save up coins"; }
        std::string getInfoString_3() override { return "Collect them all"; }
        Node* getTipNode_1() override { return SpriteExt::create("Common/Booster/Booster_1.pvr.ccz"); }
        Node* getTipNode_2() override { return SpriteExt::create("Common/Booster/Booster_2.pvr.ccz"); }
        Node* getTipNode_3() override { return SpriteExt::create("Common/Booster/Booster_3.pvr.ccz"); }
    };
    // The dialog is built inside the function, so each shape lays out a new one instead of reusing
    // the last.
    shootAtEveryShape("help", [this] { open(buildAlert<RewardsHelp>()); });
}

}  // namespace

}  // namespace plumvale
