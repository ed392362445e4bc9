/*
 * Draws the bar of stages with its markers, glows and coin bubbles, and animates the fill from one
 * stage to another. Progress is a share of the bar's height, and the markers are evenly spaced
 * along that height, so the top of the fill meets the marker of the stage it stands for. An
 * animated rise unlocks markers on its way and ends in updateProgress, which settles the height,
 * the locks and the glow. Bubbles are ticked separately through showCollected.
 */
#include "liveops-ui/events/TowerProgressNode.h"

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/events/SubmarineGeometry.h"
#include "liveops/events/SubmarineData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

// The values are part of the picture names: Locked gives levelBg_1.png and the digits in
// LevelNumber_1, so they must stay in step with the sheet.
enum class MarkerLook { Locked = 1, Unlocked = 2 };

// In units.
constexpr float kBarWidth = 121;
constexpr float kFillWidth = 64;
constexpr float kRewardRightOfBar = 350;
constexpr float kCapHeight = 20;
constexpr float kBarFrameWidth = 121;
constexpr float kFillFrameWidth = 67;
constexpr float kCoinsIconY = 135;
constexpr float kCoinsY = 70;
constexpr float kCoinsWidth = 160;

constexpr float kHighlightFadeSeconds = 0.3f;
constexpr int kHighlightZ = -1;

std::string markerBackground(MarkerLook look) {
    return "SubmarineLayer/levelBg_" + std::to_string(static_cast<int>(look)) + ".png";
}

std::string markerDigits(MarkerLook look) {
    return "SubmarineLayer/LevelNumber_" + std::to_string(static_cast<int>(look)) + "/";
}

MarkerLook lookOf(bool locked) {
    return locked ? MarkerLook::Locked : MarkerLook::Unlocked;
}

/// Only the middle of the picture stretches along the bar; its ends keep their height.
Rect capsOf(float frameWidth) {
    return unitRect(0, kCapHeight, frameWidth, kCapHeight);
}

// The node removes itself at the end, so the caller must drop its pointer to it. Actions are
// stopped first so that an unfinished fade-in doesn't compete with the fade-out.
void fadeAway(Node* node) {
    node->stopAllActions();
    node->run(act::sequence(act::fadeOut(kHighlightFadeSeconds), act::removeSelf()));
}

}  // namespace

// The marker

bool TowerProgressStage::init(int stage, bool locked) {
    stage_ = stage;
    // The starting point is never locked.
    locked_ = stage > 0 && locked;
    setCascadeOpacity(true);
    background_ = place(markerBackground(lookOf(locked_)), this, {0, 0}, anchor::kBottomLeft);
    setContentSize(background_->getContentSize());
    // Stage 0 shows a picture in place of a number, so number_ stays null there. setLocked returns
    // early for that stage and never reaches it.
    if (stage > 0) {
        number_ = place(VTLabelSpriteFrame::create(std::to_string(stage), markerDigits(lookOf(locked_))), this);
    } else {
        place("SubmarineLayer/startingPoint.png", this);
    }
    return true;
}

void TowerProgressStage::setLocked(bool locked) {
    if (stage_ <= 0 || locked == locked_) return;
    locked_ = locked;
    background_->setSpriteFrame(markerBackground(lookOf(locked)));
    number_->setPrefixString(markerDigits(lookOf(locked)));
}

// Reuses a glow that is already there and makes one otherwise, placed behind the marker's
// background. An animated call starts again from transparent even if the glow was fully visible.
void TowerProgressStage::showStageAnimation(bool animated) {
    if (!highlight_) {
        highlight_ = place(loopSpine(UISpineFileID::SubmarineLight, "animation"), this, kCentered, kHighlightZ);
    }
    if (!highlight_) return;
    highlight_->stopAllActions();
    highlight_->setVisible(true);
    if (animated) {
        highlight_->setOpacity(0);
        highlight_->run(act::fadeIn(kHighlightFadeSeconds));
    } else {
        highlight_->setOpacity(255);
    }
}

// The pointer is cleared at once, even while the old glow is still fading. From then on the marker
// counts as not highlighted, and showing it again makes a new glow beside the fading one.
void TowerProgressStage::hiddenStageAnimation(bool animated) {
    if (!highlight_) return;
    if (animated) {
        fadeAway(highlight_);
    } else {
        highlight_->removeFromParent();
    }
    highlight_ = nullptr;
}

// The coins of a stage

bool TowerRewardNode::init(int stage, int coins) {
    stage_ = stage;
    coins_ = coins;
    setCascadeOpacity(true);
    auto* bubble = place("SubmarineLayer/bubble_1.png", this, {0, 0}, anchor::kBottomLeft);
    setContentSize(bubble->getContentSize());
    place("SubmarineLayer/coins.png", this, {kMid, kCoinsIconY});
    auto* count =
        place(VTLabelSpriteFrame::create(std::to_string(coins), "SubmarineLayer/CoinsNumber/"), this, {kMid, kCoinsY});
    count->setPerfectWidth(units(kCoinsWidth));
    return true;
}

void TowerRewardNode::showCollected() {
    // The flag is set and tested in one step, so a second call adds no second bubble or tick.
    if (std::exchange(collected_, true)) return;
    place("SubmarineLayer/bubble_2.png", this, {0, 0}, anchor::kBottomLeft);
    place("SubmarineLayer/check.png", this);
}

// The bar

bool TowerProgressNode::init() {
    submarineData_ = DataManager::currentUser()->getSubmarineData();
    maxStage_ = submarineData_->getMaxStage();
    const int current = submarineData_->getCurrentStage();
    setCascadeOpacity(true);
    // The height spans the gaps between markers: with a top stage of 4 it is four spacings, with
    // marker 0 on the bottom edge and marker 4 on the top edge.
    setContentSize(unitSize(kBarWidth, kStageSpacing * maxStage_));

    auto* background =
        Scale9SpriteExt::createWithSpriteFrameName("SubmarineLayer/progressBg.png", capsOf(kBarFrameWidth));
    background->setContentSize(getContentSize());
    place(background, this, {0, 0}, anchor::kBottomLeft);
    fillSprite_ = Scale9SpriteExt::createWithSpriteFrameName("SubmarineLayer/progress.png", capsOf(kFillFrameWidth));
    place(fillSprite_, this, {kMid, 0}, anchor::kBottom);

    for (int stage = 0; stage <= maxStage_; ++stage) {
        stages_.emplace_back(
            place(TowerProgressStage::create(stage, current < stage), this, {kMid, kStageSpacing * stage}));
    }
    // Stage 0 pays nothing and has no bubble, so the bubble of stage n is kept at index n - 1.
    for (int stage = 1; stage <= maxStage_; ++stage) {
        TowerRewardNode* reward = TowerRewardNode::create(stage, submarineData_->getCoins(stage));
        place(reward, this, {kMid + kRewardRightOfBar, kStageSpacing * stage});
        if (current >= stage) reward->showCollected();
        rewardNodes_.emplace_back(reward);
    }
    // Comes last, since it sizes the fill and goes through the markers created above.
    updateProgress(current, false);
    return true;
}

float TowerProgressNode::barHeight() const {
    return height();
}

float TowerProgressNode::getFillHeight() const {
    return fillSprite_->height();
}

// Stage 1 of 4 gives 0.25. A tower without stages gives 0 instead of dividing by zero.
float TowerProgressNode::getCurrentProgress(int stage) const {
    return maxStage_ > 0 ? static_cast<float>(stage) / static_cast<float>(maxStage_) : 0;
}

TowerProgressStage* TowerProgressNode::getStageNode(int stage) const {
    return stage >= 0 && stage < std::ssize(stages_) ? stages_[stage].get() : nullptr;
}

TowerRewardNode* TowerProgressNode::getRewardNode(int stage) const {
    return stage >= 1 && stage <= std::ssize(rewardNodes_) ? rewardNodes_[stage - 1].get() : nullptr;
}

void TowerProgressNode::updateProgress(int stage, bool animated) {
    // Taken from the record and not from the argument. onProgressChanged unlocks only stages above
    // this value.
    shownStage_ = submarineData_->getCurrentStage();
    fillSprite_->setContentSize({units(kFillWidth), barHeight() * getCurrentProgress(stage)});
    for (TowerProgressStage* marker : stages_) {
        // Works both ways: a marker above the given stage is locked again, and one at or below it
        // is unlocked.
        marker->setLocked(stage < marker->getStage());
        if (marker->getStage() == stage) {
            marker->showStageAnimation(animated);
        } else {
            marker->hiddenStageAnimation(animated);
        }
    }
}

// The start is measured from the fill itself, so a rise that interrupts another goes on from the
// height reached. From stage 1 to 2 of 4 the share runs from 0.25 to 0.5. The closing
// updateProgress sets the exact height and every lock, whatever rounding the steps brought, and
// lights the new marker.
void TowerProgressNode::updateToCurrentProgress(float delay, float duration, int fromStage, int toStage) {
    const float from = barHeight() > 0 ? getFillHeight() / barHeight() : 0;
    fillSprite_->stopAllActions();
    fillSprite_->run(act::sequence(act::delay(delay),
                                   act::easeInOut(act::tween(duration, from, getCurrentProgress(toStage),
                                                             [this](float progress) { onProgressChanged(progress); }),
                                                  kAnimateEaseRate),
                                   act::call([this, toStage] { updateProgress(toStage, true); })));
    // The glow of the stage being left starts to fade at once, without waiting for the delay.
    if (TowerProgressStage* left = getStageNode(fromStage)) left->hiddenStageAnimation(true);
}

void TowerProgressNode::onProgressChanged(float progress) {
    fillSprite_->setContentSize({units(kFillWidth), barHeight() * progress});
    // Rounds down, so a marker opens only when the fill has reached it: of 5 stages, a share of
    // 0.5 gives 2.5 and counts as stage 2. The clamp keeps a share outside 0 to 1 within the
    // stages.
    const int reached =
        static_cast<int>(std::clamp(static_cast<float>(maxStage_) * progress, 0.f, static_cast<float>(maxStage_)));
    // Most steps of the rise fall between two markers and end here. A falling share changes the
    // height but locks nothing.
    if (reached <= shownStage_) return;
    shownStage_ = reached;
    if (TowerProgressStage* marker = getStageNode(reached)) marker->setLocked(false);
}

void TowerProgressNode::showCollected(int stage) {
    if (TowerRewardNode* reward = getRewardNode(stage)) reward->showCollected();
}

}  // namespace plumvale
