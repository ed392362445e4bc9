/*
 * Plans the jobs that write particle recipes and their textures. A row's key is unrolled into
 * names, and its text is merged with a preset, from which the picture and then the recipe are
 * taken. Whatever remains in the options is an error. The job itself captures the finished recipe
 * text and drawing, and rendering waits until it runs.
 */
#include "engine/animation/ParticleRecipe.h"
#include "engine/system/PropertyList.h"
#include "pack/animation/Measures.h"
#include "pack/animation/MotionLibrary.h"
#include "pack/animation/MotionSteps.h"
#include "pack/draw/Sheet.h"

namespace pack {
namespace {

using engine::ParticleRecipe;

constexpr std::string_view kRecipeEnding = ".plist";
constexpr Extent kLayerPictureSize{96, 96};

// The default is text too, so it passes through the same splitting and evaluation as a written
// list.
std::vector<float> takeNumbers(Phrase& options, std::string_view key, const std::string& otherwise) {
    std::vector<float> numbers;
    for (const std::string& text : split(options.take(key).value_or(otherwise), ',')) {
        numbers.push_back(static_cast<float>(evaluate(text, {})));
    }
    return numbers;
}

ParticleRecipe readRecipe(Phrase& options, const Studio& studio, const std::string& texture) {
    // Lengths, speeds and accelerations are multiplied by this, while times and angles are not. At
    // zoom 1, a size of 50 units becomes about 14.8 points.
    const float points = takeNumber(options, "zoom", 1) * kPointsPerUnit;
    const auto range = [&](std::string_view key, float otherwise, float scale = 1) {
        // The default is scaled as well, so callers give it in design units.
        const engine::Vec2 bounds = takePair(options, key, {otherwise, otherwise}) * scale;
        return ParticleRecipe::Range{bounds.x, bounds.y};
    };
    const float angle = takeNumber(options, "angle", 90);
    const float spread = takeNumber(options, "spread", 360);
    // Read ahead of the recipe because the default duration depends on it, and a second take would
    // no longer find it: a steady rate runs forever, a mere burst has no duration.
    const float rate = takeNumber(options, "rate", 0);
    return {
        .texture = texture,
        .burst = static_cast<int>(takeNumber(options, "count", 0)),
        .rate = rate,
        .duration = takeNumber(options, "time", rate > 0 ? ParticleRecipe::kForever : 0),
        .life = range("life", 1),
        .area = takeSize(options, "area").value_or(engine::Size()) * points,
        .radius = range("from", 0, points),
        .direction = {angle - spread / 2, angle + spread / 2},
        .speed = range("speed", 0, points),
        .gravity = engine::Vec2(takeNumber(options, "wind", 0), -takeNumber(options, "gravity", 0)) * points,
        .drag = takeNumber(options, "drag", 0),
        .size = range("size", 50, points),
        .rotation = range("turn", 0),
        .spin = range("spin", 0),
        .aligned = options.takeFlag("aim"),
        .flutter = range("flutter", 0),
        .scale = takeNumbers(options, "scale", "1"),
        .opacity = takeNumbers(options, "opacity", "1,1,0"),
        .colors = parseColors(studio, options.take("color").value_or("white")),
        .additive = options.takeFlag("add"),
        .attached = options.takeFlag("attached"),
    };
}

Drawing takePicture(Phrase& options, const Plan& plan, const MotionLibrary& library) {
    const auto name = options.take("picture");
    if (!name) throw PhraseError("a particle row starts with a preset or names a picture");
    const auto picture = library.pictures.find(*name);
    // A picture of the library wins. Any other value is read as a layer to compose at the fixed
    // size.
    return picture == library.pictures.end() ? composeLayer(plan.studio, *name, kLayerPictureSize) : picture->second;
}

/// A recipe with its texture beside it, or a spare texture alone.
Job particleJob(const Plan& plan, const MotionLibrary& library, const Json& source, const RowKey& key) {
    Phrase options = withPreset(substitute(source.text(), key.variables), library.particlePresets);
    const Drawing picture = takePicture(options, plan, library);
    std::string texturePath = key.name;
    std::string recipe;
    if (key.name.ends_with(kRecipeEnding)) {
        // For "fx/spark.plist" the texture is written to "fx/spark.png", and the recipe refers to
        // it as "spark.png".
        texturePath = key.name.substr(0, key.name.size() - kRecipeEnding.size()) + ".png";
        // Without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole
        // name.
        const std::string textureName = texturePath.substr(texturePath.rfind('/') + 1);
        const engine::Value description = readRecipe(options, plan.studio, textureName).toValue();
        // Reading the description back applies the engine's own limits here, before a file is
        // written.
        if (!ParticleRecipe::fromValue(description)) throw PhraseError("a life, rate, count or drag is out of range");
        recipe = engine::PropertyList::toXml(description);
    }
    requireAllTaken(key.rest, "a particle row's key");
    // This has to follow the readers above. A spare texture takes nothing but its picture, so
    // recipe options on such a row are refused.
    requireAllTaken(options, "a particle row");

    // The lambda owns copies of the drawing and texts because the library is gone when
    // planParticles returns. The settings are held by reference, so the plan must outlive its
    // jobs.
    return {source, key.name + recipe + picture.fingerprint, [=, path = key.name, &settings = plan.settings] {
                // A recipe gives sizes in points, so one texture serves every definition.
                const Bitmap bitmap = picture.render(kDefinitions.back().pixelsPerUnit);
                const Output texture = encodePicture(texturePath, bitmap, settings);
                return recipe.empty() ? Outputs{texture} : Outputs{{path, toBytes(recipe)}, texture};
            }};
}

}  // namespace

void planParticles(Plan& plan) {
    // addArt is not called, since particles look up their pictures among those of motions/.
    const MotionLibrary library(plan);
    for (const std::string& path : plan.sources.list("particles", ".json")) {
        const Json file = plan.sources.readJson(path);
        for (const auto& row : file.members()) {
            const std::string& text = row.first;
            const Json& source = row.second;
            blame(source, [&] {
                for (const RowKey& key : RowKey::expand(text))
                    plan.jobs.push_back(particleJob(plan, library, source, key));
            });
        }
    }
}

}  // namespace pack
