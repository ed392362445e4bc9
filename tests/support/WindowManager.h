#pragma once

#include <string>

namespace plumvale {

/// Asks the window of that title to close, as a window manager does when its close button is clicked, through the
/// display that DISPLAY names. False when no such window is there.
bool closeAsItsManagerDoes(const std::string& title);

}  // namespace plumvale
