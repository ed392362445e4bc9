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

    /// The band's corners, as shares of the sprite's size; top left and bottom right at first.
    void updatePositions(Vec2 start, Vec2 end);
    const ShineBand& getBand() const { return band_; }
    void setBand(const ShineBand& band) { band_ = band; }

private:
    void onStart() override;
    void onUpdate(float progress) override;
    void onStop() override;

    ShineBand band_;
    Vec2 startCorner_ = anchor::kTopLeft;
    Vec2 endCorner_ = anchor::kBottomRight;
    Retained<Material> shine_;
    Retained<Material> ownMaterial_;
};

}  // namespace plumvale
