#include "host/player/SafeRoomCheck.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "host/player/AtRest.h"
#include "host/player/SceneSearch.h"
#include "ui-lib/resolution/VTResolutionManager.h"

using namespace engine;

namespace player {
namespace {

/// What a float's sums of positions and scales lose, in points.
constexpr float kRounding = 0.01f;

struct Band {
    /// How the phone names what takes it.
    const char* name;
    /// Its bottom and top in the world, in points; empty where the phone takes nothing there.
    float low;
    float high;
};

/// What the box reaches into the band by, in points.
float reachInto(const Band& band, const Rect& box) {
    const Rect screen({}, View::size());
    const float low = std::max({band.low, box.bottom(), screen.bottom()});
    const float high = std::min({band.high, box.top(), screen.top()});
    return high - low;
}

void judge(const Target& target, const Band (&bands)[2], std::vector<Misplacement>& found) {
    const Rect box = atRest(target.box, *target.node);
    for (const Band& band : bands) {
        const float away = band.low <= 0 ? target.canRise : -target.canFall;
        const float reach = reachInto(band, {box.origin + Vec2(0, away), box.size});
        if (reach <= kRounding) continue;
        const float pixels = View::pixelsPerPoint();
        found.push_back({Misfit::InUnsafeRoom, nameOf(*target.node), "",
                         formatText("%.1f of the %.0f pixels of the %s", reach * pixels,
                                    (band.high - band.low) * pixels, band.name)});
    }
}

}  // namespace

void checkSafeRoom(const std::vector<Target>& texts, const std::vector<Target>& buttons,
                   std::vector<Misplacement>& found) {
    const Rect safe = vantor2d::VTResolutionManager::getSafeWinRect();
    const Band bands[] = {{"cutout at the top", safe.top(), View::size().height}, {"home bar", 0, safe.bottom()}};
    for (const std::vector<Target>* targets : {&texts, &buttons}) {
        for (const Target& target : *targets) judge(target, bands, found);
    }
}

}  // namespace player
