#pragma once

#include <cstddef>
#include <string>

namespace pack {

/// Plays in the real engine the animations and particles whose key or source file contains one of the comma-separated
/// words, and draws a strip of moments for each clip. Gives the number of strips drawn.
std::size_t writeFilmstrips(const std::string& contentFolder, const std::string& selection,
                            const std::string& outputFile);

}  // namespace pack
