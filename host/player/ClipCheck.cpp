#include "host/player/ClipCheck.h"

#include <array>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/graphics/Paint.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "host/player/AtRest.h"
#include "host/player/PictureInk.h"
#include "host/player/PlateCheck.h"
#include "host/player/SceneSearch.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// How far ink may pass a clip's side, in points: the rounding of its half-covered pixels.
constexpr float kRounding = 0.5f;
/// A picture that spans this share of its window one way is the window's backdrop or a bar drawn to its sides.
constexpr float kSpanShare = 0.9f;

struct Side {
    const char* name;
    bool isAcross;
    /// How far the inner box runs past this side of the outer one, above zero where it does.
    float (*past)(const Rect& outer, const Rect& inner);
};

constexpr std::array<Side, 4> kSides{{
    {"left", true, [](const Rect& outer, const Rect& inner) { return outer.left() - inner.left(); }},
    {"right", true, [](const Rect& outer, const Rect& inner) { return inner.right() - outer.right(); }},
    {"bottom", false, [](const Rect& outer, const Rect& inner) { return outer.bottom() - inner.bottom(); }},
    {"top", false, [](const Rect& outer, const Rect& inner) { return inner.top() - outer.top(); }},
}};

/// How much of the ink, in the world, the clips that hold the node cut at a side that it rests against and that
/// stands inside the screen; none where they cut nothing of it, or it is not seen at rest at all, as on another page.
std::optional<std::string> cutByClip(const Node& node, const Rect& ink) {
    const std::optional<Rect> clip = clipOf(node);
    if (!clip) return std::nullopt;
    const std::optional<Placing> placing = placingOf(node);
    if (!placing) return std::nullopt;
    Rect box = atRest(ink, node);
    box.origin += placing->toRest;
    if (!box.intersects(*clip)) return std::nullopt;
    const Rect screen({}, View::size());
    for (const Side& side : kSides) {
        const bool isJudged = side.isAcross ? placing->edges.across : placing->edges.upAndDown;
        const bool isInsideScreen = side.past(screen, *clip) < -kRounding;
        const float cut = side.past(*clip, box);
        if (isJudged && isInsideScreen && cut > kRounding)
            return formatText("%.1f points cut by the %s side of its clip [%.0f %.0f %.0f %.0f]", cut, side.name,
                              clip->left(), clip->bottom(), clip->size.width, clip->size.height);
    }
    return std::nullopt;
}

bool spansItsWindow(const Node& picture, const Rect& ink) {
    const std::optional<Rect> clip = clipOf(picture);
    return clip &&
           (ink.size.width >= kSpanShare * clip->size.width || ink.size.height >= kSpanShare * clip->size.height);
}

}  // namespace

void checkClipsCut(const std::vector<const Node*>& pictures, const std::vector<const Label*>& labels,
                   std::vector<Misplacement>& found) {
    for (const Node* node : pictures) {
        // A light, added over what lies below, fades out rather than ends at a side.
        const auto* picture = dynamic_cast<const Sprite*>(node);
        if (!picture || picture->paint().blend != Blend::Normal ||
            picture->displayedColor().a < plumvale::kHalfCovered || !clipOf(*picture))
            continue;
        const std::optional<Rect> ink = InkReader(*picture).bounds();
        if (!ink || spansItsWindow(*picture, *ink)) continue;
        if (const std::optional<std::string> cut = cutByClip(*picture, *ink))
            found.push_back({Misfit::CutByClip, nameOf(*picture), "", *cut});
    }
    for (const Label* label : labels) {
        const std::optional<Rect> ink = inkOf(*label);
        if (!ink) continue;
        if (const std::optional<std::string> cut = cutByClip(*label, *ink))
            found.push_back({Misfit::CutByClip, nameOf(*label), "", *cut});
    }
}

}  // namespace player
