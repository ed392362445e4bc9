#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Layer.h"

namespace engine {

void PrintTo(Color color, std::ostream* out);

/// A screenshot that is asked in points, with y up, as nodes are placed.
class Screenshot {
public:
    /// Really draws the stage.
    Screenshot();

    Color at(Vec2 point) const;
    /// Whether the pixel is that colour, give or take rounding: `EXPECT_TRUE(shot.shows({10, 20}, kRed))`.
    testing::AssertionResult shows(Vec2 point, Color color) const;
    /// How many pixels have that colour, anywhere or inside an area.
    int count(Color color) const;
    int count(Color color, const Rect& area) const;
    const Image& image() const { return image_; }

private:
    Image image_;
};

/// Puts an empty scene on a black stage of 480 x 480 points, at one pixel to a point.
class PixelTest : public testing::Test {
protected:
    static constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

    PixelTest();
    ~PixelTest() override;

    /// Adds a node to the scene with its lower left corner at `corner`.
    template <class T>
    T* show(T* node, Vec2 corner = {}) {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(corner);
        scene_->addChild(node);
        return node;
    }

    static Texture* solidTexture(PixelSize size, Color color);
    /// What drawing the stage takes; needs no graphics context.
    static Renderer::Statistics drawStatistics();

    Retained<Scene> scene_;
};

}  // namespace engine
