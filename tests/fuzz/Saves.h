#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plumvale::fuzz {

/// Where the files of the timed features, the merge game and the town are. The order is that of the first byte of a
/// feature file's fuzz input: append, never reorder.
using PathOf = std::string (*)();
extern const std::array<PathOf, 21> kFeatureFiles;

/// The files of level results that a session reads: those of levels 1 to 300.
inline constexpr int kLevelBlocks = 3;

/// Kills the game if it runs, and empties the data folder, as for a fresh installation.
void eraseTheSaves();

/// Makes the data folder a fresh installation's with one save file, at `path`, whose deciphered text is `text`.
void installSave(const std::string& path, std::string_view text);

/// Launches the game's model on the data folder as the splash does, plays a session that reads and changes every
/// record, saves it all, and kills the game.
void launchAndPlay();

}  // namespace plumvale::fuzz
