/*
 * Loads pictures as premultiplied RGBA pixels and encodes them again. The first bytes of a file
 * choose a codec, whose measure reads the size and refuses files that look cut short; only then is
 * an image of that size allocated for the codec to fill. Saving to PNG or JPEG wraps a copy of the
 * pixels in an SDL surface, encodes it into memory and hands the finished bytes to the file layer.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/graphics/CompressedTexture.h"
#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"

namespace engine {
namespace {

// Checked before a decoded picture gets its memory. At most 8192 x 8192 = 67,108,864 pixels
// result, which the multiplication of two ints in the constructor can hold.
constexpr int kLongestSide = 8192;
constexpr int kBytesPerPixel = sizeof(Color);

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// SDL_image sets its codecs up on first use, and does not guard that against other threads.
void prepareCodecs() {
    // A local static is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Takes what a codec writes into a text, which the file layer then writes by its own rules: a codec that opened the
/// path itself would write through a link there, or wait on a FIFO.
class EncodedBytes {
public:
    EncodedBytes() : stream_(SDL_AllocRW()) {
        // The stream keeps the address of the member, so a copied or moved object would write into
        // the wrong string; that is why copying is deleted.
        stream_->hidden.unknown.data1 = &bytes_;
        // Minus one tells SDL that the size is unknown.
        stream_->size = [](SDL_RWops*) -> Sint64 { return -1; };
        // Only where it stands can be asked: the end, as nothing is written but at the end.
        stream_->seek = [](SDL_RWops* stream, Sint64 offset, int whence) -> Sint64 {
            const auto size = static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
            return offset == 0 && whence != RW_SEEK_SET ? size : -1;
        };
        stream_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream_->write = [](SDL_RWops* stream, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(stream->hidden.unknown.data1)
                ->append(static_cast<const char*>(data), size * count);
            // The result counts items, not bytes. Appending takes everything, so it equals what
            // was asked.
            return count;
        };
        // Nothing to release here: the destructor frees the stream, and the savers tell SDL not
        // to.
        stream_->close = [](SDL_RWops*) { return 0; };
    }
    EncodedBytes(const EncodedBytes&) = delete;
    EncodedBytes& operator=(const EncodedBytes&) = delete;
    ~EncodedBytes() { SDL_FreeRW(stream_); }

    SDL_RWops* stream() const { return stream_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    SDL_RWops* stream_;
};

/// Writes the picture that `encode` made, or says why it could not.
bool writePicture(const std::string& path, const EncodedBytes& encoded, bool madeIt) {
    // The file is opened only after encoding has succeeded, so a failed encoding leaves an
    // existing one untouched.
    if (!madeIt) {
        Log::error("Cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    if (OwnFile(path, OwnFile::Use::Rewrite).write(encoded.bytes())) return true;
    Log::error("Cannot write " + path);
    return false;
}

/// Zero past the end.
int bigEndian16(std::string_view bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) return 0;
    return static_cast<std::uint8_t>(bytes[offset]) << 8 | static_cast<std::uint8_t>(bytes[offset + 1]);
}

// Width and height are four bytes each, high byte first. The upper two must be zero, and the lower
// two are the value: 00 00 01 2C is 300.
std::optional<PixelSize> measurePng(std::string_view bytes) {
    constexpr std::size_t kWidthOffset = 16, kHeightOffset = 20;
    const bool isHuge = bigEndian16(bytes, kWidthOffset) != 0 || bigEndian16(bytes, kHeightOffset) != 0;
    // The IEND chunk closes a PNG, so a file without it was cut short. Bytes behind it do no harm.
    if (isHuge || bytes.rfind("IEND\xAE\x42\x60\x82") == std::string_view::npos) return std::nullopt;
    return PixelSize{bigEndian16(bytes, kWidthOffset + 2), bigEndian16(bytes, kHeightOffset + 2)};
}

std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    constexpr int kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    if (bytes.rfind("\xFF\xD9") == std::string_view::npos) return std::nullopt;
    // Each segment is a marker, then a length that counts itself.
    for (std::size_t segment = 2; segment < bytes.size(); segment += 2 + bigEndian16(bytes, segment + 2)) {
        const int marker = bigEndian16(bytes, segment);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // In a frame segment the marker, the length and one byte of precision come first, so
            // the height is at 5 and the width at 7.
            return PixelSize{bigEndian16(bytes, segment + 7), bigEndian16(bytes, segment + 5)};
        }
    }
    return std::nullopt;
}

bool decodeWithSdl(std::string_view bytes, Image& image) {
    prepareCodecs();
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // The pixel count below comes from the image, so a surface of another size would be read
    // wrongly.
    if (!decoded || PixelSize{decoded->w, decoded->h} != image.size()) return false;
    // Codecs deliver various pixel layouts; this one has the byte order red, green, blue, alpha on
    // any machine.
    const SdlSurface straight(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!straight) return false;
    // Reads the surface as one run, which relies on rows without padding between them.
    const std::span pixels(static_cast<const Color*>(straight->pixels), image.pixels().size());
    std::ranges::transform(pixels, image.pixels().begin(), &Color::premultiplied);
    return true;
}

const std::uint8_t* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

std::optional<PixelSize> measureWebp(std::string_view bytes) {
    constexpr std::size_t kLengthOffset = 4, kBodyOffset = 8;
    PixelSize size;
    if (!WebPGetInfo(unsignedBytes(bytes), bytes.size(), &size.width, &size.height)) return std::nullopt;
    std::uint32_t bodyLength = 0;
    bytes.copy(reinterpret_cast<char*>(&bodyLength), sizeof bodyLength, kLengthOffset);
    // The stored length counts what follows the first eight bytes, so a file that states 100 needs
    // at least 108. WebPGetInfo reads only the headers and would not notice missing data.
    if (kBodyOffset + bodyLength > bytes.size()) return std::nullopt;
    return size;
}

bool decodeWebp(std::string_view bytes, Image& image) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.output.colorspace = MODE_rgbA;  // the small letters mean premultiplied
    // The decoder writes straight into the image's pixels, so there is no output buffer of its own
    // to free.
    config.output.is_external_memory = true;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels().data()), image.width() * kBytesPerPixel,
                            image.pixels().size_bytes()};
    return WebPDecode(unsignedBytes(bytes), bytes.size(), &config) == VP8_STATUS_OK;
}

struct Codec {
    std::string_view signature;
    /// Also notices a file that was cut short, since its pixels may not be looked at until much later.
    std::optional<PixelSize> (*measure)(std::string_view bytes);
    bool (*decode)(std::string_view bytes, Image& image);
};

// The content decides, not the file name. PNG and JPEG share a decoder and differ only in how they
// are measured.
constexpr Codec kCodecs[] = {
    {compressed_texture::kSignature, compressed_texture::measure, compressed_texture::decode},
    {"RIFF", measureWebp, decodeWebp},
    {"\x89PNG", measurePng, decodeWithSdl},
    {"\xFF\xD8", measureJpeg, decodeWithSdl},
};

const Codec* codecOf(std::string_view bytes) {
    for (const Codec& codec : kCodecs) {
        if (bytes.starts_with(codec.signature)) return &codec;
    }
    return nullptr;
}

std::optional<PixelSize> measureBytes(std::string_view bytes) {
    const Codec* codec = codecOf(bytes);
    const auto size = codec ? codec->measure(bytes) : std::nullopt;
    const auto isSane = [](int side) { return side > 0 && side <= kLongestSide; };
    return size && isSane(size->width) && isSane(size->height) ? size : std::nullopt;
}

// Loading and measuring share this path and differ in `interpret`. The log tells a file that
// cannot be read from one whose content is refused.
template <class T>
std::optional<T> readPicture(const std::string& file, std::optional<T> (*interpret)(std::string_view bytes)) {
    const auto bytes = Files::readText(file);
    auto result = bytes ? interpret(*bytes) : std::nullopt;
    if (!result) Log::error((bytes ? "Malformed picture: " : "Cannot read the picture ") + file);
    return result;
}

// Zero alpha is returned early, as it would divide by zero. Otherwise the division rounds up:
// channel 50 at alpha 100 gives (12750 + 99) / 100 = 128. A channel above its alpha is capped at
// 255.
Color unpremultiplied(Color pixel) {
    if (pixel.a == kOpaque || pixel.a == 0) return pixel;
    const auto restore = [alpha = pixel.a](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * kOpaque + alpha - 1) / alpha));
    };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}  // namespace

Image::Image(PixelSize size, Color fill) : size_(size), pixels_(size.width * size.height, fill) {}

std::optional<Image> Image::load(const std::string& file) {
    return readPicture(file, decode);
}

std::optional<PixelSize> Image::measure(const std::string& file) {
    return readPicture(file, measureBytes);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto size = measureBytes(bytes);
    if (!size) return std::nullopt;
    Image image(*size);
    // The codec cannot be null here, since measuring has already found it. If decoding fails, the
    // partly filled image is dropped.
    if (!codecOf(bytes)->decode(bytes, image)) return std::nullopt;
    return image;
}

void Image::setTextureKey(const TextureKey& key) {
    compressed_texture::setKey(key);
}

std::string Image::encodeCompressed(const TextureKey& key) const {
    return compressed_texture::encode(*this, key);
}

bool Image::savePng(const std::string& path) const {
    prepareCodecs();
    std::vector<Color> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), unpremultiplied);
    // The surface borrows the vector's memory, so the vector is declared first and destroyed last.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width(), height(), 8 * kBytesPerPixel,
                                                                width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    const EncodedBytes encoded;
    // A surface that could not be made counts as a failed encoding. The zero leaves the stream to
    // `encoded`, whose bytes are still needed.
    return writePicture(path, encoded, surface && IMG_SavePNG_RW(surface.get(), encoded.stream(), 0) == 0);
}

// A quality outside 1..100 is moved to the nearer end, so 0 encodes as 1.
bool Image::saveJpeg(const std::string& path, int quality) const {
    prepareCodecs();
    // Premultiplied colours are already the picture laid over black, which is what a format without alpha shows.
    std::vector<Color> copy(pixels_);
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width(), height(), 8 * kBytesPerPixel,
                                                                width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    const EncodedBytes encoded;
    return writePicture(
        path, encoded, surface && IMG_SaveJPG_RW(surface.get(), encoded.stream(), 0, std::clamp(quality, 1, 100)) == 0);
}

// Looks at pixels until one is not opaque; an image without pixels counts as opaque.
bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == kOpaque; });
}

}  // namespace engine
