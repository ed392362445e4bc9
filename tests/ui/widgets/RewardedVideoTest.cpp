/*
 * Follows a rewarded video from the tap on its button to the payment. Dialogs, a store button and
 * the coin counters offer videos, while java_ is configured to say whether adverts are available
 * and how they end. Payment is seen through plain counters that the reward callbacks raise, next
 * to the user's own watch counts. Some tests post the completion event themselves to check who
 * still listens.
 */
#include "ui/video/RewardedVideo.h"

#include "app/user/AdData.h"
#include "core/events/VTEventCenter.h"
#include "platform/ads/AdManager.h"
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/counters/CoinStoreMenuItem.h"
#include "ui/counters/MainPanels.h"

namespace plumvale {
namespace {

// A dialog with a single video button. It counts payments in an integer that its maker passes in,
// so two open dialogs can be told apart by who was paid.
class VideoOfferAlert : public AlertBoard {
public:
    explicit VideoOfferAlert(int& paid) : AlertBoard({.containerSize = {1200, 1200}}), paid_(paid) {}

    bool createView() override {
        // The base builds its view first; only then is the button placed in the inherited menu_.
        AlertBoard::createView();
        auto* video = RewardedVideo::attach(this, VideoAdType::Balloon, [this] { ++paid_; });
        button = place(video->drive(VideoMenuItem::create("Watch", nullptr)), menu_);
        return true;
    }

    // Null until createView() has run.
    VideoMenuItem* button = nullptr;

private:
    // A reference, so the caller's integer has to live for as long as a video can still pay.
    int& paid_;
};

class RewardedVideoTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reachLevel(60);
    }

    VideoOfferAlert* openOffer() {
        auto* offer = open(buildAlert<VideoOfferAlert>(paid_));
        player::wait(1);
        return offer;
    }
    static VideoAdData* counterOf(VideoAdType type) { return user()->getAdData()->getVideoAdData(type); }

    int paid_ = 0;
};

TEST_F(RewardedVideoTest, OnlyAVideoWatchedToItsEndPaysAndEveryOutcomeUnlocksTheDialog) {
    // The outcomes are used up in this order, one for each tap, and line up with the 0, 0, 1
    // expected below.
    java_->configure(R"({"adverts": {"videos": ["skipped", "failed", "completed"]}})");
    VideoOfferAlert* offer = openOffer();
    for (const int paidAfterwards : {0, 0, 1}) {
        // The button has to offer a video again after every outcome, or the next tap would test
        // nothing.
        ASSERT_EQ(textOf(offer->button), "Watch");
        player::tap(*offer->button);
        EXPECT_FALSE(offer->isEnabled());
        // Well before the safety net would unlock it.
        EXPECT_TRUE(player::waitUntil([offer] { return offer->isEnabled(); }, 4));
        player::wait(1);
        EXPECT_EQ(paid_, paidAfterwards);
        EXPECT_EQ(counterOf(VideoAdType::Balloon)->getWatchCount(), paidAfterwards);
    }

    // No video was started for this event, so a payment here would mean that the dialog still
    // listens after its video has ended.
    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    player::wait(1);
    EXPECT_EQ(paid_, 1) << "A completion that is reported twice";
}

TEST_F(RewardedVideoTest, TheButtonWaitsForAVideoAndARefusalUnlocksAtOnce) {
    java_->configure(R"({"adverts": {"available": false}})");
    VideoOfferAlert* offer = openOffer();
    EXPECT_EQ(textOf(offer->button), "Loading");
    EXPECT_FALSE(offer->button->isEnabled());

    java_->configure(R"({"adverts": {"available": true}})");
    AdManager::prepareAdVideo();
    player::wait(1);
    EXPECT_EQ(textOf(offer->button), "Watch");

    // Availability is withdrawn while the button still says "Watch", so the tap gets through and
    // meets the refusal. No wait follows the tap, because the dialog has to be unlocked by then.
    java_->configure(R"({"adverts": {"available": false}})");
    player::tap(*offer->button);
    EXPECT_TRUE(offer->isEnabled());
    EXPECT_EQ(textOf(offer->button), "Loading");
    EXPECT_EQ(paid_, 0);
}

// Both dialogs offer the same type of video, so the type can't decide who is paid. Only the one
// whose button was tapped may count it, and the lower one stays locked under the other.
TEST_F(RewardedVideoTest, ADialogOnTopIsPaidAloneForItsVideo) {
    VideoOfferAlert* below = openOffer();
    int paidOnTop = 0;
    auto* top = buildAlert<VideoOfferAlert>(paidOnTop);
    below->pushAlert(top);
    player::wait(2);
    player::tap(*top->button);
    player::wait(6);
    EXPECT_EQ(paidOnTop, 1);
    EXPECT_EQ(paid_, 0);
    EXPECT_FALSE(below->isEnabled());
}

TEST_F(RewardedVideoTest, ADelegateThatWasNeverToldToStopListeningHearsNothingOnceItIsGone) {
    auto* delegate = show(VideoAdDelegate::create());
    delegate->videoCompletedCallback = [this] { ++paid_; };
    delegate->addVideoAdListener();
    // Taken while the delegate is still alive: the plain pointer can't be used to ask whether it
    // is gone.
    const Weak<VideoAdDelegate> watched = delegate;
    delegate->removeFromParent();
    player::wait(0.1);
    ASSERT_EQ(watched.get(), nullptr);

    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    player::wait(1);
    EXPECT_EQ(paid_, 0);
}

TEST_F(RewardedVideoTest, ACommonItemCountsDownItsCoolDownAndThenOffersTheNextVideo) {
    // The 90 seconds are the cool-down after a video. After the second video the wait is no longer
    // the cool-down but the time until the counter resets, as the last line checks.
    counterOf(VideoAdType::LifeStore)->updateConfig("2,90,1");
    auto* video = RewardedVideo::attach(screen_, VideoAdType::LifeStore, [this] { ++paid_; });
    auto* button = show(video->drive(CommonVideoItem::createGreenBig(nullptr, 600)));
    // Compares with the count before the tap, so it works for the first video and the second
    // alike, and gives false if no payment comes within six seconds.
    const auto watch = [&] {
        const int before = paid_;
        player::tap(*button);
        return player::waitUntil([&] { return paid_ > before; }, 6);
    };
    player::wait(1);
    ASSERT_TRUE(watch());
    // A cool-down of 90 seconds starts at 01:30 and keeps its "01:" for the first half minute.
    EXPECT_TRUE(textOf(button).starts_with("01:")) << textOf(button);
    EXPECT_FALSE(button->isEnabled());

    player::wait(92);
    ASSERT_TRUE(watch());
    EXPECT_EQ(video->secondsUntilAllowed(), counterOf(VideoAdType::LifeStore)->getVideoAdsResetRemainSeconds());
}

TEST_F(RewardedVideoTest, LoadingSpinsAtOneSpeedHoweverOftenItIsShown) {
    auto* button = show(CommonVideoItem::createBlueSmall(nullptr, 500));
    for (int i = 0; i < 3; ++i) button->showLoading();
    player::wait(0.5);
    const Node* icon = player::find("Common/loading.png");
    // One spin turns 90 degrees in half a second. Three spins added together would have reached
    // 270.
    EXPECT_NEAR(icon->getRotation(), 90, 5);
    button->showTitle(true);
    player::wait(0.5);
    // The same icon is read again, so showing the title has to stop the spin and also set the icon
    // upright.
    EXPECT_EQ(icon->getRotation(), 0);
}

TEST_F(RewardedVideoTest, CoinCountersWearABadgeWhileAFreeCoinsVideoCanBeWatched) {
    counterOf(VideoAdType::FreeCoins)->updateConfig("5,60,1");
    auto* counter = show(CoinStoreMenuItem::create());
    auto* panel = show(MainCoinPanel::create(units(400), true));
    auto* plainPanel = show(MainCoinPanel::create(units(400), false));
    AdManager::prepareAdVideo();
    player::wait(1);
    EXPECT_TRUE(counter->isDisplayVideoRemind() && panel->isDisplayVideoRemind());
    EXPECT_FALSE(plainPanel->isDisplayVideoRemind());

    // Records a watched video without playing one. The notification then makes the counters look
    // again, and the badges have to be gone without any wait.
    user()->getAdData()->videoDidCompleted(VideoAdType::FreeCoins);
    DataManager::notifyCoinsChanged();
    EXPECT_FALSE(counter->isDisplayVideoRemind() || panel->isDisplayVideoRemind());
    // Just longer than the 60 seconds of cool-down; the badges have to come back with no further
    // notification.
    player::wait(66);
    EXPECT_TRUE(counter->isDisplayVideoRemind() && panel->isDisplayVideoRemind());

    counter->hiddenAddIconSprite();
    EXPECT_FALSE(counter->isDisplayVideoRemind());
}

}  // namespace

}  // namespace plumvale
