#include "support/WindowUser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/Surface.h"
#include "engine/scene/View.h"

// Last, as their macros, such as None, would break names above.
#include <SDL_syswm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace plumvale {

using namespace engine;

/// Ours, which plays the mouse and the window manager, and the game's, which SDL reads its events from.
struct WindowUser::Connections {
    Display* own = nullptr;
    Display* game = nullptr;
    Window window = 0;
    Surface* surface = nullptr;
};

std::unique_ptr<WindowUser> WindowUser::atTheWindow() {
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!shown || !Surface::current() || !SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    auto connections = std::make_unique<Connections>(Connections{.own = XOpenDisplay(nullptr),
                                                                 .game = info.info.x11.display,
                                                                 .window = info.info.x11.window,
                                                                 .surface = Surface::current()});
    if (!connections->own) return nullptr;
    return std::unique_ptr<WindowUser>(new WindowUser(std::move(connections)));
}

WindowUser::WindowUser(std::unique_ptr<Connections> connections) : x_(std::move(connections)), events_(*x_->surface) {}

WindowUser::~WindowUser() {
    XCloseDisplay(x_->own);
}

void WindowUser::down(int finger, Vec2 point) {
    pointAt(finger, point);
    press(true);
}

void WindowUser::move(int finger, Vec2 point) {
    pointAt(finger, point);
    handOn();
}

void WindowUser::up(int finger, Vec2 point) {
    pointAt(finger, point);
    press(false);
}

void WindowUser::back() {
    x_->surface->present();
    const KeyCode escape = XKeysymToKeycode(x_->own, XK_Escape);
    for (const Bool down : {True, False}) XTestFakeKeyEvent(x_->own, escape, down, CurrentTime);
    handOn();
}

void WindowUser::closeTheWindow() {
    x_->surface->present();
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = x_->window;
    close.xclient.message_type = XInternAtom(x_->own, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->own, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_->own, x_->window, False, NoEventMask, &close);
    XSync(x_->own, False);
}

void WindowUser::pointAt(int finger, Vec2 point) {
    EXPECT_EQ(finger, 0) << "a mouse is one finger";
    // The game draws only in its own loop, which the commands step past.
    x_->surface->present();
    // The inverse of the window's own reading of the mouse: the view's frame, from the top, scaled to the window.
    const Vec2 inFrame = point * View::pixelsPerPoint() + View::viewport().origin;
    const float scale = static_cast<float>(x_->surface->pixelSize().width) / View::frameSize().width;
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(
        x_->own, x_->window, DefaultRootWindow(x_->own), static_cast<int>(std::lround(inFrame.x * scale)),
        static_cast<int>(std::lround((View::frameSize().height - inFrame.y) * scale)), &x, &y, &child);
    XTestFakeMotionEvent(x_->own, DefaultScreen(x_->own), x, y, CurrentTime);
}

void WindowUser::press(bool down) {
    XTestFakeButtonEvent(x_->own, Button1, down ? True : False, CurrentTime);
    handOn();
}

void WindowUser::handOn() {
    XSync(x_->own, False);
    // The server sends the game what came of those before it answers the game's own round trip.
    XSync(x_->game, False);
    EXPECT_TRUE(events_.pump()) << "the window was closed";
}

}  // namespace plumvale
