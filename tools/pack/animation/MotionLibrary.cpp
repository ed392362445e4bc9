/*
 * Loads the named motions, particle presets and pictures of motions/, and on request the frames of
 * art/. Pictures are gathered from all the files before they are composed.
 */
#include "pack/animation/MotionLibrary.h"

#include "pack/art/Catalogue.h"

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
        // Keys that differ in size alone, such as "spark 40x40" and "spark 20x20", are distinct
        // until here, where they claim the same name.
        if (!pictures.emplace(words.front(), drawing).second) layers.fail("this name is repeated");
    }
}

void MotionLibrary::addArt(const Plan& plan) {
    for (const Artwork& artwork : readArt(plan.sources, plan.studio, plan.texts)) {
        // When two frames share a name, emplace keeps the first.
        for (const Frame& frame : artwork.frames) art.emplace(frame.name, frame.drawing);
    }
}

std::optional<Drawing> MotionLibrary::findArt(const std::string& name) const {
    // A name without an ending is not meant for art/, so the caller may look elsewhere. With an
    // ending, a miss is an error, which is why addArt has to run first.
    if (withoutEnding(name) == name) return std::nullopt;
    const auto frame = art.find(name);
    if (frame == art.end()) throw PhraseError("art/ has no frame \"" + name + "\"");
    return frame->second;
}

}  // namespace pack
