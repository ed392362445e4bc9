/*
 * Turns a bitmap into the bytes of a picture file, in a format chosen by the end of the path: PNG
 * through cairo, WebP through libwebp, or the engine's compressed texture. Pixels arrive as ARGB
 * with colours multiplied by alpha, which cairo reads directly, while WebP needs them divided
 * again. A failure in cairo or libwebp becomes a `PhraseError`.
 */
#include <webp/encode.h>

#include <algorithm>

#include "engine/graphics/Image.h"
#include "pack/draw/Cairo.h"
#include "pack/draw/Sheet.h"
#include "pack/frame/Phrase.h"

namespace pack {
namespace {

Bytes encodePng(Bitmap bitmap) {
    Bytes bytes;
    // Cairo hands over the file in pieces, so each is added at the end of `bytes`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surfaceOn(bitmap).get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw PhraseError("the picture cannot be encoded as PNG");
    }
    return bytes;
}

std::uint32_t withStraightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Without alpha there is nothing to divide by, and at full alpha the colours are already
    // straight.
    if (alpha == 0 || alpha == 0xff) return pixel;
    // With alpha 128, a channel of 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel above
    // its alpha from spilling into the next byte.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xff) * 0xff / alpha, 0xffu) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

constexpr float kPaintingQuality = 84;

/// Lossless at its quickest setting: flat art with hard edges smears under the lossy form, and takes it longer.
Bytes encodeWebp(Bitmap bitmap, bool lossless = true) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel = withStraightAlpha(pixel);
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    // This comes before any step that can fail, since the writer is read and cleared on failure
    // too.
    WebPMemoryWriterInit(&writer);
    bool encoded = lossless ? WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, 0)
                            : WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kPaintingQuality);
    encoded = encoded && WebPPictureInit(&picture);
    if (encoded) {
        picture.use_argb = 1;
        picture.width = picture.argb_stride = bitmap.width;
        picture.height = bitmap.height;
        picture.argb = bitmap.pixels.data();
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        encoded = WebPEncode(&config, &picture);
        // The pixels belong to `bitmap`, so this leaves them alone.
        WebPPictureFree(&picture);
    }
    Bytes bytes(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    // Thrown only after the writer's memory is released.
    if (!encoded) throw PhraseError("the picture cannot be encoded as WebP");
    return bytes;
}

Bytes encodeCompressed(const Bitmap& bitmap, const Settings& settings) {
    engine::Image image({bitmap.width, bitmap.height});
    // Alpha moves from the top byte to the last channel, and the colours stay multiplied by it.
    std::ranges::transform(bitmap.pixels, image.pixels().begin(), [](std::uint32_t pixel) {
        const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
        return engine::Color{channel(16), channel(8), channel(0), channel(24)};
    });
    return toBytes(image.encodeCompressed(settings.textureKey));
}

}  // namespace

Output encodePainting(const std::string& path, const Bitmap& bitmap) {
    // Lossy whatever the path ends in.
    return {path, encodeWebp(bitmap, false)};
}

Output encodePicture(const std::string& path, const Bitmap& bitmap, const Settings& settings) {
    if (path.ends_with(".png")) return {path, encodePng(bitmap)};
    if (path.ends_with(".webp")) return {path, encodeWebp(bitmap)};
    if (path.ends_with(".pvr.ccz")) return {path, encodeCompressed(bitmap, settings)};
    throw PhraseError("a picture's name ends in .png, .webp or .pvr.ccz");
}

}  // namespace pack
