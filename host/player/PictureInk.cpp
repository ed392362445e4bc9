/*
 * Tells where pictures have ink, that is, pixels at least half covered, by decoding the sheets
 * that their frames come from. A frame's quad picks an area of its sheet, which becomes a mask and
 * a box of shares, kept for as long as the program runs. An `InkReader` points into those kept
 * masks and takes a world point back through a part's inverse transform to a sheet coordinate and
 * then to a mask entry. The caches are shared statics without a lock, so calls must not overlap
 * between threads.
 */
#include "host/player/PictureInk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/animation/AnimationPlayer.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Paint.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/InkBox.h"

using namespace engine;

namespace player {
namespace {

/// A frame's ink as shares of its quad, from the quad's lower left corner.
struct Shares {
    float left, bottom, right, top;
};

}  // namespace

/// Which pixels of a frame's area of its sheet are inked, row by row from the top, and the box around them.
struct FrameInk {
    int sheetWidth = 0, sheetHeight = 0;
    int left = 0, top = 0, width = 0, height = 0;
    // Holds `width * height` entries, so the pixel in column x and row y of the area is at `y *
    // width + x`.
    std::vector<bool> inked;
    // Empty where no pixel is inked, which `frameInkOf` turns into null.
    std::optional<Shares> box;

    /// At a point of the sheet, from 0 to 1 across and down.
    bool isInkedAt(Vec2 texCoord) const {
        // On a sheet 100 pixels wide, with an area that starts at 20, 0.255 falls in pixel 25,
        // column 5 of the mask. Flooring keeps a point just left of the sheet at -1, where a bare
        // cast would make it 0.
        const auto x = static_cast<int>(std::floor(texCoord.x * static_cast<float>(sheetWidth))) - left;
        const auto y = static_cast<int>(std::floor(texCoord.y * static_cast<float>(sheetHeight))) - top;
        return x >= 0 && y >= 0 && x < width && y < height && inked[static_cast<std::size_t>(y * width + x)];
    }
};

namespace {

/// A text's pictures mostly come from one sheet, which is decoded once for all of them.
const Image* sheetPixels(const std::string& path) {
    static std::string lastPath;
    static std::optional<Image> last;
    if (path != lastPath) {
        lastPath = path;
        last = Image::load(path);
    }
    // The pointer holds only until a call with another path replaces the image, so callers use it
    // at once. A failed load is remembered too, and gives null again without another try.
    return last ? &*last : nullptr;
}

FrameInk inkOfArea(const Image& sheet, const Quad& quad) {
    // Rounds to the nearest pixel, since a share times the sheet's size may come out as 19.9999
    // where 20 is meant.
    const int left = static_cast<int>(quad.topLeft.x * static_cast<float>(sheet.width()) + 0.5f);
    const int top = static_cast<int>(quad.topLeft.y * static_cast<float>(sheet.height()) + 0.5f);
    const int right = static_cast<int>(quad.bottomRight.x * static_cast<float>(sheet.width()) + 0.5f);
    const int bottom = static_cast<int>(quad.bottomRight.y * static_cast<float>(sheet.height()) + 0.5f);
    if (left < 0 || top < 0 || right > sheet.width() || bottom > sheet.height() || left >= right || top >= bottom)
        return {};
    FrameInk frame{sheet.width(), sheet.height(), left, top, right - left, bottom - top, {}, {}};
    frame.inked.resize(static_cast<std::size_t>(frame.width * frame.height));
    // The limits start crossed, so the first inked pixel sets all four, and an area without ink
    // leaves them crossed for the test below.
    int inkLeft = right, inkTop = bottom, inkRight = left, inkBottom = top;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (sheet.at(x, y).a < plumvale::kHalfCovered) continue;
            frame.inked[static_cast<std::size_t>((y - top) * frame.width + x - left)] = true;
            inkLeft = std::min(inkLeft, x);
            // The far edges are exclusive: a single inked pixel at 5 spans 5 to 6, not nothing.
            inkRight = std::max(inkRight, x + 1);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y + 1);
        }
    }
    if (inkLeft >= inkRight) return frame;
    const auto across = [&](int x) { return static_cast<float>(x - left) / static_cast<float>(right - left); };
    // Rows count down and shares count up: in an area from row 10 to 30, ink in rows 10 to 14 has
    // `inkBottom` 15, so it runs from 0.75 up to 1.
    const auto up = [&](int y) { return static_cast<float>(bottom - y) / static_cast<float>(bottom - top); };
    frame.box = Shares{across(inkLeft), up(inkBottom), across(inkRight), up(inkTop)};
    return frame;
}

/// Read from its sheet once: a frame's pixels do not change.
const FrameInk* frameInkOf(const SpriteFrame* frame) {
    const Texture* texture = frame ? frame->texture() : nullptr;
    if (!texture || texture->path().empty()) return nullptr;
    const Quad quad = frame->quad();
    using Key = std::tuple<std::string, float, float, float, float>;
    // Readers keep pointers to these entries, which a map leaves in place as others are added. A
    // container that moves its elements would break them, and so would erasing an entry.
    static std::map<Key, FrameInk> known;
    // The quad's `box` is no part of the key, because the mask and its shares depend on the
    // sheet's area alone.
    const Key key{texture->path(), quad.topLeft.x, quad.topLeft.y, quad.bottomRight.x, quad.bottomRight.y};
    auto found = known.find(key);
    if (found == known.end()) {
        const Image* sheet = sheetPixels(texture->path());
        // A sheet that does not load leaves an empty entry, so its frame counts as without ink
        // from then on.
        found = known.emplace(key, sheet ? inkOfArea(*sheet, quad) : FrameInk{}).first;
    }
    return found->second.box ? &found->second : nullptr;
}

}  // namespace

std::optional<Rect> inkOfPicture(const Sprite& sprite) {
    const FrameInk* frame = frameInkOf(sprite.getFrame());
    if (!frame) return std::nullopt;
    const Shares& ink = *frame->box;
    const Rect& box = sprite.getFrame()->quad().box;
    // The result is in the sprite's own space: for a box that starts at 4 and is 20 wide, shares
    // from 0.25 to 0.75 give 9 to 19.
    Rect drawn(box.left() + ink.left * box.size.width, box.bottom() + ink.bottom * box.size.height,
               (ink.right - ink.left) * box.size.width, (ink.top - ink.bottom) * box.size.height);
    const Size whole = sprite.getContentSize();
    // Mirrors within the whole content size, not the frame's box, so uneven margins change sides:
    // 9 to 19 in a width of 30 becomes 11 to 21.
    if (sprite.isFlippedX()) drawn.origin.x = whole.width - drawn.right();
    if (sprite.isFlippedY()) drawn.origin.y = whole.height - drawn.top();
    return drawn;
}

// Transforms are taken once, here, so a reader describes the picture where it stood and must not
// outlive its sprite. Where nothing covers, it has no parts and no bounds, and no point is inked.
InkReader::InkReader(const Node& picture, const Transform& toWorld) {
    // What adds light, as a shine or a glow, or is faded to under half, covers nothing.
    const float half = static_cast<float>(plumvale::kHalfCovered) / 255;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&picture)) {
        if (sprite->paint().blend != Blend::Normal) return;
        if (const FrameInk* ink = frameInkOf(sprite->getFrame())) {
            parts_.push_back({ink, sprite, {}, toWorld.inverse()});
            // A picture stretched to another size, as a nine-slice, fills about its box.
            const bool isStretched = sprite->getContentSize() != sprite->getFrame()->size();
            // The frame's shares need not hold once it is stretched, so the whole content box
            // stands in for the bounds; `isInkedAt` still asks the pixels.
            const std::optional<Rect> box = isStretched ? Rect({}, sprite->getContentSize()) : inkOfPicture(*sprite);
            if (box) bounds_ = toWorld.applyToRect(*box);
        }
    } else if (const auto* skeleton = dynamic_cast<const AnimationPlayer*>(&picture)) {
        for (const AnimationPlayer::ShownFrame& part : skeleton->shownFrames()) {
            const FrameInk* ink = part.isAdditive || part.opacity < half ? nullptr : frameInkOf(part.frame);
            if (!ink) continue;
            Quad quad = part.frame->quad();
            // The part's box replaces the frame's own, so that a point in the part's space maps to
            // the right place of the sheet.
            quad.box = part.box;
            const Transform partToWorld = toWorld * part.toNode;
            parts_.push_back({ink, nullptr, quad, partToWorld.inverse()});
            const Rect box = partToWorld.applyToRect(part.box);
            // Unites whole part boxes, clear margins included, so the bounds may be wider than the
            // ink itself.
            bounds_ = bounds_ ? bounds_->united(box) : box;
        }
    }
}

bool InkReader::isInkedAt(Vec2 world) const {
    return std::ranges::any_of(parts_, [world](const Part& part) {
        const Vec2 point = part.fromWorld.apply(world);
        std::optional<Vec2> texCoord;
        if (part.sprite) {
            texCoord = part.sprite->texCoordAt(point);
        } else if (part.quad.box.contains(point)) {
            // Reached only for a skeleton's part, and only inside its box; elsewhere `texCoord`
            // stays empty and the part has no ink there.
            texCoord = part.quad.texCoordAt(point);
        }
        return texCoord && part.ink->isInkedAt(*texCoord);
    });
}

// Takes a point in the sprite's own space and gives the sheet's colour as stored, without the
// sprite's tint or opacity.
std::optional<Color> colourOfPictureAt(const Sprite& sprite, Vec2 point) {
    const Texture* texture = sprite.getTexture();
    if (!texture || texture->path().empty()) return std::nullopt;
    const std::optional<Vec2> texCoord = sprite.texCoordAt(point);
    const Image* sheet = texCoord ? sheetPixels(texture->path()) : nullptr;
    if (!sheet) return std::nullopt;
    const auto x = static_cast<int>(std::floor(texCoord->x * static_cast<float>(sheet->width())));
    const auto y = static_cast<int>(std::floor(texCoord->y * static_cast<float>(sheet->height())));
    // A coordinate of exactly 1 lands one past the last pixel and is turned away here.
    if (x < 0 || y < 0 || x >= sheet->width() || y >= sheet->height()) return std::nullopt;
    const Color colour = sheet->at(x, y);
    return colour.a >= plumvale::kHalfCovered ? std::optional(colour) : std::nullopt;
}

std::vector<const Node*> textsInPictures(const std::vector<const Node*>& pictures) {
    std::vector<const Node*> texts;
    for (const Node* picture : pictures) {
        for (const Node* up = picture->getParent(); up; up = up->getParent()) {
            if (!dynamic_cast<const vantor2d::VTLabelSpriteFrame*>(up)) continue;
            // Several letters share one text, which is listed once, in the order first met. The
            // `break` below stops at the nearest such ancestor.
            if (std::ranges::find(texts, up) == texts.end()) texts.push_back(up);
            break;
        }
    }
    return texts;
}

std::optional<Rect> inkOfPictureText(const Node& text) {
    std::optional<Rect> ink;
    const auto addInkOf = [&ink](const Node& node, const auto& self) -> void {
        // A hidden node hides its whole subtree, so its children are not visited.
        if (!node.isVisible()) return;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            if (const std::optional<Rect> own = inkOfPicture(*sprite)) {
                const Rect world = sprite->toWorldTransform().applyToRect(*own);
                ink = ink ? ink->united(world) : world;
            }
        }
        // A lambda cannot name itself, so it is handed on as `self` for the descent.
        for (const Node* child : node.ownChildren()) self(*child, self);
    };
    addInkOf(text, addInkOf);
    return ink;
}

// Judges the sprite's blend and displayed opacity, not its pixels, so a solid sprite may still
// have clear places.
const Sprite* solidSprite(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const bool isSolid =
        sprite && sprite->paint().blend == Blend::Normal && sprite->displayedColor().a >= plumvale::kHalfCovered;
    return isSolid ? sprite : nullptr;
}

}  // namespace player
