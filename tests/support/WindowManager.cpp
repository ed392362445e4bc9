#include "support/WindowManager.h"

#include <X11/Xlib.h>

#include <memory>

namespace plumvale {
namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// A window of the screen's top level, as windows stand without a manager to frame them.
Window windowNamed(Display& display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(&display, DefaultRootWindow(&display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int index = 0; index < count && !found; ++index) {
        char* name = nullptr;
        if (XFetchName(&display, children[index], &name) && name && title == name) found = children[index];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

bool closeAsItsManagerDoes(const std::string& title) {
    const Connection display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) return false;
    const Window window = windowNamed(*display, title);
    if (!window) return false;
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &close);
    // Once the server has taken it, the game's own connection holds the message.
    XSync(display.get(), False);
    return true;
}

}  // namespace plumvale
