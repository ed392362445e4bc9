#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a clock's sweep. It has the sprite's size, is anchored at its
/// centre, and starts radial and at 0 %. The sprite is no child: it lends its picture, flips, tint and opacity.
class ProgressView : public Node {
public:
    /// Null for a null sprite.
    static ProgressView* create(Sprite* sprite) { return build<ProgressView>(sprite); }
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    /// A bar that grows away from `midpoint` (shares of the size) along the axes where `changeRate` is 1:
    /// the default fills from the left, `({0, 0}, {0, 1})` from the bottom.
    void setBar(Vec2 midpoint = {0, 0}, Vec2 changeRate = {1, 0});
    /// A sweep around the centre from twelve o'clock: clockwise unless reversed.
    void setRadial(bool reversed = false);

    /// Kept within 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;
    std::string caption() const override { return sprite_ ? sprite_->caption() : std::string(); }

private:
    enum class Style { Clockwise, Anticlockwise, Bar };

    Rect barArea() const;
    void drawSweep(Renderer& renderer, const Transform& toWorld, const Quad& picture, Color color) const;

    Retained<Sprite> sprite_;
    Style style_ = Style::Clockwise;
    Vec2 midpoint_;
    Vec2 changeRate_;
    float percentage_ = 0;
};

namespace act {

/// Takes a `ProgressView` from the percentage that it has then to this one.
Action* fillTo(float seconds, float percentage);

}  // namespace act

}  // namespace engine
