#pragma once

namespace vantor2d {

/// The name and version of this library, as its users report it.
inline const char* Vantor2DVersion() {
    return "Vantor2D 1.2.1";
}

}  // namespace vantor2d
