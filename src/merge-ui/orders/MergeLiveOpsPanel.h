#pragma once

#include <functional>

#include "merge-ui/orders/MergeLiveOpsPanelType.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class AnimateLabel;
class MergeTempInventoryData;
class PinataPartyData;
class SpriteExt;
class TimerLabel;

/// A side panel of the orders bar: a button of a fixed size with art of its own. The bar decides when it shows.
class MergeLiveOpsPanel : public MenuItemSpriteExt {
public:
    /// Called with the panel.
    using TapCallback = std::function<void(Object*)>;

    /// Redraws what it shows.
    virtual void updatePanel() {}
    /// A button of the type's size, on its backdrop.
    virtual bool initPanel(MergeLiveOpsPanelType type, TapCallback tap);
    virtual void createTimer() {}
    virtual void updateTimeLabel(float elapsed);
    virtual int getRemainSeconds() const { return 0; }
    MergeLiveOpsPanelType getPanelType() const { return panelType_; }

protected:
    MergeLiveOpsPanelType panelType_ = MergeLiveOpsPanelType::None;
    TimerLabel* timerLabel_ = nullptr;
};

/// Shown while a building of the town can be upgraded; takes the player there.
class MergeBuildingPanel : public MergeLiveOpsPanel {
public:
    static MergeBuildingPanel* create(TapCallback tap);
    using MergeLiveOpsPanel::initPanel;
    virtual bool initPanel(TapCallback tap);

protected:
    Vec2 getReminderPosition() const override;
};

/// The rewarded items that wait for the board: how many, and the one that comes out next.
class MergeTempInventoryPanel : public MergeLiveOpsPanel {
public:
    static MergeTempInventoryPanel* create(TapCallback tap);
    MergeTempInventoryPanel();
    ~MergeTempInventoryPanel() override;
    using MergeLiveOpsPanel::initPanel;
    virtual bool initPanel(TapCallback tap);
    void updatePanel() override;

protected:
    Vec2 getReminderPosition() const override;

private:
    Retained<MergeTempInventoryData> tempInventoryData_;
    SpriteExt* itemSprite_ = nullptr;
    SpriteExt* arrowSprite_ = nullptr;
};

/// The pinata party: the pinata that hangs now, the player's bats and the time left.
class MergePinataPartyPanel : public MergeLiveOpsPanel {
public:
    static MergePinataPartyPanel* create(TapCallback tap);
    MergePinataPartyPanel();
    ~MergePinataPartyPanel() override;
    using MergeLiveOpsPanel::initPanel;
    virtual bool initPanel(TapCallback tap);
    void updatePanel() override;
    void createTimer() override;
    int getRemainSeconds() const override;

    virtual void updatePinataSprite();
    /// Animated, the count runs up to the bats the player has.
    virtual void updateBatCount(bool animated);

private:
    Retained<PinataPartyData> pinataPartyData_;
    SpriteExt* pinataSprite_ = nullptr;
    AnimateLabel* batCountLabel_ = nullptr;
};

}  // namespace plumvale
