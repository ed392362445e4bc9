#pragma once

#include <optional>
#include <string>

#include "ui-lib/text/VTLanguageManager.h"

namespace engine {
class Label;
}

namespace player {

/// The last line of one of a label's paragraphs that holds a single short word, or a Thai phrase that no space parts,
/// which one more word from the line above could join without running out of the label's lines: a typesetter would
/// have balanced them. The words are those of the language's line breaks.
std::optional<std::string> loneShortLastLine(const engine::Label& label, vantor2d::VTLanguageType language);

}  // namespace player
