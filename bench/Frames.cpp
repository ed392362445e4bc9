#include "Frames.h"

#include <GLES2/gl2.h>

#include "Measures.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Stage.h"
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

}  // namespace bench
