#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "level/LevelTypes.h"

namespace engine {
class Node;
}

namespace plumvale {

class Level;

/// The look that a level's difficulty gives its HUD.
struct HubTheme {
    LevelDifficulty difficulty;
    Color textColor;

    /// An unknown difficulty looks normal.
    static const HubTheme& of(Level& level);

    /// The top bar's sheet, and the name of a frame in it.
    std::string sheet() const;
    std::string frame(const std::string& name) const;
    /// This theme's one of three numbered pictures, which is dropped with the scene, drawn that many points further
    /// down by its lowest rows.
    Node* createBackground(const std::string& stem, float reachingDown = 0) const;
};

}  // namespace plumvale
