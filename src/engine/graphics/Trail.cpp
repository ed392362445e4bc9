#include "engine/graphics/Trail.h"

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Trail* Trail::create(float fadeSeconds, float minSegment, float width, Color color, Texture* texture) {
    return build<Trail>(fadeSeconds, minSegment, width, color, texture);
}

bool Trail::init(float fadeSeconds, float minSegment, float width, Color color, Texture* texture) {
    texture_ = texture;
    fadeSeconds_ = std::max(0.f, fadeSeconds);
    minSegment_ = minSegment == kAutomaticSegment ? width / 5 : minSegment;
    ribbonWidth_ = width;
    setColor(color);
    reserveForRate(Stage::kStepsPerSecond);
    scheduleUpdate();
    return texture != nullptr;
}

void Trail::reserveForRate(double updatesPerSecond) {
    maxPoints_ = static_cast<int>(fadeSeconds_ * updatesPerSecond) + 2;
    points_.reserve(maxPoints_);
}

void Trail::setPosition(Vec2 position) {
    positioned_ = true;
    Node::setPosition(position);
}

void Trail::update(float seconds) {
    if (!positioned_ || fadeSeconds_ == 0) return;
    for (Point& point : points_) point.life -= seconds / fadeSeconds_;
    std::erase_if(points_, [](const Point& point) { return point.life <= 0; });
    if (pointCount() < maxPoints_ && hasMovedEnough()) points_.push_back({getPosition(), 1});
}

bool Trail::hasMovedEnough() const {
    const auto isNear = [this](int fromHead, float distance) {
        return pointCount() >= fromHead && getPosition().distanceTo(points_.end()[-fromHead].position) < distance;
    };
    // The second test keeps a jittering head from folding the ribbon over itself.
    return !isNear(1, minSegment_) && !isNear(2, minSegment_ * std::numbers::sqrt2_v<float>);
}

std::pair<Vertex, Vertex> Trail::edgeAt(int index) const {
    const Point& point = points_[index];
    const Vec2 behind = points_[std::max(index - 1, 0)].position;
    const Vec2 ahead = points_[std::min(index + 1, pointCount() - 1)].position;
    const Vec2 along = (ahead - behind).normalized();
    const Vec2 side = Vec2(-along.y, along.x) * (ribbonWidth_ / 2);

    const float share = static_cast<float>(index) / pointCount();
    const Color color = displayedColor().withAlpha(static_cast<int>(point.life * displayedColor().a));
    return {{point.position + side, {0, share}, color}, {point.position - side, {1, share}, color}};
}

void Trail::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    for (int i = 1; i < pointCount(); ++i) {
        const auto [oldLeft, oldRight] = edgeAt(i - 1);
        const auto [left, right] = edgeAt(i);
        renderer.drawTriangles({texture_, blend_}, parentToWorld,
                               std::array{oldLeft, oldRight, left, left, oldRight, right});
    }
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine
