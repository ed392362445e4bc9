#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace plumvale {

class LabelExt;

/// What a button keeps between its text's glyphs, outline included, and an icon or badge beside them, in units.
inline constexpr float kIconGap = 20;

/// Keeps the text of a button so many points wide on one line: where its fitting would set it under the smallest size
/// that reads, it stays on one line at that size as long as the line keeps within the button's ends, and its maker
/// makes room beside it, rather than take a second line.
void keepOnOneLine(LabelExt* label, float buttonWidth);
/// Fits such a text to `width` points.
void fitCaption(LabelExt* label, float buttonWidth, float width);

/// Narrows a text centred among the icons and badges of its button, so that however long it grows in any language it
/// keeps the gap from each one's near edge; it never lets the text grow wider than `widest` points. Null icons are
/// passed over.
void keepClearOfIcons(LabelExt* label, std::initializer_list<const engine::Node*> icons, float widest);

/// Keeps a text `textWidth` points wide in the middle of its button while it is clear of the icon at the button's
/// right, then moves it against the icon, into the room that begins at `leftEdge`, and at last shrinks it to that room.
/// Its glyphs, which reach a little past its box, keep the icons' gap from the icon in each case. Where the smallest
/// size that reads leaves the text wider than that room, it moves towards the button's left edge, and the icon towards
/// its right edge and then narrows, as far as they must.
void keepBesideIcon(LabelExt* label, engine::Node& icon, float textWidth, float leftEdge);

/// Sets a text in the middle of the room between a badge at its button's left and an icon at its right, as
/// `keepBesideIcon` does, but never nearer the badge than the cramped gap.
void keepBetweenBadgeAndIcon(LabelExt* label, const engine::Node& badge, engine::Node& icon);

/// A node on no parent, in the icon's parent's space, of the square that the icon sweeps as it turns about its middle,
/// as a spinner does: a text kept clear of it stays clear at every turn.
engine::Node* sweptBy(const engine::Node& icon);

/// Sets a text between an icon on its left and a badge at its button's top right, which may be null. The text stands
/// at `spotX` in the room that the icon leaves it there, never wider than `widest` points. A badge that its glyphs,
/// accents included, come too close to moves out along the line from its spot to `corner`, the button's; only where
/// even there it would touch them does the text move into the room between icon and badge and shrink to it. The
/// badge is placed by its middle, in the text's parent's space.
void keepBetweenIcons(LabelExt* label, const engine::Node& icon, engine::Node* badge, engine::Vec2 corner, float spotX,
                      float widest);

/// Moves a text along its line towards its button's left edge, as far as that edge allows, until its glyphs keep the
/// gap from the ink of a badge at its right, as one grown with its word, which its maker keeps on the screen. The badge
/// lies in the text's parent's space.
void keepLeftOfBadge(LabelExt* label, const engine::Node& badge);

}  // namespace plumvale
