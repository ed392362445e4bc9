#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace player {

/// A number, with its signs and separators, that stands alone on the last line of a wrapped text, as
/// "Neue Sterne zu gewinnen: | 18": the text with a bar where that line starts, or none.
std::optional<std::string> loneNumberOnLastLine(const engine::Label& label);

/// Each place where a wrapped line ends with a number and the next begins with a word, the unit that it counts, as
/// "Ein Aufstieg kostet 1 | Energie": the text with a bar there. A line that the text itself ends is no such place.
std::vector<std::string> numbersPartedFromUnits(const engine::Label& label);

}  // namespace player
