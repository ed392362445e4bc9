#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// The extent of a picture, a texture or a window in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// The four words that compressed textures are scrambled with. All zero means no key.
using TextureKey = std::array<std::uint32_t, 4>;

/// A picture in memory: premultiplied RGBA, top row first. A plain value; everything here is safe on any thread.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Color fill = color::kClear);

    /// Decodes a PNG, JPEG, WebP or compressed texture, whatever its name ends in. A missing or malformed file gives
    /// nothing and one log line.
    static std::optional<Image> load(const std::string& file);
    /// Reads only the size, which costs next to nothing. Fails like `load`, except on damage deep inside the pixels.
    static std::optional<PixelSize> measure(const std::string& file);
    static std::optional<Image> decode(std::string_view bytes);

    /// The key that compressed textures are read with from now on.
    static void setTextureKey(const TextureKey& key);

    /// The bytes of a compressed texture (docs/file-forms.md).
    std::string encodeCompressed(const TextureKey& key = {}) const;
    [[nodiscard]] bool savePng(const std::string& path) const;
    /// A JPEG has no alpha: what is see-through comes out as over black. Quality runs from 1 to 100.
    [[nodiscard]] bool saveJpeg(const std::string& path, int quality = 90) const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    /// `y` counts down from the top row.
    Color& at(int x, int y) { return pixels_[y * size_.width + x]; }
    Color at(int x, int y) const { return pixels_[y * size_.width + x]; }

    bool isOpaque() const;

private:
    PixelSize size_;
    std::vector<Color> pixels_;
};

}  // namespace engine
