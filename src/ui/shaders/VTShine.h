#pragma once

#include "engine/action/Action.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {

/// Sweeps a band of light across a sprite once, and gives it its own look back afterwards. Other nodes ignore it.
class VTShine : public Action {
public:
    /// The default band is the white gleam of a button.
    static VTShine* create(float seconds, const ShineBand& band = {}) { return make<VTShine>(seconds, band); }
    static VTShine* create(float seconds, Color color1, Color color2, Color color3, std::array<float, 3> positions) {
        return create(seconds, {{color1, color2, color3}, positions});
    }
    VTShine(float seconds, const ShineBand& band) : Action(seconds), band_(band) {}

private:
    void onStart() override;
    void onUpdate(float progress) override;
    void onStop() override;

    ShineBand band_;
    Retained<Material> shine_;
    Retained<Material> ownMaterial_;
};

}  // namespace plumvale
