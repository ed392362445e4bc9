/*
 * Draws the share of a borrowed sprite's picture that the percentage uncovers. `draw` first
 * applies the sprite's flips to the picture, then either crops it to one rectangle for a bar or
 * goes round its four quarters for a sweep. `setBar` and `setRadial` only choose between these, so
 * the percentage survives a change of style. The fill action sets its values through
 * `setPercentage`, and so within the same limits.
 */
#include "engine/graphics/ProgressView.h"

#include <array>

#include "engine/action/Action.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;

/// The sprite's picture as it would show it.
Quad pictureOf(const Sprite& sprite) {
    Quad quad = sprite.getFrame()->quad();
    const Size size = sprite.getFrame()->size();
    if (sprite.isFlippedX()) {
        // Mirrors the box within the full size: in a width of 100, a box from 10 to 30 moves to
        // 70..90. The swap then mirrors the texture inside it.
        quad.box.origin.x = size.width - quad.box.right();
        std::swap(quad.topLeft.x, quad.bottomRight.x);
    }
    if (sprite.isFlippedY()) {
        quad.box.origin.y = size.height - quad.box.top();
        std::swap(quad.topLeft.y, quad.bottomRight.y);
    }
    return quad;
}

/// A rectangle with one straight cut, which leaves five corners at most.
struct CutRect {
    std::array<Vec2, 5> corners;
    std::size_t count = 0;
};

/// What lies to the left of a line through `pivot`.
CutRect leftOf(const Rect& rect, Vec2 pivot, Vec2 direction) {
    CutRect result;
    // Starting from the last corner makes the first step cover the closing edge.
    Vec2 from = cornersOf(rect).back();
    for (const Vec2 to : cornersOf(rect)) {
        // The cross product is positive to the left of the line, negative to the right and zero on
        // it.
        const float fromSide = direction.cross(from - pivot), toSide = direction.cross(to - pivot);
        // Opposite signs mean that the edge crosses the line. Sides of 3 and -1 put the cut 3 / 4
        // of the way along. A corner exactly on the line gives a product of zero, so it is added
        // once, by the next test.
        if (fromSide * toSide < 0) result.corners[result.count++] = lerp(from, to, fromSide / (fromSide - toSide));
        if (toSide >= 0) result.corners[result.count++] = to;
        from = to;
    }
    return result;
}

// Does nothing on a target that is not a `ProgressView`.
class FillAction : public Action {
public:
    FillAction(float seconds, float percentage) : Action(seconds), to_(percentage) {}

private:
    ProgressView* view() const { return dynamic_cast<ProgressView*>(target()); }

    void onStart() override {
        // Read at the start rather than at creation, so the fill continues from wherever earlier
        // changes have left the percentage.
        if (view()) from_ = view()->getPercentage();
    }
    void onUpdate(float progress) override {
        if (view()) view()->setPercentage(std::lerp(from_, to_, progress));
    }

    float from_ = 0;
    float to_;
};

}  // namespace

Action* act::fillTo(float seconds, float percentage) {
    return make<FillAction>(seconds, percentage);
}

bool ProgressView::init(Sprite* sprite) {
    setAnchorPoint(anchor::kCenter);
    setSprite(sprite);
    return sprite != nullptr;
}

void ProgressView::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied here; resizing the sprite later does not resize this node.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressView::setBar(Vec2 midpoint, Vec2 changeRate) {
    style_ = Style::Bar;
    midpoint_ = midpoint;
    changeRate_ = changeRate;
}

void ProgressView::setRadial(bool reversed) {
    style_ = reversed ? Style::Anticlockwise : Style::Clockwise;
}

void ProgressView::setPercentage(float percentage) {
    // Written so that the 0 / 0 of an empty total reads as 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressView::draw(Renderer& renderer, const Transform& toWorld) {
    if (!sprite_ || !sprite_->getFrame()) return;
    const Quad picture = pictureOf(*sprite_);
    const Color color = displayedColor() * sprite_->getColor().withAlpha(sprite_->getOpacity());
    if (style_ == Style::Bar) {
        renderer.drawQuad(sprite_->paint(), toWorld, picture.cropped(barArea()), color);
    } else {
        drawSweep(renderer, toWorld, picture, color);
    }
}

// The hidden part is worked out first and the rest is shown. At 25 % with rate {1, 0}, a picture
// of 100 by 20 hides 75 by 0. Midpoint x = 0 then shows 0..25, while x = 0.5 shows 37.5..62.5 and
// grows both ways.
Rect ProgressView::barArea() const {
    const Vec2 hiddenShare = changeRate_ * (1 - percentage_ / kFull);
    const Size full = sprite_->getFrame()->size();
    const Size hidden(full.width * hiddenShare.x, full.height * hiddenShare.y);
    return {hidden.at(midpoint_), full - hidden};
}

void ProgressView::drawSweep(Renderer& renderer, const Transform& toWorld, const Quad& picture, Color color) const {
    // Signs that lead from the centre into each quarter, clockwise from the upper right. For an
    // anticlockwise sweep `turn` mirrors x, so it begins at the upper left.
    constexpr std::array<Vec2, 4> kClockwiseQuarters{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    const float turn = style_ == Style::Clockwise ? 1 : -1;
    const Vec2 pivot = sprite_->getFrame()->size().center();
    const float quarters = percentage_ / kFull * kClockwiseQuarters.size();
    // Zero quarters point straight up. One quarter points right when clockwise and left when
    // anticlockwise.
    const Vec2 hand = Vec2::fromAngle(kPi / 2 * (1 - turn * quarters));

    // At 60 % there are 2.4 quarters: two drawn whole and a third cut at 0.4. At 0 % the loop does
    // not run.
    for (int i = 0; i < quarters; ++i) {
        // The centre is half the size, so its coordinates double as the extent of a quarter.
        const Vec2 reach(pivot.x * kClockwiseQuarters[i].x * turn, pivot.y * kClockwiseQuarters[i].y);
        const Quad quarter = picture.cropped(Rect::spanning(pivot, pivot + reach));
        // An empty quarter must not go on to the cut, where `texCoordAt` would divide by its zero
        // size.
        if (i + 1 <= quarters || quarter.box.size == Size()) {
            renderer.drawQuad(sprite_->paint(), toWorld, quarter, color);
            continue;
        }
        const auto vertexAt = [&](Vec2 point) { return Vertex{point, quarter.texCoordAt(point), color}; };
        // What is swept lies left of a clockwise hand but right of an anticlockwise one. Reversing
        // the direction lets `leftOf` serve both.
        const auto [corners, count] = leftOf(quarter.box, pivot, hand * turn);
        // The cut piece is convex, so a fan from its first corner covers it: five corners make
        // three triangles, and fewer than three make none.
        for (std::size_t k = 2; k < count; ++k) {
            renderer.drawTriangles(sprite_->paint(), toWorld,
                                   std::array{vertexAt(corners[0]), vertexAt(corners[k - 1]), vertexAt(corners[k])});
        }
    }
}

}  // namespace engine
