#pragma once

#include <functional>
#include <typeindex>

#include "app/LayerType.h"
#include "core/Prelude.h"

namespace engine {
class Scene;
}

namespace plumvale {

class BoosterUseInfo;
class Level;

/// The full screens, each with what it needs to open.
namespace route {

/// Opens at the level or the section if one is given, otherwise where the player has got to.
struct LevelMap {
    LayerType from = LayerType::None;
    int levelID = 0;
    int sectionID = 0;
};
struct LevelScene {
    Level* level = nullptr;
    BoosterUseInfo* boosters = nullptr;
};
struct Town {
    LayerType from = LayerType::None;
    bool showBuildingAlert = false;
};
struct ChallengeLevels {
    int levelID = 0;
};
struct MergeBoard {};
struct UnlimitedLevels {};
struct Dreamland {};
struct EndlessTreasure {};
struct TreasureSeason {};
struct DeveloperMenu {};
/// Where the splash leads a player: the level map, the first level, the merge board or the town.
struct FirstScene {};

}  // namespace route

/// Lets a screen open one whose code it may not include. Start-up says what each route makes; screens call
/// `goTo(route::Town{.from = LayerType::LevelMap})`.
class SceneRouter {
public:
    /// Replaces what the route made before.
    template <class Route>
    static void add(std::function<Scene*(const Route&)> factory) {
        store(typeid(Route), [factory](const void* route) { return factory(*static_cast<const Route*>(route)); });
    }

    template <class Route>
    static bool has() {
        return isAdded(typeid(Route));
    }

    /// Null, after a line in the log, for a route that nobody has added.
    template <class Route>
    static Scene* scene(const Route& route) {
        return makeScene(typeid(Route), &route);
    }

private:
    static void store(std::type_index type, std::function<Scene*(const void*)> factory);
    static Scene* makeScene(std::type_index type, const void* route);
    static bool isAdded(std::type_index type);
};

}  // namespace plumvale
