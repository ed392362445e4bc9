/*
 * Draws one numbered stone of the level map and plays its effects. The status decides both whether
 * the stone takes taps and which pictures it shows, so changes go through updateStatus, which
 * redraws it. The effects are separate from the status: whoever opens a stone calls updateStatus
 * first and runUnlockAction after it.
 */
#include "hub/unlimited/UnlimitedLevelMenuItem.h"

#include "engine/animation/Armature.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr Size kButtonSize{210, 192};
/// In units: the number's height on an open and on a locked stone, and the width that it is fitted to.
constexpr float kOpenNumberY = 120, kLockedNumberY = 106, kNumberWidth = 136;
constexpr Vec2 kNumberSpacing{-2, 0};
constexpr float kCurrentEffectDelay = 0.5f;
// The glow's negative order puts it behind the stone's background, while the opening burst covers
// the number.
enum ZOrder { kCurrentEffectZ = -1, kBackgroundZ = 1, kNumberZ = 2, kUnlockEffectZ = 20 };

}  // namespace

bool UnlimitedLevelMenuItem::init(int index, Status status) {
    levelID_ = index;
    // The item has no picture of its own; background and number are children, so its size has to
    // be set by hand.
    initWithImage(nullptr, nullptr);
    setContentSize(unitSize(kButtonSize.width, kButtonSize.height));
    updateStatus(status);
    return true;
}

void UnlimitedLevelMenuItem::updateStatus(Status status) {
    status_ = status;
    setEnabled(status != Status::Locked);
    updateLook();
}

void UnlimitedLevelMenuItem::updateLook() {
    const bool locked = status_ == Status::Locked;
    const std::string frame = locked ? "CommonLevel/Level/LevelBg_2.png" : "CommonLevel/Level/LevelBg_1.png";
    if (background_) {
        background_->setSpriteFrame(frame);
    } else {
        background_ = place(frame, this, kCentered, kBackgroundZ);
    }

    // The two statuses take their digits from different folders, so the label is built anew, while
    // the background merely changes its frame.
    if (numberLabel_) numberLabel_->removeFromParent();
    numberLabel_ = VTLabelSpriteFrame::create(
        std::to_string(levelID_), locked ? "CommonLevel/Level/LevelNumber_2/" : "CommonLevel/Level/LevelNumber_1/");
    numberLabel_->setCharacterOffset(units(kNumberSpacing));
    numberLabel_->setPerfectWidth(units(kNumberWidth));
    place(numberLabel_, this, {kMid, locked ? kLockedNumberY : kOpenNumberY}, kNumberZ);
}

void UnlimitedLevelMenuItem::runUnlockAction() {
    showUnlockLevelEffect();
    run(act::after(kCurrentEffectDelay, [this] { showCurrentLevelEffect(); }));
}

void UnlimitedLevelMenuItem::showUnlockLevelEffect() {
    // The weak pointer empties when the burst has removed itself, so a call during the burst does
    // nothing and a later one plays it again.
    if (unlockEffect_.get()) return;
    unlockEffect_ =
        place(playArmatureOnce(GameAnimationType::UnlockLevel, "Effect_UnlockLevel"), this, kCentered, kUnlockEffectZ);
}

void UnlimitedLevelMenuItem::showCurrentLevelEffect() {
    if (currentLevelEffect_.get()) return;
    currentLevelEffect_ = place(playArmature(GameAnimationType::CurrentLevel, "Effect_CurrentLevel", true), this,
                                kCentered, kCurrentEffectZ);
}

}  // namespace plumvale
