#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Object.h"
#include "engine/graphics/Coverage.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Paint.h"

namespace engine {

class Device;

/// Where a pass of drawing lands.
struct Canvas {
    /// The part of the world that is shown, in points.
    Rect area;
    /// The pixels of the buffer that it is stretched over.
    Rect viewport;
    /// Zero is the window.
    unsigned framebuffer = 0;
};

/// Which side of a mask stays visible, and what counts as the mask.
struct MaskRule {
    /// Shows what is outside the mask instead of what is inside.
    bool inverted = false;
    /// Only pixels more opaque than this (0..1) belong to the mask; without it, every triangle does in full.
    std::optional<float> alphaThreshold;
};

/// The masks in force, as bits of the stencil buffer: each sets its own where it covers a pixel.
struct MaskStack {
    int depth = 0;
    /// What the used bits must be for a pixel to show.
    unsigned visibleBits = 0;
    /// The rule of the innermost mask, while that is still being drawn.
    std::optional<MaskRule> beingDrawn;

    unsigned innermostBit() const { return 1u << (depth - 1); }
    unsigned usedBits() const { return (1u << depth) - 1; }
};

/// Takes what the nodes draw, in order, and hands it to the graphics card in as few draw calls as it can.
/// It allocates nothing once it has seen a frame.
class Renderer {
public:
    /// `None` needs no graphics context: it batches, clips and counts, and draws nothing.
    enum class Output { Pixels, None };

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int vertices = 0;
        int culledQuads = 0;
    };

    explicit Renderer(Output output);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the running scene into the view's viewport of a buffer, over black. With `frameToBuffer`, the buffer is
    /// that many of its pixels to one of the view's frame, as a window that shows a larger frame scaled down.
    void drawStage(unsigned framebuffer = 0, float frameToBuffer = 1);

    /// Clears a canvas and directs all drawing to it until the matching `end`. Passes nest, each with its own clipping.
    void begin(const Canvas& canvas, Color background);
    void end();

    /// Skipped when it is transparent or out of sight.
    void drawQuad(const Paint& paint, const Transform& toWorld, const Quad& quad, Color color);
    /// Three vertices to a triangle. Their colours are multiplied by `tint`.
    void drawTriangles(const Paint& paint, const Transform& toWorld, std::span<const Vertex> vertices,
                       Color tint = color::kWhite);

    /// Runs `command` after all that was drawn so far has reached the card. It may change the state that
    /// drawing uses. Without pixel output it is skipped.
    template <class Command>
    void runCommand(Command&& command) {
        flush();
        if (drawsPixels()) command();
        restoreState();
    }

    /// The rectangle that drawing is confined to, in world points; see `ScopedScissor`.
    const std::optional<Rect>& scissor() const { return pass_.scissor; }
    void setScissor(const std::optional<Rect>& scissor);

    /// Shows what `drawContent` draws only where `drawMask` draws. Masks nest eight deep.
    template <class DrawMask, class DrawContent>
    void drawMasked(const MaskRule& rule, DrawMask&& drawMask, DrawContent&& drawContent) {
        beginMask(rule);
        drawMask();
        beginMaskedContent();
        drawContent();
        endMaskedContent();
    }

    bool drawsPixels() const { return device_ != nullptr; }
    /// Since the outermost `begin`.
    const Statistics& statistics() const { return statistics_; }

private:
    struct Pass {
        Canvas canvas;
        std::optional<Rect> scissor;
        /// The canvas's area inside the scissor.
        Rect visibleArea;
        MaskStack masks;
    };

    /// Draws that share a paint and one draw call. Those of a later draw may join an earlier batch when they overlap
    /// nothing that was drawn between the two, which leaves every pixel as drawing in order would.
    struct Batch {
        Paint paint;
        /// Of a material, when the batch began: its uniforms went to the card then.
        unsigned materialRevision = 0;
        Coverage coverage;
        std::size_t vertexCount = 0;
        bool hasTranslucentVertex = false;
    };
    /// One draw's vertices, in the order of drawing.
    struct Piece {
        std::size_t batch;
        std::size_t first;
        std::size_t count;
    };

    /// Whether additive paint can be drawn as normal paint, by vertices whose alpha is zero.
    bool addsWithoutAlpha(const Paint& paint) const;
    /// A vertex colour as the shaders take it: premultiplied, and without alpha for additive light.
    Color shadedColor(const Paint& paint, Color straight);
    /// Room for whole triangles after all that waits to be drawn.
    Vertex* reserve(std::size_t vertexCount);
    /// Hands the vertices last reserved to a batch of this paint; they cover `bounds` in world points.
    void commit(const Paint& requested, const Rect& bounds);
    /// The earliest batch that a draw of this paint over those bounds may join, if any.
    std::optional<std::size_t> batchToJoin(const Paint& paint, const Rect& bounds) const;
    void startBatch(const Paint& paint);
    /// Draws every batch, in order.
    void flush();
    void restoreState();

    void beginMask(const MaskRule& rule);
    void beginMaskedContent();
    void endMaskedContent();

    std::unique_ptr<Device> device_;
    Pass pass_;
    std::vector<Pass> outerPasses_;
    Statistics statistics_;

    /// In the order of drawing; their colours are those of `shadedColor`.
    std::vector<Vertex> vertices_;
    std::size_t vertexCount_ = 0;
    /// Where the vertices last reserved begin, and whether any is translucent.
    std::size_t reservedFrom_ = 0;
    bool reservedTranslucent_ = false;
    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    /// The vertices of one batch after another, as they go to the card.
    std::vector<Vertex> batchedVertices_;
    std::vector<std::size_t> batchStarts_;
    /// The textures and materials of the batches, kept until they are drawn.
    std::vector<Retained<Object>> painted_;
};

/// Confines drawing to a world rectangle, inside whatever confines it already, for as long as it exists.
class ScopedScissor {
public:
    ScopedScissor(Renderer& renderer, const Rect& area) : renderer_(renderer), outer_(renderer.scissor()) {
        renderer.setScissor(outer_ ? outer_->intersection(area) : area);
    }
    ScopedScissor(const ScopedScissor&) = delete;
    ScopedScissor& operator=(const ScopedScissor&) = delete;
    ~ScopedScissor() { renderer_.setScissor(outer_); }

private:
    Renderer& renderer_;
    std::optional<Rect> outer_;
};

}  // namespace engine
