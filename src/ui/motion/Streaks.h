#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/graphics/Trail.h"

namespace plumvale {

/// A fading ribbon with room for a point on every frame of the device's display. Null without its texture.
class MotionStreakExt : public Trail {
public:
    static MotionStreakExt* create(float fadeSeconds, float minSegment, float stroke, Color color, Texture* texture);
    static MotionStreakExt* create(float fadeSeconds, float minSegment, float stroke, Color color,
                                   const std::string& textureFile);
};

/// A glowing head that turns along its way and drags a ribbon. The ribbon is its sibling, so add it with `showInNode`.
class StreakEffectNode : public Node {
public:
    /// Null without the ribbon's texture.
    static StreakEffectNode* create(float fadeSeconds, float minSegment, float stroke, Color color, Texture* texture);
    static StreakEffectNode* create(float fadeSeconds, float minSegment, float stroke, Color color,
                                    const std::string& textureFile);
    bool initWithFade(float fadeSeconds, float minSegment, float stroke, Color color, Texture* texture);

    void showInNode(Node* parent, int zOrder);
    Trail* getMotionStreak() const { return streak_; }

    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void setVisible(bool visible) override;
    void cleanup() override;

private:
    Retained<Trail> streak_;
};

}  // namespace plumvale
