#pragma once

#include "level/LevelTypes.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/Listening.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class Booster;
class Level;
class SpriteExt;

/// The button of one of the player's boosters. It is locked, free for the tutorial, unlimited for a while, or shows
/// the stock and follows it. A subclass brings the art, and the owner sets the callback.
class BoosterMenuItem : public Listening<MenuItemSpriteExt> {
public:
    /// A booster is free throughout the main level that unlocks it.
    static bool isUnlockedBy(const Level& level, BoosterType type);

    BoosterMenuItem();
    ~BoosterMenuItem() override;
    /// `guide` makes it the tutorial's free booster.
    bool initWithType(BoosterType type, bool guide);

    Booster* getBooster() const { return booster_; }
    BoosterType getBoosterType() const;
    virtual bool isBoosterLocked() const;
    bool isGuide() const { return guide_; }
    /// As it was when the button was built.
    bool isUnlimited() const { return unlimited_; }
    /// Using it takes nothing from the stock.
    bool isFree() const { return guide_ || unlimited_; }
    /// Unlocked, and free or in stock.
    bool isUsable() const;

    void selectedBooster() { setBoosterSelected(true); }
    void unselectedBooster() { setBoosterSelected(false); }
    bool isSelectedBooster() const { return boosterSelected_; }
    /// Shows the count, the add-more sign or, while it is selected, the tick.
    void updateCountInfo();

protected:
    enum class Background { Normal = 1, Selected, Locked };

    /// Of the frames "Booster_N.png", "BoosterLocked_N.png" and "selected.png".
    virtual std::string getSpriteFrameNamePrefix() const = 0;
    virtual std::string getBoosterBgSpriteFrameName(Background background) const = 0;

    virtual void showCountLabel() = 0;
    virtual void hiddenCountLabel() = 0;
    /// Never called while the booster is locked.
    virtual void showAddMoreSprite() = 0;
    virtual void hiddenAddMoreSprite() = 0;
    virtual void showGuideInfo() = 0;
    virtual void showUnlimitedInfo() {}

    /// What keeps the digits of the count inside their badge.
    float countScale() const;
    /// Has the label count down the unlimited time.
    void runTimeLabel(VTLabelSpriteFrame* label);

private:
    void setBoosterSelected(bool selected);

    Retained<Booster> booster_;
    SpriteExt* background_ = nullptr;
    Node* selectedSprite_ = nullptr;
    bool boosterSelected_ = false;
    bool guide_ = false;
    bool unlimited_ = false;
};

}  // namespace plumvale
