/*
 * Shows a hub whose chain holds the video wheel's check alone, at a level where the wheel's button
 * is present. With a video ready the wheel opens by itself once, and afterwards only from the
 * button. With no video and a spin just watched it stays closed, and the button shows its
 * countdown.
 */
#include "app/user/AdData.h"
#include "app/user/VideoAdData.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/VideoSpinMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "platform/ads/AdManager.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

class VideoSpinEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeVideoSpinEntry);
        reachLevel(20);
    }

    TestHub* showWheelHub() {
        return showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::VideoSpin}; });
    }
    VideoSpinMenuItem* button() const {
        return dynamic_cast<VideoSpinMenuItem*>(hub_->getMenuItem(HubButtonSlot::VideoSpin));
    }
};

TEST_F(VideoSpinEntryTest, OpensByItselfOnceWhenAVideoIsReadyAndFromItsButton) {
    AdManager::prepareAdVideo();
    // Gives the requested video time to become ready before the hub's chain asks for it.
    player::wait(1);
    showWheelHub();
    ASSERT_NE(button(), nullptr);
    EXPECT_NE(dynamic_cast<VideoSpinAlert*>(waitForAlert()), nullptr);
    closeAlert();
    player::wait(1);
    EXPECT_TRUE(chainFinished());

    showWheelHub();
    player::wait(1);
    EXPECT_EQ(waitForAlert(), nullptr) << "not again within half an hour";
    player::tap(*button());
    EXPECT_NE(dynamic_cast<VideoSpinAlert*>(waitForAlert()), nullptr);
}

TEST_F(VideoSpinEntryTest, WithoutAVideoItStaysClosedAndTheButtonCountsDownTheCoolDown) {
    java_->configure(R"({"adverts": {"available": false}})");
    // Records a watched spin video, which starts the cool-down that the button then counts.
    user()->getAdData()->videoDidCompleted(VideoAdType::Spin);
    showWheelHub();
    player::wait(1);
    EXPECT_EQ(waitForAlert(), nullptr);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->getTimeLabel() && button()->getTimeLabel()->isVisible());
    // Holds for a button with no title label too, since only a visible title would compete with
    // the countdown.
    EXPECT_FALSE(button()->getTitleLabel() && button()->getTitleLabel()->isVisible());
}

}  // namespace
}  // namespace plumvale
