/*
 * Measures each picture's and text's ink, moves its box to where the node comes to rest, and
 * reports the ink that reaches past a side of the clip holding it. Both loops of checkClipsCut end
 * in cutByClip, which yields the detail of a finding or none; pictures pass spansItsWindow first,
 * texts do not.
 */
#include "host/player/ClipCheck.h"

#include <array>
#include <optional>
#include <string>

#include "engine/base/Log.h"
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
    // Both arrays list the sides in the same order, so one index serves both. A clip whose left
    // side stands 10 points inside the screen has -10 here, while ink 4 points beyond that side
    // has 4 in cuts.
    const std::array<SidePast, 4> clipSides = sidesPast(Rect({}, View::size()), *clip);
    const std::array<SidePast, 4> cuts = sidesPast(*clip, box);
    for (std::size_t side = 0; side < cuts.size(); ++side) {
        const SidePast& cut = cuts[side];
        const bool isJudged = cut.isAcross ? placing->edges.across : placing->edges.upAndDown;
        const bool isInsideScreen = clipSides[side].past < -kInkRounding;
        // The first side that qualifies is reported, so a node cut at two sides still yields one
        // finding.
        if (isJudged && isInsideScreen && cut.past > kInkRounding)
            return formatText("%.1f points cut by the %s side of its clip [%.0f %.0f %.0f %.0f]", cut.past, cut.name,
                              clip->left(), clip->bottom(), clip->size.width, clip->size.height);
    }
    return std::nullopt;
}

// Only sizes are compared, not positions, and one direction is enough. A node without a clip spans
// nothing.
bool spansItsWindow(const Node& picture, const Rect& ink) {
    const std::optional<Rect> clip = clipOf(picture);
    return clip &&
           (ink.size.width >= kSpanShare * clip->size.width || ink.size.height >= kSpanShare * clip->size.height);
}

}  // namespace

void checkClipsCut(const std::vector<const Node*>& pictures, const std::vector<const Label*>& labels,
                   std::vector<Misplacement>& found) {
    for (const Node* node : pictures) {
        const Sprite* picture = solidSprite(*node);
        // The clip is looked up before the ink, so pictures that nothing clips are never read.
        if (!picture || !clipOf(*picture)) continue;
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
