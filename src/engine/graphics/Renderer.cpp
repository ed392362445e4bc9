#include "engine/graphics/Renderer.h"

#include "engine/graphics/Device.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

namespace engine {

Renderer::Renderer(Output output) : device_(output == Output::Pixels ? std::make_unique<Device>() : nullptr) {
    // So that a renderer without output can be used with no pass begun.
    pass_.canvas = {{{}, View::size()}, View::viewport()};
    pass_.visibleArea = pass_.canvas.area;
}

Renderer::~Renderer() = default;

void Renderer::drawStage(unsigned framebuffer, float frameToBuffer) {
    const Rect frame = View::viewport();
    begin({{{}, View::size()}, {frame.origin * frameToBuffer, frame.size * frameToBuffer}, framebuffer}, color::kBlack);
    Stage::visit(*this);
    end();
}

void Renderer::begin(const Canvas& canvas, Color background) {
    flush();
    if (outerPasses_.empty()) statistics_ = {};
    outerPasses_.push_back(pass_);
    pass_ = {.canvas = canvas, .visibleArea = canvas.area};
    restoreState();
    if (device_) device_->clearColor(background);
}

void Renderer::end() {
    flush();
    pass_ = outerPasses_.back();
    outerPasses_.pop_back();
    if (!outerPasses_.empty()) restoreState();
}

void Renderer::drawQuad(const Paint& paint, const Transform& toWorld, const Quad& quad, Color color) {
    if (color.a == 0 && !pass_.masks.beingDrawn) return;
    if (quad.box.size.width == 0 || quad.box.size.height == 0) return;

    const Vec2 corner = toWorld.apply(quad.box.origin);
    const Vec2 across = toWorld.xAxis * quad.box.size.width;
    const Vec2 up = toWorld.yAxis * quad.box.size.height;
    const Size extent(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    if (!pass_.visibleArea.intersects({corner + (across + up) / 2 - extent.center(), extent})) {
        ++statistics_.culledQuads;
        return;
    }

    Vertex* out = append(paint, 6);
    const Color shaded = shadedColor(paint, color);
    out[0] = {corner, {quad.topLeft.x, quad.bottomRight.y}, shaded};
    out[1] = out[4] = {corner + across, quad.bottomRight, shaded};
    out[2] = out[3] = {corner + up, quad.topLeft, shaded};
    out[5] = {corner + across + up, {quad.bottomRight.x, quad.topLeft.y}, shaded};
}

void Renderer::drawTriangles(const Paint& paint, const Transform& toWorld, std::span<const Vertex> vertices,
                             Color tint) {
    if (vertices.empty()) return;
    Vertex* out = append(paint, vertices.size());
    for (const Vertex& vertex : vertices) {
        *out++ = {toWorld.apply(vertex.position), vertex.texCoord, shadedColor(paint, vertex.color * tint)};
    }
}

void Renderer::setScissor(const std::optional<Rect>& scissor) {
    if (scissor == pass_.scissor) return;
    flush();
    pass_.scissor = scissor;
    pass_.visibleArea = scissor ? pass_.canvas.area.intersection(*scissor) : pass_.canvas.area;
    if (device_) device_->setScissor(scissor);
}

bool Renderer::addsWithoutAlpha(const Paint& paint) const {
    return paint.blend == Blend::Additive && !paint.material && !pass_.masks.beingDrawn;
}

Color Renderer::shadedColor(const Paint& paint, Color straight) {
    hasTranslucentVertex_ |= straight.a != kOpaque || addsWithoutAlpha(paint);
    const Color premultiplied = straight.premultiplied();
    return addsWithoutAlpha(paint) ? premultiplied.withAlpha(0) : premultiplied;
}

Vertex* Renderer::append(const Paint& requested, std::size_t vertexCount) {
    // Premultiplied light without alpha adds itself under normal blending, so it joins the batch of normal paint. The
    // effects that flash and glow alternate the two from one sprite to the next.
    const Paint paint =
        addsWithoutAlpha(requested) ? Paint{requested.texture, Blend::Normal, requested.material} : requested;
    const bool joinsBatch = vertexCount_ > 0 && paint == Paint{texture_, blend_, material_} &&
                            (!material_ || material_->revision() == materialRevision_);
    if (!joinsBatch) startBatch(paint);

    const std::size_t start = std::exchange(vertexCount_, vertexCount_ + vertexCount);
    if (vertexCount_ > vertices_.size()) vertices_.resize(2 * vertexCount_);
    return &vertices_[start];
}

void Renderer::startBatch(const Paint& paint) {
    flush();
    texture_ = paint.texture;
    blend_ = paint.blend;
    material_ = paint.material;
    materialRevision_ = material_ ? material_->revision() : 0;
    // Uniforms go to the card now, because the material may have changed by the time that the batch is drawn. The
    // texture is bound then, because more may yet be written to it.
    if (device_) device_->useShaderFor(paint, pass_.masks);
}

void Renderer::flush() {
    if (vertexCount_ == 0) return;
    if (device_) device_->draw({texture_, blend_, material_}, {vertices_.data(), vertexCount_}, !hasTranslucentVertex_);
    ++statistics_.drawCalls;
    statistics_.triangles += static_cast<int>(vertexCount_ / 3);
    statistics_.vertices += static_cast<int>(vertexCount_);

    vertexCount_ = 0;
    hasTranslucentVertex_ = false;
    texture_ = nullptr;
    material_ = nullptr;
}

void Renderer::restoreState() {
    if (!device_) return;
    device_->setCanvas(pass_.canvas);
    device_->setScissor(pass_.scissor);
    device_->setMasks(pass_.masks);
}

void Renderer::beginMask(const MaskRule& rule) {
    flush();
    MaskStack& masks = pass_.masks;
    ++masks.depth;
    masks.beingDrawn = rule;
    if (!rule.inverted) masks.visibleBits |= masks.innermostBit();
    if (device_) device_->clearInnermostMask(masks);
    restoreState();
}

void Renderer::beginMaskedContent() {
    flush();
    pass_.masks.beingDrawn.reset();
    restoreState();
}

void Renderer::endMaskedContent() {
    flush();
    pass_.masks.visibleBits &= ~pass_.masks.innermostBit();
    --pass_.masks.depth;
    restoreState();
}

}  // namespace engine
