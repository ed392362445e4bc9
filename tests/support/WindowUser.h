#pragma once

#include <memory>

#include "host/player/Player.h"
#include "host/window/WindowEvents.h"

namespace plumvale {

/// A player at the desktop, before the game's window in this process: a mouse and the Escape key, through the X server
/// as a real mouse and keyboard go, and the close button that a window manager draws. Each touch has reached the game
/// by the time that the call returns, as the window's own events hand it on, and the window
/// shows the game as it is before each. One finger: a pinch would be the wheel.
class WindowUser final : public player::Hand {
public:
    /// Null when this process shows no window.
    static std::unique_ptr<WindowUser> atTheWindow();
    ~WindowUser() override;

    void down(int finger, engine::Vec2 point) override;
    void move(int finger, engine::Vec2 point) override;
    void up(int finger, engine::Vec2 point) override;
    void back() override;

    /// Asks the window to close, as a window manager does when its close button is clicked. Its own loop takes it.
    void closeTheWindow();

private:
    struct Connections;
    explicit WindowUser(std::unique_ptr<Connections> connections);

    void pointAt(int finger, engine::Vec2 point);
    void press(bool down);
    /// Waits until the server has taken what was sent, and the game's window has read what came of it.
    void handOn();

    std::unique_ptr<Connections> x_;
    host::WindowEvents events_;
};

}  // namespace plumvale
