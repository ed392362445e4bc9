/*
 * Draws a ladder step from two values, its level ID and its status. Status changes go through
 * updateStatus, which stores the new value first, because the plate, the digits and the gift are
 * all redrawn from status_, and then lets the item be tapped when it is current. The plate is kept
 * between redraws, the digits are made anew, and the gift comes and goes with the current status.
 */
#include "liveops-ui/dreamland/DreamlandLevelMenuItem.h"

#include "liveops/modes/DreamlandStages.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr Size kButtonSize{260, 325};
enum ZOrder { kBackgroundZ = 1, kNumberZ = 2, kGiftZ = 3, kUnlockEffectZ = 20 };

/// A flipped plate has its number and gift on the other side.
struct Side {
    // The number and the badge are placed on the item, but the gift is placed on the badge and so
    // counts from the badge's corner.
    Vec2 number;
    Vec2 badge;
    bool badgeMirrored;
    Vec2 gift;
};
constexpr Side kPlainSide{{120, 220}, {295, 330}, true, {155, 130}};
constexpr Side kFlippedSide{{140, 220}, {-15, 340}, false, {125, 130}};

}  // namespace

// With 5 as the current step, 4 is passed, 5 is current and 6 is locked. A current step beyond the
// last leaves the whole ladder passed.
DreamlandLevelMenuItem::Status DreamlandLevelMenuItem::statusOf(int levelID, int currentLevelID) {
    if (levelID > currentLevelID) return Status::Locked;
    return levelID == currentLevelID ? Status::Current : Status::Passed;
}

bool DreamlandLevelMenuItem::initWithLevelID(int levelID, Status status) {
    // Set before updateStatus, which reads it for the flip, the number and the gift. The item gets
    // no picture of its own, so its size is given by hand.
    levelID_ = levelID;
    initWithImage(nullptr, nullptr);
    setContentSize(unitSize(kButtonSize.width, kButtonSize.height));
    updateStatus(status);
    return true;
}

bool DreamlandLevelMenuItem::isFlipped() const {
    // IDs count from 1 and the table from 0: step 1 reads entry 0. An ID outside the ladder counts
    // as not flipped.
    return levelID_ >= 1 && levelID_ <= kDreamlandLevelCount && kDreamlandSteps[levelID_ - 1].flipped;
}

void DreamlandLevelMenuItem::updateStatus(Status status) {
    status_ = status;
    updateLevelMenuItem();
    setEnabled(status == Status::Current);
}

void DreamlandLevelMenuItem::updateLevelMenuItem() {
    updateLevelBgSprite();
    updateLevelLabel();
    updateGiftSprite();
}

void DreamlandLevelMenuItem::updateLevelBgSprite() {
    // The enum's value is part of the picture's name, Current giving button_level_2.png, so the
    // values of Status must keep matching the pictures.
    const std::string frame = formatText("DreamlandLayer/button_level_%d.png", static_cast<int>(status_));
    if (levelBgSprite_) {
        levelBgSprite_->setSpriteFrame(frame);
        return;
    }
    levelBgSprite_ = place(frame, this, kCentered, kBackgroundZ);
    levelBgSprite_->setFlippedX(isFlipped());
}

void DreamlandLevelMenuItem::updateLevelLabel() {
    if (levelLabel_) levelLabel_->removeFromParent();
    const std::string digits = formatText("DreamlandLayer/LevelNumber_%d/", static_cast<int>(status_));
    const Side& side = isFlipped() ? kFlippedSide : kPlainSide;
    levelLabel_ = place(VTLabelSpriteFrame::create(std::to_string(levelID_), digits), this,
                        {side.number.x, side.number.y}, kNumberZ);
}

void DreamlandLevelMenuItem::updateGiftSprite() {
    if (status_ != Status::Current) {
        // The pointer is cleared along with the removal, so getGiftBadge returns null rather than
        // a badge that has gone, and a later return to current makes a new one.
        if (giftBadge_) std::exchange(giftBadge_, nullptr)->removeFromParent();
        return;
    }
    if (giftBadge_) return;
    const Side& side = isFlipped() ? kFlippedSide : kPlainSide;
    giftBadge_ = place("DreamlandLayer/giftBg.png", this, {side.badge.x, side.badge.y}, kGiftZ);
    giftBadge_->setFlippedX(side.badgeMirrored);
    place(formatText("DreamlandLayer/gift_%d.png", dreamlandTierOf(levelID_)), giftBadge_, {side.gift.x, side.gift.y});
}

void DreamlandLevelMenuItem::runUnlockAction() {
    // Placed above the plate, number and gift, so the redraw in the next line happens beneath the
    // burst.
    place(playArmatureOnce(GameAnimationType::UnlockLevel, "Effect_UnlockLevel"), this, kCentered, kUnlockEffectZ);
    updateStatus(Status::Current);
}

}  // namespace plumvale
