#pragma once

#include <SDL_events.h>

namespace host {

/// Another program may destroy the game's window, as a task manager or a crashed window manager does. What the X
/// server then says of the window is no fault of the game's, which ends as a close ends it.
///
/// Before the window opens: SDL hands the X server's errors on to the handler that it found, and puts it back as it
/// closes, when the last requests that name the window are answered.
void takeTheWindowsErrors();
/// Once the window has opened, where it is an X window.
void watchForTheWindowsEnd();
/// Whether the event says that the window has been destroyed.
bool isTheWindowsEnd(const SDL_SysWMmsg& message);

}  // namespace host
