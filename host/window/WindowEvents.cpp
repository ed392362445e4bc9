#include "host/window/WindowEvents.h"

#include <SDL.h>

#include "engine/graphics/Surface.h"
#include "engine/input/Input.h"
#include "engine/scene/View.h"
#include "engine/system/Application.h"
#include "host/window/WindowEnd.h"

using namespace engine;

namespace host {
namespace {

enum Finger { kMouse, kPinchLeft, kPinchRight };

/// The fingers of a wheel's pinch are so close that their way is too short to drag anything.
constexpr float kPinchRadius = 4;
constexpr float kZoomPerNotch = 1.1f;
constexpr float kMostNotches = 5;

void followTextFocus() {
    const bool wanted = Input::textFocus() != nullptr;
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

bool WindowEvents::pump() {
    followTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // SDL also turns SIGINT and SIGTERM into this.
            case SDL_QUIT: return false;
            case SDL_SYSWMEVENT:
                if (isTheWindowsEnd(*event.syswm.msg)) return false;
                break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEMOTION:
                moveMouse(event.motion.windowID, event.motion.x, event.motion.y);
                Input::touchMove(kMouse, mouse_);
                break;
            case SDL_MOUSEWHEEL: pinch(event.wheel.preciseY); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: handleKey(event.key); break;
            case SDL_TEXTINPUT: Input::typeText(event.text.text); break;
            default: break;
        }
    }
    return true;
}

Size deviceFrameFor(PixelSize window) {
    // Narrower, the game takes the phone for a low-end one, and leaves out outlines, particles and flashes.
    constexpr float kFullLookWidth = 720;
    const Size pixels(static_cast<float>(window.width), static_cast<float>(window.height));
    if (pixels.width <= 0 || pixels.width >= kFullLookWidth) return pixels;
    // Multiplied before it is divided, so that a window in the frame's shape gives that very frame.
    return {kFullLookWidth, pixels.height * kFullLookWidth / pixels.width};
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: View::setFrameSize(deviceFrameFor(surface_.pixelSize())); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            mouseIsDown_ = false;
            Input::cancelTouches();
            Application::enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Application::enterForeground(); break;
        default: break;
    }
}

void WindowEvents::moveMouse(Uint32 windowId, int x, int y) {
    // On a dense display the window's own units are larger than its pixels.
    int width = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, nullptr);
    if (width > 0) mouse_ = View::pointAtPixel(Vec2(x, y) * (View::frameSize().width / static_cast<float>(width)));
}

void WindowEvents::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    moveMouse(event.windowID, event.x, event.y);
    // The bars beside the game are not part of it.
    mouseIsDown_ = event.state == SDL_PRESSED && Rect({}, View::size()).contains(mouse_);
    mouseIsDown_ ? Input::touchDown(kMouse, mouse_) : Input::touchUp(kMouse, mouse_);
}

void WindowEvents::pinch(float notches) const {
    if (mouseIsDown_ || notches == 0) return;
    const Vec2 reach{kPinchRadius, 0};
    const float zoom = std::pow(kZoomPerNotch, std::clamp(notches, -kMostNotches, kMostNotches));
    Input::touchDown(kPinchLeft, mouse_ - reach);
    Input::touchDown(kPinchRight, mouse_ + reach);
    Input::touchMove(kPinchLeft, mouse_ - reach * zoom);
    Input::touchMove(kPinchRight, mouse_ + reach * zoom);
    // Cancelled, not lifted: the wheel must never press the button under the pointer.
    Input::cancelTouches();
}

void WindowEvents::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.state == SDL_RELEASED) {
        if (key == SDLK_ESCAPE && std::exchange(escapeGoesBack_, false)) Input::backKey();
    } else if (key == SDLK_ESCAPE) {
        escapeGoesBack_ = true;
    } else if (key == SDLK_BACKSPACE) {
        Input::editKey(EditKey::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::editKey(EditKey::Enter);
    }
}

}  // namespace host
