/*
 * Unpacks colours written as hex numbers into `Color` values and names the palette that the text
 * styles take their fills, outlines and shadows from.
 */
#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace plumvale {

/// From 0xRRGGBBAA.
constexpr Color exColor4B(std::uint32_t rgba) {
    // The cast keeps the lowest eight bits, so the shift alone picks the channel: 0x11223344
    // shifted by 16 is 0x1122, of which 0x22 stays.
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

/// From 0xRRGGBB.
constexpr Color exColor3B(std::uint32_t rgb) {
    // The shift binds tighter than the or, so the three channels move up first and `kOpaque` fills
    // the emptied low byte.
    return exColor4B(rgb << 8 | kOpaque);
}

constexpr Color kTitleLabelColor{255, 246, 199};
constexpr Color kTitleLabelShadowColor{193, 85, 64, 191};
constexpr Color kTitleLabelOutlineColor = kTitleLabelShadowColor.withAlpha(kOpaque);

constexpr Color kInfoLabelColor4B{203, 99, 77};
constexpr Color kInfoLabelColor3B = kInfoLabelColor4B;
constexpr Color kInfoLabelShadowColor{255, 244, 226, 191};
constexpr Color kHighlightLabelColor3B{10, 196, 0};

constexpr Color kGreenItemTitleOutlineColor{26, 162, 6};
constexpr Color kGreenItemTitleShadowColor{25, 152, 0};
constexpr Color kBlueItemTitleOutlineColor{42, 130, 250};
constexpr Color kBlueItemTitleShadowColor{40, 93, 243};
constexpr Color kRedItemTitleOutlineColor{192, 36, 20};
constexpr Color kRedItemTitleShadowColor{181, 26, 10};
constexpr Color kDisableTitleOutlineColor{143, 143, 143};
constexpr Color kDisableTitleShadowColor{117, 117, 117};

}  // namespace plumvale
