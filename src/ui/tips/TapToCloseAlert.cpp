#include "ui/tips/TapToCloseAlert.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kReadyAfter = 1;

}  // namespace

bool TapToCloseAlert::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::None);
    return true;
}

void TapToCloseAlert::runShowAlertAction(Animation) {
    stageEntrance();
    showShadowLayer(false);
    run(act::after(kReadyAfter, [this] { showActionDone(); }));
}

void TapToCloseAlert::showActionDone() {
    AlertBoard::showActionDone();
    isReadyToClose_ = true;
}

bool TapToCloseAlert::onTouchBegan(Touch&) {
    // After the back key it is fading already, and stopping that would leave it on screen for good.
    if (std::exchange(isReadyToClose_, false) && !isDidDismiss()) tapped();
    return true;
}

void TapToCloseAlert::runDismissAlertAction(Animation, bool) {
    fadeAway();
}

}  // namespace plumvale
