/*
 * Draws one medal box and turns taps on it into callbacks. The state is worked out from
 * MissionData whenever updateState is called, and a change swaps between the medal count, the Open
 * button and the claimed mark, which are built on first use and then only shown or hidden. A tap
 * reads MissionData afresh and calls claimCallback or tipCallback with the box's index; paying and
 * marking the box claimed are left to whoever set them.
 */
#include "liveops-ui/missions/MissionBoxNode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/missions/MissionData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

// In units.
constexpr float kBoxSize = 300;
// Shared by the medal count, the Open button and the claimed mark, so just one of them may be
// visible at a time.
constexpr float kBadgeY = 60;
constexpr float kBadgeLabelWidth = 150;

constexpr LabelStyle kOpenStyle =
    kGreenButtonStyle.sized(52).inFace(Typeface::Balanced).outlined(kGreenItemTitleOutlineColor, 3).fitted(150);

}  // namespace

bool MissionBoxNode::init(int index) {
    boxIndex_ = index;
    missionData_ = DataManager::currentUser()->getMissionData();
    setContentSize(unitSize(kBoxSize, kBoxSize));
    setCascadeOpacity(true);

    place("MissionAlert/icon_platform.png", this, {kMid, 80});
    boxMenu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    boxMenu_->setContentSize(getContentSize());
    const std::string locked = util::Format("MissionAlert/icon_lock_box_{0}.png", index);
    boxItem_ = MenuItemSpriteExt::create(locked, locked, util::Format("MissionAlert/icon_open_box_{0}.png", index),
                                         [this] { onBoxMenuItemAction(); });
    boxItem_->setZoomActionEnable(false);
    place(boxItem_, boxMenu_, {kMid, 100}, anchor::kBottom);
    // Comes last because updateState uses boxItem_ unchecked. boxState_ starts as None, so this
    // first call sets up the look in full.
    updateState();
    return true;
}

MissionBoxNode::State MissionBoxNode::stateNow() const {
    // Claimed is tested first, so a box that has been paid is not offered again whatever its medal
    // count.
    if (missionData_->isCliamedBox(boxIndex_)) return State::Claimed;
    return missionData_->isCanClaimBox(boxIndex_, 0) ? State::Claimable : State::Counting;
}

void MissionBoxNode::updateState() {
    const State state = stateNow();
    // Stores the new state while comparing it with the old one, so a call without a change costs
    // nothing and leaves the nodes alone.
    if (state == std::exchange(boxState_, state)) return;
    // Each state sets all three looks, so a box may jump from any state to any other without
    // passing through those between.
    switch (state) {
        case State::Counting:
            showMedalCount();
            hiddenClaim();
            hiddenClaimed();
            break;
        case State::Claimable:
            hiddenMedalCount();
            showClaim();
            hiddenClaimed();
            break;
        case State::Claimed:
            hiddenMedalCount();
            hiddenClaim();
            showClaimed();
            break;
        case State::None: break;
    }
    boxItem_->setEnabled(state != State::Claimed);
}

// A zero point if the box picture does not exist yet. Callers that place something inside another
// node have to convert it from world space.
Vec2 MissionBoxNode::getBoxPosition() const {
    return boxItem_ ? boxItem_->toWorld({boxItem_->width() / 2, 0}) : Vec2();
}

void MissionBoxNode::showMedalCount() {
    if (!medalCountBadge_) {
        medalCountBadge_ = place("MissionAlert/numberBg.png", this, {kMid, kBadgeY});
        medalCountBadge_->setCascadeOpacity(true);
        // The number is read once, when the badge is built; later calls only show the badge again.
        medalCountLabel_ = place(VTLabelSpriteFrame::create(std::to_string(missionData_->getBoxMedals(boxIndex_)),
                                                            "MissionAlert/RewardNumber1/"),
                                 medalCountBadge_);
        medalCountLabel_->setPerfectWidth(units(kBadgeLabelWidth));
    }
    medalCountBadge_->setVisible(true);
}

void MissionBoxNode::hiddenMedalCount() {
    if (medalCountBadge_) medalCountBadge_->setVisible(false);
}

void MissionBoxNode::showClaim() {
    if (!claimItem_) {
        // The button uses the same handler as the box picture, so a tap on either has the same
        // result.
        claimItem_ = place(MenuItemSpriteExt::create("MissionAlert/numberBg.png", [this] { onBoxMenuItemAction(); }),
                           boxMenu_, {kMid, kBadgeY});
        auto* plate = place("MissionAlert/button_claim.png", claimItem_);
        place(makeLabel("Common.Open", kOpenStyle), plate, {kMid, kMid + perLanguage(4, {{lang::Hi, -5}})});
        shineAnimation_ = place(loopSpine(UISpineFileID::MissionChestShine), this, kCentered, -1);
    }
    claimItem_->setVisible(true);
    // The glow may be missing if its animation did not load, hence the check here and in
    // hiddenClaim.
    if (shineAnimation_) shineAnimation_->setVisible(true);
}

void MissionBoxNode::hiddenClaim() {
    if (claimItem_) claimItem_->setVisible(false);
    if (shineAnimation_) shineAnimation_->setVisible(false);
}

void MissionBoxNode::showClaimed() {
    if (!claimedMark_) claimedMark_ = place("MissionAlert/mark_box.png", this, {kMid, kBadgeY});
    claimedMark_->setVisible(true);
}

void MissionBoxNode::hiddenClaimed() {
    if (claimedMark_) claimedMark_->setVisible(false);
}

// Asks missionData_ rather than boxState_, which can lag: while medals are still flying the box
// may show its count although the claim already counts, and a tap then opens it. A claimed box
// only makes the click sound.
void MissionBoxNode::onBoxMenuItemAction() {
    const bool claimed = missionData_->isCliamedBox(boxIndex_);
    const bool claimable = missionData_->isCanClaimBox(boxIndex_, 0);
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (claimed) return;
    if (claimable) {
        if (claimCallback) claimCallback(boxIndex_);
    } else if (tipCallback) {
        tipCallback(boxIndex_);
    }
}

}  // namespace plumvale
