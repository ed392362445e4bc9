#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerPanel.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace vantor2d {
class VTScrollLayer;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

/// The crown rush over the whole screen: the time left and the crowns won under the title, and below them a list of
/// the eight steps along a bar, each with its rewards and a Claim that opens once its crowns are won.
class VaridAridAlert : public AlertBoard, private TimerPanelDelegate {
public:
    /// Null without a crown rush.
    static VaridAridAlert* create() { return buildAlert<VaridAridAlert>(); }
    VaridAridAlert();

    bool createView() override;
    void dismissAlert() override { dismiss(true); }
    float alertContainerScale() const override { return 1; }

    void infoMenuItemAction();
    void claimMenuItemAction(MenuItem* sender);
    void showCollectedLabel(int step, bool animated);

    /// In the list's space, the Claim of a step, null once claimed.
    MenuItemSpriteExt* getClaimMenuItem(int step) const;
    float getProgressPercentage() const;

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;
    void showActionDone() override;

private:
    int getRemainSeconds() override;
    void setTouchesEnabled(bool enabled);
    void createTitle();
    void createList();
    void createProgress();
    void createStep(int step);

    ScopedSheet sheet_{"Alert/VaridAridAlert/VaridAridAlert"};
    ScopedPictures pictures_;
    Node* titleBg_ = nullptr;
    Menu* topMenu_ = nullptr;
    VTScrollLayer* listLayer_ = nullptr;
    VTScrollMenu* listMenu_ = nullptr;
    Node* listPanel_ = nullptr;
    Node* progressBody_ = nullptr;
    float visibleTitleHeight_ = 0;
};

}  // namespace plumvale
