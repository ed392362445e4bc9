/*
 * Opens dialogs over a screen and checks who receives taps and the back key, in which order the
 * callbacks run, and where a dialog starts and comes to rest. The fixture puts one screen on the
 * stage, and each test builds its dialogs with a shared helper, then shows them on the screen,
 * shows them on another dialog or pushes them onto one. Input is checked both while a dialog moves
 * and after it settles, so the lengths of the waits matter.
 */
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "platform/purchases/IAPTransaction.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using Animation = AlertBoard::Animation;

AlertBoard* makeAlert(Animation animation = Animation::Scale) {
    auto* alert = buildAlert<AlertBoard>(AlertOptions{.backgroundFile = "AlertBg/GameStartAlertBg_1.webp"});
    alert->setAnimationType(animation);
    return alert;
}

/// Treats the back key as the game's screens do.
class Screen : public LayerBoard {
public:
    // Counted apart from the presses acted on, since a press may reach the screen while a dialog
    // still claims it.
    int backKeysHeard = 0;
    int backKeysActedOn = 0;

    void onKeyBackClicked() override {
        ++backKeysHeard;
        // If a dialog were already gone from the screen's view when its own closing press arrived
        // here, that one press would close the dialog and act on the screen too.
        if (!hasAlert()) ++backKeysActedOn;
    }
};

class AlertBoardTest : public UiTest {
protected:
    AlertBoardTest() {
        screen_ = keyScreen_ = make<Screen>();
        Stage::replaceScene(LayerBoard::builtSceneWith(screen_));
        screen_->enableLayer();
        Stage::step();
    }

    static void pressBackAndWait() {
        player::pressBack();
        player::wait(1);
    }

    // The same node as screen_, kept under its own type so that tests can read the counters.
    Screen* keyScreen_;
};

TEST_F(AlertBoardTest, BlocksTheScreenUntilItsCloseButtonIsTapped) {
    int taps = 0;
    MenuItem* beneath = place(MenuItem::create(unitSize(200, 200), [&] { ++taps; }), screen_->getMenu(), {150, 150});
    AlertBoard* alert = makeAlert();
    // Each callback appends a word to one string, so a wrong order, a missing call and a repeated
    // call all show up in a single comparison.
    std::string moments;
    alert->showCallback = [&] { moments += "show "; };
    alert->didShowCallback = [&] { moments += "shown "; };
    alert->dismissCallback = [&] { moments += "dismiss "; };
    alert->didDismissCallback = [&] { moments += "gone"; };

    alert->showInNode(screen_);
    player::wait(0.25);
    // A quarter of a second in, the dialog is still entering. The wait after this tap is long
    // enough for a wrongly accepted close to finish, which would add to the moments and let the
    // next tap through.
    player::tap(*alert->getCloseMenuItem());
    player::wait(1);
    player::tap(*beneath);
    EXPECT_EQ(moments, "show shown ") << "The close button must not work during the entrance";
    EXPECT_EQ(taps, 0);

    tap("Common/button_close_1.png");
    player::tap(*beneath);
    EXPECT_EQ(moments, "show shown dismiss gone");
    EXPECT_EQ(taps, 1);
}

TEST_F(AlertBoardTest, AStackHasOneShadowAndTheBackKeyPopsOneDialogAtATime) {
    AlertBoard* first = open(makeAlert());
    AlertBoard* second = makeAlert();
    first->pushAlert(second);
    player::wait(1);
    second->pushAlert(makeAlert());
    player::wait(1);
    EXPECT_EQ(player::findAll<ColorLayer>().size(), 1u);
    // A covered dialog stays alive but is parked past the left edge of the window.
    EXPECT_LE(first->getLayerContainer()->getWorldBox().right(), 0);

    // The third dialog needs no name: the first press removes it and uncovers the second, and the
    // next press uncovers the first.
    for (AlertBoard* uncovered : {second, first}) {
        EXPECT_FALSE(uncovered->isEnabled());
        pressBackAndWait();
        ASSERT_EQ(player::find<AlertBoard>(), uncovered);
        EXPECT_TRUE(uncovered->isEnabled());
        EXPECT_TRUE(near(uncovered->getLayerContainer()->getWorldBox().center(), View::center()));
    }
    pressBackAndWait();
    EXPECT_FALSE(screen_->hasAlert());
    // The screen hears even the press that closes the last dialog, yet acts on none of the three.
    EXPECT_EQ(keyScreen_->backKeysHeard, 3);
    EXPECT_EQ(keyScreen_->backKeysActedOn, 0);
}

TEST_F(AlertBoardTest, ADialogThatVanishesAtOnceStillUsesUpTheBackKey) {
    AlertBoard* lower = open(makeAlert(Animation::None));
    // Shown on the lower dialog rather than pushed. Without an animation it can be gone before the
    // press has finished its round, so the lower dialog and the screen must still treat that press
    // as spent.
    makeAlert(Animation::None)->showInNode(lower);

    pressBackAndWait();
    EXPECT_EQ(player::find<AlertBoard>(), lower);
    pressBackAndWait();
    EXPECT_FALSE(screen_->hasAlert());
    EXPECT_EQ(keyScreen_->backKeysActedOn, 0);
    pressBackAndWait();
    EXPECT_EQ(keyScreen_->backKeysActedOn, 1);
}

TEST_F(AlertBoardTest, EveryAnimationComesFromItsSideAndEndsCentredAtTheFittedScale) {
    // This window gives a resting scale of 0.75, so an entrance that ended at a plain scale of 1
    // would fail.
    setWindow({720, 960});
    // Sides are shares of the view's size with y pointing up: {-1, 0} starts the container one
    // whole view width left of the middle.
    const std::pair<Animation, Vec2> kSides[] = {{Animation::Scale, {0, 0}},
                                                 {Animation::Top, {0, 1}},
                                                 {Animation::Bottom, {0, -1}},
                                                 {Animation::Left, {-1, 0}},
                                                 {Animation::Right, {1, 0}}};
    for (const auto& [animation, side] : kSides) {
        SCOPED_TRACE(static_cast<int>(animation));
        const Retained<AlertBoard> alert = makeAlert(animation);
        const Node* container = alert->getLayerContainer();
        const auto fromMiddle = [&] { return container->getWorldBox().center() - View::center(); };
        alert->showInNode(screen_);
        // Checked with no wait in between, since the first pose must be in place as soon as the
        // dialog is shown.
        EXPECT_TRUE(near(fromMiddle(), View::size().at(side)));

        player::wait(0.5);
        EXPECT_TRUE(alert->isEnabled());
        EXPECT_TRUE(near(fromMiddle(), {}));
        EXPECT_FLOAT_EQ(container->getScale(), 0.75f);

        alert->dismiss();
        player::wait(0.3);
        EXPECT_FALSE(screen_->hasAlert());
    }
}

TEST_F(AlertBoardTest, ATextFittedAsItsDialogPopsInIsSetAsItIsAtRest) {
    // A text fitted again on the dialog's way in, as a video button's title when its advert comes, takes the size and
    // the lines that it takes at rest, not those of a scale that the dialog passes through.
    const Retained<AlertBoard> alert = makeAlert(Animation::Scale);
    Node* container = alert->getLayerContainer();
    const float rest = container->getScale();
    LabelExt* text = place(makeText("Free coins for you", kInfoStyle.sized(80)), container, {kMid, kMid});
    // Just wide enough at rest for one line at the smallest size that reads.
    const float shown = rest * container->getParent()->toWorldTransform().yAxis.length() * phonePointsPerPoint();
    // The scale at which the text, seen through its parents at rest, has the smallest readable
    // size: 0.5 for a text shown at twice that size.
    const float floorScale = kSmallestTextSize / (text->getFontSize() * shown);
    // The 5 percent is narrower than the gap that the test relies on. Fitted against a container
    // at 0.9 of its resting scale, the text would need 1 / 0.9 = 1.11 times this scale to be
    // readable, which no longer fits on one line.
    const float width = text->width() * floorScale * 1.05f;
    const auto fit = [&] {
        text->setPerfectWidth(width);
        return std::pair(text->lineCount(), text->getScale());
    };

    alert->showInNode(screen_);
    player::wait(0.1);
    // Guards the test itself: a container already near its resting scale would make the two fits
    // agree for no reason.
    ASSERT_LT(container->getScale(), rest * 0.9f);
    const auto onItsWay = fit();
    player::wait(1);
    ASSERT_FLOAT_EQ(container->getScale(), rest);
    EXPECT_EQ(onItsWay, fit());
    EXPECT_EQ(onItsWay.first, 1);
}

TEST_F(AlertBoardTest, DismissedDuringItsEntranceItNeverTakesInput) {
    // Retained because the poll below still asks the dialog after its dismissal.
    const Retained<AlertBoard> alert = makeAlert(Animation::Top);
    alert->showInNode(screen_);
    player::wait(0.4);
    alert->dismiss();
    // Polls for a whole second, since an entrance that ran on could enable the dialog for only a
    // moment.
    EXPECT_FALSE(player::waitUntil([&] { return alert->isEnabled(); }, 1));
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(AlertBoardTest, EachKindOfPurchaseShowsItsOwnResult) {
    std::string shown;
    const auto result = [&](const char* name) {
        shown = name;
        return makeAlert(Animation::None);
    };
    AlertBoard::setPurchaseResultAlerts({.piggyBankOpened = [&] { return result("piggy bank"); },
                                         .productUnlocked = [&](IAPProductID) { return result("unlocked"); },
                                         .goodsReceived = [&](IAPTransaction*) { return result("goods"); }});
    AlertBoard* opener = open(makeAlert());
    // Set so that there is something to hand on: a result that gives out goods takes over this
    // callback, while an unlocked product must be left without one.
    opener->collectRewardCallback = [](Vec2, Reward*) {};

    const std::tuple<int, std::string, bool> kCases[] = {
        {41, "piggy bank", true}, {71, "unlocked", false}, {1, "goods", true}};
    for (const auto& [product, name, fliesRewards] : kCases) {
        opener->onCoinStorePurchaseCompleted(IAPTransaction::create("order", static_cast<IAPProductID>(product)));
        EXPECT_EQ(shown, name);
        ASSERT_TRUE(opener->hasAlert());
        EXPECT_EQ(opener->getAlert()->collectRewardCallback != nullptr, fliesRewards);
        // Closes only the result, so that the opener is free to show the one of the next case.
        pressBackAndWait();
    }
}

TEST_F(AlertBoardTest, Looks) {
    shootAtEveryShape("dialog", [this] {
        AlertBoard* alert = open(makeAlert());
        alert->updateAlertTitleLabel("Level 128");
        place(makeText("A good harvest", kTitleStyle.graded({255, 255, 160}, {255, 160, 20}).arched(1200)), alert,
              {kMid, 1480});
        auto* well = AlertBackground::createWithContentSize(unitSize(1200, 380), AlertBackground::Type::Inset);
        place(well, alert, {kMid, 1080});
        place(makeText("", {.size = 80, .fitBox = {1080, 300}}), well)
            ->setHightLightString("Match #four fruits# in a row to make a striped one.", kInfoLabelColor3B,
                                  kHighlightLabelColor3B);
        place(AlertBackground::createWithContentSize(unitSize(560, 360), AlertBackground::Type::Framed), alert,
              {kMid - 320, 650});
        place(AlertBackground::createWithContentSize(unitSize(560, 360), AlertBackground::Type::Plain), alert,
              {kMid + 320, 650});
        auto* button = MenuItemSpriteExt::createWithScale9Sprite("Common/buttonBg_7_1.png", "", "", units(700), {});
        // The inner call puts the button into the menu first, so the text joins a parent that is
        // already in the dialog.
        place(makeText("Play", kGreenButtonStyle.sized(110)), place(button, alert->getMenu(), {kMid, 250}),
              {kMid, kMid + 10});
        const Rect screen({}, View::size());
        const Rect close = alert->getCloseMenuItem()->getWorldBox();
        // Runs for each window shape, since the close button sits at the edge and its upper right
        // corner is the first part to leave the view.
        EXPECT_TRUE(screen.contains({close.right(), close.top()}));
    });
}

}  // namespace
}  // namespace plumvale
