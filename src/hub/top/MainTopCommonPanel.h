#pragma once

#include <map>

#include "engine/input/MenuItem.h"
#include "ui/counters/MainBasePanel.h"

namespace engine {
class Menu;
}

namespace plumvale {

class MainSettingsMenuItem;
class MainShopMenuItem;
class MainTownLevelMenuItem;

/// The bar across the top of a hub: counters of the player's resources, and the buttons that its layout has. The hub
/// says what each tap does; the bar reads every count from the saves.
class MainTopCommonPanel : public Node {
public:
    enum class Layout {
        MergeBoard = 1,
        Town = 2,
        LevelMap = 3,  ///< Also the unlimited levels.
        LivesAndCoins = 4,
    };

    static MainTopCommonPanel* create(float fitScale, Layout layout) {
        return build<MainTopCommonPanel>(fitScale, layout);
    }
    bool init(float fitScale, Layout layout);

    void setEnabled(bool enabled);
    void addMenuItem(MenuItem* item);
    /// Nothing happens for a panel or button that the layout lacks.
    void setPanelCallback(MainPanelType type, MenuCallback callback);
    void setCoinPanelCallback(MenuCallback callback) { setPanelCallback(MainPanelType::Coins, std::move(callback)); }
    void setLifePanelCallback(MenuCallback callback) { setPanelCallback(MainPanelType::Life, std::move(callback)); }
    void setEnergyPanelCallback(MenuCallback callback) { setPanelCallback(MainPanelType::Energy, std::move(callback)); }
    void setCashPanelCallback(MenuCallback callback) { setPanelCallback(MainPanelType::Cash, std::move(callback)); }
    void setSettingsCallback(MenuCallback callback);
    void setShopCallback(MenuCallback callback);

    MainBasePanel* getMainPanel(MainPanelType type) const;
    MainSettingsMenuItem* getSettingsItem() const { return settingsItem_; }
    MainShopMenuItem* getMainShopItem() const { return shopItem_; }
    MainTownLevelMenuItem* getTownLevelItem() const { return townLevelItem_; }
    void updatePanel(MainPanelType type, bool animated);
    void updateTownMenuItem();
    void hiddenSettingsReminder();

    /// Zero, converted likewise, without the panel.
    Vec2 getPanelPosition(MainPanelType type, bool inWorld) const;
    Vec2 getTownLevelPosition(bool inWorld) const;
    /// In world space; zero without the panel.
    Vec2 getPanelIconPosition(MainPanelType type) const;
    /// One without the panel.
    float getPanelIconScale(MainPanelType type) const;
    /// The pop when a reward has arrived.
    void runCollectAction(MainPanelType type);

private:
    void addPanels(const MainPanelType (&types)[3], float leftMargin, float rightMargin);
    void addPanel(MainPanelType type, float width, float x, float baseScale);
    Vec2 positionOf(const Node* node, bool inWorld) const;

    Layout layout_ = Layout::LevelMap;
    float fitScale_ = 1;
    Menu* menu_ = nullptr;
    std::map<MainPanelType, MainBasePanel*> panels_;
    MainTownLevelMenuItem* townLevelItem_ = nullptr;
    MainSettingsMenuItem* settingsItem_ = nullptr;
    MainShopMenuItem* shopItem_ = nullptr;
};

}  // namespace plumvale
