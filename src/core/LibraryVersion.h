#pragma once

namespace vantor2d {

/// The version of the core and UI libraries, which is not the game's.
constexpr const char* Vantor2DVersion() {
    return "Vantor2D 1.2.1";
}

}  // namespace vantor2d
