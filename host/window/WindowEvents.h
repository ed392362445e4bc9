#pragma once

#include <SDL_events.h>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {
class Surface;
}

namespace host {

/// The frame that the game is told of for a window of that many pixels: the window's shape, but at least as wide as the
/// phones that the game gives its full look, and the window shows it scaled.
engine::Size deviceFrameFor(engine::PixelSize window);

/// Turns what happens to the window into what happens to a phone: the mouse is a finger, the wheel pinches, Escape is
/// the back key, and minimising goes to the background.
class WindowEvents {
public:
    explicit WindowEvents(const engine::Surface& surface) : surface_(surface) {}

    /// Hands on all that has happened. False once the window was closed or the process was told to end.
    bool pump();

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void moveMouse(Uint32 windowId, int x, int y);
    void pinch(float notches) const;

    const engine::Surface& surface_;
    engine::Vec2 mouse_;
    bool mouseIsDown_ = false;
    bool escapeGoesBack_ = false;
};

}  // namespace host
