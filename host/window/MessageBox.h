#pragma once

#include <string>

namespace host {

/// A box on the desktop that shows the text until the player closes it, or until the game is told to end: a SIGTERM,
/// SIGINT or SIGHUP, as a logout or a terminal sends, ends the box with the game, so that none outlives it. False at
/// once where there is no display, and when the box was ended so.
bool showMessageBox(const std::string& title, const std::string& text);

}  // namespace host
