#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// How points map to the pixels of the window. The whole design size is always shown, as large as fits, and centred.
class View {
public:
    /// The window in pixels. The host sets it; it may change while the game runs.
    static void setFrameSize(Size pixels);
    static Size frameSize();

    /// Until the game chooses one, the design is 480 points wide and has the frame's shape.
    static void setDesignSize(Size points);
    /// The window in points.
    static Size size();
    static Vec2 center() { return size().center(); }

    /// Where in the frame the game is drawn, in pixels from the lower left corner.
    static Rect viewport();
    static float pixelsPerPoint();
    /// Converts a pixel position from the frame's top left corner, as input devices give it.
    static Vec2 pointAtPixel(Vec2 pixel);

    /// Texture pixels to a point.
    static void setContentScale(float scale);
    static float contentScale();
};

}  // namespace engine
