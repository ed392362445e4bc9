#include "host/player/SideCheck.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/base/Log.h"
#include "engine/graphics/NineSlice.h"
#include "engine/scene/View.h"
#include "host/player/AtRest.h"
#include "host/player/PictureInk.h"
#include "host/player/PlateCheck.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/PictureFaces.h"

using namespace engine;

namespace player {
namespace {

/// What a text, or the plate stretched to hold it, keeps from the screen's sides, in points.
constexpr float kLeastRoom = 2;
/// A plate stretched to at least this share of the screen's width is a bar or a ribbon drawn to its sides.
constexpr float kBarShare = 0.9f;
/// How much wider than its picture a plate must be to count as stretched, in points: rounding.
constexpr float kStretchSlack = 0.5f;

/// Stretched past its picture's width, and narrower than a bar.
bool isGrownPlate(const Node& plate) {
    const auto* slice = dynamic_cast<const NineSlice*>(&plate);
    const SpriteFrame* frame = slice ? slice->getFrame() : nullptr;
    return frame && plate.width() > frame->size().width + kStretchSlack &&
           plate.getWorldBox().size.width < kBarShare * View::size().width;
}

struct Side {
    const char* name;
    /// What the box keeps from it, below zero where it runs past.
    float room;
};

/// The side that the box comes nearer to than it should, if any.
std::optional<Side> sideNear(const Rect& box) {
    const Side sides[] = {{"left", box.left()}, {"right", View::size().width - box.right()}};
    for (const Side& side : sides) {
        if (side.room < kLeastRoom) return side;
    }
    return std::nullopt;
}

std::string describe(const Side& side) {
    return side.room >= 0
               ? formatText("%.1f points from the %s side, where %.0f are kept", side.room, side.name, kLeastRoom)
               : formatText("%.1f points past the %s side", -side.room, side.name);
}

bool passesTheSides(const Node& node) {
    return farScrollerOf(node) || isPasserBy(node);
}

/// The texts set in letters, and those set in pictures such as a clock's digits, which stand among the pictures.
std::vector<const Node*> textsOf(const std::vector<const Label*>& labels, const std::vector<const Node*>& pictures) {
    std::vector<const Node*> texts(labels.begin(), labels.end());
    std::ranges::copy(textsInPictures(pictures), std::back_inserter(texts));
    std::erase_if(texts, [](const Node* text) { return passesTheSides(*text); });
    return texts;
}

/// Where its letters or pictures have ink, in the world.
std::optional<Rect> inkOfText(const Node& text) {
    const auto* label = dynamic_cast<const Label*>(&text);
    return label ? player::inkOf(*label) : text.getWorldBox();
}

bool isOnFace(const Node& text, const Node& plate) {
    const Vec2 middle = plate.toWorldTransform().inverse().apply(text.getWorldBox().center());
    return plumvale::faceUnder(plate, middle).has_value();
}

}  // namespace

void checkScreenSides(const std::vector<const Label*>& labels, const std::vector<const Node*>& pictures,
                      std::vector<Misplacement>& found) {
    std::vector<const Node*> texts = textsOf(labels, pictures);
    for (const Node* plate : pictures) {
        if (!isGrownPlate(*plate) || passesTheSides(*plate)) continue;
        const auto held = std::ranges::find_if(texts, [&](const Node* text) { return isOnFace(*text, *plate); });
        if (held == texts.end()) continue;
        const std::string text = nameOf(**held);
        // The plate is judged for all the texts that it holds, as the words of a countdown.
        std::erase_if(texts, [&](const Node* other) { return isOnFace(*other, *plate); });
        if (const std::optional<Side> side = sideNear(atRest(plate->getWorldBox(), *plate)))
            found.push_back({Misfit::AtScreenSide, nameOf(*plate), text, describe(*side)});
    }
    for (const Node* text : texts) {
        // A text that runs past the side is off the screen, which is reported as such.
        const std::optional<Rect> ink = inkOfText(*text);
        const std::optional<Side> side = ink ? sideNear(atRest(*ink, *text)) : std::nullopt;
        if (side && side->room >= 0) found.push_back({Misfit::AtScreenSide, nameOf(*text), "", describe(*side)});
    }
}

}  // namespace player
