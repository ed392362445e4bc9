#include "engine/graphics/Renderer.h"

#include "engine/graphics/Device.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

/// How far back a draw looks for a batch of its paint. The look costs a comparison of rectangles for each batch passed.
constexpr std::size_t kMostBatchesPassed = 24;
/// What a frame behind a transition sends ahead, in the uploads of an ordinary frame: a software rasteriser takes 5
/// to 12 ms for a million pixels.
constexpr int kUploadsAheadBehindTransitions = 4;

Rect boundsOf(std::span<const Vertex> vertices) {
    Rect bounds = Rect::spanning(vertices.front().position, vertices.front().position);
    for (const Vertex& vertex : vertices) bounds = bounds.united(Rect::spanning(vertex.position, vertex.position));
    return bounds;
}

}  // namespace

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
    if (!device_) return;
    // Behind a change of screen nobody plays and little moves, so the new screen's pictures go up faster.
    const bool changing = dynamic_cast<const Transition*>(Stage::runningScene()) != nullptr;
    for (int upload = 0; upload < (changing ? kUploadsAheadBehindTransitions : 1); ++upload) Texture::uploadOneAhead();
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

    Vertex* out = reserve(6);
    const Color shaded = shadedColor(paint, color);
    out[0] = {corner, {quad.topLeft.x, quad.bottomRight.y}, shaded};
    out[1] = out[4] = {corner + across, quad.bottomRight, shaded};
    out[2] = out[3] = {corner + up, quad.topLeft, shaded};
    out[5] = {corner + across + up, {quad.bottomRight.x, quad.topLeft.y}, shaded};
    commit(paint, {corner + (across + up) / 2 - extent.center(), extent});
}

void Renderer::drawTriangles(const Paint& paint, const Transform& toWorld, std::span<const Vertex> vertices,
                             Color tint) {
    if (vertices.empty()) return;
    Vertex* const first = reserve(vertices.size());
    Vertex* out = first;
    for (const Vertex& vertex : vertices) {
        *out++ = {toWorld.apply(vertex.position), vertex.texCoord, shadedColor(paint, vertex.color * tint)};
    }
    commit(paint, boundsOf({first, vertices.size()}));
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
    reservedTranslucent_ |= straight.a != kOpaque || addsWithoutAlpha(paint);
    const Color premultiplied = straight.premultiplied();
    return addsWithoutAlpha(paint) ? premultiplied.withAlpha(0) : premultiplied;
}

Vertex* Renderer::reserve(std::size_t vertexCount) {
    reservedFrom_ = std::exchange(vertexCount_, vertexCount_ + vertexCount);
    reservedTranslucent_ = false;
    if (vertexCount_ > vertices_.size()) vertices_.resize(2 * vertexCount_);
    return &vertices_[reservedFrom_];
}

void Renderer::commit(const Paint& requested, const Rect& bounds) {
    // Premultiplied light without alpha adds itself under normal blending, so it joins the batch of normal paint. The
    // effects that flash and glow alternate the two from one sprite to the next.
    const Paint paint =
        addsWithoutAlpha(requested) ? Paint{requested.texture, Blend::Normal, requested.material} : requested;
    const std::optional<std::size_t> joined = batchToJoin(paint, bounds);
    if (!joined) startBatch(paint);
    const std::size_t index = joined.value_or(batches_.size() - 1);

    Batch& batch = batches_[index];
    batch.coverage.add(bounds);
    batch.vertexCount += vertexCount_ - reservedFrom_;
    batch.hasTranslucentVertex |= reservedTranslucent_;
    if (!pieces_.empty() && pieces_.back().batch == index) {
        pieces_.back().count += vertexCount_ - reservedFrom_;
    } else {
        pieces_.push_back({index, reservedFrom_, vertexCount_ - reservedFrom_});
    }
}

std::optional<std::size_t> Renderer::batchToJoin(const Paint& paint, const Rect& bounds) const {
    if (batches_.empty()) return std::nullopt;
    const Batch& last = batches_.back();
    if (paint.material || last.paint.material) {
        // A material's uniforms went to the card with its batch, so it is drawn where it stands.
        const bool same = paint == last.paint && paint.material->revision() == last.materialRevision;
        return same ? std::optional(batches_.size() - 1) : std::nullopt;
    }
    // The earliest batch of its paint that nothing drawn since overlaps. A draw that sinks as far as it may leaves room
    // for what lies on it to sink after it: a column of buttons, each a picture with a label on it, takes two batches
    // even where one button's badge had to start a batch of pictures of its own.
    std::optional<std::size_t> earliest;
    const std::size_t oldest = batches_.size() > kMostBatchesPassed ? batches_.size() - kMostBatchesPassed : 0;
    for (std::size_t index = batches_.size(); index-- > oldest;) {
        const Batch& batch = batches_[index];
        if (batch.paint.material) break;
        if (batch.paint == paint) earliest = index;
        if (batch.coverage.overlaps(bounds)) break;
    }
    return earliest;
}

void Renderer::startBatch(const Paint& paint) {
    // A material ends what came before it, and its uniforms go to the card now, because they may have changed by the
    // time that its batch is drawn.
    if (paint.material || (!batches_.empty() && batches_.back().paint.material)) {
        const std::size_t reserved = vertexCount_ - reservedFrom_;
        vertexCount_ = reservedFrom_;
        flush();
        // The vertices of this draw move to the front.
        std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(reservedFrom_), reserved, vertices_.begin());
        reservedFrom_ = 0;
        vertexCount_ = reserved;
    }
    batches_.push_back({.paint = paint, .materialRevision = paint.material ? paint.material->revision() : 0});
    if (paint.texture) painted_.emplace_back(paint.texture);
    if (paint.material) painted_.emplace_back(paint.material);
    if (device_ && paint.material) device_->useShaderFor(paint, pass_.masks);
}

void Renderer::flush() {
    if (vertexCount_ == 0) return;
    // Each batch's vertices, in the order in which they were drawn, follow those of the batch before.
    batchStarts_.assign(batches_.size() + 1, 0);
    for (std::size_t index = 0; index < batches_.size(); ++index)
        batchStarts_[index + 1] = batchStarts_[index] + batches_[index].vertexCount;
    if (batchedVertices_.size() < vertexCount_) batchedVertices_.resize(vertices_.size());
    for (const Piece& piece : pieces_) {
        const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(piece.first);
        std::copy_n(from, piece.count,
                    batchedVertices_.begin() + static_cast<std::ptrdiff_t>(batchStarts_[piece.batch]));
        batchStarts_[piece.batch] += piece.count;
    }

    std::size_t start = 0;
    for (const Batch& batch : batches_) {
        if (device_) {
            if (!batch.paint.material) device_->useShaderFor(batch.paint, pass_.masks);
            device_->draw(batch.paint, {batchedVertices_.data() + start, batch.vertexCount},
                          !batch.hasTranslucentVertex);
        }
        start += batch.vertexCount;
        ++statistics_.drawCalls;
        statistics_.triangles += static_cast<int>(batch.vertexCount / 3);
        statistics_.vertices += static_cast<int>(batch.vertexCount);
    }

    vertexCount_ = 0;
    batches_.clear();
    pieces_.clear();
    painted_.clear();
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
