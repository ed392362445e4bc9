/*
 * Packs an image into a header and a zlib-compressed body, and unpacks it again. The signature
 * stands in the header and once more at the start of the body, under the scrambling, so measure
 * can detect a wrong key from a few bytes and decode can check it before inflating. The reading
 * key is shared by the process behind a mutex, while encode uses only the key it is given.
 */
#include "engine/graphics/CompressedTexture.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <mutex>

namespace engine::compressed_texture {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Color) == 4, "files are copied as they lie");

struct Header {
    std::array<char, kSignature.size()> signature;
    std::int32_t width;
    std::int32_t height;
    std::uint32_t isScrambled;
    std::uint32_t bodyLength;
};

std::mutex keyMutex;
TextureKey readingKey{};

TextureKey currentKey() {
    const std::lock_guard lock(keyMutex);
    return readingKey;
}

/// Its own inverse. The stream of the zero key is all zeros, so that key changes nothing.
void scramble(std::string& body, const TextureKey& key) {
    auto [x, y, z, w] = key;
    const std::size_t length = body.size();
    // Adds room for one word, so that the last step stays inside the string: with 10 bytes, the
    // step at offset 8 reaches up to 12 of 14. The padding is cut off again at the end.
    body.resize(length + sizeof w);
    char* const bytes = body.data();
    for (std::size_t offset = 0; offset < length; offset += sizeof w) {
        const std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w ^= (w >> 19) ^ t ^ (t >> 8);

        std::uint32_t word;
        std::memcpy(&word, bytes + offset, sizeof word);
        word ^= w;
        std::memcpy(bytes + offset, &word, sizeof word);
    }
    body.resize(length);
}

// The bytes must hold a whole header; measure checks that before it calls this.
Header headerOf(std::string_view bytes) {
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

/// The first `length` bytes of the body, unscrambled.
std::string bodyOf(std::string_view bytes, std::size_t length = std::string_view::npos) {
    // The scrambling stream starts with the body, so a prefix unscrambles to the same bytes alone
    // as within the whole.
    std::string body(bytes.substr(sizeof(Header), length));
    if (headerOf(bytes).isScrambled) scramble(body, currentKey());
    return body;
}

}  // namespace

void setKey(const TextureKey& key) {
    const std::lock_guard lock(keyMutex);
    readingKey = key;
}

std::optional<PixelSize> measure(std::string_view bytes) {
    if (bytes.size() < sizeof(Header)) return std::nullopt;
    const Header header = headerOf(bytes);
    // Refuses extra bytes behind the body as well as missing ones.
    if (header.bodyLength != bytes.size() - sizeof header) return std::nullopt;
    if (bodyOf(bytes, kSignature.size()) != kSignature) return std::nullopt;
    return PixelSize{header.width, header.height};
}

bool decode(std::string_view bytes, Image& image) {
    const std::string body = bodyOf(bytes);
    if (!body.starts_with(kSignature)) return false;
    const std::string_view stream = std::string_view(body).substr(kSignature.size());
    // Goes in as the room available and comes out as the bytes written, so a stream that inflates
    // to less than the image is refused too.
    uLongf length = image.pixels().size_bytes();
    const int result = uncompress(reinterpret_cast<Bytef*>(image.pixels().data()), &length,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    return result == Z_OK && length == image.pixels().size_bytes();
}

std::string encode(const Image& image, const TextureKey& key) {
    // The worst case is reserved first; compress lowers the length to what it used, and the body
    // is then cut to that.
    uLongf length = compressBound(image.pixels().size_bytes());
    std::string body(kSignature);
    body.resize(kSignature.size() + length);
    compress(reinterpret_cast<Bytef*>(body.data() + kSignature.size()), &length,
             reinterpret_cast<const Bytef*>(image.pixels().data()), image.pixels().size_bytes());
    body.resize(kSignature.size() + length);
    scramble(body, key);

    Header header{{}, image.width(), image.height(), key != TextureKey{}, static_cast<std::uint32_t>(body.size())};
    kSignature.copy(header.signature.data(), header.signature.size());
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
}

}  // namespace engine::compressed_texture
