/*
 * Runs a dialog in which a finished rewarded video turns a wheel and its claimed prize moves a bar
 * towards a jackpot. The wheel's stop records the segment as owed and shows the prize; the claim
 * pays it, counts the video and, when the round is full, leads to the jackpot's own show and
 * claim. rewardPending_ and jackpotPending_ tell which claim is open and hold back
 * updateVideoStatus meanwhile. counter_ keeps the counts, the cool-down and the owed segment that
 * these steps share. A daily timer and a cool-down timer ask for a refresh when their time is up.
 */
#include "liveops-ui/wheel/VideoSpinAlert.h"

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/config/DataConfig.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/graphics/ColorLayer.h"
#include "liveops-ui/wheel/LuckyWheel.h"
#include "liveops-ui/wheel/PaidSpinAlert.h"
#include "liveops-ui/wheel/SpinMenuItem.h"
#include "platform/ads/AdManager.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/effects/PlayArmature.h"
#include "ui/rewards/RewardNode.h"
#include "ui/tips/TipNode.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kBoardFile[] = "Alert/VideoSpinAlert/VideoSpinBoard.webp";
constexpr char kWheelFile[] = "Alert/VideoSpinAlert/VideoSpinBg.webp";
// Two separate keys, so that stopping the daily clock for a jackpot video leaves the cool-down
// timer alone, and the other way round.
constexpr std::string_view kDailyClockKey = "dailyClock";
constexpr std::string_view kCoolDownKey = "coolDown";

// Lengths in units; those of the dialog from its middle.
constexpr float kTitleY = 1070;
constexpr Spot kCountdownSpot{730, 95};
constexpr float kCloseX = -100;
constexpr float kCloseY = 1010;
constexpr float kBoardY = 80;
constexpr float kWheelY = 926;
constexpr Spot kProgressSpot{750, 85};
constexpr Vec2 kPointerAnchor{0.5f, 0.415f};
constexpr float kRewardRadius = 475;
constexpr float kRewardScale = 1.15f;
constexpr float kLightRadius = 720;
constexpr Vec2 kLightAnchor{0.5f, 0.21f};
// Measured from the board's lower left corner, though the button itself lives in menu_;
// createBoard converts it.
constexpr Vec2 kJackpotFromBoardCorner{1240, 110};
/// Beside the chest, over the bar that it ends, the tip leaves the wheel's segments in sight.
constexpr float kJackpotTipBeside = 100;
// The explanation stands between the wheel and the button, clear of the buttons at the foot of the hub behind.
constexpr float kButtonY = -1290;
constexpr float kInfoY = -966;
/// On the explanation, which it explains.
constexpr float kConsentY = -840;
constexpr Size kConsentSize{1050, 500};

constexpr LabelStyle kTitleLabel{.size = {140, {{Ru | De | Th | Hi, 130}}},
                                 .color = {255, 252, 0},
                                 .outline = {{194, 0, 0}, 4},
                                 .shadow = {{194, 0, 0}, 0, -6},
                                 .fitWidth = 900};
constexpr PerLanguage kTitleHeight{270, {{Cjk, 275}, {Th, 265}}};
constexpr LabelStyle kCountdownLabel{
    .size = 75, .typeface = Typeface::Latin, .color = {185, 80, 49}, .shadow = {kInfoLabelShadowColor, 0, -2}};
constexpr LabelStyle kInfoLabel{.size = {85, {{Cjk, 90}, {Th, 100}, {Ru | De, 78}}},
                                .color = {255, 242, 233},
                                .shadow = {{163, 46, 0}, 0, -6},
                                .fitBox = {1500, 250}};
constexpr LabelStyle kClaimLabel =
    kGreenButtonStyle.outlined(kGreenItemTitleShadowColor, 4).sized({130, {{Cjk | Vi, 120}}}).fitted(660);
constexpr PerLanguage kClaimLift{15, {{Cjk | Vi, 10}}};
constexpr LabelStyle kConsentText = kInfoStyle.sized(65).boxed(980, 250);
constexpr LabelStyle kConsentButtonText = kGreenButtonStyle.sized(65).boxed(470, 135);

constexpr int kResultZOrder = 20;
constexpr int kShadeOpacity = 216;
constexpr float kFade = 0.3f;
// As long as the prize's flight in spinActionDone, 0.3 + 0.4 seconds, so the claim button appears
// when the prize has arrived. Change them together.
constexpr float kClaimAfterReveal = 0.7f;
constexpr float kAfterClaim = 0.5f;
constexpr float kJackpotNodesAfter = 1.4f;
constexpr float kConsentCheckDelay = 1;
constexpr float kEventDelay = 0.1f;

}  // namespace

int VideoSpinAlert::progressPercentage(int progress) {
    // Hand-set stops rather than even fifths: progress 3 gives 58, not 60. The table has six
    // entries, so kVideoSpinJackpotCount must not exceed 5, or the lookup would read past its end.
    // A progress outside the range gives an empty bar.
    constexpr int kPercentages[] = {0, 19, 38, 58, 78, 100};
    return progress >= 0 && progress <= kVideoSpinJackpotCount ? kPercentages[progress] : 0;
}

VideoSpinAlert::VideoSpinAlert() : Listening({.keepsToSafeRoom = true}) {
    listen(kAdConsentCallbackEventUMPDidObtain,
           [this] { run(act::after(kEventDelay, [this] { consentUMPDidObtain(); })); });
    listen(kAdConsentCallbackEventUMPUpdateAlertDidCache, [this] { onUMPUpdateAlertDidCache(); });
}

Node* VideoSpinAlert::createBackgroundNode() {
    return Node::create(View::size());
}

bool VideoSpinAlert::createView() {
    // Fetched before anything is built, because createBoard already reads the progress from it,
    // and checked for a new day first, so that the bar doesn't open with yesterday's count.
    counter_ = DataManager::currentUser()->getAdData()->getSpinVideoAdData();
    counter_->checkResetVideoAdsCount();
    AlertBoard::createView();
    setAnimationType(Animation::Top);

    createTitle();
    place(makeIconButton("VideoSpinAlert/button_close.png", [this] { closeMenuItemAction(); }), menu_,
          {kRightEdge + kCloseX, kMid + kCloseY});
    createBoard();
    infoLabel_ = place(makeText({}, kInfoLabel), this, {kMid, kMid + kInfoY});
    createVideo();

    // Comes after the board, the info label and the watch button, since updateVideoStatus writes
    // to all three.
    video_->refresh();
    startDailyClock();
    return true;
}

void VideoSpinAlert::createTitle() {
    Node* title = place("VideoSpinAlert/titleBg.png", this, {kMid, kMid + kTitleY});
    place(makeLabel("VideoSpin.title", kTitleLabel), title, {kMid, kTitleHeight.current()});
    countdownLabel_ = place(makeText("00:00:00", kCountdownLabel), title, kCountdownSpot);
}

void VideoSpinAlert::createBoard() {
    board_ = place(pictures_.show(kBoardFile), this, {kMid, kMid + kBoardY});
    const Spot wheelSpot{kMid, kWheelY};
    wheel_ = place(LuckyWheel::create(kWheelFile), board_, wheelSpot);
    if (wheel_) {
        pictures_.add(kWheelFile);
        for (int segment = 0; segment < kWheelSegmentCount; ++segment) {
            // Segments count from 0 and the reward table from 1: segment 0 shows row 1.
            // spinActionDone uses the same shift, so the prize paid is the one drawn on the wheel.
            // A missing row leaves its segment bare.
            Reward* reward = DataConfig::shareInstance()->getVideoSpinReward(segment + 1);
            if (!reward) continue;
            RewardNode* node = RewardNode::createWithType(reward->getType(), reward->getCount(), true);
            node->setScale(kRewardScale);
            wheel_->placeOnSegment(segment, node, kRewardRadius);
        }
    }
    place("VideoSpinAlert/pointer.png", board_, wheelSpot, kPointerAnchor);

    place("VideoSpinAlert/progress-3.png", board_, kProgressSpot);
    progressBar_ =
        place(ProgressTimerExt::create(SpriteExt::create("VideoSpinAlert/progress-2.png")), board_, kProgressSpot);
    progressBar_->setBar({0, 0}, {1, 0});
    updateJackpotProgress(false);
    place("VideoSpinAlert/progress-1.png", board_, kProgressSpot);

    initLightSprites(board_, {.frames = {"VideoSpinAlert/light-1.png", "VideoSpinAlert/light-2.png"},
                              .radius = kLightRadius,
                              .centre = wheelSpot.in(board_->getContentSize()),
                              .anchorPoint = kLightAnchor});

    // The button is a child of menu_, so its place on the board has to be worked out in the
    // dialog's coordinates: the board's position less half its size is the corner. A board of 1000
    // by 800 at (600, 500) has it at (100, 100).
    const Vec2 corner = board_->getPosition() - Vec2(board_->width(), board_->height()) / 2;
    jackpotButton_ = place(makeIconButton("VideoSpinAlert/icon_jackpot.png", [this] { jackpotMenuItemAction(); }),
                           menu_, corner + units(kJackpotFromBoardCorner));
}

void VideoSpinAlert::createVideo() {
    video_ = RewardedVideo::attach(this, VideoAdType::Spin, [this] { adVideoDidCompleted(); });
    // The spin is paid at its claim, and only then counted.
    video_->leaveCountingToOwner();
    video_->preparesAfterAbandon = false;
    video_->startedCallback = [this] { startShowAdVideo(); };
    video_->abandonedCallback = [this] { videoAbandoned(); };
    video_->updateStatusCallback = [this] { updateVideoStatus(); };
    watchButton_ =
        place(SpinMenuItem::create(withClick([this] { watchMenuItemAction(); })), menu_, {kMid, kMid + kButtonY});
}

// An owed prize comes before everything else and ends the method, so neither the jackpot tip nor
// the consent check gets in the way of its claim. Otherwise the tip opens unasked only at the
// start of a round, and only with a video ready to watch.
void VideoSpinAlert::showActionDone() {
    AlertBoard::showActionDone();
    if (const std::optional<int> owed = counter_->getOwedSegment()) return showOwedPrize(*owed);
    if (counter_->getJackpotProgress() == 0 && RewardedVideo::isReady()) showJackpotRewardInfo();
    run(act::after(kConsentCheckDelay, [this] { checkDisplayUMPConsent(); }));
}

void VideoSpinAlert::setEnabled(bool enabled) {
    // Several delayed actions end in setEnabled(true). If the dialog was dismissed in the
    // meantime, the request becomes a disable, so that it can't be tapped on its way out.
    AlertBoard::setEnabled(enabled && !isDidDismiss());
}

void VideoSpinAlert::showPaidSpinAction() {
    playEffect(SoundEffect::ButtonClick);
    PaidSpinAlert* paid = PaidSpinAlert::create();
    if (!paid) return;
    // The paid wheel reports its rewards to the same receiver as this one, so the callback is
    // handed over before the alert is pushed.
    paid->collectRewardCallback = collectRewardCallback;
    pushAlert(paid);
}

void VideoSpinAlert::onTouchEnded(Touch& touch) {
    AlertBoard::onTouchEnded(touch);
    jackpotTip_.hide();
}

// The watch button and the clocks

/// Asking for a missing video is the `RewardedVideo`'s.
void VideoSpinAlert::updateVideoStatus() {
    // While a prize or jackpot waits for its claim, the button and the info text stay as they are.
    // The claim clears its flag first and refreshes later, which brings the button up to date.
    if (jackpotPending_ || rewardPending_ || !watchButton_) return;
    // Only the cool-down branch starts this timer again. Left running, it would write a clock over
    // the title of another state.
    unschedule(kCoolDownKey);
    updateJackpotProgress(false);
    // The order decides which reason is shown. With no videos left today, the cool-down doesn't
    // matter; with 2 left and 40 seconds to wait, the clock shows even if a video is already
    // loaded. Loading is what remains when only the video is missing.
    if (counter_->getVideoAdsRemainCount() < 1) {
        watchButton_->showVideoStatus(false);
        showInfo("VideoSpin.info_3");
    } else if (counter_->getVideoAdsRemainSeconds() >= 1) {
        showInfo("VideoSpin.info_4");
        watchButton_->showCDStatus();
        // Writes the first value at once; the timer's own first tick comes a second later.
        updateVideoAdsTimeLabel();
        schedule(kCoolDownKey, 1, [this] { updateVideoAdsTimeLabel(); });
    } else if (RewardedVideo::isReady()) {
        showInfo("VideoSpin.info_1");
        watchButton_->showVideoStatus(true);
        hideAdConsentBubble();
    } else {
        showInfo("VideoSpin.info_2");
        watchButton_->showLoadingStatus();
    }
}

void VideoSpinAlert::showInfo(const std::string& key) {
    infoKey_ = key;
    infoLabel_->setString(gameText(key));
}

void VideoSpinAlert::updateVideoAdsTimeLabel() {
    const int seconds = counter_->getVideoAdsRemainSeconds();
    // The timer stops itself here and leaves the next state to the refresh, rather than showing a
    // clock at zero.
    if (seconds < 1) {
        unschedule(kCoolDownKey);
        video_->refresh();
        return;
    }
    watchButton_->updateTitle(CommonUtil::secondsFormatting(seconds, true));
}

void VideoSpinAlert::startDailyClock() {
    // Updates once before the first tick, so a day that changed while the clock was stopped is
    // dealt with immediately. The clock is stopped around a round's last video and started again
    // by videoAbandoned or afterJackpotClaimed.
    updateTimeLabel();
    schedule(kDailyClockKey, 1, [this] { updateTimeLabel(); });
}

void VideoSpinAlert::updateTimeLabel() {
    // This is where a dialog left open past midnight gets its new day: the count is reset, then
    // the bar and the button follow. While this clock is stopped, no such reset can take the
    // progress away from under a jackpot.
    if (counter_->isResetDue()) {
        counter_->resetVideoAdsCount();
        updateJackpotProgress(false);
        video_->refresh();
    }
    // Time left in the device's day: 10 seconds into it, the label shows a whole day less 10
    // seconds.
    countdownLabel_->setString(CommonUtil::secondsFormatting(kSecondsPerDay - secondsIntoDay(deviceNow()), false));
}

float VideoSpinAlert::getProgressPercentage() const {
    return progressBar_->getPercentage();
}

void VideoSpinAlert::updateJackpotProgress(bool animated) {
    progressBar_->stopAllActions();
    const auto target = static_cast<float>(progressPercentage(counter_->getJackpotProgress()));
    // Only a rise is animated: 38 to 58 fills over 0.3 seconds, while the drop from 100 to 0 for a
    // new round is set at once. Stopping the old action first keeps an earlier fill from
    // overwriting the new value.
    if (animated && target > progressBar_->getPercentage()) {
        progressBar_->run(act::fillTo(kFade, target));
    } else {
        progressBar_->setPercentage(target);
    }
}

// A video and its spin

void VideoSpinAlert::watchMenuItemAction() {
    jackpotTip_.hide();
    watchButton_->resetScale();
    hideAdConsentBubble();
    video_->show();
}

bool VideoSpinAlert::isJackpotVideo() const {
    // The video isn't counted before its prize is claimed, so the one now playing is the progress
    // plus one. In a round of 5, this holds at progress 4.
    return counter_->getJackpotProgress() + 1 == kVideoSpinJackpotCount;
}

void VideoSpinAlert::startShowAdVideo() {
    if (!isJackpotVideo()) return;
    // The round's last video counts on the day it started, even if it ends after midnight.
    unschedule(kDailyClockKey);
    counter_->markJackpotVideoAd();
    double start = deviceNow();
    // A start in the very first second of a day is moved back to the day before: 00:00:00 is
    // stored as 23:59:59, so the video still belongs to the round it was meant to finish.
    if (secondsIntoDay(start) == 0) start -= 1;
    counter_->setVideoAdStartTime(start);
}

void VideoSpinAlert::videoAbandoned() {
    hideAdConsentBubble();
    // Other videos never stopped the daily clock, so there is nothing to undo for them. For a
    // round's last one, the mark is cleared before the clock restarts, and the clock may then
    // reset the day.
    if (!counter_->isJackpotVideoAd()) return;
    counter_->clearJackpotVideoAd();
    run(act::after(kEventDelay, [this] { startDailyClock(); }));
}

void VideoSpinAlert::adVideoDidCompleted() {
    // Stays off through the spin, the reveal and the claim. afterSpinClaimed turns it on again or,
    // when the round is full, afterJackpotClaimed does.
    setEnabled(false);
    hideAdConsentBubble();
    if (isJackpotVideo()) {
        unschedule(kDailyClockKey);
        counter_->markJackpotVideoAd();
    }
    watchButton_->showVideoStatus(false);
    showInfo("VideoSpin.info_1");
    if (!wheel_ || !wheel_->spin(acceptsSegment, [this](int segment) { spinActionDone(segment); })) {
        setEnabled(true);
    }
}

void VideoSpinAlert::showOwedPrize(int segment) {
    // As when the wheel has just stopped there: only the claim goes on.
    setEnabled(false);
    watchButton_->showVideoStatus(false);
    if (wheel_) wheel_->showSegmentOnTop(segment);
    // Shares the path of a live stop, so the segment is recorded as owed again and stays so until
    // the claim clears it.
    spinActionDone(segment);
}

bool VideoSpinAlert::acceptsSegment(int segment) {
    UserData* user = DataManager::currentUser();
    // Segments 1 and 7 are refused during unlimited lives, and 2, 4 and 6 while their booster is
    // locked. Segments 0, 3 and 5 pass in every case, so the wheel has somewhere to stop whatever
    // the player's state.
    switch (segment) {
        case 1:
        case 7: return !user->isUnlimitedLife();
        case 2: return !user->isBoosterLocked(BoosterType::StripesAndBomb);
        case 4: return !user->isBoosterLocked(BoosterType::Rainbow);
        case 6: return !user->isBoosterLocked(BoosterType::DoubleButterfly);
        default: return true;
    }
}

Node* VideoSpinAlert::createResultLayer(bool darkened) {
    Node* layer = makeGroup();
    layer->setContentSize(getContentSize());
    layer->setScale(alertContainerScale());
    addChildInLayer(layer, kResultZOrder);
    layer->setPosition(center());
    layer->setAnchorPoint(anchor::kCenter);
    if (darkened) {
        // Half as large again as the dialog, so that the darkening reaches beyond its edges.
        Node* shade = place(ColorLayer::create(color::kBlack, getContentSize() * 1.5f), layer);
        shade->setOpacity(0);
        shade->run(act::fadeTo(kFade, kShadeOpacity));
    }
    return layer;
}

void VideoSpinAlert::spinActionDone(int segment) {
    Reward* reward = DataConfig::shareInstance()->getVideoSpinReward(segment + 1);
    if (!reward) {
        // An empty slot pays nothing, and the video stays uncounted.
        setEnabled(true);
        return;
    }
    resultLayer_ = createResultLayer(true);
    // The board and the result layer have different parents, so the point goes through world
    // coordinates. The prize starts kRewardRadius above the wheel's middle, where the winning
    // segment's reward has come to rest.
    const Vec2 boardPoint = resultLayer_->toLocal(board_->toWorld(board_->center()));
    Node* holder = place(makeGroup(100, 100), resultLayer_, boardPoint + units(0, kRewardRadius));

    if (ParticleEmitter* glow = place(
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::VideoSpinReward1), holder)) {
        glow->setVisible(false);
        glow->stopEmitting();
        // The glow is held back for half a second, then restarted from its beginning to accompany
        // the end of the flight.
        glow->run(act::after(0.5f, [glow] {
            glow->setVisible(true);
            glow->restart();
        }));
    }
    if (ParticleEmitter* burst = place(
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::VideoSpinReward2), holder)) {
        burst->setRemoveWhenDone(true);
    }
    if (Armature* rays = place(playArmature(GameAnimationType::VideoSpinReward, "Show", false), holder)) {
        rays->setScale(VTResolutionManager::sharedInstance()->getFitBackgroundNodeScale());
        rays->setMovementHandler([](Armature* armature, MovementEvent event, const std::string& movement) {
            if (event == MovementEvent::Complete && movement == "Show") armature->play("Idle", true);
        });
    }

    RewardNode* node = place(RewardNode::createWithType(reward->getType(), reward->getCount(), true), holder);
    shownRewards_.emplace_back(node);
    node->setScale(0);
    node->run(act::sequence(act::sineOut(act::scaleTo(0.3f, 1)), act::sineIn(act::scaleTo(0.4f, 1.8f))));
    holder->run(
        act::sequence(act::sineOut(act::moveBy(0.3f, units(0, 300))), act::sineIn(act::moveTo(0.4f, boardPoint))));

    run(act::after(kClaimAfterReveal, [this] { showCliamMenuItem(); }));
    playEffect(SoundEffect::Reward);
    // Tells claimMenuItemAction that this claim still has to be credited.
    rewardPending_ = true;
    // Owed in the save until the claim, so that a player who leaves before it is offered the prize again.
    counter_->oweSegment(segment);
}

void VideoSpinAlert::showCliamMenuItem() {
    // One claim button at a time: removeResult clears the pointer, which lets the jackpot's claim
    // build its own.
    if (claimLayer_) return;
    claimLayer_ = createResultLayer(false);
    claimMenu_ = place(Menu::create(), claimLayer_, {0, 0}, anchor::kBottomLeft);
    claimMenu_->setContentSize(getContentSize());
    claimMenu_->setCascadeOpacity(true);
    // Not tappable until the button has finished growing; the sequence below enables it.
    claimMenu_->setEnabled(false);

    auto* claim = MenuItemSpriteExt::create("VideoSpinAlert/buttonBg-1.png", "VideoSpinAlert/buttonBg-2.png",
                                            [this] { claimMenuItemAction(); });
    place(makeLabel("Common.Claim", kClaimLabel), claim, {kMid, kMid + kClaimLift.current()}, 1);
    place(claim, claimMenu_, {kMid, kMid + kButtonY});
    claim->setScale(0);
    claim->setOpacity(0);
    claim->run(act::sequence(act::group(act::backOut(act::scaleTo(0.4f, 1)), act::sineOut(act::fadeIn(kFade))),
                             act::call([this] { claimMenu_->setEnabled(true); })));
}

// Claims

void VideoSpinAlert::claimMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // Comes first, so that a second tap can't claim again while the layers fade.
    claimMenu_->setEnabled(false);
    // The jackpot was paid with the prize that brought it.
    flyShownRewards(rewardPending_);
    removeResult();
    // One button serves both claims. afterSpinClaimed may set jackpotPending_ itself, and the else
    // keeps this same tap from claiming the jackpot too. The rewards fly before removeResult, as
    // their positions are read from nodes on the layer.
    if (std::exchange(rewardPending_, false)) {
        afterSpinClaimed();
    } else if (std::exchange(jackpotPending_, false)) {
        afterJackpotClaimed();
    }
}

void VideoSpinAlert::flyShownRewards(bool credit) {
    UserData* user = DataManager::currentUser();
    for (const RewardNode* node : shownRewards_) {
        // True for a wheel prize; false for the jackpot, whose rewards only fly, having been
        // credited in afterSpinClaimed.
        if (credit) user->claimReward(node->getReward(), TACoinBonus::VideoSpin, true);
        if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(node), node->getReward());
    }
    shownRewards_.clear();
}

void VideoSpinAlert::removeResult() {
    claimMenu_ = nullptr;
    // The members are emptied before the fade starts, so the jackpot can put up new layers while
    // the old ones are still disappearing and removing themselves.
    for (Node* node : {std::exchange(resultLayer_, nullptr), std::exchange(claimLayer_, nullptr)}) {
        if (node) node->run(act::sequence(act::fadeOut(kFade), act::removeSelf()));
    }
}

void VideoSpinAlert::afterSpinClaimed() {
    // The video counts with its prize, so that a kill keeps both or neither, cool-down included.
    DataManager::currentUser()->getAdData()->videoDidCompleted(VideoAdType::Spin);
    counter_->clearOwedSegment();
    // Read after videoDidCompleted, so it includes this video: in a round of 5, the claim at
    // progress 4 brings 5 and opens the jackpot.
    if (counter_->getJackpotProgress() == kVideoSpinJackpotCount) {
        // Paid with the prize, in the step that saves the count: a load takes the progress from the count, and would
        // forget a jackpot that waited for its own claim. Its dialog shows it arriving.
        DataManager::currentUser()->claimRewards(counter_->getJackpotRewards(), TACoinBonus::VideoSpin, true);
        jackpotPending_ = true;
        // The flag set above keeps updateVideoStatus away during this second: after 0.5 seconds
        // the bar fills up, and 0.5 seconds later the jackpot comes out of its button.
        run(act::sequence(act::delay(kAfterClaim), act::call([this] { updateJackpotProgress(true); }),
                          act::delay(kAfterClaim), act::call([this] { showJackpotRewardAction(); })));
        return;
    }
    DataManager::saveUserData();
    run(act::sequence(act::delay(kAfterClaim), act::call([this] {
                          updateJackpotProgress(true);
                          setEnabled(true);
                          video_->refresh();
                      })));
}

void VideoSpinAlert::afterJackpotClaimed() {
    // Undoes the fade and hide of showJackpotRewardAction.
    getLayerContainer()->setVisible(true);
    getLayerContainer()->run(act::sineIn(act::fadeIn(kFade)));
    menu_->run(act::fadeIn(kFade));
    // The round is closed first; only then may a day that ended during the last video reset the
    // counts. Saving follows both, and the daily clock can run again because no jackpot depends on
    // the old count any more.
    counter_->didClaimJackpotReward();
    counter_->checkResetVideoAdsCount();
    DataManager::saveUserData();
    startDailyClock();
    updateJackpotProgress(false);
    run(act::sequence(act::delay(kAfterClaim), act::call([this] {
                          setEnabled(true);
                          video_->refresh();
                      })));
}

void VideoSpinAlert::showJackpotRewardAction() {
    resultLayer_ = createResultLayer(false);
    const Vec2 from = resultLayer_->toLocal(NodeUtil::convertToWorldSpace(jackpotButton_));
    const Vec2 to = resultLayer_->toLocal(board_->toWorld(board_->center()));
    if (Armature* jackpot =
            place(playArmature(GameAnimationType::VideoSpinJackpot, "Show", false), resultLayer_, from)) {
        jackpot->setMovementHandler([](Armature* armature, MovementEvent event, const std::string& movement) {
            if (event == MovementEvent::Complete && movement == "Show") armature->play("Idle", true);
        });
        jackpot->setScale(0.3f);
        jackpot->run(
            act::sineIn(act::group(act::scaleTo(0.25f, 1), act::bezierTo(0.5f, from, to + units(200, 400), to))));
    }
    setEnabled(false);
    // The rewards appear after 1.4 seconds and the claim button at 1.9. Everything is shown on the
    // result layer, which stays visible while the dialog's container and menu fade out behind it.
    run(act::sequence(act::delay(kJackpotNodesAfter), act::call([this] { showJackpotRewardNodes(); }),
                      act::delay(kAfterClaim), act::call([this] { showCliamMenuItem(); })));
    getLayerContainer()->run(act::sequence(act::sineIn(act::fadeOut(kAfterClaim)), act::hide()));
    menu_->run(act::fadeOut(kAfterClaim));
}

void VideoSpinAlert::showJackpotRewardNodes() {
    const auto& rewards = counter_->getJackpotRewards();
    const Vec2 start = resultLayer_->center() + units(0, 200);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto slot = static_cast<float>(i);
        Vec2 target = resultLayer_->center() + units(0, 800);
        // Three rewards form an arch: x of -400, 0 and 400, with the outer two 150 lower. Two
        // stand at -200 and 200 on one level. A single one keeps the middle.
        if (rewards.size() == 3) target += units(400 * (slot - 1), slot == 1 ? 0 : -150);
        if (rewards.size() == 2) target += units(400 * (slot - 0.5f), 0);
        RewardNode* node = place(RewardNode::create(rewards[i]), resultLayer_, start, kResultZOrder);
        shownRewards_.emplace_back(node);
        node->setScale(0.3f);
        node->setOpacity(0);
        node->run(act::sineIn(act::group(act::moveTo(0.35f, target), act::scaleTo(0.35f, 1.3f), act::fadeIn(0.15f))));
    }
    playEffect(SoundEffect::Reward);
}

// Tips

void VideoSpinAlert::jackpotMenuItemAction() {
    if (jackpotTip_.isShownOrGoing()) return jackpotTip_.hide();
    showJackpotRewardInfo();
}

void VideoSpinAlert::showJackpotRewardInfo() {
    if (jackpotTip_.get() || !jackpotButton_) return;
    TipNode* tip = TipNode::createWithRewards(counter_->getJackpotRewards(), {}, DirectionType::Right);
    const Vec2 beside = jackpotButton_->getPosition() - units(kJackpotTipBeside, 0);
    jackpotTip_.show(tip, this, beside);
}

void VideoSpinAlert::checkDisplayUMPConsent() {
    // Called a second after its trigger, so the state is read afresh. The bubble is offered only
    // when nothing is spinning or waiting for a claim, a video could be watched now, none is
    // ready, and the rejected consent can be asked for again.
    const bool idle = !(wheel_ && wheel_->isSpinning()) && !rewardPending_ && !jackpotPending_;
    if (idle && counter_->canWatchVideoAd() && !RewardedVideo::isReady() &&
        AdManager::isUMPConsentRejectedAndReadyAgain()) {
        showAdConsentBubble();
    }
}

void VideoSpinAlert::showAdConsentBubble() {
    if (consentHint_.get()) return;
    // The two bubbles don't stand open together; the consent hint takes over.
    jackpotTip_.hide();
    TipNode* hint = TipNode::create(kConsentSize, DirectionType::Down);
    place(makeLabel("VideoSpin.updateConsentsTip", kConsentText), hint, {kMid, 365});
    Menu* menu = place(Menu::create(), hint, {0, 0}, anchor::kBottomLeft);
    // Gives the menu the hint's size, against which the button's spot below is resolved.
    menu->setContentSize(hint->getContentSize());
    auto* update =
        makeButton({"Common/buttonBg_10_1.png", "Common/buttonBg_10_1.png", "Common/buttonBg_10_2.png"}, 590,
                   makeLabel("AboutUs.UpdateConsents2", kConsentButtonText), [this] { updateConsentsAction(); });
    place(update, menu, {kMid, 145});
    consentHint_.show(hint, this, {kMid, kMid + kConsentY});
}

void VideoSpinAlert::updateConsentsAction() {
    AdManager::showUMPConsentOptionsAlert();
}

void VideoSpinAlert::onUMPUpdateAlertDidCache() {
    run(act::after(kConsentCheckDelay, [this] { checkDisplayUMPConsent(); }));
}

void VideoSpinAlert::hideAdConsentBubble() {
    consentHint_.hide();
}

void VideoSpinAlert::consentUMPDidObtain() {
    // The event also arrives when consent was not accepted; the bubble then stays. Once accepted,
    // a video is requested only if none is ready.
    if (!AdManager::isUMPConsentObtainedAndAccepted()) return;
    hideAdConsentBubble();
    if (!RewardedVideo::isReady()) AdManager::prepareAdVideo();
}

}  // namespace plumvale
