#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// A page over the shadow that stages its own entrance, ignores taps for its first second, and then goes at the first
/// tap, fading. Help pages and the gifts that greet the player are such pages.
class TapToCloseAlert : public AlertBoard {
public:
    explicit TapToCloseAlert(AlertOptions options) : AlertBoard(std::move(options)) {}

    bool createView() override;
    bool onTouchBegan(Touch& touch) override;
    void dismissAlert() override { dismiss(true); }
    bool isReadyToClose() const { return isReadyToClose_; }

protected:
    /// Puts the page's parts on it, each popping in after its own delay.
    virtual void stageEntrance() = 0;
    /// The tap that the page waited for. By default it goes.
    virtual void tapped() { dismiss(true); }

    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;
    void showActionDone() override;

private:
    bool isReadyToClose_ = false;
};

}  // namespace plumvale
