/*
 * Stages a claim in three steps: entrance, rewards and way out. With a box, the entrance flies it
 * to the middle and delays the rewards; without one, a shine and the rewards come at once.
 * `showRewards` builds the row first, because the title, subtitle and button are placed by its
 * height. A tap on Claim runs the callbacks, starts the collecting or the counters, and dismisses
 * the layer.
 */
#include "ui/rewards/ClaimRewardsLayer.h"

#include "ui/Widgets.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/rewards/RewardStage.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {
namespace {

constexpr UISpineFileID kShine = UISpineFileID::PiggyBankOpenShine;
constexpr float kBoxFlightSeconds = 0.5f;
// Counted from the start of the flight, so 1 second of it is left once the box has landed.
constexpr float kBoxOpenedAfter = 1.5f;
constexpr float kReadyAfter = 0.8f;

}  // namespace

// The box has no parent until `flyBoxIn` adds it, so `box_` has to retain it until then.
ClaimRewardsLayer::ClaimRewardsLayer(RewardList rewards, UISpineAnimation* box)
    : rewards_(std::move(rewards)), box_(box) {}

ClaimRewardsLayer::~ClaimRewardsLayer() {
    // Overrides in derived classes do not run from here, so they must release their own resources.
    ClaimRewardsLayer::unload();
}

void ClaimRewardsLayer::unload() {
    AlertBoard::unload();
    UISpineLoader::sharedInstance()->unload(kShine);
}

Node* ClaimRewardsLayer::createBackgroundNode() {
    return Node::create(View::size());
}

bool ClaimRewardsLayer::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::None);
    return true;
}

// The entrance

void ClaimRewardsLayer::runShowAlertAction(Animation) {
    showShadowLayer(true);
    if (box_) {
        flyBoxIn();
        run(act::after(kBoxOpenedAfter, [this] { showRewards(); }));
    } else {
        showShine();
        showRewards();
    }
}

void ClaimRewardsLayer::flyBoxIn() {
    // Must be read before the box is added: until then its position is a screen position.
    const Vec2 from = backgroundNode_->toLocal(box_->getPosition());
    // The curve's control point is halfway across and 200 units above the higher end, so the box
    // flies in an arc from below as well as from above.
    const Vec2 over{(from.x + center().x) / 2, std::max(from.y, center().y) + units(200)};
    // Makes up for the container's scale, so the box does not jump in size when added: at a
    // container scale of 0.8, a box of scale 1 gets 1.25.
    box_->setScale(box_->getScale() / alertContainerScale());
    box_->setPosition(from);
    addChild(box_);

    // The three play in turn, and only "Opened" loops.
    box_->setAnimation("Show", false);
    box_->addAnimation("Open", false);
    box_->addAnimation("Opened", true);
    box_->run(act::group(act::bezierTo(kBoxFlightSeconds, from, over, center()), act::scaleTo(kBoxFlightSeconds, 2)));
}

void ClaimRewardsLayer::showShine() {
    if (Node* shine = place(loopSpine(kShine), this)) {
        shine->setScale(0.8f);
        NodeUtil::runShowAction(shine);
    }
}

void ClaimRewardsLayer::showRewards() {
    if (Node* burst =
            place(GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MonthlyBonus), this)) {
        burst->setScale(0.5f);
    }

    // Five look better as three over two than as four over one.
    const int perRow = rewards_.size() == 5 ? 3 : 4;
    rewardRow_ = place(makeRewardRow(rewards_, {.step = 380, .scale = 1.3f, .perRow = perRow, .rowStep = 420}), this);
    // The band never shrinks below its earlier height, 1000 by default. This must precede
    // `showTitle`, `showSubtitle` and `showClaimButton`, which read it.
    rewardsHeight_ = std::max(rewardsHeight_, inUnits(rewardRow_->height()));
    NodeUtil::runShowAction(rewardRow_);

    showTitle();
    showSubtitle();
    showInfo();
    showClaimButton();
    run(act::after(kReadyAfter, [this] { showActionDone(); }));
    playEffect(SoundEffect::Reward);
}

void ClaimRewardsLayer::showTitle() {
    NodeUtil::runShowAction(place(makeRewardTitle(), this, {kMid, getTitlePositionY()}), 0.1f);
}

Coordinate ClaimRewardsLayer::getTitlePositionY() const {
    // With the default band of 1000 the title stands 500 + 300 = 800 units above the middle, or
    // 1050 with a subtitle, which itself takes 700.
    return kMid + rewardsHeight_ / 2 + (subtitle_.empty() ? 300 : 550);
}

void ClaimRewardsLayer::showSubtitle() {
    if (subtitle_.empty()) return;
    LabelExt* label = createInfoLabel(subtitle_);
    label->setPerfectDimension(unitSize(1400, 300));
    NodeUtil::runShowAction(place(label, this, {kMid, kMid + rewardsHeight_ / 2 + 200}), 0.15f);
}

LabelExt* ClaimRewardsLayer::createInfoLabel(const std::string& text) const {
    return makeText(text, kOnShadowStyle.sized({80, {{lang::Cjk, 75}, {lang::Th, 100}}}).lineSpaced(-10));
}

void ClaimRewardsLayer::showClaimButton() {
    auto* button = makeGreenButton("Common.Claim", [this](MenuItem* sender) { claimMenuItemAction(sender); });
    // Below the band by 500 units, thus 1000 below the middle for the default height.
    popInButton(place(button, menu_, {kMid, kMid - rewardsHeight_ / 2 - 500}), 0.25f);
}

// The way out

void ClaimRewardsLayer::claimMenuItemAction(MenuItem* sender) {
    claimCallback(sender);
    if (collectRewardCallback) {
        // The row takes over the callback, and only the booster counters are notified here.
        // Without a callback, `notifyRewardCounters` is called instead.
        rewardRow_->collect(collectRewardCallback);
        notifyBoosterCounters(rewards_);
    } else {
        notifyRewardCounters(rewards_);
    }
    // Comes last, as the steps above still need the row and the rewards.
    dismiss(true);
}

void ClaimRewardsLayer::runDismissAlertAction(Animation, bool) {
    fadeAway();
}

}  // namespace plumvale
