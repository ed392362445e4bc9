#pragma once

#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/text/LabelStyle.h"

namespace plumvale {

/// An underlined text of the game's string table that is a button.
MenuItemSpriteExt* makeLink(std::string_view key, const LabelStyle& style, MenuCallback callback);

void openTermsOfUse();
void openPrivacyPolicy();

}  // namespace plumvale
