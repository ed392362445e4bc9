#pragma once

namespace engine {
class Armature;
}

namespace plumvale {

class MainLayerBoard;
class MainMenuItem;

/// What a win brought for a feature lands on its button: the effect plays just beside it, and the button swells and
/// settles once it has arrived, then shows its new count.
void landOnButton(MainLayerBoard& hub, MainMenuItem* button, engine::Armature* effect);

}  // namespace plumvale
