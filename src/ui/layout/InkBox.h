#pragma once

#include <optional>

#include "engine/text/GlyphColumns.h"
#include "engine/text/Label.h"

namespace plumvale {

/// How finely ink is read, in pixels to a point of the screen: a quarter of a point, well under the touch that two
/// glyphs may share.
constexpr float kInkPixelsPerPoint = 4;
/// Where a pixel of a glyph, or of a picture, is ink.
using engine::kHalfCovered;

/// What a text's glyphs, outline included, keep from another text's set above or below them, or from a rim or a band
/// that they are kept under or over, in units.
constexpr float kInkClearance = 4;
/// How near, in points of the screen, a text's ink may come to a stroke that its plate draws of the colour that the ink
/// shows there, as a ribbon's dark fold or a panel face's dark rule beside a dark outline: nearer, the eye joins letter
/// and line. The layout check holds every text to it.
constexpr float kOwnColourClearance = 2;
/// That clearance in units of a dialog, with some to spare, while the dialog is shown at no less than three quarters of
/// its size, as on the widest screens.
constexpr float kRimClearance = 12;

/// How far the ink of the upper of two texts of one parent, outline and the marks above and below their lines
/// included, comes down into a gap over the ink of the lower that stands under it, in the parent's points: the marks
/// of a line, such as the hook of a Vietnamese Ả or the tail of a g, reach out of the height that most letters keep.
/// Zero where they keep the gap.
float inkOverlap(const engine::Label& upper, const engine::Label& lower, float gap);

/// Of two texts of one parent set one above the other upright, as a badge's figure and word, lifts the upper until
/// their glyphs keep the gap, so that the lower stays clear of what lies below it, such as a card's button.
void liftClearOf(engine::Label& one, engine::Label& other, float gap);

/// Lowers the lower of two such texts until their glyphs keep the gap, where the room lies below them, as under a
/// name and the level beneath it.
void dropClearOf(engine::Label& lower, const engine::Label& upper, float gap);

/// Around its glyphs' ink, outline and the marks above and below its lines included, in its parent's points; none for a
/// text without ink.
std::optional<engine::Rect> glyphsInkBox(const engine::Label& label);

/// Moves a text up or down until its glyphs' ink, outline and the marks above and below its lines included, stands in
/// the middle between those two heights of its parent's points, as a caption between its button and the edge above.
void centreInkBetween(engine::Label& label, float bottom, float top);

/// How far a text must move right for its glyphs' ink, outline and marks included, to keep inside the rounded left end
/// of a plate, as a name on a pill: the end's corners round off by that radius about those two centres, one above the
/// other, in the text's parent's points, with a straight side between them. Ink right of the centres keeps inside at
/// any height; ink above or below the corners' reach moves right of them. Zero where it keeps inside.
float inkPastRoundEnd(const engine::Label& label, engine::Vec2 lowerCentre, float upperCentreY, float radius);

/// How deep the frame of a dialog's panel reaches in from the panel's top edge, and from its sides, its face's outline
/// included, in units: a title hung from that edge keeps its ink under this, and a text beside a side inside it.
constexpr float kPanelRimDepth = 62;

/// Lowers a text whose glyphs' ink, outline and the marks above its lines included, reaches above that height of its
/// parent's points until it keeps `kInkClearance` under it, as a title under the rim at its panel's top, whose tall
/// marks (a Devanagari vowel sign, a Thai tone mark) would stand on the rim; a text that keeps under it stays.
void keepInkUnder(engine::Label& label, float top);
/// Lifts one whose ink, outline and the marks below its lines included, reaches under that height until it
/// keeps the gap over it, as a title over a band at its plate's foot.
void keepInkOver(engine::Label& label, float bottom);

}  // namespace plumvale
