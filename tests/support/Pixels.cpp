/*
 * Draws the stage and reads it back as pixels, to compare them with the colours that a test
 * expects. Tests ask in points with y up, while the image counts its rows from the top, so each
 * lookup converts between the two. The fixture makes a point and a pixel the same size, which
 * keeps expected counts simple.
 */
#include "support/Pixels.h"

#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

// Compares the channel that is furthest off and leaves alpha out: against 255, a 252 passes and a
// 251 does not.
bool looksLike(Color actual, Color expected) {
    constexpr int kRounding = 3;
    return std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                     std::abs(actual.b - expected.b)}) <= kRounding;
}

}  // namespace

void PrintTo(Color color, std::ostream* out) {
    *out << formatText("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

Screenshot::Screenshot() : image_(Surface::screenshot().value()) {}

Color Screenshot::at(Vec2 point) const {
    const Vec2 pixel = View::viewport().origin + point * View::pixelsPerPoint();
    // In an image 480 high, y = 0 reads the bottom row, 479; y = 480 would give -1 and is clamped
    // to the top row.
    return image_.at(std::clamp(static_cast<int>(pixel.x), 0, image_.width() - 1),
                     std::clamp(image_.height() - 1 - static_cast<int>(pixel.y), 0, image_.height() - 1));
}

testing::AssertionResult Screenshot::shows(Vec2 point, Color color) const {
    if (looksLike(at(point), color)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at (" << point.x << ", " << point.y << ") is "
                                       << testing::PrintToString(at(point)) << ", not "
                                       << testing::PrintToString(color);
}

int Screenshot::count(Color color) const {
    const auto matches = [color](Color pixel) { return looksLike(pixel, color); };
    return static_cast<int>(std::ranges::count_if(image_.pixels(), matches));
}

int Screenshot::count(Color color, const Rect& area) const {
    int count = 0;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            // A pixel belongs to the area when its centre does, hence the half.
            count += looksLike(image_.at(x, y), color) && area.contains(View::pointAtPixel({x + 0.5, y + 0.5}));
        }
    }
    return count;
}

PixelTest::PixelTest() {
    View::setFrameSize({480, 480});
    View::setDesignSize({480, 480});
    View::setContentScale(1);
    scene_ = Scene::create();
    Stage::replaceScene(scene_);
    Stage::step();
}

PixelTest::~PixelTest() {
    Stage::clear();
}

Texture* PixelTest::solidTexture(PixelSize size, Color color) {
    return Texture::create(Image(size, color.premultiplied()));
}

Renderer::Statistics PixelTest::drawStatistics() {
    Renderer renderer(Renderer::Output::None);
    renderer.drawStage();
    return renderer.statistics();
}

}  // namespace engine
