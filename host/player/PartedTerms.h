#pragma once

#include <string>
#include <vector>

#include "ui-lib/text/VTLanguageManager.h"

namespace engine {
class Label;
}

namespace player {

/// The line breaks of a label that part the term that it holds whole (`TextFormat::heldTerm`), as a tutorial holds
/// its highlight, where the line could have ended before the term with the term and the rest of the next line still
/// fitting there, or after it with the term fitting on this line. Each as the text with a bar where it broke, and the
/// text with a bar at the place that keeps the term whole.
std::vector<std::string> termsPartedWhereTheyFit(const engine::Label& label, vantor2d::VTLanguageType language);

/// Whether a break before the code point `at` of the label's text parts the term that it holds.
bool partsHeldTerm(const engine::Label& label, std::size_t at);

}  // namespace player
