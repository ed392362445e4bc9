#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
}
namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class MenuItemSpriteExt;
class PinataPartyData;

/// The player's bats and the boost, the bats that each smash spends: 1, 5 or 10. A boost that the bats cannot pay for
/// shows on a grey button, and still switches.
class PinataPartyBatPanel : public Node {
public:
    std::function<void()> boostSwitchedCallback;

    static PinataPartyBatPanel* create() { return build<PinataPartyBatPanel>(); }
    PinataPartyBatPanel();
    ~PinataPartyBatPanel() override;
    bool init();

    void setEnabled(bool enabled);
    /// The bats and the buttons.
    void updatePanel();
    void updateBatCount();
    void updateBoost();
    void updateBoostLabel();

    MenuItemSpriteExt* getBoostItem() const { return boostItem_; }
    MenuItemSpriteExt* getShortBoostItem() const { return shortBoostItem_; }

private:
    void onSwitchBoost();
    MenuItemSpriteExt* addBoostButton(MenuItemSpriteExt* button, VTLabelSpriteFrame*& label, const char* digits);

    Retained<PinataPartyData> party_;
    Menu* menu_ = nullptr;
    MenuItemSpriteExt* boostItem_ = nullptr;
    VTLabelSpriteFrame* boostLabel_ = nullptr;
    MenuItemSpriteExt* shortBoostItem_ = nullptr;
    VTLabelSpriteFrame* shortBoostLabel_ = nullptr;
    VTLabelSpriteFrame* batLabel_ = nullptr;
};

}  // namespace plumvale
