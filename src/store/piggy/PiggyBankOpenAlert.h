/*
 * Holds the state of a dialog that can only be left by claiming: the close item, the tap outside
 * and the back key are all turned off.
 */
#pragma once

#include "ui/animation/UISpineLoader.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// Follows the purchase of the piggy bank: a tap breaks the pig, and claiming pays out its coins.
class PiggyBankOpenAlert : public AlertBoard {
public:
    static PiggyBankOpenAlert* create() { return buildAlert<PiggyBankOpenAlert>(); }

    bool onTouchBegan(Touch& touch) override;
    // Left empty so that the back key cannot close the dialog before the coins are claimed.
    void onKeyBackClicked() override {}

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void showActionDone() override;

private:
    void showOpenPiggyBank();
    void piggyBankDidShow() { touchArmed_ = true; }
    void breakPiggyBank();
    void showClaimMenuItem();
    void claimMenuItemAction();

    ScopedSpine pigFile_{UISpineFileID::PiggyBankOpen};
    ScopedSpine shineFile_{UISpineFileID::PiggyBankOpenShine};
    UISpineAnimation* piggyAnimation_ = nullptr;
    Node* promptLabel_ = nullptr;
    MenuItemSpriteExt* claimMenuItem_ = nullptr;
    // True from the moment the pig has been shown until the first tap, which clears it.
    bool touchArmed_ = false;
};

}  // namespace plumvale
