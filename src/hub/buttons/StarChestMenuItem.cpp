#include "hub/buttons/StarChestMenuItem.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/animation/Armature.h"
#include "level/Level.h"
#include "liveops/bonuses/StarChestData.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kPulseTag = 999;
constexpr int kChestZ = 1;
constexpr int kProgressZ = 2;
// In units. The bar's picture has the same height at every definition.
constexpr float kProgressHeight = 58;
constexpr float kBarCapWidth = 27;
constexpr float kBarStretchWidth = 2;
constexpr float kEmptyBarWidth = 56;
constexpr float kBarWidthPerPercent = 1.84f;
constexpr int kFullPercent = 100;
/// The bar's own left, where the fill starts, and its right cap, in units of the bar's picture.
constexpr float kFillLeft = 10;
constexpr float kRightCap = 20;
/// What the count keeps clear of the star and of the fill's end, in units.
constexpr float kCountGap = 16;

constexpr Color kProgressInk{8, 63, 138};
constexpr LabelStyle kProgressStyle{
    .size = 60, .typeface = Typeface::Latin, .outline = {kProgressInk, 4}, .shadow = {kProgressInk, 0, -3}};

StarChestData* chest() {
    return DataManager::currentUser()->getStarChestData();
}

}  // namespace

bool StarChestMenuItem::initMenuItem() {
    if (!initWithImage("MainMenuLayer/StarChest/buttonBg.png", nullptr)) return false;
    progressBg_ = place("MainMenuLayer/StarChest/progressBar.png", this, {kMid, 30}, kProgressZ);
    progressHeight_ = units(kProgressHeight);
    const Rect caps{units(kBarCapWidth), 0, units(kBarStretchWidth), progressHeight_};
    progressBar_ = place(Scale9SpriteExt::createWithSpriteFrameName("MainMenuLayer/StarChestProgress.png", caps),
                         progressBg_, {kFillLeft, 39}, anchor::kLeft);
    showStarSprite();
    // The stars that the level just won are still to fly here from its button on the map.
    if (Level* level = DataManager::currentUser()->getNewStarLevel()) newStarCount_ = level->getNewStar();
    updateMenuItem();
    return true;
}

void StarChestMenuItem::updateMenuItem() {
    StarChestData* data = chest();
    if (!data) return;
    // The record never needs fewer than one; the bar must not divide by nothing all the same.
    const int need = std::max(data->getChestNeedStars(), 1);
    const int shown = data->getStars() - newStarCount_;
    const int value = std::min(shown, need);
    showProgressLabel();
    progressLabel_->setString(std::to_string(value) + "/" + std::to_string(need));
    const int percent = std::min(static_cast<int>(static_cast<double>(value) / need * kFullPercent), kFullPercent);
    progressBar_->setContentSize(
        {fillWidth(units(kEmptyBarWidth + kBarWidthPerPercent * static_cast<float>(percent))), progressHeight_});
    if (shown < need) {
        hiddenChestArmature();
        showChestSprite();
    } else {
        hiddenChestSprite();
        showChestArmature();
    }
}

float StarChestMenuItem::fillWidth(float width) const {
    // An end that stopped on the count's first letter would cut it: there it goes to the nearer of the letter's middle,
    // where the count stands on the fill, and a gap before the count, which it leaves clear.
    const std::vector<Label::GlyphInk> glyphs = progressLabel_->glyphInks();
    if (glyphs.empty()) return width;
    const Transform toBar = progressBg_->toWorldTransform().inverse() * progressLabel_->toWorldTransform();
    const Rect first = toBar.applyToRect(glyphs.front().box);
    const float clear = first.left() - units(kCountGap);
    const float under = first.center().x + units(kCountGap) / 2;
    const float end = units(kFillLeft) + width;
    if (end <= clear || end >= under) return width;
    return (end - clear < under - end ? clear : under) - units(kFillLeft);
}

void StarChestMenuItem::runNewStarAction() {
    newStarCount_ = std::max(newStarCount_ - 1, 0);
    updateMenuItem();
    if (!chestSprite_ || chestSprite_->getActionByTag(kPulseTag)) return;
    chestSprite_->run(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 1)), kPulseTag);
}

void StarChestMenuItem::settleNewStars() {
    if (std::exchange(newStarCount_, 0) > 0) updateMenuItem();
}

void StarChestMenuItem::showProgressLabel() {
    if (!progressLabel_) {
        // In the bar's room right of the star.
        const float left = inUnits(starSprite_->getBoundingBox().right()) + kCountGap;
        const float right = inUnits(progressBg_->width()) - kRightCap;
        progressLabel_ =
            place(makeText("0/30", kProgressStyle.fitted(right - left)), progressBg_, {(left + right) / 2, kMid + 3});
    }
    progressLabel_->setVisible(true);
}

void StarChestMenuItem::hiddenProgressLabel() {
    if (progressLabel_) progressLabel_->setVisible(false);
}

void StarChestMenuItem::showChestSprite() {
    if (!chestSprite_) chestSprite_ = place("MainMenuLayer/StarChest/chest.png", this, {kMid, kMid + 10}, kChestZ);
    chestSprite_->setVisible(true);
}

void StarChestMenuItem::hiddenChestSprite() {
    if (chestSprite_) chestSprite_->setVisible(false);
}

void StarChestMenuItem::showChestArmature() {
    if (!chestArmature_) {
        chestArmature_ =
            GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::StarChestButton, false);
        // Without its glow, the full chest shows no chest at all.
        if (!chestArmature_) return;
        place(chestArmature_, this, {kMid, kMid + 10}, kChestZ);
        chestArmature_->play("Effect_StarChestButton", true);
    }
    chestArmature_->setVisible(true);
}

void StarChestMenuItem::hiddenChestArmature() {
    if (chestArmature_) chestArmature_->setVisible(false);
}

void StarChestMenuItem::showStarSprite() {
    if (!starSprite_) starSprite_ = place("MainMenuLayer/StarChest/star.png", progressBg_, {10, kMid});
    starSprite_->setVisible(true);
}

void StarChestMenuItem::hiddenStarSprite() {
    if (starSprite_) starSprite_->setVisible(false);
}

}  // namespace plumvale
