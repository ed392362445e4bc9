#pragma once

#include <string>

namespace pack {

/// Draws, with their names, the frames whose name, sheet or source file contains one of the comma-separated words.
/// "icon:words" draws the icons of such names instead. Gives the number of frames drawn.
std::size_t writePreview(const std::string& contentFolder, const std::string& selection, const std::string& outputFile);

}  // namespace pack
