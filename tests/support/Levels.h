#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "level/Level.h"
#include "level/config/LevelCfg.h"

namespace plumvale {

// Levels for tests, from the JSON of a level file (docs/levels.md) or from a picture of the board. What these return
// lives until the release pool is drained: keep it in a `Retained` across steps of the stage.

/// Fails the test when the text is not a JSON object.
VTDictionary* dictionaryFromJson(std::string_view json);
std::string jsonOf(const VTDictionary* dictionary);

/// A level file from one text for each row, its cells separated by spaces:
///   1 to 6  a piece of that colour     ?  a piece whose colour is drawn     .  an empty cell     #  a hole
/// Anything longer is an element cell as level files write it: "111" a crate, "01" a drink, "3002000" a blue bomb.
/// The top tile of each column is an entrance. The keys of `extraJson` are added and win, "c" too.
VTDictionary* levelFileFromRows(const std::vector<std::string>& rows, std::string_view extraJson = "{}");

/// A main level that plays the file, reset and ready.
Level* levelFromFile(const VTDictionary* file);
Level* levelFromJson(std::string_view json);
Level* levelFromRows(const std::vector<std::string>& rows, std::string_view extraJson = "{}");

/// The whole board as "1 1 4 / 4 . 3": a piece's colour, "." for an empty cell, "x" for any other element and "#" for
/// no element.
std::string boardColors(const Level& level);

/// Lets a failed expectation show a cell.
void PrintTo(TilePoint cell, std::ostream* out);

}  // namespace plumvale
