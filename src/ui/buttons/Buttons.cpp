/*
 * Wraps the creation of the standard buttons, so that callers give a key and a width in units and
 * get the click sound with their callback. Each function resolves the title, wraps the callback in
 * `withClick` and hands over to the button's own `create`. A button that takes points gets its
 * width converted here.
 */
#include "ui/buttons/Buttons.h"

#include "ui/Kit.h"

namespace plumvale {

// The title is translated once, here. The button gets plain text and not a key, so it does not
// follow a later change of language.
AlertMenuItem* makeGreenButton(std::string_view titleKey, MenuCallback callback) {
    return AlertMenuItem::createWithTitle(gameText(titleKey), withClick(std::move(callback)));
}

SmallAlertMenuItem* makeSmallGreenButton(std::string_view titleKey, MenuCallback callback) {
    return SmallAlertMenuItem::createWithTitle(gameText(titleKey), withClick(std::move(callback)));
}

// An empty icon name gives a button without an icon, its title centred.
PositiveAlertMenuItem* makePositiveButton(std::string_view titleKey, MenuCallback callback, const std::string& icon) {
    return PositiveAlertMenuItem::createWithTitle(gameText(titleKey), icon, withClick(std::move(callback)));
}

NegativeAlertMenuItem* makeNegativeButton(std::string_view titleKey, MenuCallback callback, const std::string& icon) {
    return NegativeAlertMenuItem::createWithTitle(gameText(titleKey), icon, withClick(std::move(callback)));
}

CommonTitleItem* makeTitleButton(std::string_view titleKey, float width, MenuCallback callback) {
    return CommonTitleItem::create(gameText(titleKey), withClick(std::move(callback)), units(width));
}

CommonCoinsItem* makeCoinsButton(int coins, float width, MenuCallback callback) {
    return CommonCoinsItem::create(coins, withClick(std::move(callback)), units(width));
}

CommonIAPItem* makePriceButton(const std::string& price, float width, MenuCallback callback) {
    // The width goes on unconverted, because this button takes units and converts them itself.
    CommonIAPItem* button = CommonIAPItem::create(withClick(std::move(callback)), width);
    // Creation can fail, and the null is then passed on to the caller.
    if (button) button->updatePrice(price);
    return button;
}

MenuItemSpriteExt* makeIconButton(MenuItemSpriteExt::Face picture, MenuCallback callback) {
    return MenuItemSpriteExt::create(picture, withClick(std::move(callback)));
}

MenuItemSpriteExt* makeButton(const ButtonFrames& frames, float width, Node* content, MenuCallback callback) {
    auto* button = MenuItemSpriteExt::createWithScale9Sprite(frames.normal, frames.selected, frames.disabled,
                                                             units(width), withClick(std::move(callback)));
    // The lip along a button's lower edge puts the middle of its face a little higher.
    if (button) place(content, button, {kMid, kMid + 8}, 1);
    return button;
}

}  // namespace plumvale
