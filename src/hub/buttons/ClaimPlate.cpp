/*
 * Builds the plate and its label on the first show, then toggles only the plate, whose child label
 * appears and vanishes with it.
 */
#include "hub/buttons/ClaimPlate.h"

#include "hub/buttons/MainMenuItem.h"
#include "ui/Kit.h"
#include "ui/text/LabelColors.h"

namespace plumvale {
namespace {

constexpr LabelStyle kClaimStyle{
    .size = {kButtonTimerSize, {{lang::Th, 70}}}, .outline = {kGreenItemTitleOutlineColor, 4}, .fitWidth = 220};

}  // namespace

void ClaimPlate::show(Node* button) {
    // The button matters only on the first call; later calls show the plate where it already
    // hangs.
    if (!background_) {
        background_ = place("MainMenuLayer/RaceButton/claimBg.png", button, {kMid, 70});
        relabel();
    }
    background_->setVisible(true);
}

void ClaimPlate::hide() {
    if (background_) background_->setVisible(false);
}

void ClaimPlate::relabel() {
    if (!background_) return;
    background_->removeChild(std::exchange(label_, nullptr));
    const float lift = perLanguage(0, {{lang::Hi, -hindiLift_}});
    label_ = place(makeLabel(key_, kClaimStyle), background_, {kMid, kMid + lift});
}

}  // namespace plumvale
