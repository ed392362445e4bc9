#pragma once

#include <string>
#include <vector>

#include "ui-lib/text/VTLanguageManager.h"

namespace engine {
class Label;
}

namespace player {

/// The paragraphs of a wrapped label whose lines break worse than the best breaking of the whole paragraph that fits
/// the label's width at its size, as the layout weighs a breaking: in fewer lines first, then with fewer breaks that
/// part the term that the label holds, then with fewer breaks at each place from the weakest up (`BreakStrength`),
/// and with those equal, in lines that are clearly more even, the last aside. Each as the text with bars where its
/// lines broke, and the text with bars where the best breaking puts them. A paragraph that breaks where the rules of
/// the language fault it, or that has no breaking that fits, is left to the checks of those.
std::vector<std::string> breakingsWorseThanTheBest(const engine::Label& label, vantor2d::VTLanguageType language);

}  // namespace player
