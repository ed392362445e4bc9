#pragma once

#include <string_view>

#include "ui/buttons/AlertMenuItem.h"
#include "ui/buttons/CommonItems.h"
#include "ui/buttons/StoreItems.h"

// The standard buttons in one call. Each plays the click before its callback; titles are keys of the game's string
// table, and widths are in units.

namespace plumvale {

/// The large one that a dialog ends with.
AlertMenuItem* makeGreenButton(std::string_view titleKey, MenuCallback callback);
SmallAlertMenuItem* makeSmallGreenButton(std::string_view titleKey, MenuCallback callback);
/// The green and the red answer of a pair.
PositiveAlertMenuItem* makePositiveButton(std::string_view titleKey, MenuCallback callback,
                                          const std::string& icon = {});
NegativeAlertMenuItem* makeNegativeButton(std::string_view titleKey, MenuCallback callback,
                                          const std::string& icon = {});

/// The low green ones, for cells and rows.
CommonTitleItem* makeTitleButton(std::string_view titleKey, float width, MenuCallback callback);
CommonCoinsItem* makeCoinsButton(int coins, float width, MenuCallback callback);
CommonIAPItem* makePriceButton(const std::string& price, float width, MenuCallback callback);

/// A picture, or any node, as a button.
MenuItemSpriteExt* makeIconButton(MenuItemSpriteExt::Face picture, MenuCallback callback);
/// Any frames with any content in their middle: `makeButton(button_frames::kBlueBig, 600, label, [this] { skip(); })`.
MenuItemSpriteExt* makeButton(const ButtonFrames& frames, float width, Node* content, MenuCallback callback);

}  // namespace plumvale
