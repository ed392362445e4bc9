/*
 * Times frames of the stage, either stepped on demand or recorded as a side effect of steps that
 * others make. For the second, a function posted to the engine's thread draws and measures one
 * frame, then posts itself again, until the recorder's destructor clears a flag. Recorder and
 * posted function share one log, which also holds the clock readings that the next frame is
 * measured from. The free functions at the end sum up the recorded costs.
 */
#include "Frames.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <numeric>

#include "Measures.h"
#include "ProfiledFrames.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace bench {
namespace {

/// The hidden surface opens with the first screenshot and stays for the rest of the process.
Renderer::Output openSurfaceFor(Frames::Output output) {
    if (output == Frames::Output::Batches) return Renderer::Output::None;
    // Called only for its side effect, so the picture is dropped.
    if (!Surface::current()) std::ignore = Surface::screenshot();
    return Renderer::Output::Pixels;
}

// Gives "none" without a scene, the scene's own class when it has no children, and a single name
// when the first and front layers are of the same class.
std::string sceneName() {
    const Scene* scene = Stage::runningScene();
    if (!scene || scene->ownChildren().empty()) return scene ? player::className(*scene) : "none";
    const std::string first = player::className(*scene->ownChildren().front());
    const std::string front = player::className(*scene->ownChildren().back());
    return first == front ? first : first + " > " + front;
}

}  // namespace

// The surface is opened in the initialiser list, so that it exists before the renderer and the
// render target are made.
Frames::Frames(Output output) : output_(output), renderer_(openSurfaceFor(output)) {
    if (output_ == Output::Batches) return;
    // As the window does.
    TextureCache::setDecodingAhead(true);
    const Size frame = View::frameSize();
    target_ =
        make<RenderTarget>(View::size(), PixelSize{static_cast<int>(frame.width), static_cast<int>(frame.height)});
}

// Defined here because the header only declares RenderTarget, whose full type is known in this
// file.
Frames::~Frames() = default;

Frames::Time Frames::next() {
    const double cpuStart = threadCpuSeconds();
    const double start = realSeconds();
    Stage::step();
    render();
    return {.cpuSeconds = threadCpuSeconds() - cpuStart, .seconds = realSeconds() - start};
}

double Frames::draw() {
    const double start = realSeconds();
    render();
    return realSeconds() - start;
}

void Frames::render() {
    if (output_ == Output::Batches) return renderer_.drawStage();
    renderer_.drawStage(target_->framebuffer());
    // Waits until GL has carried out the commands. Without it the time would cover little more
    // than handing them over.
    glFinish();
}

struct FrameRecorder::Log {
    Frames& frames;
    Recorded recorded;
    std::vector<FrameCost> costs;
    // The three starting readings are taken as the log is made, so the first frame counts from the
    // recorder's construction.
    double lastCpuSeconds = threadCpuSeconds();
    double lastSeconds = realSeconds();
    double lastWaitSeconds = EngineThread::secondsWaitedForBackgroundWork();
    bool recording = true;
    ProfiledFrames profiled;

    static void recordNextStep(const std::shared_ptr<Log>& log) {
        // The function holds the log by shared pointer, so one still pending when the recorder
        // dies finds a valid log, sees the flag and stops. It then leaves the frames alone, which
        // need to outlive only the recorder.
        EngineThread::post([log] {
            if (!log->recording) return;
            log->record();
            recordNextStep(log);
        });
    }

    void record() {
        // Drawn before the clocks are read, so that the drawing counts in this frame.
        const double pixelSeconds = frames.draw();
        const auto* transition = dynamic_cast<const Transition*>(Stage::runningScene());
        const double seconds = realSeconds() - lastSeconds;
        const double waitSeconds = EngineThread::secondsWaitedForBackgroundWork() - lastWaitSeconds;
        // For example, 20 ms real with 5 ms waited and 9 ms of drawing pixels gives 15 ms of
        // drawingSeconds and 6 ms of gameSeconds. When only batching, the draw is the game's own
        // work and is not taken off.
        costs.push_back({.cpuSeconds = threadCpuSeconds() - lastCpuSeconds,
                         .seconds = seconds,
                         .waitSeconds = waitSeconds,
                         .drawingSeconds = seconds - waitSeconds,
                         .gameSeconds = seconds - waitSeconds - (frames.drawsPixels() ? pixelSeconds : 0),
                         .drawCalls = frames.statistics().drawCalls,
                         .covered = transition != nullptr,
                         .showsNewScreen = transition && transition->incomingScene()->isVisible(),
                         .scene = sceneName()});
        profiled.ended(costs.size() - 1);
        // The cost is already in the list, so the callback can look it up by this number.
        if (recorded) recorded(costs.size() - 1);
        // What the recording itself costs is left out of the next frame.
        lastCpuSeconds = threadCpuSeconds();
        lastSeconds = realSeconds();
        lastWaitSeconds = EngineThread::secondsWaitedForBackgroundWork();
    }
};

FrameRecorder::FrameRecorder(Frames& frames, Recorded recorded)
    : log_(std::make_shared<Log>(Log{.frames = frames, .recorded = std::move(recorded)})) {
    Log::recordNextStep(log_);
}

FrameRecorder::~FrameRecorder() {
    log_->recording = false;
}

// Refers into the log and grows with each recorded frame; copy it to keep the costs beyond the
// recorder.
const std::vector<FrameCost>& FrameRecorder::costs() const {
    return log_->costs;
}

double percentileOf(const std::vector<FrameCost>& costs, double FrameCost::*figure, double share) {
    std::vector<double> samples;
    for (const FrameCost& cost : costs) samples.push_back(cost.*figure);
    return percentile(samples, share);
}

int mostDrawCalls(const std::vector<FrameCost>& costs) {
    int most = 0;
    for (const FrameCost& cost : costs) most = std::max(most, cost.drawCalls);
    return most;
}

void printLongest(std::ostream& out, const std::vector<FrameCost>& costs, std::size_t count) {
    // Numbers are sorted instead of the costs, so that each line can still name the frame's place
    // in the recording.
    std::vector<std::size_t> frames(costs.size());
    std::iota(frames.begin(), frames.end(), 0);
    std::erase_if(frames, [&](std::size_t frame) { return costs[frame].covered; });
    const auto longerFirst = [&](std::size_t a, std::size_t b) { return costs[a].cpuSeconds > costs[b].cpuSeconds; };
    // Asking for 8 when 5 uncovered frames exist prints 5.
    const auto shown = frames.begin() + static_cast<std::ptrdiff_t>(std::min(count, frames.size()));
    std::partial_sort(frames.begin(), shown, frames.end(), longerFirst);
    for (auto frame = frames.begin(); frame != shown; ++frame) {
        const FrameCost& cost = costs[*frame];
        out << formatText("frame %zu: %.1f ms of CPU, %.1f ms, %d draw calls, %s\n", *frame, 1e3 * cost.cpuSeconds,
                          1e3 * cost.seconds, cost.drawCalls, cost.scene.c_str());
    }
}

}  // namespace bench
