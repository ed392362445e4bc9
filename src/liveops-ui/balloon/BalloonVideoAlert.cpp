/*
 * Plays two scenes in one dialog: an invitation to watch a video, then the gift that the video
 * earned. When the video completes, the invitation fades, an opening animation plays and a random
 * gift pops up with its Claim button; input stays off from the first of these steps until the
 * button has finished appearing. Claim credits the gift on show, saves and closes. Whether the
 * video was completed also decides if the back key works and how the dialog leaves.
 */
#include "liveops-ui/balloon/BalloonVideoAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "ui/Widgets.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/rewards/RewardNode.h"
#include "ui/rewards/RewardStage.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

struct GiftRow {
    RewardType type;
    int count;
};

// One row is drawn with an index from 0 to 8, so each has the same chance; listing a row twice
// would double its odds.
constexpr GiftRow kGifts[] = {
    {RewardType::Coins, 50},
    {RewardType::UnlimitedLives, 10},
    {RewardType::Booster1, 1},
    {RewardType::Booster2, 1},
    {RewardType::Booster3, 1},
    {RewardType::UnlimitedBooster1, 10},
    {RewardType::UnlimitedBooster2, 10},
    {RewardType::UnlimitedBooster3, 10},
    {RewardType::MergeEnergy, 10},
};

// In units from the middle of the dialog.
constexpr float kTitleY = 1150;
constexpr Vec2 kCloseAt{595, 1090};
constexpr float kBalloonY = 260;
constexpr float kGiftY = -600;
/// On the middle of the balloon's body, which its picture paints 90 units above its own middle.
constexpr float kInfoY = kBalloonY + 90;
constexpr float kVideoButtonY = -1100;
constexpr float kOpeningStartY = -620;
// Lies above the end of the flight, 300 against -50, so the gift rises past its resting place and
// comes down onto it.
constexpr float kOpeningControlY = 300;
constexpr float kOpeningEndY = -50;
constexpr float kRewardTitleY = 1000;
constexpr float kClaimY = -1000;

constexpr LabelStyle kTitle = kTitleStyle.fitted(900);
constexpr PerLanguage kTitleLift{20, {{Cjk, 25}, {Th, 15}}};
constexpr LabelStyle kInfo{.size = {80, {{Cjk, 85}, {Th, 95}, {Ru | De, 72}}},
                           .outline = {{150, 62, 36}, 6},
                           .shadow = {{0, 0, 0, 90}, 0, -4},
                           // As wide as the body is, inside its rim, where the box's top and foot meet it.
                           .fitBox = {820, 300}};

constexpr float kFade = 0.3f;
constexpr float kButtonDrop = 0.2f;
constexpr float kOpeningFlight = 0.5f;
constexpr float kRewardAfterOpening = 1.5f;
constexpr float kPop = 0.4f;
constexpr float kRewardScale = 1.2f;
constexpr float kSparkleScale = 0.5f;

}  // namespace

BalloonVideoAlert::BalloonVideoAlert() : AlertBoard({.perfectHeight = 3200}) {}

Node* BalloonVideoAlert::createBackgroundNode() {
    // An empty node as large as the view serves as the background, so offsets from the dialog's
    // middle are offsets from the middle of the view.
    return Node::create(View::size());
}

bool BalloonVideoAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Left);

    Node* banner = place("BalloonVideoAlert/titleBg.png", this, {kMid, kMid + kTitleY});
    place(makeLabel("BalloonVideoAd.title", kTitle), banner, {kMid, kMid + kTitleLift.current()});
    closeItem_ = place(makeIconButton("BalloonVideoAlert/close.png", [this] { closeMenuItemAction(); }), menu_,
                       {kMid + kCloseAt.x, kMid + kCloseAt.y});
    Node* balloon = place(pictures_.show("Alert/BalloonVideoAlert/Balloon.webp"), this, {kMid, kMid + kBalloonY});
    Node* gift = place(pictures_.show("Alert/BalloonVideoAlert/Gift.webp"), this, {kMid, kMid + kGiftY});
    Node* info = place(makeLabel("BalloonVideoAd.info", kInfo), this, {kMid, kMid + kInfoY});
    for (Node* node : {banner, balloon, gift, info}) {
        // A node that could not be made stays out of the list, so the fade later needs no check of
        // its own.
        if (!node) continue;
        // Lets the fade reach the children too; the title sits on the banner and goes with it.
        node->setCascadeOpacity(true);
        invitation_.push_back(node);
    }

    video_ = RewardedVideo::attach(this, VideoAdType::Balloon, [this] { adVideoDidCompleted(); });
    // The button is made without an action, and the video object is given charge of it.
    videoMenuItem_ = place(video_->drive(VideoMenuItem::createGreen(gameText("Common.Open"), nullptr)), menu_,
                           {kMid, kMid + kVideoButtonY});
    return true;
}

bool BalloonVideoAlert::isVideoAdCompleted() const {
    // False as well while no video is attached, so the dialog then behaves as an invitation.
    return video_ && video_->isVideoCompleted();
}

Reward* BalloonVideoAlert::getShownReward() const {
    // Null until the gift has been drawn; Claim pays what this returns.
    return rewardNode_ ? rewardNode_->getReward() : nullptr;
}

void BalloonVideoAlert::onKeyBackClicked() {
    // Back closes only the invitation. Once the video is completed it does nothing, which leaves
    // Claim as the way to the gift.
    if (!isVideoAdCompleted()) AlertBoard::onKeyBackClicked();
}

// The gift

/// The video has been counted on its placement by now.
void BalloonVideoAlert::adVideoDidCompleted() {
    // Input comes back only when the Claim button has finished popping up, so nothing can be
    // tapped between the two scenes.
    setEnabled(false);
    // Clearing the member as it is read means that a second call would find no button to animate.
    // The scale is reset and the repeating action switched off before the button shrinks.
    if (VideoMenuItem* button = std::exchange(videoMenuItem_, nullptr)) {
        button->resetScale();
        button->setRepeatBonuceAction(false);
        button->run(act::sequence(act::sineIn(act::group(act::scaleTo(kButtonDrop, 0), act::fadeOut(kButtonDrop))),
                                  act::hide()));
    }
    for (Node* node : invitation_) node->run(act::sineIn(act::fadeOut(kFade)));
    closeItem_->run(act::sequence(act::sineIn(act::fadeOut(kFade)), act::hide()));
    openGift();
}

void BalloonVideoAlert::openGift() {
    UISpineAnimation* opening = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::BalloonVideoAdReward);
    if (!opening) {
        // Without its opening the gift shows at once, so that the dialog always has its way out.
        showVideoReward();
        return;
    }
    const Vec2 start = center() + units(0, kOpeningStartY);
    place(opening, this, start);
    // The three parts play in turn: the first starts now, the others queue behind it, and the last
    // loops for as long as the dialog stands.
    opening->setAnimation("Show", false);
    opening->addAnimation("Open", false);
    opening->addAnimation("Opened", true);
    opening->run(act::group(act::scaleTo(kOpeningFlight, 1),
                            act::bezierTo(kOpeningFlight, start, center() + units(0, kOpeningControlY),
                                          center() + units(0, kOpeningEndY))));
    run(act::after(kRewardAfterOpening, [this] { showVideoReward(); }));
}

// Reached after the opening's delay, or directly when there is no opening. The gift is drawn here
// and kept in its node, where Claim finds it again, so it must be drawn just once for each video.
void BalloonVideoAlert::showVideoReward() {
    if (ParticleEmitter* sparkles =
            place(GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MonthlyBonus), this)) {
        sparkles->setScale(kSparkleScale);
    }
    const GiftRow& gift = kGifts[VTRandom::randomIntBetween(0, std::ssize(kGifts) - 1)];
    rewardNode_ = place(RewardNode::createWithType(gift.type, gift.count, true), this);
    // Starts from nothing: over 0.4 s the gift grows to 1.2, swinging a little past it before
    // settling, and has fully faded in by 0.3 s.
    rewardNode_->setScale(0);
    rewardNode_->setCascadeOpacity(true);
    rewardNode_->setOpacity(0);
    rewardNode_->run(act::group(act::backOut(act::scaleTo(kPop, kRewardScale)), act::sineOut(act::fadeIn(kFade))));
    playEffect(SoundEffect::Reward);
    NodeUtil::runShowAction(place(makeRewardTitle(), this, {kMid, kMid + kRewardTitleY}));

    SmallAlertMenuItem* claim =
        place(makeSmallGreenButton("Common.Claim", [this] { claimMenuItemAction(); }), menu_, {kMid, kMid + kClaimY});
    // Off while the pop drives the button's scale, and on again only after the pop has ended.
    claim->setRepeatBonuceAction(false);
    claim->setScale(0);
    claim->setOpacity(0);
    claim->run(act::sequence(act::group(act::backOut(act::scaleTo(kPop, 1)), act::sineOut(act::fadeIn(kFade))),
                             act::call([this, claim] {
                                 setEnabled(true);
                                 claim->setRepeatBonuceAction(true);
                             })));
}

void BalloonVideoAlert::claimMenuItemAction() {
    // A second tap while the dialog is leaving must not pay the gift twice.
    setEnabled(false);
    // Without a gift there is nothing to credit, but the dialog still closes.
    if (Reward* reward = getShownReward()) {
        DataManager::currentUser()->claimReward(reward, TACoinBonus::Balloon, true);
        // The gift and the video's count in one commit, so that a kill neither loses nor repeats them.
        DataManager::saveUserData();
        // Comes after the save and before the dismissal, while the gift still stands where its
        // position is read.
        if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(rewardNode_), reward);
    }
    dismiss(true);
}

void BalloonVideoAlert::runDismissAlertAction(Animation animation, bool callDone) {
    // An unanswered invitation leaves in the usual way. After the video the dialog fades instead,
    // whatever animation was asked for.
    if (!isVideoAdCompleted()) return AlertBoard::runDismissAlertAction(animation, callDone);
    fadeAway();
}

}  // namespace plumvale
