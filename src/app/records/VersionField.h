#pragma once

#include <string>
#include <string_view>

#include "liveops/common/Fields.h"

namespace plumvale {

/// Whether a text names a version as the platform names the app's: numbers parted by points, where each piece may go
/// on after its number ("2.10.0", "2.10.0-beta").
bool isVersionText(std::string_view text);

/// After a version is read: one that names no version is none that the game wrote. It damages the record and reads as
/// none, as a record written before any version was kept does.
void holdToAVersion(Fields& fields, Fields::Key key, std::string& version);

}  // namespace plumvale
