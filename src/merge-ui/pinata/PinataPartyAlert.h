#pragma once

#include <functional>
#include <vector>

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTScrollLayer;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

class PinataPartyBatPanel;
class PinataPartyClock;
class PinataPartyData;
class PinataStateMenuItem;
class ProgressNode;
class TipNode;
class UISpineAnimation;

/// The pinata party: the current pinata, smashed for the boost's bats; the hits that it still needs; the strip of
/// every pinata, each showing its rewards when tapped. A broken pinata pays at once, and the next one hangs up once
/// its rewards have been claimed; the last one closes the dialog.
class PinataPartyAlert : public AlertBoard {
public:
    std::function<void()> nextPinataCallback;
    std::function<void()> smashCallback;
    std::function<void()> claimCallback;

    static PinataPartyAlert* create() { return buildAlert<PinataPartyAlert>(); }
    PinataPartyAlert();
    ~PinataPartyAlert() override;

    bool createView() override;
    void setEnabled(bool enabled) override;
    void onTouchEnded(Touch& touch) override;

    void onSmashMenuItemAction();
    void onPinataStateMenuItemAction(PinataStateMenuItem* item);
    void onHelpMenuItemAction();
    void showRewardTip(int index);
    void hiddenRewardTip();
    void showNextPinata();
    void showTipInfo(const std::string& text);

    MenuItemSpriteExt* getSmashMenuItem() const { return smashMenuItem_; }
    PinataPartyBatPanel* getBatPanel() const { return batPanel_; }
    const std::vector<PinataStateMenuItem*>& getStripItems() const { return stripItems_; }
    VTScrollLayer* getScrollLayer() const { return scrollLayer_; }
    TipNode* getRewardTip() const { return rewardTip_; }
    UISpineAnimation* getPinataAnimation() const { return pinataAnimation_; }
    /// How far along the strip the player is, from 0 to 1.
    float getStripFraction() const;

private:
    void createPinataAnimation();
    void createBatPanel();
    void createProgressNode();
    void createScrollLayer();
    void createSmashMenuItem();
    /// Pays for the pinata that broke, and moves on once its rewards have been claimed.
    void breakPinata(int index);
    void explodePinata();
    void runSmashAnimation(bool critical, int index);
    void runSmashLabelAction(int hits, bool critical);
    /// Of the container, moved by an offset in units, in the dialog's own space.
    Vec2 aroundMiddle(Vec2 offset) const;
    float stripOffsetFor(int index, float start) const;
    void onScrollLayerWillBeginDragging();
    void onScrollLayerDidScroll();

    ScopedSheet sheet_{"MergeLayer/Alert/PinataParty"};
    ScopedPictures pictures_;
    Retained<PinataPartyData> party_;
    PinataPartyClock* clock_ = nullptr;
    ProgressNode* hitsProgress_ = nullptr;
    MenuItemSpriteExt* smashMenuItem_ = nullptr;
    PinataPartyBatPanel* batPanel_ = nullptr;
    VTScrollLayer* scrollLayer_ = nullptr;
    VTScrollMenu* stripMenu_ = nullptr;
    ProgressNode* stripProgress_ = nullptr;
    TipNode* rewardTip_ = nullptr;
    std::vector<PinataStateMenuItem*> stripItems_;
    Node* pinataHolder_ = nullptr;
    UISpineAnimation* pinataAnimation_ = nullptr;
    Vec2 dragStartOffset_;
};

}  // namespace plumvale
