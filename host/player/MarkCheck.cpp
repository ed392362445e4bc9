#include "host/player/MarkCheck.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/MenuItem.h"
#include "host/player/InkPixels.h"
#include "host/player/PictureInk.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/GridNode.h"

using namespace engine;

namespace player {
namespace {

/// Of a glyph's ink, so many pixels within the gap of a picture beside it, a quarter of a square point, touch it.
constexpr std::ptrdiff_t kLeastPixelsNear = 4;
/// A badge is round: the corners of its picture's box are empty, so only this share of it, about the middle, counts.
constexpr float kBadgeCore = 0.8f;
/// How far, in points each way, a badge may reach into a glyph: the rounding of their edges.
constexpr float kTouch = 0.5f;
/// A picture that holds this share of a text's glyphs' middles, or the middle of the whole text, is what the text is
/// set on; the end of a text run too long into an icon beside it holds a glyph or two.
constexpr float kShareOnPlate = 0.5f;
/// The classes of the badges that mark a button or a picture.
constexpr std::string_view kBadges[] = {"ReminderNode"};

void addVisible(const Node& node, std::vector<const Node*>& found) {
    for (const Node* child : node.ownChildren()) {
        if (!child->isVisible()) continue;
        found.push_back(child);
        addVisible(*child, found);
    }
}

/// What shows of all that lies below it.
std::vector<const Node*> visibleNodesUnder(const Node& node) {
    std::vector<const Node*> found;
    addVisible(node, found);
    return found;
}

bool isDrawnPicture(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getTexture() && node.displayedColor().a > 0;
}

bool isAncestor(const Node& ancestor, const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

Rect core(const Rect& box) {
    const Size inset = box.size * ((1 - kBadgeCore) / 2);
    return {box.origin + Vec2(inset.width, inset.height), box.size - inset * 2};
}

/// How far apart two boxes stand, along the axis where they are apart; below zero where they overlap both ways.
float gapBetween(const Rect& a, const Rect& b) {
    const float across = std::max(a.left() - b.right(), b.left() - a.right());
    const float along = std::max(a.bottom() - b.top(), b.bottom() - a.top());
    return std::max(across, along);
}

/// Judged where it rests: its hint lifts it off the text and back.
void checkBadge(const Node& badge, const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    const Rect mark = core(badge.getWorldBox());
    for (const Label* label : labels) {
        // A badge of a bar passes over the texts that scroll beneath it.
        if (isAncestor(badge, *label) || farScrollerOf(badge) != farScrollerOf(*label)) continue;
        for (const Rect& glyph : glyphsInWorld(*label)) {
            const float depth = -gapBetween(mark, glyph);
            if (depth <= kTouch) continue;
            found.push_back(
                {Misfit::BadgeOnText, nameOf(badge), nameOf(*label), formatText("on a glyph by %.1f points", depth)});
            return;
        }
    }
}

bool isBadge(const Node& node) {
    return std::ranges::any_of(kBadges, [&](auto name) { return isA(node, name); });
}

/// A nine-slice picture stretches to what it holds or measures, as a bar's fill whose end may stand under its count's
/// first letters: a letter whose middle it holds stands on it. An icon keeps its size, and one that holds a letter or
/// two of a text's end is one that the text runs into.
bool isStretchedUnder(const Node& picture, const Rect& box, const std::vector<Rect>& glyphs) {
    return dynamic_cast<const NineSlice*>(&picture) &&
           std::ranges::any_of(glyphs, [&](const Rect& glyph) { return box.contains(glyph.center()); });
}

/// The labels that read as one text: those that a row lays out side by side, such as a countdown's numbers and units,
/// or else a label alone. An icon stands beside the row, not between its words.
std::vector<std::vector<const Label*>> textsOf(const std::vector<const Label*>& labels) {
    std::vector<std::vector<const Label*>> texts;
    std::map<const Node*, std::size_t> rows;
    for (const Label* label : labels) {
        const Node* parent = label->getParent();
        if (!dynamic_cast<const plumvale::GridNode*>(parent)) {
            texts.push_back({label});
            continue;
        }
        const auto [row, isNew] = rows.try_emplace(parent, texts.size());
        if (isNew) texts.emplace_back();
        texts[row->second].push_back(label);
    }
    return texts;
}

/// The pictures of a text's button that stand beside the text, named with the label that they come nearest to.
void checkIcons(const std::vector<const Label*>& text, std::vector<Misplacement>& found) {
    // The words of a badge that lies over a button's end stand on the badge.
    if (isInLettering(*text.front())) return;
    const Node* button = buttonOf(*text.front());
    std::vector<Rect> glyphs;
    std::vector<const Label*> glyphOwners;
    for (const Label* label : text) {
        for (const Rect& glyph : glyphsInWorld(*label)) {
            glyphs.push_back(glyph);
            glyphOwners.push_back(label);
        }
    }
    if (!button || glyphs.empty()) return;
    for (const Node* picture : visibleNodesUnder(*button)) {
        const bool holdsText =
            std::ranges::any_of(text, [&](const Label* label) { return isAncestor(*picture, *label); });
        if (!isDrawnPicture(*picture) || holdsText || isInBadge(*picture)) continue;
        const Rect icon = picture->getWorldBox();
        if (!standsBeside(icon, glyphs) || isStretchedUnder(*picture, icon, glyphs)) continue;
        float nearest = kIconClearance;
        const Label* nearestLabel = nullptr;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (const float gap = gapBetween(icon, glyphs[i]); gap < nearest) {
                nearest = gap;
                nearestLabel = glyphOwners[i];
            }
        }
        if (nearestLabel) {
            found.push_back({Misfit::IconOnText, nameOf(*picture), nameOf(*nearestLabel),
                             formatText("%.1f points apart, where %.0f are kept", nearest, kIconClearance)});
        }
    }
}

/// How many pixels of a glyph's ink, in the world, come within the gap of the picture's ink.
std::ptrdiff_t inkNearPicture(const std::vector<Vec2>& ink, const InkReader& picture) {
    const std::vector<Vec2> around = clearanceOffsets(kIconClearance);
    return std::ranges::count_if(ink, [&](Vec2 point) {
        return std::ranges::any_of(around, [&](Vec2 offset) { return picture.isInkedAt(point + offset); });
    });
}

}  // namespace

std::vector<Rect> glyphsInWorld(const Label& label) {
    const Transform toWorld = label.toWorldTransform();
    std::vector<Rect> boxes;
    for (const Label::GlyphInk& glyph : label.glyphInks()) boxes.push_back(toWorld.applyToRect(glyph.box));
    return boxes;
}

namespace {

Rect unitedGlyphs(const std::vector<Rect>& glyphs) {
    Rect text = glyphs.front();
    for (const Rect& glyph : glyphs) text = text.united(glyph);
    return text;
}

}  // namespace

bool isSetOn(const Rect& picture, const std::vector<Rect>& glyphs) {
    if (glyphs.empty()) return false;
    const auto held =
        std::ranges::count_if(glyphs, [&](const Rect& glyph) { return picture.contains(glyph.center()); });
    return picture.contains(unitedGlyphs(glyphs).center()) ||
           kShareOnPlate * static_cast<float>(glyphs.size()) <= static_cast<float>(held);
}

bool standsBeside(const Rect& picture, const std::vector<Rect>& glyphs) {
    if (glyphs.empty() || isSetOn(picture, glyphs)) return false;
    const float middle = unitedGlyphs(glyphs).center().y;
    return picture.bottom() <= middle && middle <= picture.top();
}

const Node* buttonOf(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (dynamic_cast<const MenuItem*>(up)) return up;
    }
    return nullptr;
}

bool isInLettering(const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (isA(*up, "BadgeLettering")) return true;
    }
    return false;
}

bool comesNearBeside(const Label& label, const Node& node, const InkReader& picture) {
    const std::vector<Rect> glyphs = glyphsInWorld(label);
    if (isInLettering(label) || isInBadge(label) || isInBadge(node) || !picture.bounds() ||
        !standsBeside(*picture.bounds(), glyphs) || isStretchedUnder(node, *picture.bounds(), glyphs))
        return false;
    bool isNear = false;
    const Transform toWorld = label.toWorldTransform();
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        if (gapBetween(*picture.bounds(), toWorld.applyToRect(glyph.box)) >= kIconClearance) continue;
        const std::vector<Vec2> ink = inkPixelsOf(label, glyph, Transform{});
        // Ink that meets the picture's is judged as a text on a picture.
        if (std::ranges::any_of(ink, [&](Vec2 point) { return picture.isInkedAt(point); })) return false;
        isNear = isNear || inkNearPicture(ink, picture) >= kLeastPixelsNear;
    }
    return isNear;
}

bool isInBadge(const Node& node) {
    // A badge's background, number and "!" are the badge's, not its button's.
    for (const Node* up = &node; up; up = up->getParent()) {
        if (isBadge(*up)) return true;
    }
    return false;
}

void checkMarksClear(const Node& board, const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    for (const Node* node : visibleNodesUnder(board)) {
        if (isBadge(*node)) checkBadge(*node, labels, found);
    }
    for (const std::vector<const Label*>& text : textsOf(labels)) checkIcons(text, found);
}

}  // namespace player
