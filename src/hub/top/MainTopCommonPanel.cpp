/*
 * Builds the bar for one of four layouts, then passes callbacks, updates and position queries on
 * to its parts. Panels and buttons are all children of menu_, so they share its coordinates and
 * are enabled together. Panels are found by type in panels_; buttons have pointers that stay null
 * where the layout lacks them, hence the null tests in the methods that use them. Call init before
 * setting callbacks, as one set for an absent part is dropped, not kept.
 */
#include "hub/top/MainTopCommonPanel.h"

#include "hub/top/TopBarButtons.h"
#include "ui/Kit.h"
#include "ui/counters/MainPanels.h"

namespace plumvale {
namespace {

// In units. The bar's lengths shrink with the screen's fit scale s, each down to a floor.
constexpr float kBarHeight = 250;
constexpr float kWidestPanel = 450;
constexpr float kWidestGap = 50;
constexpr float kFarthestButton = 150;

MainBasePanel* createPanel(MainPanelType type, float width) {
    switch (type) {
        case MainPanelType::Coins: return MainCoinPanel::create(width, true);
        case MainPanelType::Life: return MainLifePanel::create(width);
        case MainPanelType::Energy: return MainEnergyPanel::create(width);
        case MainPanelType::Cash: return MainCashPanel::create(width);
        default: return nullptr;
    }
}

}  // namespace

bool MainTopCommonPanel::init(float fitScale, Layout layout) {
    layout_ = layout;
    fitScale_ = fitScale;
    const float s = fitScale;
    // The bar is measured in its own units, the view's width divided by the scale: 1080 at a scale
    // of 0.9 gives 1200. Lengths below are divided by s to match.
    const float width = inUnits(View::size().width) / s;
    setContentSize(unitSize(width, kBarHeight));
    setCascadeOpacity(true);
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());
    menu_->setCascadeOpacity(true);

    // Distance from the nearer edge. A length of 120 stays 120 at s = 1, but would be 240 at s =
    // 0.5 and is held at 150.
    const auto buttonX = [s](float length) { return std::min(length / s, kFarthestButton); };
    const auto placeButton = [this]<class Button>(Button* button, float x) {
        return place(button, menu_, {x, kBarHeight / 2});
    };
    switch (layout) {
        case Layout::MergeBoard:
            addPanels({MainPanelType::Energy, MainPanelType::Coins, MainPanelType::Cash}, 240 / s, 240 / s);
            townLevelItem_ = placeButton(MainTownLevelMenuItem::create(), buttonX(120));
            shopItem_ = placeButton(MainShopMenuItem::create(), width - buttonX(120));
            break;
        case Layout::Town:
            addPanels({MainPanelType::Life, MainPanelType::Coins, MainPanelType::Energy}, 240 / s,
                      200 / s > 240 ? 240 / s : 200 / s);
            townLevelItem_ = placeButton(MainTownLevelMenuItem::create(), buttonX(120));
            settingsItem_ = placeButton(MainSettingsMenuItem::create(), width - buttonX(100));
            break;
        case Layout::LevelMap:
            // No button stands at the left in this layout, and at s = 1 the margin there is just
            // 50.
            addPanels({MainPanelType::Life, MainPanelType::Coins, MainPanelType::Energy},
                      200 / s > 300 ? 200 / s : 50 / s, 200 / s);
            settingsItem_ = placeButton(MainSettingsMenuItem::create(), width - buttonX(100));
            break;
        case Layout::LivesAndCoins: {
            constexpr float kPanel = 450;
            // The two panels sit symmetrically about the middle. At s = 1 the gap is 200, which
            // puts their centres 325 to either side.
            const float gap = std::min(200 / s, 400.f);
            addPanel(MainPanelType::Life, kPanel, width / 2 - gap / 2 - kPanel / 2, 1.2f);
            addPanel(MainPanelType::Coins, kPanel, width / 2 + gap / 2 + kPanel / 2, 1.2f);
            break;
        }
    }
    return true;
}

// Fits three equal panels between the margins. With a width of 1100, margins of 50 and 200 and a
// fit scale of 1, the room is 850, a panel (850 - 40) / 3 = 270, and the centres lie at 185, 475
// and 765.
void MainTopCommonPanel::addPanels(const MainPanelType (&types)[3], float leftMargin, float rightMargin) {
    const float width = inUnits(getContentSize().width);
    const float gap = std::min(20 / fitScale_, kWidestGap);
    const float room = width - leftMargin - rightMargin;
    // Once the panels reach their widest, the row stays centred in the room and the rest is left
    // free at both ends.
    const float panel = std::min((room - 2 * gap) / 3, kWidestPanel);
    const float middle = leftMargin + room / 2;
    for (int i = 0; i < 3; ++i) addPanel(types[i], panel, middle + static_cast<float>(i - 1) * (gap + panel), 1);
}

void MainTopCommonPanel::addPanel(MainPanelType type, float width, float x, float baseScale) {
    MainBasePanel* panel = createPanel(type, units(width));
    // A type that createPanel does not know leaves no entry, so later calls for it do nothing.
    if (!panel) return;
    place(panel, menu_, {x, kBarHeight / 2});
    panel->setOriginalScale(baseScale);
    // Keeps the first panel of a type, so a layout should name each type once.
    panels_.emplace(type, panel);
}

void MainTopCommonPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void MainTopCommonPanel::addMenuItem(MenuItem* item) {
    // Joins the bar's own menu, so setEnabled governs the item too; its position is read in the
    // menu's coordinates.
    if (item) menu_->addChild(item);
}

void MainTopCommonPanel::setPanelCallback(MainPanelType type, MenuCallback callback) {
    if (MainBasePanel* panel = getMainPanel(type)) panel->setCallback(std::move(callback));
}

void MainTopCommonPanel::setSettingsCallback(MenuCallback callback) {
    if (settingsItem_) settingsItem_->setCallback(std::move(callback));
}

void MainTopCommonPanel::setShopCallback(MenuCallback callback) {
    if (shopItem_) shopItem_->setCallback(std::move(callback));
}

MainBasePanel* MainTopCommonPanel::getMainPanel(MainPanelType type) const {
    const auto found = panels_.find(type);
    return found == panels_.end() ? nullptr : found->second;
}

void MainTopCommonPanel::updatePanel(MainPanelType type, bool animated) {
    if (MainBasePanel* panel = getMainPanel(type)) panel->updatePanel(animated);
}

void MainTopCommonPanel::updateTownMenuItem() {
    if (townLevelItem_) townLevelItem_->updateMenuItem(true);
}

void MainTopCommonPanel::hiddenSettingsReminder() {
    if (settingsItem_) settingsItem_->hiddenReminder();
}

Vec2 MainTopCommonPanel::positionOf(const Node* node, bool inWorld) const {
    // Without a node this is the menu's origin, which in world space is the bar's bottom left
    // corner and not necessarily zero.
    const Vec2 position = node ? node->getPosition() : Vec2{};
    return inWorld ? menu_->toWorld(position) : position;
}

Vec2 MainTopCommonPanel::getPanelPosition(MainPanelType type, bool inWorld) const {
    return positionOf(getMainPanel(type), inWorld);
}

Vec2 MainTopCommonPanel::getTownLevelPosition(bool inWorld) const {
    return positionOf(townLevelItem_, inWorld);
}

Vec2 MainTopCommonPanel::getPanelIconPosition(MainPanelType type) const {
    const MainBasePanel* panel = getMainPanel(type);
    // Handed on as the panel gives it, without the menu's conversion that positionOf applies.
    return panel ? panel->getIconPosition() : Vec2{};
}

float MainTopCommonPanel::getPanelIconScale(MainPanelType type) const {
    const MainBasePanel* panel = getMainPanel(type);
    return panel ? panel->getIconScale() : 1;
}

void MainTopCommonPanel::runCollectAction(MainPanelType type) {
    if (MainBasePanel* panel = getMainPanel(type)) panel->runCollectAction();
}

}  // namespace plumvale
