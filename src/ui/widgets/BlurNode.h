#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTarget;
class Sprite;
}  // namespace engine

namespace plumvale {

/// As large as the window. It draws its children once, blurred, and from then on shows that still picture.
class BlurNode : public Node {
public:
    static BlurNode* create() { return build<BlurNode>(); }
    bool init();

    /// Takes the picture anew. A radius below 1 or a sigma that is not positive is ignored.
    void setBlurInfo(float radius, float sigma);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void takePicture(Renderer& renderer);

    float radius_ = 10;
    float sigma_ = 3.5f;
    float downsampling_ = 1;
    Retained<RenderTarget> result_;
    Retained<Sprite> picture_;
};

}  // namespace plumvale
