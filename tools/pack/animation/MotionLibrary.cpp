#include "pack/animation/MotionLibrary.h"

#include "pack/draw/Studio.h"

namespace pack {
namespace {

template <class T>
void define(std::map<std::string, T>& things, const std::string& name, T thing, const Json& source) {
    if (!things.emplace(name, std::move(thing)).second) source.fail("\"" + name + "\" is defined twice");
}

}  // namespace

MotionLibrary::MotionLibrary(const Plan& plan) {
    for (const std::string& path : plan.sources.list("motions", ".json")) {
        const Json file = plan.sources.readJson(path);
        file.allowOnly({"motions", "particles", "pictures"});
        const Json scripts = file["motions"], presets = file["particles"], drawings = file["pictures"];
        for (const auto& [name, script] : scripts.members()) define(motions, name, script, script);
        for (const auto& [name, preset] : presets.members()) define(particlePresets, name, preset, preset);
        for (const auto& [key, layers] : drawings.members()) {
            const std::vector<std::string> words = tokenize(key);
            if (words.size() != 2) layers.fail("a picture's key is its name and its size");
            const Extent size = blame(layers, [&] { return parseExtent(words.back()); });
            define(pictures, words.front(), plan.studio.compose(layers, size), layers);
        }
    }
}

}  // namespace pack
