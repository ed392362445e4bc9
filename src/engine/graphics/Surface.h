#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class Node;

/// The graphics context and the window that it draws to. A process opens at most one, and textures die with it.
class Surface {
public:
    /// A resizable window. Null, after one log line that says why, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Surface> openWindow(const std::string& title, PixelSize size);
    /// The room that the desktop has for a window; nothing without a display.
    static std::optional<PixelSize> displaySize();
    /// A box on the desktop that shows the text until the player closes it, for a program that cannot go on to open
    /// its window. False at once where there is no display to show it on.
    static bool showMessage(const std::string& title, const std::string& text);
    /// Null while nothing has been opened.
    static Surface* current();

    /// The stage as it looks now, at the view's frame size. Without a window, the first call opens a hidden surface for
    /// the rest of the process. Nothing, after one log line, when that fails.
    static std::optional<Image> screenshot();
    /// A node alone, drawn from its parent's origin over a clear picture of that size in points, as `screenshot` does.
    static std::optional<Image> picture(Node& node, Size size) { return picture(node, Rect({}, size)); }
    /// A node alone, drawn over a clear picture of that part of its parent's space, in points: its bottom left corner
    /// is the picture's.
    static std::optional<Image> picture(Node& node, const Rect& area);
    /// As drawn over a clear picture of that size, with nothing drawn outside that part of it, in the same points:
    /// what lies there shows as it would in the whole picture, and the rest stays clear.
    static std::optional<Image> picture(Node& node, Size size, const Rect& drawnPart);
    /// Of the last frame, picture or screenshot drawn; nothing before the first.
    static Renderer::Statistics lastFrameStatistics();

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    bool isOnScreen() const;
    PixelSize pixelSize() const;

    /// Draws the stage and shows it, the view's frame scaled to the window's pixels.
    void present();

private:
    struct Parts;

    explicit Surface(std::unique_ptr<Parts> parts);
    static void openHidden();
    static std::unique_ptr<Surface> open(const std::string& title, PixelSize size, bool onScreen);

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
