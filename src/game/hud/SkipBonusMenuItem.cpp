/*
 * Covers the screen with an invisible button and shows a banner and a label inviting a tap. It
 * takes taps only once the label has finished appearing, and dismiss locks it again. The banner's
 * movement handler leads from its entrance to its idle loop, and removes the whole button after
 * its exit.
 */
#include "game/hud/SkipBonusMenuItem.h"

#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr Color kInk{163, 46, 0};
constexpr LabelStyle kSkipStyle{
    .size = 75, .color = {255, 243, 233}, .outline = {kInk, 4}, .shadow = {kInk, 0, -4}, .fitWidth = 700};

/// Of the invitation's banner, from its middle to the edge that keeps clear of the boosters' buttons, in units.
constexpr float kOverTheBar = 100;

}  // namespace

bool SkipBonusMenuItem::init(float barTop) {
    if (!initWithImage(Node::create(View::size()), nullptr)) return false;
    setZoomActionEnable(false);
    setEnabled(false);

    // The higher of two limits wins. Without a home bar, a bar top at 400 units puts the banner at
    // 500, and one at 200 leaves it at 320.
    const Spot spot{kMid, std::max(320 + inUnits(CommonUtil::getSafeBottomEdge()), inUnits(barTop) + kOverTheBar)};
    skipArmature_ = place(playArmature(GameAnimationType::SkipBonus, "show", false), this, spot);
    if (skipArmature_) {
        skipArmature_->setMovementHandler([this](Armature* armature, MovementEvent event, const std::string& movement) {
            if (event != MovementEvent::Complete) return;
            if (movement == "show") armature->play("idle", true);
            if (movement == "dismiss") removeFromParent();
        });
    }

    skipLabel_ = place(makeLabel("GameLayer.TapToSkip", kSkipStyle), this, spot);
    // Fitting may have shrunk the label, so its scale is noted before it is set to zero; the later
    // scales are multiples of it.
    skipLabelScale_ = skipLabel_->getScale();
    skipLabel_->setScale(0);
    skipLabel_->setOpacity(0);
    // Ends at 0.96, where each idle beat also ends, so the loop starts without a jump. The button
    // is enabled after 0.65 s.
    skipLabel_->run(act::sequence(act::group(act::scaleTo(0.4f, skipLabelScale_ * 1.1f), act::fadeIn(0.4f)),
                                  act::scaleTo(0.25f, skipLabelScale_ * 0.96f),
                                  act::call([this] { runSkipLabelIdleAction(); })));
    return true;
}

void SkipBonusMenuItem::runSkipLabelIdleAction() {
    setEnabled(true);
    skipLabel_->run(act::forever(
        act::sequence(act::scaleTo(0.5f, skipLabelScale_ * 1.04f), act::scaleTo(0.5f, skipLabelScale_ * 0.96f))));
}

void SkipBonusMenuItem::dismiss() {
    setEnabled(false);
    if (skipArmature_) skipArmature_->play("dismiss");
    // Also cancels an entrance still under way, whose last step would enable the button again.
    skipLabel_->stopAllActions();
    skipLabel_->run(
        act::sequence(act::scaleBy(0.15f, 1.1f), act::group(act::scaleTo(0.1f, 0.25f), act::fadeOut(0.1f))));
}

}  // namespace plumvale
