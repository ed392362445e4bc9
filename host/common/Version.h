#pragma once

namespace host {

/// The project's version, as CMakeLists.txt gives it.
extern const char kVersion[];

}  // namespace host
