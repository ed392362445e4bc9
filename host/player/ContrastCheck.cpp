#include "host/player/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "host/player/PlateCheck.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace player {
namespace {

/// A pixel that a text changes by less than this much in any channel is one that its ink leaves as it was.
constexpr int kUnchanged = 8;
/// Two colours that look less than this far apart, in steps of the eye's colour space, blend into one.
constexpr float kFaintDifference = 20;
/// An outline at least this far from the letters' fill, as far as letters must stand off what they lie on, draws their
/// shapes in a second colour, which reads where the fill fades into what lies under it.
constexpr float kFramingDifference = kFaintDifference;
/// A text fades into what lies under it where more than this share of its letters does.
constexpr float kFadedShare = 0.5f;
/// So few pixels of fill are the rounding of a text drawn too small to judge.
constexpr int kFewestPixels = 40;

float linear(std::uint8_t value) {
    const float share = static_cast<float>(value) / 255;
    return share <= 0.04045f ? share / 12.92f : std::pow((share + 0.055f) / 1.055f, 2.4f);
}

struct Lab {
    float lightness;
    float a;
    float b;
};

/// As the eye sees a colour in daylight: its lightness, from green to red and from blue to yellow.
Lab labOf(Color colour) {
    const float r = linear(colour.r);
    const float g = linear(colour.g);
    const float b = linear(colour.b);
    const auto bend = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116; };
    const float x = bend((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = bend(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = bend((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

/// How far apart two colours look.
float difference(Color first, Color second) {
    const Lab a = labOf(first);
    const Lab b = labOf(second);
    return std::hypot(a.lightness - b.lightness, a.a - b.a, a.b - b.b);
}

/// By more than the rounding of a channel in any of the three.
bool differ(Color a, Color b, int by) {
    return std::abs(a.r - b.r) > by || std::abs(a.g - b.g) > by || std::abs(a.b - b.b) > by;
}

/// What of the texts a drawing of the scene shows: their letters' fill alone, which their outline and shadow, drawn in
/// no colour, leave as it lies, or nothing of them.
enum class Shown { Fill, Nothing };

/// Takes the outline's and the shadow's colours from the texts for as long as it lives, and gives them back: their
/// widths and offsets stay, so that nothing is laid out again.
class BareFill {
public:
    explicit BareFill(const std::vector<const Label*>& labels) {
        for (const Label* each : labels) {
            auto* label = const_cast<Label*>(each);
            looks_.push_back({label, label->getOutlineColor(), label->getShadowColor()});
            label->setOutline(color::kClear, label->getOutlineWidth());
            label->setShadow(color::kClear, label->getShadowOffset());
        }
    }
    ~BareFill() {
        for (const Looks& looks : looks_) {
            looks.label->setOutline(looks.outline, looks.label->getOutlineWidth());
            looks.label->setShadow(looks.shadow, looks.label->getShadowOffset());
        }
    }
    BareFill(const BareFill&) = delete;
    BareFill& operator=(const BareFill&) = delete;

private:
    struct Looks {
        Label* label;
        Color outline;
        Color shadow;
    };
    std::vector<Looks> looks_;
};

/// A judged text and where its glyphs lie.
using Judged = std::pair<const Label*, Rect>;

/// Where the judged texts' letters lie, and a pixel round them, which the drawing's rounding to whole pixels leaves
/// whole: the rule reads no other pixel, so it draws no other.
std::optional<Rect> areaOf(const std::vector<Judged>& judged) {
    if (judged.empty()) return std::nullopt;
    Rect all = judged.front().second;
    for (const Judged& each : judged) all = all.united(each.second);
    const float pixel = 1 / View::contentScale();
    return Rect(all.origin - Vec2(pixel, pixel), all.size + Size(2 * pixel, 2 * pixel));
}

/// The scene as the player sees it in that area, but for what it leaves out of the texts.
std::optional<Image> drawScene(const std::vector<const Label*>& labels, Shown shown, const Rect& area) {
    Scene* scene = Stage::runningScene();
    if (!scene) return std::nullopt;
    if (shown == Shown::Fill) {
        const BareFill bare(labels);
        return Surface::picture(*scene, View::size(), area);
    }
    std::vector<Node*> hidden;
    for (const Label* label : labels) {
        auto* node = const_cast<Label*>(label);
        if (node->isVisible()) hidden.push_back(node);
    }
    for (Node* node : hidden) node->setVisible(false);
    std::optional<Image> picture = Surface::picture(*scene, View::size(), area);
    for (Node* node : hidden) node->setVisible(true);
    return picture;
}

/// The pixels of a text's letters' fill, and those among them that keep close to what lies beneath.
struct Fill {
    int pixels = 0;
    int faint = 0;
};

/// Of the pixels of its glyphs' box, those that its fill changes.
Fill measure(const Rect& glyphs, const Image& with, const Image& without) {
    const float perPoint = static_cast<float>(with.width()) / View::size().width;
    const int left = std::max(0, static_cast<int>(std::floor(glyphs.left() * perPoint)));
    const int right = std::min(with.width(), static_cast<int>(std::ceil(glyphs.right() * perPoint)));
    const int top = std::max(0, with.height() - static_cast<int>(std::ceil(glyphs.top() * perPoint)));
    const int bottom =
        std::min(with.height(), with.height() - static_cast<int>(std::floor(glyphs.bottom() * perPoint)));
    Fill fill;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color drawn = with.at(x, y);
            const Color beneath = without.at(x, y);
            if (!differ(drawn, beneath, kUnchanged)) continue;
            ++fill.pixels;
            if (difference(drawn, beneath) < kFaintDifference) ++fill.faint;
        }
    }
    return fill;
}

/// An outline that sets the letters off from their fill, which a label draws at least a pixel of the frame wide: one
/// close to the fill's colour, or so faint that what it runs over shows through, draws letters no better than none.
bool isFramedByOutline(const Label& label) {
    if (label.getOutlineWidth() <= 0) return false;
    const Color fill = label.getTextColor();
    const Color outline = label.getOutlineColor();
    const Color overFill = lerp(fill, outline.withAlpha(kOpaque), static_cast<float>(outline.a) / kOpaque);
    return difference(fill, overFill) >= kFramingDifference;
}

}  // namespace

void checkContrast(const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    // Only the texts that no outline frames are judged, and the scene is drawn only for them.
    std::vector<const Label*> judged;
    std::ranges::copy_if(labels, std::back_inserter(judged),
                         [](const Label* label) { return !isFramedByOutline(*label); });
    std::vector<Judged> glyphs;
    for (const Label* label : judged) {
        if (const std::optional<Rect> box = inkOf(*label)) glyphs.emplace_back(label, *box);
    }
    const std::optional<Rect> area = areaOf(glyphs);
    if (!area) return;
    const std::optional<Image> with = drawScene(judged, Shown::Fill, *area);
    const std::optional<Image> without = drawScene(judged, Shown::Nothing, *area);
    if (!with || !without || with->width() != without->width()) return;
    for (const auto& [label, box] : glyphs) {
        const Fill fill = measure(box, *with, *without);
        const float share = static_cast<float>(fill.faint) / static_cast<float>(std::max(1, fill.pixels));
        if (fill.pixels < kFewestPixels || share <= kFadedShare) continue;
        found.push_back({Misfit::TextWithoutContrast, nameOf(*label), "",
                         formatText("%.0f%% of its letters' fill within %.0f of the colour under it", share * 100,
                                    kFaintDifference)});
    }
}

}  // namespace player
