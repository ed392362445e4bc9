#pragma once

#include "engine/graphics/Image.h"

/// The engine's own picture form, described in docs/file-forms.md. Reached through `Image`.
namespace engine::compressed_texture {

constexpr std::string_view kSignature = "PVTX";

void setKey(const TextureKey& key);

/// Nothing when the file is cut short or was scrambled with another key.
std::optional<PixelSize> measure(std::string_view bytes);
/// `image` has the measured size.
bool decode(std::string_view bytes, Image& image);
std::string encode(const Image& image, const TextureKey& key);

}  // namespace engine::compressed_texture
