/*
 * Runs a dialog in which each completed video lifts a submarine one stage up a scrolling tower and
 * pays that stage's reward. The record is moved on and saved first; then input is locked while the
 * view returns to the old stage, the submarine and the bar climb, and the claim dialog opens.
 * Dismissing that dialog scrolls to the next stage and unlocks input, or at the top replaces the
 * video button with a closing message. The animations only follow the record, and their delays are
 * added up in advance instead of each step waiting for the last to report.
 */
#include "liveops-ui/events/SubmarineLayer.h"

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/graphics/Texture.h"
#include "liveops-ui/events/SubmarineGeometry.h"
#include "liveops-ui/events/TowerNode.h"
#include "liveops-ui/events/TowerProgressNode.h"
#include "liveops/events/SubmarineData.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui/Widgets.h"
#include "ui/layout/InkBox.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/time/ClockBeside.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kFarBackground[] = "SubmarineLayer/Webp/bg_1.webp";
constexpr char kNearBackground[] = "SubmarineLayer/Webp/bg_2.webp";
constexpr char kFrame[] = "SubmarineLayer/Webp/bg_3.webp";

// In units.
constexpr float kWidth = 1620;
constexpr float kHeight = 2769;
constexpr float kViewWidth = 1471;
constexpr float kViewHeight = 1350;
constexpr float kViewBottom = 330;
constexpr float kSeaY = 1350;
constexpr float kBackgroundSpineY = 900;
/// On the ribbon that the frame paints, whose face the title keeps to.
constexpr float kTitleX = 810;
constexpr float kTitleY = 2350;
constexpr float kTitleWidth = 888;
constexpr float kLowTitle = -20;
constexpr float kTimerY = 2200;
constexpr float kClockX = 20;
/// What the clock keeps from the countdown's glyphs, in points.
constexpr float kClockGap = 2;
/// Right of the clock's ink, with room for the longest ended word between the clock and the pill's end.
constexpr float kTimerX = 222;
constexpr float kButtonY = 185;
constexpr float kButtonWidth = 625;
/// Under the window, the message's room: over the foot of the frame's face, at 84, and under the stroke round the
/// window, at 304, each by the clearance that keeps its outline apart from theirs.
constexpr float kInfoWidth = 1330;
constexpr float kInfoBottom = 84 + kRimClearance;
constexpr float kInfoTop = 304 - kRimClearance;
constexpr float kTowerSpeed = 1800;
constexpr float kNearEnough = 10;

constexpr float kTowerMinTime = 0.5f;
constexpr float kTowerMaxTime = 2.0f;
constexpr float kQuickMinTime = 0.3f;
constexpr float kQuickMaxTime = 1.0f;
constexpr float kSameOffsetTime = 0.1f;
/// After the submarine has settled, before the coins are handed over.
constexpr float kClaimAfterSettling = 0.2f;

// Higher lies in front: the frame covers the edges of the scroll view and the sea, while the title
// and the message lie over the frame.
constexpr int kScrollZ = 1;
constexpr int kSeaZ = 2;
constexpr int kFrameZ = 5;
constexpr int kTitleZ = 6;
constexpr int kInfoZ = 7;
constexpr int kFarZ = -100;
constexpr int kNearZ = 100;
constexpr int kTowerZ = 20;

constexpr LabelStyle kSubmarineTitleStyle{.size = {140, {{Cjk | Hi, 135}, {Th, 150}}},
                                          .color = {252, 255, 97},
                                          .outline = {{168, 71, 0}, 6},
                                          .shadow = {{168, 71, 0}, 0, -4},
                                          .fitWidth = kTitleWidth,
                                          .arcRadius = 4500};
// A larger radius bends less, so the Russian title is flatter than the others.
constexpr float kRussianArc = 5500;
constexpr TimerOptions kTimerOptions{.fontSize = 70,
                                     .textColor = color::kWhite,
                                     .outlineColor = {0, 112, 198},
                                     .outlineSize = 4,
                                     .perfectWidth = units(236)};
constexpr Color kInfoInk{8, 84, 210};
constexpr LabelStyle kCollectedStyle{.size = {75, {{Cjk | Hi, 70}, {Th, 85}}},
                                     .outline = {kInfoInk, 6},
                                     .shadow = {kInfoInk, 0, -4},
                                     .fitBox = {kInfoWidth, kInfoTop - kInfoBottom}};

SubmarineData* submarine() {
    return DataManager::currentUser()->getSubmarineData();
}

}  // namespace

SubmarineLayer::SubmarineLayer()
    : AlertBoard(
          {.perfectHeight = 3200, .closeFile = "SubmarineLayer/button_close.png", .closePosition = {1500, 2265}}) {
    for (const char* picture : {kFarBackground, kNearBackground, kFrame}) pictures_.add(picture);
}

Node* SubmarineLayer::createBackgroundNode() {
    return makeGroup(kWidth, kHeight);
}

// The order matters. The record is set before the title, whose countdown reads it; the tower
// exists before anything scrolls, because the scroll handler uses it; and the button exists before
// checkTotalCollected, which may hide it. The opening offset comes last, once the tower has given
// the scroll view its height.
bool SubmarineLayer::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::Scale);
    submarineData_ = submarine();
    place(pictures_.show(kFrame), this, {0, 0}, {anchor::kBottomLeft, kFrameZ});
    createTitle();
    createSrollBg();
    createTowerNode();
    createVideoMenuItem();
    checkTotalCollected();
    scrollLayer_->setContentOffset({0, towerNode_->getTowerOffsetY(submarineData_->getCurrentStage())}, false);
    return true;
}

void SubmarineLayer::createTitle() {
    LabelStyle title = kSubmarineTitleStyle;
    if (Ru.isCurrent()) title.arcRadius = kRussianArc;
    place(makeLabel("SubmarineLayer.title", title), this, {kTitleX, kTitleY + perLanguage(0, {{Th | Hi, kLowTitle}})},
          kTitleZ);

    auto* plate = place("SubmarineLayer/timerBg.png", this, {kMid, kTimerY}, kTitleZ);
    UISpineAnimation* clock = place(loopSpine(UISpineFileID::Clock), plate, {kClockX, kMid});
    if (clock) clock->setScale(0.6f);
    // Remembered once, so that each tick places the clock from its home and not from where the
    // previous tick left it.
    const float clockHomeX = clock ? clock->getPosition().x : 0;
    TimerLabel* timer = place(TimerLabel::create(kTimerOptions), plate, {kTimerX, kMid});
    // The dialog stays open and usable when the day runs out; only the clock stops, beside the ended word.
    runCountdown(
        timer, [this] { return submarineData_->getRemainSeconds(); },
        [timer, clock, clockHomeX](int seconds) {
            timer->updateTimerLabel(seconds);
            if (!clock) return;
            const bool ended = seconds == 0;
            // Captures by value because the delayed run below calls it after this tick's locals
            // are gone.
            const auto standBeside = [=] { setClockBeside(*clock, clockHomeX, *timer, kClockGap, ended); };
            standBeside();
            // The word is fitted anew once the dialog is on stage, at the size that reads there, and the countdown
            // ticks no more to follow it.
            if (!ended) return;
            clock->run(act::after(0, standBeside));
            stopClock(clock);
        });
}

void SubmarineLayer::createSrollBg() {
    if (scrollLayer_) return;
    scrollLayer_ = VTScrollLayer::create(unitSize(kViewWidth, kViewHeight));
    scrollLayer_->setDirection(VTScrollLayer::Direction::Vertical);
    // No bounce, so the tower cannot be pulled past its ends.
    scrollLayer_->setMaxBounceDistanceY(0);
    scrollLayer_->setCascadeOpacity(true);
    scrollLayer_->didScrollCallback = [this](VTScrollLayer* layer) { onScrollLayerDidScroll(layer); };
    place(scrollLayer_, this, {kMid, kViewBottom}, {anchor::kBottom, kScrollZ});
    place(loopSpine(UISpineFileID::SubmarineSea), this, {kMid, kSeaY}, kSeaZ);

    const auto addToBound = [this](Node* node, float y, Vec2 anchorPoint, int z) {
        // A picture or animation that could not be made is left out, and the rest of the scene
        // still builds.
        if (!node) return;
        node->setAnchorPoint(anchorPoint);
        node->setPosition({scrollLayer_->width() / 2, units(y)});
        scrollLayer_->addChildToBound(node, z);
    };
    {
        // Deep water has no need of transparency.
        const ScopedPixelFormat opaque(PixelFormat::Rgb888);
        // The block ends right after this picture, so the opaque format does not reach the near
        // background, which lies in front and must let the scene show through.
        scrollBgNode_ = pictures_.show(kFarBackground);
    }
    addToBound(scrollBgNode_, 0, anchor::kBottom, kFarZ);
    addToBound(loopSpine(UISpineFileID::SubmarineBackground, "Bg_4"), kBackgroundSpineY, anchor::kCenter, kFarZ);
    addToBound(loopSpine(UISpineFileID::SubmarineBackground, "Bg_3"), kBackgroundSpineY, anchor::kCenter, kNearZ);
    addToBound(pictures_.show(kNearBackground), 0, anchor::kBottom, kNearZ);
}

void SubmarineLayer::createTowerNode() {
    if (towerNode_) return;
    towerNode_ = TowerNode::create();
    towerNode_->setAnchorPoint(anchor::kBottom);
    scrollLayer_->addChild(towerNode_, kTowerZ);
    // The tower alone decides how far the view scrolls.
    scrollLayer_->setScrollSize({scrollLayer_->width(), towerNode_->getTowerScrollHeight()});
}

// Moves the far background more slowly than the tower, for depth. The share is how much of the
// scroll range has been used, and the picture shifts by that share of its own surplus height. With
// a view of 1350, a tower of 5350 and a picture of 2350, an offset of -2000 gives 2000 / 4000 =
// 0.5 and puts the picture at -500. A tower that just fits has no range and would divide by zero.
void SubmarineLayer::onScrollLayerDidScroll(VTScrollLayer* layer) {
    const float k = towerNode_->getTowerBoundHeight() - towerNode_->getTowerScrollHeight();
    if (std::abs(k) < 1e-4f || !scrollBgNode_) return;
    const float share = std::abs(layer->getContentOffset().y / k);
    scrollBgNode_->setPositionY(share * (towerNode_->getTowerBoundHeight() - scrollBgNode_->height()));
}

// The video

void SubmarineLayer::createVideoMenuItem() {
    if (videoMenuItem_) return;
    videoMenuItem_ = place(CommonVideoItem::createGreenBig(nullptr, kButtonWidth, gameText("Common.Claim")), menu_,
                           {kMid, kButtonY});
    videoMenuItem_->setRepeatBonuceAction(true);
    // The record counts its own cool-down and reports the video itself.
    video_ = RewardedVideo::attach(this, VideoAdType::None, [this] { onVideoAdDidCompleted(); });
    video_->updateStatusCallback = [this] { onUpdateVideoAdStatus(); };
    video_->startOnTap(videoMenuItem_);
}

// Paints the button for the first state that holds: everything collected, cooling down, video
// ready, still loading. The old countdown is stopped first, or it would go on writing its time
// over the new state. When a cool-down runs out, a refresh is asked for so that the button can
// leave it.
void SubmarineLayer::onUpdateVideoAdStatus() {
    if (!videoMenuItem_) return;
    stopCountdown(videoMenuItem_);
    if (submarineData_->isTotalCollected()) return videoMenuItem_->showTitle(false);
    if (submarineData_->getVideoRemainSeconds() > 0) {
        videoMenuItem_->showCD();
        runCountdown(
            videoMenuItem_, [this] { return submarineData_->getVideoRemainSeconds(); },
            [button = videoMenuItem_](int seconds) { button->updateTimeLabel(seconds); },
            [this] { video_->refresh(); });
    } else if (RewardedVideo::isReady()) {
        videoMenuItem_->showTitle(true);
    } else {
        videoMenuItem_->showLoading();
    }
}

// The scroll view is switched along with the dialog, so that the tower cannot be dragged during a
// climb. It may not exist yet when this is called.
void SubmarineLayer::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    if (!scrollLayer_) return;
    if (enabled) {
        scrollLayer_->enableTouch();
    } else {
        scrollLayer_->disableTouch();
    }
}

// A step up the tower

void SubmarineLayer::onVideoAdDidCompleted() {
    if (submarineData_->isTotalCollected()) return;
    // Read before the record takes the video, since the animation needs the stage it starts from.
    const int from = submarineData_->getCurrentStage();
    Reward* reward = submarineData_->onVideoAdDidCompleted();
    // Without a reward nothing has been locked yet, so the dialog simply stays usable.
    if (!reward) return;
    // The stage and its coins are saved together at once, so a watched video is never lost nor paid twice.
    DataManager::saveUserData();
    // Stays locked until claimRewardLayerDidDismiss, which unlocks on both of its paths.
    setEnabled(false);
    stopCountdown(videoMenuItem_);
    videoMenuItem_->showTitle(false);

    const float back = quickMoveToBegin(from);
    const float move = towerNode_->getSubmarineMoveTime();
    towerNode_->runSubmarineMove(back, move);
    towerNode_->getTowerProgressNode()->updateToCurrentProgress(back + TowerNode::kSubmarineStartTime, move, from,
                                                                from + 1);
    // The sum of everything before it: with 0.3 seconds of scrolling back and a move of 1 second,
    // the claim opens 1.5 seconds plus the submarine's start time from now.
    delayShowClaimRewardLayer(back + TowerNode::kSubmarineStartTime + move + kClaimAfterSettling, reward);
}

// Brings the stage into view and returns how long that takes, for the caller to add to its delays.
// Within 10 units it neither moves nor waits. The time is the distance as a fraction of the whole
// tower, kept between 0.3 and 1 second: a tenth of the tower takes 0.3, half of it 0.5.
float SubmarineLayer::quickMoveToBegin(int stage) {
    const float target = towerNode_->getTowerOffsetY(stage);
    const float distance = std::abs(scrollLayer_->getContentOffset().y - target);
    if (distance < units(kNearEnough)) return 0;
    const float seconds = std::clamp(distance / towerNode_->getTowerScrollHeight(), kQuickMinTime, kQuickMaxTime);
    scrollLayer_->setContentOffset({0, target}, seconds);
    return seconds;
}

float SubmarineLayer::getTowerScrollTime(float from, float to) const {
    const float distance = std::abs(to - from);
    if (distance < 0.01f) return kSameOffsetTime;
    // At 1800 units a second one storey of 374 would take 0.21 seconds, so it is raised to 0.5;
    // distances from 900 to 3600 units keep the true speed. Sorting the two limits keeps the clamp
    // valid whichever constant is larger, as a low bound above the high one is undefined.
    return std::clamp(distance / units(kTowerSpeed), std::min(kTowerMinTime, kTowerMaxTime),
                      std::max(kTowerMinTime, kTowerMaxTime));
}

void SubmarineLayer::delayShowClaimRewardLayer(float delay, Reward* reward) {
    // The closure holds a reference of its own, so the reward outlives the delay.
    run(act::after(delay, [this, reward = Retained(reward)] { showClaimRewardLayer(reward); }));
}

void SubmarineLayer::showClaimRewardLayer(Reward* reward) {
    if (!reward) return;
    towerNode_->getTowerProgressNode()->showCollected(submarineData_->getCurrentStage());
    ClaimRewardsLayer* claim = ClaimRewardsLayer::create(reward);
    // With no dialog to dismiss, the dismissal is run directly; otherwise input would stay locked.
    if (!claim) return claimRewardLayerDidDismiss();
    claim->collectRewardCallback = collectRewardCallback;
    claim->didDismissCallback = [this](AlertBoard*) { claimRewardLayerDidDismiss(); };
    claim->showInNode(this, true);
}

// The record already stands on the new stage here, so the stage just left is one lower, and the
// scroll time is measured between those two. At the top there is nothing to scroll to, and the
// message takes the button's place.
void SubmarineLayer::claimRewardLayerDidDismiss() {
    if (submarineData_->isTotalCollected()) {
        checkTotalCollected();
        return setEnabled(true);
    }
    const int stage = submarineData_->getCurrentStage();
    const float target = towerNode_->getTowerOffsetY(stage);
    const float seconds = getTowerScrollTime(towerNode_->getTowerOffsetY(stage - 1), target);
    scrollLayer_->setContentOffset({0, target}, seconds);
    // Brings the button out of the closed state set when the video completed. Taps still wait for
    // the scroll to end.
    video_->refresh();
    run(act::after(seconds, [this] {
        towerNode_->showSubmarineCoinsTip();
        setEnabled(true);
    }));
}

// Runs on opening, for a tower finished earlier, and again after the last claim.
void SubmarineLayer::checkTotalCollected() {
    if (!submarineData_->isTotalCollected()) return;
    LabelExt* info = place(makeLabel("SubmarineLayer.info", kCollectedStyle), this,
                           {kMid, perLanguage(kButtonY, {{Hi, 180}})}, kInfoZ);
    // The box is centred: (1620 - 1330) / 2 = 145, so it runs from 145 to 1475.
    info->keepWithin(unitRect((kWidth - kInfoWidth) / 2, kInfoBottom, kInfoWidth, kInfoTop - kInfoBottom));
    if (videoMenuItem_) videoMenuItem_->setVisible(false);
}

}  // namespace plumvale
