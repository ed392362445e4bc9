#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/input/Menu.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class EndlessTreasureReward;
class IAPProduct;
class LabelExt;
class MenuItemSpriteExt;
class SpriteExt;

/// One step of the endless treasure: a card with its rewards over a button that says Free or shows the price, a lock
/// while the step is still ahead, and a stamp once it is taken. It only draws; the screen answers its taps.
class TreasureNode : public Listening<Node> {
public:
    /// Set by the screen.
    std::function<void(TreasureNode*)> clickCallback;

    static TreasureNode* create(EndlessTreasureReward* step) { return build<TreasureNode>(step); }
    bool init(EndlessTreasureReward* step);

    virtual EndlessTreasureReward* getTreatureReward() const { return treatureReward_; }
    virtual IAPProduct* getProduct() const { return product_; }
    MenuItem* getBuyButton() const;

    void reloadMenuItem();
    void updatePriceLabel();
    void enable();
    void disable();
    void showClaimed();
    /// Swaps the card for the current one now, and bursts the lock after `delay` seconds.
    void unlock(float delay);

    bool isLocked() const { return lockSprite_ != nullptr; }
    /// The text on the button: the word Free, or the price.
    std::string getButtonText() const;
    const std::string& getCardFrame() const { return cardFrame_; }

private:
    void setCard(const std::string& frame);
    /// The lock, while it is on the button, keeps the button's text to the room beside it.
    void layOutBesideLock();
    /// The free step's title in the language now spoken, laid out anew.
    void speakAgain();
    void menuItemAction();

    Retained<EndlessTreasureReward> treatureReward_;
    Retained<IAPProduct> product_;
    SpriteExt* bgSprite_ = nullptr;
    std::string cardFrame_;
    Menu* menu_ = nullptr;
    MenuItemSpriteExt* menuItem_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    LabelExt* priceLabel_ = nullptr;
    SpriteExt* lockSprite_ = nullptr;
};

}  // namespace plumvale
