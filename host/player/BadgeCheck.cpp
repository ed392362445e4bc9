#include "host/player/BadgeCheck.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/MenuItem.h"
#include "host/player/PictureInk.h"
#include "host/player/SceneSearch.h"
#include "ui/widgets/BadgeLettering.h"
#include "ui/widgets/DiscountNode.h"

using namespace engine;

namespace player {
namespace {

/// The grid, in points, at which the inks are read.
constexpr float kStep = 0.5f;
/// How much more of a picture's ink a grown badge may cover, as a share of its own ink at its own size: a sliver along
/// an outline, which a badge grown by a few hundredths takes.
constexpr float kUnseenShare = 0.03f;

bool isUnder(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

/// A plate larger than the badge both ways, under its middle, as its card or a panel.
bool standsOn(const Rect& plate, const Rect& badge) {
    return plate.contains(badge.center()) && plate.size.width > badge.size.width &&
           plate.size.height > badge.size.height;
}

/// The square points where both inks lie; with none for the first, the second's own.
float areaInked(const InkReader& picture, const InkReader* over = nullptr) {
    Rect box = *picture.bounds();
    if (over) box = box.intersection(*over->bounds());
    int inked = 0;
    for (float y = box.bottom() + kStep / 2; y < box.top(); y += kStep) {
        for (float x = box.left() + kStep / 2; x < box.right(); x += kStep) {
            const Vec2 point(x, y);
            if (picture.isInkedAt(point) && (!over || over->isInkedAt(point))) ++inked;
        }
    }
    return static_cast<float>(inked) * kStep * kStep;
}

float areaCovered(const InkReader& picture, const InkReader& badge) {
    return badge.bounds() && picture.bounds()->intersects(*badge.bounds()) ? areaInked(picture, &badge) : 0;
}

/// A thin line that the card holding the badge draws, as a stroke of its frame: under a fifth of the badge's own
/// height or width across.
constexpr float kLineShare = 0.2f;

bool isLineOfItsCard(const Node& picture, const Node& badge, const Rect& ownInk, const Rect& ink) {
    const Node* card = picture.getParent();
    const float thickness = std::min(ink.size.width, ink.size.height);
    return card && isUnder(badge, *card) && thickness < kLineShare * std::min(ownInk.size.width, ownInk.size.height);
}

/// What the badge's maker set it on: the holder of its discount, or of its picture.
const Node* holderOf(const Node& badge) {
    const Node* up = badge.getParent();
    return dynamic_cast<const plumvale::DiscountNode*>(up) ? up->getParent() : up;
}

/// A badge that its maker set on a button, as a sticker on its end, stands on the button's pictures.
bool isOfItsButton(const Node& picture, const Node& badge) {
    const Node* holder = holderOf(badge);
    return dynamic_cast<const MenuItem*>(holder) && isUnder(picture, *holder);
}

/// What the badge may lie on: its own parts, what it stands on at its own size, the lines of its card's frame and the
/// button that it is set on.
bool isGroundOrOwn(const Node& picture, const Node& badge, const Rect& ownInk, const InkReader& ink) {
    return isUnder(picture, badge) || isUnder(badge, picture) || standsOn(*ink.bounds(), ownInk) ||
           isLineOfItsCard(picture, badge, ownInk, *ink.bounds()) || isOfItsButton(picture, badge);
}

void checkBadge(const plumvale::BadgeLettering& lettering, const std::vector<const Node*>& pictures,
                std::vector<Misplacement>& found) {
    const Node& badge = *lettering.getParent();
    const InkReader grown(badge);
    const InkReader own(badge, lettering.pictureAtOwnSize());
    if (!grown.bounds() || !own.bounds()) return;
    const float unseen = kUnseenShare * areaInked(own);
    for (const Node* picture : pictures) {
        const InkReader ink(*picture);
        if (!ink.bounds() || !ink.bounds()->intersects(*grown.bounds()) ||
            isGroundOrOwn(*picture, badge, *own.bounds(), ink))
            continue;
        const float wasCovered = areaCovered(ink, own);
        const float covered = areaCovered(ink, grown);
        if (covered - wasCovered <= unseen) continue;
        const float whole = areaInked(ink);
        found.push_back({Misfit::GrownBadgeOnPicture, nameOf(badge), nameOf(*picture),
                         formatText("grown %.2f times, it covers %.0f %% of its ink, where it covers %.0f %% at its "
                                    "own size",
                                    lettering.growth(), 100 * covered / whole, 100 * wasCovered / whole)});
    }
}

}  // namespace

void checkGrownBadges(const Node& board, const std::vector<const Node*>& pictures, std::vector<Misplacement>& found) {
    for (const plumvale::BadgeLettering* lettering : findAll<plumvale::BadgeLettering>()) {
        if (lettering->growth() > 1 && lettering->getParent() && isUnder(*lettering, board))
            checkBadge(*lettering, pictures, found);
    }
}

}  // namespace player
