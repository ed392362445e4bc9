#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

namespace engine {
class RenderTarget;
}

namespace bench {

/// Steps the stage and draws it, as a frame of the window does, at the view's frame size.
class Frames {
public:
    enum class Output {
        /// Update and batching alone: what the game's own code costs.
        Batches,
        /// Pixels too, into a hidden surface of whatever GL the machine has; here that is a software rasteriser.
        Pixels,
    };

    explicit Frames(Output output);
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;
    ~Frames();

    /// One frame. It gives this thread's CPU seconds when only batching, and real seconds with pixels, because a
    /// software rasteriser has threads of its own. With pixels it waits until the frame is drawn.
    double next();
    /// Draws the stage without stepping it.
    double draw();

    const engine::Renderer::Statistics& statistics() const { return renderer_.statistics(); }

private:
    double now() const;
    void render();

    Output output_;
    engine::Renderer renderer_;
    engine::Retained<engine::RenderTarget> target_;
};

}  // namespace bench
