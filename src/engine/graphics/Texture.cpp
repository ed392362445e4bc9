#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/graphics/Surface.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

PixelFormat formatOfNewTextures = PixelFormat::Rgba8888;

/// In the order in which they were prepared.
std::deque<Weak<Texture>>& preparedTextures() {
    static std::deque<Weak<Texture>> textures;
    return textures;
}

/// An image's pixels as the card takes them in some format.
class PackedPixels {
public:
    PackedPixels(const Image& image, PixelFormat pixelFormat) : data(image.pixels().data()) {
        if (pixelFormat == PixelFormat::Rgba8888) return;
        const bool is565 = pixelFormat == PixelFormat::Rgb565;
        packed_.resize(image.pixels().size() * (is565 ? 2 : 3));
        std::uint8_t* out = packed_.data();
        for (const Color pixel : image.pixels()) {
            if (is565) {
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

ScopedPixelFormat::ScopedPixelFormat(PixelFormat format) : outer_(std::exchange(formatOfNewTextures, format)) {}

ScopedPixelFormat::~ScopedPixelFormat() {
    formatOfNewTextures = outer_;
}

Texture* Texture::create(Image image) {
    Texture* texture = make<Texture>(image.size());
    texture->write(0, 0, std::move(image));
    return texture;
}

Texture* Texture::createBlank(PixelSize size) {
    return make<Texture>(size);
}

Texture* Texture::createFromFile(const std::string& file) {
    const auto size = Image::measure(file);
    return size ? make<Texture>(*size, Files::resolve(file)) : nullptr;
}

Texture::Texture(PixelSize size, std::string path)
    : pixelSize_(size), path_(std::move(path)), format_(formatOfNewTextures) {}

Texture::~Texture() {
    if (decoding_) PictureDecoder::drop(*decoding_);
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
    preparedTextures().emplace_back(this);
}

void Texture::uploadOneAhead() {
    std::deque<Weak<Texture>>& prepared = preparedTextures();
    std::erase_if(prepared, [](const Weak<Texture>& texture) { return !texture || texture->handle_; });
    const auto ready =
        std::ranges::find_if(prepared, [](const Weak<Texture>& texture) { return texture->hasPictureAtHand(); });
    if (ready == prepared.end()) return;
    const Retained<Texture> texture = ready->get();
    prepared.erase(ready);
    texture->bind();
}

bool Texture::hasPictureAtHand() const {
    if (decoding_) return PictureDecoder::isDecoded(*decoding_);
    return !pending_.empty() && pending_.front().image.size() == pixelSize_;
}

void Texture::bind() {
    if (handle_) {
        glBindTexture(GL_TEXTURE_2D, handle_);
    } else {
        allocate(takeFirstImage());
    }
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
    return image && image->size() == pixelSize_ ? std::move(*image) : Image(pixelSize_);
}

void Texture::allocate(const Image& image) {
    opaque_ = image.isOpaque();
    if (!opaque_) format_ = PixelFormat::Rgba8888;

    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const PackedPixels pixels(image, format_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pixels.format), image.width(), image.height(), 0, pixels.format,
                 pixels.type, pixels.data);
}

void Texture::upload(const Patch& patch) {
    opaque_ = opaque_ && patch.image.isOpaque();
    const PackedPixels pixels(patch.image, format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.width(), patch.image.height(), pixels.format,
                    pixels.type, pixels.data);
}

}  // namespace engine
