#include "host/window/WindowEnd.h"

// Last, as their macros, such as None, would break names above.
#include <SDL_syswm.h>

namespace host {
namespace {

struct Watch {
    Window window = 0;
    XErrorHandler before = nullptr;
};

Watch& watch() {
    static Watch instance;
    return instance;
}

/// A request that names the window once it has gone finds no such window, as those of SDL and of the graphics driver
/// do until the game has ended. Any other error is handled as it was before.
int onError(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && watch().window != 0 && error->resourceid == watch().window) return 0;
    return watch().before ? watch().before(display, error) : 0;
}

}  // namespace

void takeTheWindowsErrors() {
    if (!watch().before) watch().before = XSetErrorHandler(onError);
}

void watchForTheWindowsEnd() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    if (!shown || !SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watch().window = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool isTheWindowsEnd(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || watch().window == 0) return false;
    const XEvent& event = message.msg.x11.event;
    return event.type == DestroyNotify && event.xdestroywindow.window == watch().window;
}

}  // namespace host
