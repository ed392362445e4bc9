/*
 * Maps a route's type to a factory that takes the route as an untyped pointer and casts it back,
 * so both must come from the same type.
 */
#include "ui/screen/SceneRouter.h"

#include <map>

#include "engine/base/Log.h"

namespace plumvale {
namespace {

// A local static is built at first use, so routes can be added whatever the start-up order.
auto& factories() {
    static std::map<std::type_index, std::function<Scene*(const void*)>> byRoute;
    return byRoute;
}

}  // namespace

void SceneRouter::store(std::type_index type, std::function<Scene*(const void*)> factory) {
    factories()[type] = std::move(factory);
}

Scene* SceneRouter::makeScene(std::type_index type, const void* route) {
    const auto factory = factories().find(type);
    if (factory != factories().end()) return factory->second(route);
    Log::error(formatText("No screen has been added for the route %s", type.name()));
    return nullptr;
}

bool SceneRouter::isAdded(std::type_index type) {
    return factories().contains(type);
}

}  // namespace plumvale
