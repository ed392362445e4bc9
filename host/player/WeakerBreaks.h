#pragma once

#include <string>
#include <vector>

#include "ui-lib/text/VTLanguageManager.h"

namespace engine {
class Label;
}

namespace player {

/// The line breaks of a label that took a weaker place than one that their line had room for: a break between two
/// words where the line could have ended after a sentence or a clause, or at a Thai space, or beside a word that leans
/// across it (`engine/text/Leaning.h`) where the line could have ended on the other side of that word, with the words
/// that it carries over to the next line still fitting there. Each as the text with a bar where it broke, and the text
/// with a bar at the stronger place. Breaks that the rules of the language fault are left to those rules, and a
/// stronger place that parts the term that the label holds whole counts for none.
std::vector<std::string> breaksAtWeakerPlaces(const engine::Label& label, vantor2d::VTLanguageType language);

}  // namespace player
