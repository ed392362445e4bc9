#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/input/MenuItem.h"

namespace engine {
class Menu;
}

namespace plumvale {

class EditerLevelCfg;
class LabelExt;

// What the editor's two lists share: their sizes, read once for the screen, their header and the way into the canvas.

float listFontSize();
float listLineHeight();
float listMargin();
/// The middle of the header line.
float listTitleY(float lineHeight);
LabelExt* makeListLabel(const std::string& text, float fontSize);

struct HeaderButton {
    const char* text;
    engine::MenuCallback action;
};
/// From the right edge leftwards, a margin apart.
void placeHeaderButtons(engine::Menu& menu, float y, const std::vector<HeaderButton>& buttons);

/// How a level's button shows it.
struct LevelButtonLook {
    std::string text;
    Color color{255, 255, 255};
};
/// With "(空)" in magenta for a level without a file, or "(改)" for one that the editor has written.
LevelButtonLook markedLook(const EditerLevelCfg& cfg, LevelButtonLook look);

/// Opens the canvas on the level, with a fade.
void openCanvas(EditerLevelCfg* cfg);

}  // namespace plumvale
