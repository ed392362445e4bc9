#include "host/player/PictureInk.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"

using namespace engine;

namespace player {
namespace {

/// A pixel at least half covered is inside the shape that it edges.
constexpr std::uint8_t kHalfCovered = 128;

/// A frame's ink as shares of its quad, from the quad's lower left corner.
struct Shares {
    float left, bottom, right, top;
};

/// A text's pictures mostly come from one sheet, which is decoded once for all of them.
const Image* sheetPixels(const std::string& path) {
    static std::string lastPath;
    static std::optional<Image> last;
    if (path != lastPath) {
        lastPath = path;
        last = Image::load(path);
    }
    return last ? &*last : nullptr;
}

std::optional<Shares> inkOfArea(const Image& sheet, const Quad& quad) {
    const int left = static_cast<int>(quad.topLeft.x * static_cast<float>(sheet.width()) + 0.5f);
    const int top = static_cast<int>(quad.topLeft.y * static_cast<float>(sheet.height()) + 0.5f);
    const int right = static_cast<int>(quad.bottomRight.x * static_cast<float>(sheet.width()) + 0.5f);
    const int bottom = static_cast<int>(quad.bottomRight.y * static_cast<float>(sheet.height()) + 0.5f);
    if (left < 0 || top < 0 || right > sheet.width() || bottom > sheet.height() || left >= right || top >= bottom)
        return std::nullopt;
    int inkLeft = right, inkTop = bottom, inkRight = left, inkBottom = top;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (sheet.at(x, y).a < kHalfCovered) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x + 1);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y + 1);
        }
    }
    if (inkLeft >= inkRight) return std::nullopt;
    const auto across = [&](int x) { return static_cast<float>(x - left) / static_cast<float>(right - left); };
    const auto up = [&](int y) { return static_cast<float>(bottom - y) / static_cast<float>(bottom - top); };
    return Shares{across(inkLeft), up(inkBottom), across(inkRight), up(inkTop)};
}

}  // namespace

std::optional<Rect> inkOfPicture(const Sprite& sprite) {
    const SpriteFrame* frame = sprite.getFrame();
    const Texture* texture = frame ? frame->texture() : nullptr;
    if (!texture || texture->path().empty()) return std::nullopt;
    const Quad quad = frame->quad();

    using Key = std::tuple<std::string, float, float, float, float>;
    static std::map<Key, std::optional<Shares>> known;
    const Key key{texture->path(), quad.topLeft.x, quad.topLeft.y, quad.bottomRight.x, quad.bottomRight.y};
    auto found = known.find(key);
    if (found == known.end()) {
        const Image* sheet = sheetPixels(texture->path());
        found = known.emplace(key, sheet ? inkOfArea(*sheet, quad) : std::nullopt).first;
    }
    const std::optional<Shares>& ink = found->second;
    if (!ink) return std::nullopt;

    const Rect& box = quad.box;
    Rect drawn(box.left() + ink->left * box.size.width, box.bottom() + ink->bottom * box.size.height,
               (ink->right - ink->left) * box.size.width, (ink->top - ink->bottom) * box.size.height);
    const Size whole = sprite.getContentSize();
    if (sprite.isFlippedX()) drawn.origin.x = whole.width - drawn.right();
    if (sprite.isFlippedY()) drawn.origin.y = whole.height - drawn.top();
    return drawn;
}

std::vector<const Node*> textsInPictures(const std::vector<const Node*>& pictures) {
    std::vector<const Node*> texts;
    for (const Node* picture : pictures) {
        for (const Node* up = picture->getParent(); up; up = up->getParent()) {
            if (!dynamic_cast<const vantor2d::VTLabelSpriteFrame*>(up)) continue;
            if (std::ranges::find(texts, up) == texts.end()) texts.push_back(up);
            break;
        }
    }
    return texts;
}

std::optional<Rect> inkOfPictureText(const Node& text) {
    std::optional<Rect> ink;
    const auto addInkOf = [&ink](const Node& node, const auto& self) -> void {
        if (!node.isVisible()) return;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            if (const std::optional<Rect> own = inkOfPicture(*sprite)) {
                const Rect world = sprite->toWorldTransform().applyToRect(*own);
                ink = ink ? ink->united(world) : world;
            }
        }
        for (const Node* child : node.ownChildren()) self(*child, self);
    };
    addInkOf(text, addInkOf);
    return ink;
}

}  // namespace player
