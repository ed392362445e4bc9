#pragma once

#include "core/Prelude.h"

namespace vantor2d {
class VTVersion;
}

namespace plumvale {

class AppData;
class UserData;

/// Brings saves that version `old` wrote up to the `running` one. Saves nothing.
void migrateSaves(const VTVersion& old, const VTVersion& running, UserData& user, AppData& app);

}  // namespace plumvale
