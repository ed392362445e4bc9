#pragma once

#include "ui/counters/MainBasePanel.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

// The four counters of the top bar. Their widths are in points.

namespace plumvale {

class LabelExt;
class MergeEnergyData;

class MainCoinPanel : public MainBasePanel {
public:
    static MainCoinPanel* create(float width, bool videoReminder) { return build<MainCoinPanel>(width, videoReminder); }
    MainCoinPanel() : MainBasePanel(MainPanelType::Coins) {}
    bool init(float width, bool videoReminder);

    void updatePanel(bool animated) override;
    /// Shows a balance other than the player's, such as the one before coins that are still flying here.
    void showCount(int coins);

private:
    const char* getIconSpriteFrameName() const override { return "Common/icon_coins_1.png"; }
    bool shouldDisplayVideoReminder() const override { return videoReminder_; }
    bool canWatchVideoAd() const override;

    bool videoReminder_ = false;
};

/// The lives on a heart, beside the time to the next one, the time that unlimited lives have left, or "Full".
class MainLifePanel : public MainBasePanel {
public:
    static MainLifePanel* create(float width) { return build<MainLifePanel>(width); }
    MainLifePanel() : MainBasePanel(MainPanelType::Life) {}
    bool init(float width);

    void updatePanel(bool animated) override;
    void showFullLabel();
    void hiddenFullLabel();

private:
    const char* getIconSpriteFrameName() const override { return "Common/icon_life.png"; }
    void tick();

    LabelExt* lifeCountLabel_ = nullptr;
    SpriteExt* unlimitedIcon_ = nullptr;
    LabelExt* fullLabel_ = nullptr;
};

/// Merge energy, with the time to the next point on a tab below. Without the server's time it shows that it is offline.
class MainEnergyPanel : public MainBasePanel {
public:
    static MainEnergyPanel* create(float width) { return build<MainEnergyPanel>(width); }
    MainEnergyPanel();
    bool init(float width);

    void updatePanel(bool animated) override;
    /// Only the count.
    void updateEnergy(bool animated);
    void showTime();
    void hiddenTime();
    void showOffline();
    void hiddenOffline();

    void onEnter() override;
    void onExit() override;

private:
    const char* getIconSpriteFrameName() const override { return "Common/icon_energy.png"; }
    void tick();
    void setOffline(bool offline);

    Retained<MergeEnergyData> energyData_;
    Subscription serverTimeUpdates_;
    SpriteExt* timeBackground_ = nullptr;
    VTLabelSpriteFrame* timeLabel_ = nullptr;
    SpriteExt* offlineMark_ = nullptr;
    int shownCount_ = -1;
};

/// Merge cash, which cannot be bought: it has no plus sign and takes no taps.
class MainCashPanel : public MainBasePanel {
public:
    static MainCashPanel* create(float width) { return build<MainCashPanel>(width); }
    MainCashPanel() : MainBasePanel(MainPanelType::Cash) {}
    bool init(float width);

    void updatePanel(bool animated) override;

private:
    const char* getIconSpriteFrameName() const override { return "Common/icon_cash.png"; }
};

}  // namespace plumvale
