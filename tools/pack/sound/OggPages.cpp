/*
 * Walks through an encoded Ogg stream page by page and rewrites each header in place. The length
 * of a page follows from its own segment table, which leads to the next page. Empty input is left
 * as it is.
 */
#include "pack/sound/OggPages.h"

#include <array>
#include <cstring>
#include <numeric>

#include "pack/frame/Phrase.h"

namespace pack {
namespace {

constexpr char kCapture[] = "OggS";
constexpr std::size_t kCaptureSize = sizeof kCapture - 1;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentTableAt = 27;

/// The page checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, from 0, without a final inversion.
std::uint32_t checksumOf(const std::uint8_t* page, std::size_t size) {
    // Built once, on first use. An entry is what eight shifts make of one leading byte; entry 1,
    // for instance, is the polynomial itself.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            std::uint32_t value = byte << 24;
            for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ ((value & 0x80000000u) ? 0x04c11db7u : 0);
            entries[byte] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ page[i]) & 0xff];
    return crc;
}

void putLittleEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void renumberOggStream(Bytes& bytes, std::uint32_t serial) {
    for (std::size_t page = 0; page < bytes.size();) {
        std::uint8_t* header = bytes.data() + page;
        const std::size_t left = bytes.size() - page;
        // The order matters: the length is tested before the header is read, and the segment count
        // is read before the table is known to fit.
        if (left < kSegmentTableAt || std::memcmp(header, kCapture, kCaptureSize) != 0 ||
            left < kSegmentTableAt + header[kSegmentCountAt])
            throw PhraseError("the encoder wrote a broken Ogg page");
        const std::uint8_t* segments = header + kSegmentTableAt;
        // Header, table and the sum of the table's entries: two segments of 255 and 10 bytes give
        // 27 + 2 + 265 = 294.
        const std::size_t size = kSegmentTableAt + header[kSegmentCountAt] +
                                 std::accumulate(segments, segments + header[kSegmentCountAt], std::size_t{0});
        if (left < size) throw PhraseError("the encoder wrote a broken Ogg page");
        putLittleEndian(header + kSerialAt, serial);
        // The checksum covers the whole page, its own field counted as zero, so the serial goes in
        // first and the field is cleared before the sum is taken.
        putLittleEndian(header + kChecksumAt, 0);
        putLittleEndian(header + kChecksumAt, checksumOf(header, size));
        page += size;
    }
}

}  // namespace pack
