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

    // They take effect at the next step.
    Color getColor1() const { return band_.colors[0]; }
    Color getColor2() const { return band_.colors[1]; }
    Color getColor3() const { return band_.colors[2]; }
    void setColor1(Color color) { band_.colors[0] = color; }
    void setColor2(Color color) { band_.colors[1] = color; }
    void setColor3(Color color) { band_.colors[2] = color; }
    const std::array<float, 3>& getGradientPositions() const { return band_.positions; }
    void setGradientPositions(const std::array<float, 3>& positions) { band_.positions = positions; }
    /// The band's slant, from one point to the other, each in shares of the sprite's size: at first from the top left
    /// corner to the bottom right.
    void updatePositions(Vec2 start, Vec2 end) {
        start_ = start;
        end_ = end;
    }

private:
    void onStart() override;
    void onUpdate(float progress) override;
    void onStop() override;

    ShineBand band_;
    Vec2 start_ = anchor::kTopLeft;
    Vec2 end_ = anchor::kBottomRight;
    Retained<Material> shine_;
    Retained<Material> ownMaterial_;
};

}  // namespace plumvale
