#include "Frames.h"

#include <GLES2/gl2.h>

#include "Measures.h"
#include "engine/base/EngineThread.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

using namespace engine;

namespace bench {
namespace {

/// The hidden surface opens with the first screenshot and stays for the rest of the process.
Renderer::Output openSurfaceFor(Frames::Output output) {
    if (output == Frames::Output::Batches) return Renderer::Output::None;
    if (!Surface::current()) std::ignore = Surface::screenshot();
    return Renderer::Output::Pixels;
}

}  // namespace

Frames::Frames(Output output) : output_(output), renderer_(openSurfaceFor(output)) {
    if (output_ == Output::Batches) return;
    // As the window does.
    TextureCache::setDecodingAhead(true);
    const Size frame = View::frameSize();
    target_ =
        make<RenderTarget>(View::size(), PixelSize{static_cast<int>(frame.width), static_cast<int>(frame.height)});
}

Frames::~Frames() = default;

double Frames::next() {
    const double start = now();
    Stage::step();
    render();
    return now() - start;
}

double Frames::draw() {
    const double start = now();
    render();
    return now() - start;
}

double Frames::now() const {
    return output_ == Output::Batches ? threadCpuSeconds() : realSeconds();
}

void Frames::render() {
    if (output_ == Output::Batches) return renderer_.drawStage();
    renderer_.drawStage(target_->framebuffer());
    glFinish();
}

struct FrameRecorder::Log {
    Frames& frames;
    std::vector<FrameCost> costs;
    double lastCpuSeconds = threadCpuSeconds();
    double lastSeconds = realSeconds();
    bool recording = true;

    static void recordNextStep(const std::shared_ptr<Log>& log) {
        EngineThread::post([log] {
            if (!log->recording) return;
            log->record();
            recordNextStep(log);
        });
    }

    void record() {
        frames.draw();
        const double cpuSeconds = threadCpuSeconds();
        const double seconds = realSeconds();
        costs.push_back({.cpuSeconds = cpuSeconds - lastCpuSeconds,
                         .seconds = seconds - lastSeconds,
                         .drawCalls = frames.statistics().drawCalls,
                         .covered = dynamic_cast<Transition*>(Stage::runningScene()) != nullptr});
        lastCpuSeconds = cpuSeconds;
        lastSeconds = seconds;
    }
};

FrameRecorder::FrameRecorder(Frames& frames) : log_(std::make_shared<Log>(Log{.frames = frames})) {
    Log::recordNextStep(log_);
}

FrameRecorder::~FrameRecorder() {
    log_->recording = false;
}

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

}  // namespace bench
