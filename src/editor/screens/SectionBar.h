#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"

namespace vantor2d {
class VTScrollLayer;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

/// The row of labels at the top of the editor's lists that picks a section of levels or a challenge: a bar as wide as
/// the window that scrolls sideways, its labels tagged from 1, the current one white.
class SectionBar {
public:
    /// A tap on a label runs `onTap`, which asks `choose`.
    SectionBar(float height, float fontSize, float spacing, engine::MenuCallback onTap);

    vantor2d::VTScrollLayer* getScrollLayer() const { return scrollLayer_; }
    vantor2d::VTScrollMenu* getMenu() const { return menu_; }

    /// Across the parent, its middle at that height.
    void addTo(engine::Node& parent, float y);
    /// New labels, one for each text, with the current one scrolled to the left edge as far as the bar allows.
    void rebuild(const std::vector<std::string>& texts, int current);
    /// Makes the tapped label the current one and colours the labels anew, unless it is current already. Whether it
    /// was not.
    bool choose(engine::MenuItem* sender);

private:
    float height_;
    float fontSize_;
    float spacing_;
    int current_ = 0;
    engine::MenuCallback onTap_;
    Retained<vantor2d::VTScrollLayer> scrollLayer_;
    vantor2d::VTScrollMenu* menu_ = nullptr;
};

}  // namespace plumvale
