/*
 * Picks one of five praise animations by cascade length and plays it with its sound. Visibility
 * doubles as the busy flag: showing sets it, the animation's end clears it.
 */
#include "game/scene/ComboBanner.h"

#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {
namespace {

/// The shortest cascade for each of the five banners.
constexpr int kComboThresholds[] = {5, 9, 13, 17, 20};

}  // namespace

bool ComboBanner::init(std::function<void()> didFinish) {
    setVisible(false);
    skeleton_ =
        place(GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::Combo), this);
    if (!skeleton_) return true;
    // Hidden before the callback, so `isShowing` is already false inside it.
    skeleton_->setCompletionListener([this, didFinish = std::move(didFinish)](const std::string&) {
        setVisible(false);
        didFinish();
    });
    return true;
}

void ComboBanner::showComboEffect(int comboCount) {
    // Counts the thresholds reached: 4 gives 0, 8 gives 1, 9 gives 2, and 20 or more gives 5.
    const int level = static_cast<int>(std::ranges::upper_bound(kComboThresholds, comboCount) - kComboThresholds);
    if (level == 0 || isShowing()) return;
    if (skeleton_) {
        setVisible(true);
        skeleton_->setAnimation(util::Format("Combo_{0}", level), false);
    }
    SoundManager::playComboSoundEffect(level);
}

}  // namespace plumvale
