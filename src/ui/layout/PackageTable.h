#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/graphics/Sprite.h"

namespace plumvale {

/// The fields of a line of a table in which the package says something of its pictures, as the faces of their plates:
/// a line names a picture, and a tab goes before each of its fields.
using TableLine = std::vector<std::string>;

/// The lines of that table for the picture or frame of that name, read once for each package, as a test may open
/// another; null where it has none. A table that must exist and does not is reported once.
const std::vector<TableLine>* linesOf(const std::string& table, std::string_view name, bool mustExist);

/// The name by which the tables know what a sprite shows, which a picture loaded from a file gives with the folder of
/// its definition; empty for a sprite that shows nothing.
std::string tableNameOf(const Sprite& sprite);

}  // namespace plumvale
