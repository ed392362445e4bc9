#pragma once

#include <string>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

/// Our own Thai words, one a line, which the system's dictionary lacks: loan words, the game's words, and the words
/// of two that read as something else when a line splits them. Lines that start with `#` say what the list is for.
inline const std::string kOurThaiWords = "text/Th/words.txt";

/// The words of the list, each with where it was written.
std::vector<Json> readThaiWords(const std::string& list, const std::string& path);

/// The dictionary at `installed`, as libthai reads it, with the words added. The same inputs give the same bytes.
Bytes thaiDictionaryWith(const std::string& installed, const std::vector<Json>& words);

}  // namespace pack
