/*
 * Carries pictures from a file or from memory to the graphics card, as late as possible. A texture
 * starts with only a size and perhaps a path; written patches wait in pending_. The first picture
 * goes up through allocate, either whole or as empty room that sendRows fills in bands, and the
 * patches follow in bind. bind finishes everything at once, while uploadOneAhead takes one step
 * per call for the textures that prepareAhead has queued.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <span>
#include <utility>

#include "engine/graphics/Surface.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

PixelFormat formatOfNewTextures = PixelFormat::Rgba8888;

/// In the order in which they were prepared.
std::deque<Weak<Texture>>& preparedTextures() {
    // The references are weak, so waiting here does not keep a texture alive; uploadOneAhead
    // clears out the dead ones.
    static std::deque<Weak<Texture>> textures;
    return textures;
}

/// What a texture prepared ahead sends to the card after one frame. A bigger picture goes up in bands of rows over
/// the next frames, which do not show it yet, so that none of them pays for all of it: a full screen's background
/// costs a software rasteriser some 10 ms.
constexpr std::size_t kPixelsSentAheadInAFrame = 256 * 1024;

/// Pixels as the card takes them in some format.
class PackedPixels {
public:
    PackedPixels(std::span<const Color> pixels, PixelFormat pixelFormat) : data(pixels.data()) {
        // Here data points straight at the caller's pixels, which must outlive this object. The
        // other formats are copied into packed_.
        if (pixelFormat == PixelFormat::Rgba8888) return;
        const bool is565 = pixelFormat == PixelFormat::Rgb565;
        packed_.resize(pixels.size() * (is565 ? 2 : 3));
        std::uint8_t* out = packed_.data();
        for (const Color pixel : pixels) {
            if (is565) {
                // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 0 gives 63488 + 1024 + 0
                // = 0xFC00, stored low byte first as 0x00, 0xFC.
                const int bits = pixel.r >> 3 << 11 | pixel.g >> 2 << 5 | pixel.b >> 3;
                *out++ = static_cast<std::uint8_t>(bits);
                *out++ = static_cast<std::uint8_t>(bits >> 8);
            } else {
                *out++ = pixel.r;
                *out++ = pixel.g;
                *out++ = pixel.b;
            }
        }
        format = GL_RGB;
        type = is565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
        data = packed_.data();
    }

    GLenum format = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    const void* data;

private:
    std::vector<std::uint8_t> packed_;
};

}  // namespace

// Remembers the format it replaces, so nested scopes restore one another from the inside out.
ScopedPixelFormat::ScopedPixelFormat(PixelFormat format) : outer_(std::exchange(formatOfNewTextures, format)) {}

ScopedPixelFormat::~ScopedPixelFormat() {
    formatOfNewTextures = outer_;
}

Texture* Texture::create(Image image) {
    Texture* texture = make<Texture>(image.size());
    // A patch of the full size at the front of pending_ counts as the first picture, so
    // takeFirstImage will not look for a file.
    texture->write(0, 0, std::move(image));
    return texture;
}

Texture* Texture::createBlank(PixelSize size) {
    return make<Texture>(size);
}

Texture* Texture::createFromFile(const std::string& file) {
    // Reads only the size; the pixels are decoded later from the resolved path.
    const auto size = Image::measure(file);
    return size ? make<Texture>(*size, Files::resolve(file)) : nullptr;
}

Texture::Texture(PixelSize size, std::string path)
    : pixelSize_(size), path_(std::move(path)), format_(formatOfNewTextures) {}

Texture::~Texture() {
    if (decoding_) PictureDecoder::drop(*decoding_);
    // Without a surface the context is gone, and the handle with it.
    if (handle_ && Surface::current()) glDeleteTextures(1, &handle_);
}

Size Texture::size() const {
    return Size(pixelSize_.width, pixelSize_.height) / View::contentScale();
}

void Texture::write(int x, int y, Image patch) {
    pending_.push_back({x, y, std::move(patch)});
}

void Texture::prepareAhead() {
    if (handle_) return;
    if (!path_.empty() && !decoding_) decoding_ = PictureDecoder::decode(path_);
    // A second call adds a second entry, which does no harm: uploadOneAhead removes both once the
    // picture is on the card.
    preparedTextures().emplace_back(this);
}

void Texture::uploadOneAhead() {
    std::deque<Weak<Texture>>& prepared = preparedTextures();
    // Whatever is left with a handle after this still has rows to send. That is why
    // hasPictureAtHand may answer true for any handle.
    std::erase_if(prepared, [](const Weak<Texture>& texture) { return !texture || texture->isOnCard(); });
    const auto ready =
        std::ranges::find_if(prepared, [](const Weak<Texture>& texture) { return texture->hasPictureAtHand(); });
    if (ready == prepared.end()) return;
    const Retained<Texture> texture = ready->get();
    // Room for a picture that goes up in bands takes a frame of its own.
    if (!texture->handle_) return texture->allocate(texture->takeFirstImage(), kPixelsSentAheadInAFrame);
    // A picture 2048 wide and 1024 high gets 262144 / 2048 = 128 rows a call: one call for its
    // room, then eight for its rows. The lower bounds of 1 prevent a division by zero and a band
    // without rows.
    const std::size_t rows =
        kPixelsSentAheadInAFrame / static_cast<std::size_t>(std::max(1, texture->pixelSize_.width));
    texture->sendRows(std::max<int>(1, static_cast<int>(rows)));
}

bool Texture::isOnCard() const {
    return handle_ && unsent_.pixels().empty();
}

bool Texture::hasPictureAtHand() const {
    if (handle_) return true;
    if (decoding_) return PictureDecoder::isDecoded(*decoding_);
    // A blank texture with only smaller patches fails this and waits for bind.
    return !pending_.empty() && pending_.front().image.size() == pixelSize_;
}

void Texture::bind() {
    if (handle_) {
        glBindTexture(GL_TEXTURE_2D, handle_);
    } else {
        allocate(takeFirstImage(), std::numeric_limits<std::size_t>::max());
    }
    // Rows go before patches, or a late band would overwrite a patch written over it. After a
    // whole upload there are none left and this does nothing.
    sendRows(unsent_.height());
    for (const Patch& patch : pending_) upload(patch);
    pending_.clear();
}

Image Texture::takeFirstImage() {
    if (!pending_.empty() && pending_.front().image.size() == pixelSize_) {
        Image image = std::move(pending_.front().image);
        pending_.erase(pending_.begin());
        return image;
    }
    // The file may have changed or gone since it was measured.
    std::optional<Image> image;
    if (decoding_) {
        image = PictureDecoder::take(*decoding_);
        decoding_.reset();
    } else if (!path_.empty()) {
        image = Image::load(path_);
    }
    // A missing picture, or one of another size, is replaced by a blank one of the promised size,
    // since frames have already been laid out by pixelSize_.
    return image && image->size() == pixelSize_ ? std::move(*image) : Image(pixelSize_);
}

void Texture::allocate(Image image, std::size_t mostPixelsAtOnce) {
    opaque_ = image.isOpaque();
    // Settled before any upload, because OpenGL ES 2 wants later rows and patches in the format in
    // which the texture was allocated.
    if (!opaque_) format_ = PixelFormat::Rgba8888;

    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default filter expects mipmaps, and a texture without them would sample as black.
    // Clamping is likewise required for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without padding: 5 pixels of 3 bytes make 15, where the default alignment of
    // 4 would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool atOnce = image.pixels().size() <= mostPixelsAtOnce;
    const PackedPixels pixels(atOnce ? image.pixels() : std::span<const Color>(), format_);
    // In bands, the card is given room now and the rows later.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pixels.format), image.width(), image.height(), 0, pixels.format,
                 pixels.type, atOnce ? pixels.data : nullptr);
    if (!atOnce) unsent_ = std::move(image);
    rowsSent_ = 0;
}

void Texture::sendRows(int rows) {
    if (unsent_.pixels().empty()) return;
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The last band may be shorter: 300 rows in bands of 128 go as 128, 128 and 44.
    rows = std::min(rows, unsent_.height() - rowsSent_);
    const auto width = static_cast<std::size_t>(unsent_.width());
    const PackedPixels pixels(unsent_.pixels().subspan(rowsSent_ * width, rows * width), format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsSent_, unsent_.width(), rows, pixels.format, pixels.type, pixels.data);
    rowsSent_ += rows;
    // Frees the copy in main memory, and the empty image is what tells isOnCard that the picture
    // is complete.
    if (rowsSent_ == unsent_.height()) unsent_ = Image();
}

void Texture::upload(const Patch& patch) {
    // Once lost, opacity does not return, even if later patches are opaque.
    opaque_ = opaque_ && patch.image.isOpaque();
    const PackedPixels pixels(patch.image.pixels(), format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.width(), patch.image.height(), pixels.format,
                    pixels.type, pixels.data);
}

}  // namespace engine
