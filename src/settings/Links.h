#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/text/LabelStyle.h"

namespace plumvale {

/// An underlined text of the game's string table that is a button.
MenuItemSpriteExt* makeLink(std::string_view key, const LabelStyle& style, MenuCallback callback);

/// The maker's pages, which the about and the consent dialogs open inside the app.
void termsOfUseMenuItemAction();
void privacyPolicyMenuItemAction();

}  // namespace plumvale
