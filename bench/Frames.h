#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

    /// What one frame took.
    struct Time {
        /// This thread's: what the game's own work costs, and with pixels what the driver does on this thread.
        double cpuSeconds = 0;
        /// With every wait, for the disk as for the software rasteriser's threads, which draw the pixels.
        double seconds = 0;
    };

    /// One frame. With pixels it waits until the frame is drawn.
    Time next();
    /// Draws the stage without stepping it, and gives its real seconds.
    double draw();

    const engine::Renderer::Statistics& statistics() const { return renderer_.statistics(); }
    bool drawsPixels() const { return output_ == Output::Pixels; }

private:
    void render();

    Output output_;
    engine::Renderer renderer_;
    engine::Retained<engine::RenderTarget> target_;
};

/// What one frame cost.
struct FrameCost {
    /// This thread's CPU: the game's work, and what the graphics driver does on this thread for it.
    double cpuSeconds = 0;
    /// Real seconds, with the software rasteriser's threads.
    double seconds = 0;
    /// Of those, what the virtual clock waited for work on other threads, such as decoding pictures, where the window
    /// would have drawn on.
    double waitSeconds = 0;
    /// The rest: the frame as the window would have taken it, which draws on while a picture is still being decoded
    /// and shows it a frame later.
    double drawingSeconds = 0;
    /// Of those, what the game's thread spent apart from drawing the pixels, which a phone's graphics chip does beside
    /// it and a software rasteriser here on threads of its own: a wait for the disk shows here.
    double gameSeconds = 0;
    int drawCalls = 0;
    /// Whether a change of screen was under way, behind the loading page.
    bool covered = false;
    /// Whether the new screen was drawn behind the change, under the page that lifts.
    bool showsNewScreen = false;
    /// The classes of the running scene's first and frontmost layers, as "GameLayer > GameSuccessLayer".
    std::string scene;
};

/// While it lives, every step of the stage is drawn as a frame and timed, whoever makes the step: the driver's
/// commands, the player's touches. It rides on the work that is posted to each step, and so draws what the step before
/// made, as the window draws between two steps.
class FrameRecorder {
public:
    /// Called once each frame is recorded, with its number from 0, while the game stands as that frame's step left it.
    /// What it takes counts in no frame.
    using Recorded = std::function<void(std::size_t frame)>;

    explicit FrameRecorder(Frames& frames, Recorded recorded = {});
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;
    ~FrameRecorder();

    const std::vector<FrameCost>& costs() const;

private:
    struct Log;
    std::shared_ptr<Log> log_;
};

/// The value of a figure at that share (0 to 1) of the frames.
double percentileOf(const std::vector<FrameCost>& costs, double FrameCost::*figure, double share);
int mostDrawCalls(const std::vector<FrameCost>& costs);
/// The longest frames outside the loading page, longest first, one a line: their number, what they cost and their
/// scene, so that a run of the same script can be stopped there or profiled over them (`ProfiledFrames`).
void printLongest(std::ostream& out, const std::vector<FrameCost>& costs, std::size_t count);

}  // namespace bench
