/*
 * Builds a level's bottom bar from a themed background and one menu that holds the settings button
 * and the booster buttons. A press goes to one of the two public callbacks, which are read only
 * when the press comes, so they can be set after creation. Booster buttons are found again by
 * searching the menu's present children.
 */
#include "game/hud/GameBottomHubLayer.h"

#include "game/boosters/GameBoosterMenuItem.h"
#include "game/hud/HubTheme.h"
#include "level/Level.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kButtonsY = 200;
constexpr std::pair<BoosterType, Coordinate> kBoosters[] = {
    {BoosterType::Hammer, kMid - 300},
    {BoosterType::Sledgehammer, kMid},
    {BoosterType::Swap, kMid + 300},
};

}  // namespace

GameBottomHubLayer* GameBottomHubLayer::createWithLevel(Level* level) {
    auto* layer = make<GameBottomHubLayer>();
    return layer->initWithLevel(level) ? layer : nullptr;
}

bool GameBottomHubLayer::initWithLevel(Level* level) {
    level_ = level;
    // Over a phone's home bar the band reaches on down to the screen's bottom, and the buttons stand as far above the
    // bar as they stand above the bottom of a screen without one.
    const float homeBar = CommonUtil::getSafeBottomEdge();
    // The picture grows by the home bar's height and the menu's origin is lifted by the same
    // height, so kButtonsY counts from the top of the home bar.
    Node* background = HubTheme::of(*level).createBackground("GameLayer/GameBottomHubBg", homeBar);
    setContentSize({View::size().width, background->height()});
    place(background, this, {kMid, 0}, anchor::kBottom);
    menu_ = place(Menu::create(), this, {0, inUnits(homeBar)}, anchor::kBottomLeft);

    auto* settings =
        place(MenuItemSpriteExt::create("GameLayer/button_settings.png", nullptr), menu_, {155, kButtonsY});
    settings->setCallback(withClick([this, settings] { settingsMenuItemCallback(settings); }));

    for (const auto& [type, x] : kBoosters) {
        GameBoosterMenuItem* button = createBoosterMenuItem(type, BoosterMenuItem::isUnlockedBy(*level, type));
        // Without a button the slot stays empty, and the loop goes on to the next booster.
        if (!place(button, menu_, {x, kButtonsY})) continue;
        button->setCallback(withClick([this, button] { boosterMenuItemCallback(button); }));
    }
    return true;
}

GameBoosterMenuItem* GameBottomHubLayer::createBoosterMenuItem(BoosterType type, bool guide) {
    return GameBoosterMenuItem::createWithType(type, guide);
}

Rect GameBottomHubLayer::getWorldReach() const {
    Rect reach = getWorldBox();
    // Hidden buttons add nothing, and the result is never smaller than the bar's own box.
    for (const Node* button : menu_->ownChildren()) {
        if (button->isVisible()) reach = reach.united(button->getWorldBox());
    }
    return reach;
}

void GameBottomHubLayer::enable() {
    menu_->setEnabled(true);
}

void GameBottomHubLayer::unable() {
    menu_->setEnabled(false);
}

GameBoosterMenuItem* GameBottomHubLayer::getBoosterMenuItem(BoosterType type) const {
    for (Node* child : menu_->ownChildren()) {
        // The settings button is a child of the same menu; it fails this cast and is passed over.
        auto* button = dynamic_cast<GameBoosterMenuItem*>(child);
        if (button && button->getBoosterType() == type) return button;
    }
    return nullptr;
}

}  // namespace plumvale
