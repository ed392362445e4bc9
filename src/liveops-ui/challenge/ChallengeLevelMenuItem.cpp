/*
 * Draws one level button from two children, a background chosen by status and a number inked in
 * the status's colour. Making the button and changing its status later both end in the same
 * redraw, which swaps the background's frame in place but builds the number anew.
 */
#include "liveops-ui/challenge/ChallengeLevelMenuItem.h"

#include "liveops/modes/ChallengeStages.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr float kButtonSide = 290;
constexpr float kNumberY = 185;
enum ZOrder { kBackgroundZ = 1, kNumberZ = 2, kUnlockEffectZ = 20 };

Color inkOf(ChallengeLevelMenuItem::Status status) {
    switch (status) {
        case ChallengeLevelMenuItem::Status::Passed: return {46, 115, 242};
        case ChallengeLevelMenuItem::Status::Current: return {217, 94, 13};
        // Falls to the grey below, which also gives the function a value on its last path.
        case ChallengeLevelMenuItem::Status::Locked: break;
    }
    return {113, 133, 145};
}

}  // namespace

ChallengeLevelMenuItem::Status ChallengeLevelMenuItem::statusOf(int levelID, int currentLevelID) {
    // With level 7 current, 6 is Passed, 7 is Current and 8 is Locked.
    if (currentLevelID < levelID) return Status::Locked;
    return currentLevelID == levelID ? Status::Current : Status::Passed;
}

bool ChallengeLevelMenuItem::initWithLevelID(int levelID, Status status) {
    levelID_ = levelID;
    status_ = status;
    initWithImage(nullptr, nullptr);
    setContentSize(unitSize(kButtonSide, kButtonSide));
    updateLevelMenuItem();
    setEnabled(status == Status::Current);
    return true;
}

void ChallengeLevelMenuItem::updateStatus(Status status) {
    status_ = status;
    updateLevelMenuItem();
}

void ChallengeLevelMenuItem::updateLevelMenuItem() {
    updateLevelBgSprite();
    updateLevelLabel();
}

void ChallengeLevelMenuItem::updateLevelBgSprite() {
    // The enum's number is part of the picture's name, Passed being levelBg_1 and Locked
    // levelBg_3, so the values must keep matching the sheet.
    const std::string frame = formatText("ChallengeLevelMenuItem/levelBg_%d.png", static_cast<int>(status_));
    if (background_) {
        background_->setSpriteFrame(frame);
    } else {
        background_ = place(frame, this, kCentered, kBackgroundZ);
    }
}

void ChallengeLevelMenuItem::updateLevelLabel() {
    const LabelStyle style{
        .size = 140, .typeface = Typeface::Latin, .outline = {inkOf(status_), 6}, .shadow = {inkOf(status_), 0, -4}};
    // The ink is fixed in the label's style, so a new status needs a new label; the old one goes
    // first, or the two would overlap.
    if (numberLabel_) numberLabel_->removeFromParent();
    numberLabel_ = place(makeText(std::to_string(numberInStage(levelID_)), style), this, {kMid, kNumberY}, kNumberZ);
}

void ChallengeLevelMenuItem::runUnlockAction() {
    // Lies above the number and the background, so the switch to Current happens beneath the burst
    // and does not wait for its end.
    place(playArmatureOnce(GameAnimationType::UnlockLevel, "Effect_UnlockLevel"), this, kCentered, kUnlockEffectZ);
    updateStatus(Status::Current);
}

}  // namespace plumvale
