#include "pack/animation/MotionLibrary.h"

#include "pack/draw/Studio.h"

namespace pack {

MotionLibrary::MotionLibrary(const Plan& plan) {
    NamedSources layersByKey;
    for (const std::string& path : plan.sources.list("motions", ".json")) {
        const Json file = plan.sources.readJson(path);
        file.allowOnly({"motions", "particles", "pictures"});
        addNamed(file["motions"], motions);
        addNamed(file["particles"], particlePresets);
        addNamed(file["pictures"], layersByKey);
    }
    for (const auto& [key, layers] : layersByKey) {
        const std::vector<std::string> words = tokenize(key);
        if (words.size() != 2) layers.fail("a picture's key is its name and its size");
        const Drawing drawing = plan.studio.compose(layers, blame(layers, [&] { return parseExtent(words.back()); }));
        if (!pictures.emplace(words.front(), drawing).second) layers.fail("this name is repeated");
    }
}

}  // namespace pack
