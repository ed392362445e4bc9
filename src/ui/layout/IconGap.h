#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace plumvale {

class LabelExt;

/// What a button keeps between its text's glyphs, outline included, and an icon or badge beside them, in units.
inline constexpr float kIconGap = 20;

/// Narrows a text centred among the icons and badges of its button, so that however long it grows in any language it
/// keeps the gap from each one's near edge; it never lets the text grow wider than `widest` points. Null icons are
/// passed over.
void keepClearOfIcons(LabelExt* label, std::initializer_list<const engine::Node*> icons, float widest);

/// Sets a text between an icon on its left and a badge on its right, which may be null: at `spotX` while it keeps the
/// gap from both there, and otherwise in the middle of the room between them, shrunk to that room. It never grows
/// wider than `widest` points.
void keepBetweenIcons(LabelExt* label, const engine::Node& icon, const engine::Node* badge, float spotX, float widest);

}  // namespace plumvale
