#pragma once

#include <vector>

#include "engine/graphics/Paint.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A ribbon along the node's recent positions in its parent, fading by age and with the node's opacity. The texture's
/// top is at the tail and its bottom at the head. Nothing shows until the node has been positioned.
class Trail : public Node {
public:
    /// As a minimum segment: a fifth of the width.
    static constexpr float kAutomaticSegment = -1;

    /// Null for a null texture.
    static Trail* create(float fadeSeconds, float minSegment, float width, Color color, Texture* texture);
    bool init(float fadeSeconds, float minSegment, float width, Color color, Texture* texture);

    void setBlend(Blend blend) { blend_ = blend; }
    /// Makes room for a point on each of so many updates a second. At first there is room for the stage's rate.
    void reserveForRate(double updatesPerSecond);
    int pointCount() const { return static_cast<int>(points_.size()); }
    float minSegment() const { return minSegment_; }

    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void update(float seconds) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    struct Point {
        Vec2 position;
        /// From 1 down to 0.
        float life;
    };

    bool hasMovedEnough() const;
    /// The ribbon's left and right vertex at a point.
    std::pair<Vertex, Vertex> edgeAt(int index) const;

    std::vector<Point> points_;
    Retained<Texture> texture_;
    float fadeSeconds_ = 0;
    float minSegment_ = 0;
    float ribbonWidth_ = 0;
    int maxPoints_ = 0;
    Blend blend_ = Blend::Normal;
    bool positioned_ = false;
};

}  // namespace engine
