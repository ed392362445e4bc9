/*
 * Builds a wide button with a title between a reward badge on the left and a video icon on the
 * right. The badge's picture pulses without end, and the end of each pulse moves it on to the next
 * reward.
 */
#include "game/boosters/VideoBoosterMenuItem.h"

#include "ui/Kit.h"
#include "ui/buttons/ButtonFrames.h"
#include "ui/layout/IconGap.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kRewardIconCount = 4;
constexpr LabelStyle kLabelStyle =
    kBlueButtonStyle.sized({110, {{Ru | Cjk | De, 100}, {Vi, 105}, {Th, 130}}}).fitted(310);
// Raises the title above the button's middle by an amount per language: 10 by default, 4 for Ru
// and 0 for Hi.
constexpr PerLanguage kLabelLift{10, {{Ru, 4}, {Cjk | De, 5}, {Vi, 3}, {Hi, 0}}};

std::string rewardIconFrame(int index) {
    return util::Format("VideoBoosterMenuItem/rewardIcon_{0}.png", index);
}

}  // namespace

bool VideoBoosterMenuItem::init(const std::string& title, MenuCallback callback) {
    const ButtonFrames& frames = button_frames::kBlueDialog;
    if (!initWithScale9Sprite(frames.normal, frames.selected, "", units(595), std::move(callback))) return false;
    LabelExt* label = place(makeText(title, kLabelStyle), this, {kMid + 10, kMid + kLabelLift.current()}, 1);
    SpriteExt* icon = place("VideoBoosterMenuItem/icon_video.png", this, {530, kMid}, 1);
    Node* badge = place("VideoBoosterMenuItem/rewardBg.png", this, {45, kMid}, 1);
    // Needs both neighbours in place, since the label is fitted into the space that they leave.
    keepBetweenBadgeAndIcon(label, *badge, *icon);

    rewardIconSprite_ = place(rewardIconFrame(rewardIconIndex_), badge, {kMid, kMid + 5});
    // One round takes 0.1 + 0.17 + 0.2 + 0.2 = 0.67 seconds. The picture changes last, when the
    // scale is back at 1, so the next reward starts its pulse from its normal size.
    rewardIconSprite_->run(
        act::forever(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.17f, 0.95f), act::scaleTo(0.2f, 1.03f),
                                   act::scaleTo(0.2f, 1), act::call([this] { updateRewardIcon(); }))));
    return true;
}

void VideoBoosterMenuItem::updateRewardIcon() {
    // Keeps the index within 1 to 4, as the frames are numbered: 1 becomes 2, and 4 % 4 + 1 wraps
    // to 1.
    rewardIconIndex_ = rewardIconIndex_ % kRewardIconCount + 1;
    rewardIconSprite_->setSpriteFrame(rewardIconFrame(rewardIconIndex_));
}

}  // namespace plumvale
