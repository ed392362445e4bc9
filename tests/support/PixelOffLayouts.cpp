/*
 * Lays the same screen out at 720 x 1280 and then at each window of `kPixelOffWindows`, and
 * compares the boxes of its sprites and labels. Boxes are paired by their place in the list, so
 * `showAt` has to build its nodes in the same order each time. A report names both nodes of a
 * pair, which shows where that order has slipped.
 */
#include "support/PixelOffLayouts.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace plumvale {
namespace {

/// A point of rounding, and of a size 1 % besides.
constexpr float kRounding = 1;
constexpr float kSizeShare = 0.01f;

struct Shown {
    std::string name;
    Rect box;
};

/// What an action of its own or of what holds it moves, as a badge that beats, is in another phase at each look.
bool movesOnItsOwn(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->getParent()) {
        if (holder->runningActionCount() > 0) return true;
    }
    return false;
}

std::vector<Shown> shownNow() {
    std::vector<Shown> shown;
    for (Node* node : player::visibleNodes()) {
        if ((dynamic_cast<Sprite*>(node) || dynamic_cast<Label*>(node)) && !movesOnItsOwn(*node))
            shown.push_back({player::nameOf(*node), node->getWorldBox()});
    }
    return shown;
}

// A width of 200 that becomes 198 passes, as 1 + 0.01 x 200 allows 3 points; one of 10 may change
// by only 1.1.
bool sizeChanged(float before, float after) {
    return std::abs(after - before) > kRounding + kSizeShare * std::max(before, after);
}

std::string changes(const std::vector<Shown>& before, const std::vector<Shown>& after, float heightBefore,
                    float heightAfter) {
    std::ostringstream lines;
    if (before.size() != after.size()) lines << before.size() << " shown against " << after.size() << "\n";
    // Without this line, a layout that never appeared would compare equal to itself and pass.
    if (before.empty()) lines << "nothing shown\n";
    const float grown = heightAfter - heightBefore;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const Rect was = before[i].box, is = after[i].box;
        const float fromFoot = std::abs(is.bottom() - was.bottom());
        const float fromTop = std::abs((heightAfter - is.top()) - (heightBefore - was.top()));
        // The nearer edge decides: on a screen 2 points taller, what hangs from the top is 2
        // further from the foot but 0 from the top, and what is centred is 1 from each.
        const bool moved = std::min(fromFoot, fromTop) > std::abs(grown) + kRounding;
        if (moved || sizeChanged(was.size.width, is.size.width) || sizeChanged(was.size.height, is.size.height))
            lines << before[i].name << " is now " << after[i].name << "\n";
    }
    return lines.str();
}

}  // namespace

std::string changesAtPixelOffWindows(const std::function<void(Size window)>& showAt) {
    showAt({720, 1280});
    const std::vector<Shown> at916 = shownNow();
    const float height916 = View::size().height;
    std::string lines;
    for (const Size window : kPixelOffWindows) {
        showAt(window);
        const std::string found = changes(at916, shownNow(), height916, View::size().height);
        if (!found.empty()) lines += "at " + std::to_string(window.height) + ":\n" + found;
    }
    return lines;
}

}  // namespace plumvale
