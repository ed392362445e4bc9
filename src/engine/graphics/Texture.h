#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PictureDecoder.h"

namespace engine {

/// How a texture keeps an opaque picture; the last two save memory. A picture with transparency always keeps it.
enum class PixelFormat { Rgba8888, Rgb888, Rgb565 };

/// While one exists, new textures take its format: `ScopedPixelFormat opaque(PixelFormat::Rgb888);`.
class ScopedPixelFormat {
public:
    explicit ScopedPixelFormat(PixelFormat format);
    ScopedPixelFormat(const ScopedPixelFormat&) = delete;
    ScopedPixelFormat& operator=(const ScopedPixelFormat&) = delete;
    ~ScopedPixelFormat();

private:
    PixelFormat outer_;
};

/// A picture on the graphics card. It knows its size from the start but is decoded and uploaded only when it is first
/// drawn, or earlier when prepared ahead, so a game that runs without drawing never pays for pixels. No copy stays in
/// main memory afterwards.
class Texture : public Object {
public:
    static Texture* create(Image image);
    /// A transparent texture, to be filled with `write`.
    static Texture* createBlank(PixelSize size);
    /// Bypasses the cache; `TextureCache::load` is the usual way. Null when the file is missing or malformed.
    static Texture* createFromFile(const std::string& file);

    explicit Texture(PixelSize size, std::string path = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    PixelSize pixelSize() const { return pixelSize_; }
    /// In points: the pixels divided by the content scale.
    Size size() const;
    /// The full path of its file, under which the cache keeps it; empty for a texture made in memory.
    const std::string& path() const { return path_; }

    /// Replaces the pixels whose top left corner is at (x, y). The patch must lie inside the texture.
    void write(int x, int y, Image patch);
    /// Readies it to be drawn: has the `PictureDecoder` decode its file now, and uploads it after later frames, before
    /// it is first drawn, so that the frame that first shows it pays for neither.
    void prepareAhead();
    /// Uploads the oldest texture that was prepared ahead, is not drawn yet and has its picture at hand, or a band of
    /// its rows when it is big: the rest follows after the next frames, or at once when it is drawn. Needs a graphics
    /// context; the renderer calls it after each frame, and several times after a frame behind a transition.
    static void uploadOneAhead();

    /// Makes this the current texture, uploading what is due. Needs a graphics context.
    void bind();
    /// Whether it hides whatever is behind it. Known once it has been bound.
    bool isOpaque() const { return opaque_; }

private:
    friend class RenderTarget;

    struct Patch {
        int x;
        int y;
        Image image;
    };

    /// Whether its first `bind` would not have to wait for a picture.
    bool hasPictureAtHand() const;
    /// Whether its whole first picture is on the card.
    bool isOnCard() const;
    Image takeFirstImage();
    /// Gives it room on the card, with the picture when it has at most that many pixels, else keeps the picture for
    /// `sendRows`.
    void allocate(Image image, std::size_t mostPixelsAtOnce);
    /// Sends the next rows of a picture that goes up in bands.
    void sendRows(int rows);
    void upload(const Patch& patch);

    PixelSize pixelSize_;
    std::string path_;
    PixelFormat format_;
    std::vector<Patch> pending_;
    std::shared_ptr<PictureDecoder::Request> decoding_;
    /// The first picture, while it goes up in bands, and how many of its rows have gone.
    Image unsent_;
    int rowsSent_ = 0;
    unsigned handle_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
