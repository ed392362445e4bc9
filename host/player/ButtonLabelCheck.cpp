#include "host/player/ButtonLabelCheck.h"

#include <string>

#include "engine/input/MenuItem.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace player {

void checkButtonLabels(const std::vector<const Label*>& labels, std::vector<Misplacement>& found) {
    for (const Label* label : labels) {
        // A text that a button holds inside a picture or a row of its own is a card's, not the button's word.
        const Node* button = label->getParent();
        if (label->lineCount() < 2 || !dynamic_cast<const MenuItem*>(button)) continue;
        std::string lines;
        for (std::string line : linesAsSet(*label)) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
            lines += (lines.empty() ? "" : " | ") + line;
        }
        found.push_back({Misfit::ButtonLabelOnTwoLines, nameOf(*label), nameOf(*button), lines});
    }
}

}  // namespace player
