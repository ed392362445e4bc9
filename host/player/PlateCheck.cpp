#include "host/player/PlateCheck.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "host/player/FitCheck.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/PictureFaces.h"
#include "ui/text/LabelExt.h"
#include "ui/time/TimerLabel.h"

using namespace engine;

namespace player {
namespace {

/// What the ink may pass the plate's edge by, in points: the rounding of a glyph's edge.
constexpr float kSlack = 1;

struct Plate {
    const Node* node;
    /// In the world.
    Rect face;
    /// The plate's other faces about the text's middle, which may hold it instead, as a ribbon's taller middle.
    std::vector<Rect> others;
};

std::optional<Plate> plateUnder(const Node& picture, Vec2 middle) {
    const Transform toWorld = picture.toWorldTransform();
    std::vector<Rect> faces = plumvale::facesUnder(picture, toWorld.inverse().apply(middle));
    if (faces.empty()) return std::nullopt;
    for (Rect& face : faces) face = toWorld.applyToRect(face);
    const Rect across = faces.front();
    faces.erase(faces.begin());
    return Plate{&picture, across, std::move(faces)};
}

/// What holds the text and paints a face under its middle, as a skeleton's part does, or else the frontmost picture
/// that paints one there and scrolls with it.
std::optional<Plate> paintedPlateOf(const Label& label, std::span<const Node* const> pictures) {
    const Vec2 middle = label.getWorldBox().center();
    for (const Node* up = label.getParent(); up; up = up->getParent()) {
        if (std::optional<Plate> plate = plateUnder(*up, middle)) return plate;
    }
    // Content that scrolls far passes under what stands still, and holds none of its texts.
    const Node* scroller = farScrollerOf(label);
    for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
        if (farScrollerOf(**picture) != scroller) continue;
        if (std::optional<Plate> plate = plateUnder(**picture, middle)) return plate;
    }
    return std::nullopt;
}

/// The face that the game keeps the text, or the timer that the text is part of, within: a text moved wholly off its
/// ribbon, whose middle lies on no face that a picture paints, is still held to it. Its node is the text or timer.
std::optional<Plate> heldPlateOf(const Label& label) {
    const Node* holder = &label;
    std::optional<Rect> face;
    if (const auto* text = dynamic_cast<const plumvale::LabelExt*>(&label)) face = text->heldFace();
    if (const auto* timer = dynamic_cast<const plumvale::TimerLabel*>(label.getParent()); timer && !face) {
        holder = timer;
        face = timer->heldFace();
    }
    const Node* parent = holder->getParent();
    if (!face || !parent) return std::nullopt;
    return Plate{holder, parent->toWorldTransform().applyToRect(*face)};
}

/// How far the ink passes each edge that it passes: "12 points above".
std::string overrun(const Rect& face, const Rect& ink) {
    const std::pair<float, const char*> edges[] = {{face.left() - ink.left(), "left"},
                                                   {ink.right() - face.right(), "right"},
                                                   {face.bottom() - ink.bottom(), "below"},
                                                   {ink.top() - face.top(), "above"}};
    std::string where;
    for (const auto& [by, edge] : edges) {
        if (by > kSlack) where += (where.empty() ? "" : ", ") + formatText("%.0f points %s", by, edge);
    }
    return where;
}

bool hasWords(const Label& label) {
    return std::ranges::any_of(label.getString(), [](char letter) { return !std::isspace(letter); });
}

/// A text that its face hold shrank to nothing, as one whose position lies off the face: its box is empty, so no face
/// lies under it, and nothing else sees it.
void findShrunkAway(const Node& node, std::vector<Misplacement>& found) {
    if (!node.isVisible() || node.displayedColor().a == 0) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && hasWords(*label) && (label->getScaleX() == 0 || label->getScaleY() == 0)) {
        const Node* parent = label->getParent();
        found.push_back({Misfit::LabelOffPlate, nameOf(*label), parent ? nameOf(*parent) : "", "scaled to nothing"});
    }
    for (const Node* child : node.ownChildren()) findShrunkAway(*child, found);
}

}  // namespace

const Node* plateOf(const LaidText& text) {
    const std::optional<Plate> plate = paintedPlateOf(*text.label, text.under);
    return plate ? plate->node : nullptr;
}

void checkPlates(const Node& board, const std::vector<LaidText>& texts, std::vector<Misplacement>& found) {
    findShrunkAway(board, found);
    for (const auto& [label, under] : texts) {
        const std::optional<Plate> painted = paintedPlateOf(*label, under);
        const std::optional<Plate> plate = painted ? painted : heldPlateOf(*label);
        const std::optional<Rect> ink = plate ? inkOf(*label) : std::nullopt;
        if (!ink) continue;
        std::string where = overrun(plate->face, *ink);
        const auto holds = [&ink](const Rect& face) { return overrun(face, *ink).empty(); };
        if (where.empty() || std::ranges::any_of(plate->others, holds)) continue;
        if (painted) {
            found.push_back({Misfit::LabelOffPlate, nameOf(*label), nameOf(*plate->node), std::move(where)});
        } else {
            const Node* holder = plate->node->getParent();
            found.push_back({Misfit::LabelOffPlate, nameOf(*label), holder ? nameOf(*holder) : "",
                             "off the face that it is kept within: " + where});
        }
    }
}

std::optional<Rect> inkOf(const Label& label) {
    const Transform toWorld = label.toWorldTransform();
    std::optional<Rect> ink;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Rect box = toWorld.applyToRect(glyph.box);
        ink = ink ? ink->united(box) : box;
    }
    return ink;
}

}  // namespace player
