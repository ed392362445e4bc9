/*
 * Turns chosen animation and particle jobs into one contact sheet. Jobs whose source matches are
 * run, their files go to a temporary package, and the engine loads them from there. A clip becomes
 * a strip of nodes halted at successive moments, with one box around them all, so the cells of a
 * strip share a scale. The page is filled with these nodes and their captions and read back as a
 * screenshot. Package root, search paths, content scale and stage are global to the engine, so the
 * package must be set up before a definition is loaded.
 */
#include "pack/run/Filmstrip.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "pack/animation/Measures.h"
#include "pack/animation/MotionSteps.h"
#include "pack/draw/Sheet.h"
#include "pack/frame/Disk.h"
#include "pack/text/Texts.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

using namespace engine;

constexpr int kMoments = 9;
constexpr std::size_t kMostStripsInOneColumn = 8;
constexpr std::size_t kMostStrips = 100;
// Gives whole cells in one column or two: 1944 / 9 = 216 and 972 / 9 = 108, from which drawPage
// takes 1 off.
constexpr float kPageWidth = 1944;
constexpr float kCaptionHeight = 18;
constexpr float kTile = 170 * kPointsPerUnit;
constexpr Color kPageColor{30, 34, 48}, kCellColor{52, 62, 88}, kTileColor{68, 80, 110};

/// Nodes that stand still, each at one moment, and the box around all that they show.
struct Strip {
    std::string caption;
    NodeList moments;
    // Starts as a box 1.2 tiles wide around the origin and only grows, so small clips still show
    // the tile for size and makeCell never divides by zero.
    Rect bounds{-kTile * 0.6f, -kTile * 0.6f, kTile * 1.2f, kTile * 1.2f};
};

/// The chosen files, built into a folder that the engine takes for its package.
class ScratchPackage {
public:
    // The process id in the name keeps concurrent runs apart. Search folder and content scale come
    // from the same definition, the last one, and have to stay together.
    ScratchPackage() : folder_(fs::temp_directory_path() / ("plumvale-film-" + std::to_string(getpid()))) {
        Files::setPackageRoot(folder_.string());
        Files::setSearchPaths({kDefinitions.back().folder});
        View::setContentScale(static_cast<float>(kDefinitions.back().pixelsPerUnit) / kPointsPerUnit);
    }
    // A copy would remove the same folder when it dies, while the other may still need it.
    ScratchPackage(const ScratchPackage&) = delete;
    ScratchPackage& operator=(const ScratchPackage&) = delete;
    ~ScratchPackage() { Files::removeFolder(folder_.string()); }

    void add(const Outputs& outputs) const {
        for (const auto& [path, bytes] : outputs) {
            fs::create_directories((folder_ / path).parent_path());
            writeFile(folder_ / path, bytes);
        }
    }

private:
    fs::path folder_;
};

// Widens the strip's box only after skin, clip and time are set, since the pose depends on all
// three.
void addPose(Strip& strip, AnimationData* data, const std::string& skin, const std::string& clip, float time) {
    Skeleton* player = Skeleton::create(data);
    player->setSkin(skin);
    player->setAnimation(clip, false);
    player->setTrackTime(time);
    strip.bounds = strip.bounds.united(player->getPoseBounds());
    strip.moments.push_back(player);
}

void addAnimationStrips(const std::string& file, std::vector<Strip>& strips) {
    AnimationData* data = AnimationData::load(file);
    if (!data) throw SourceError(file + ": the engine cannot load it");
    const Rig& rig = data->rig();
    for (const Clip& clip : rig.clips) {
        Strip& strip =
            strips.emplace_back(Strip{rig.name + ": " + clip.name + ", " + numberText(clip.duration) + " s"});
        // Dividing by one less than the count puts the first moment at the start and the last at
        // the very end: a clip of 2 s is shown at 0, 0.25 and so on up to 2 s.
        for (int i = 0; i < kMoments; ++i) addPose(strip, data, "", clip.name, clip.duration * i / (kMoments - 1));
    }
    // Skins are posed a third of the way into the first clip, so a rig without clips gets no skin
    // strips. Ten skins make two strips, of nine and one. The first pass begins a new strip, so
    // back() belongs to this rig.
    for (std::size_t i = 0; i < rig.skins.size() && !rig.clips.empty(); ++i) {
        if (i % kMoments == 0) strips.push_back({rig.name + ", skins:"});
        strips.back().caption += "  " + rig.skins[i].name;
        addPose(strips.back(), data, rig.skins[i].name, rig.clips.front().name, rig.clips.front().duration / 3);
    }
}

Strip particleStrip(const std::string& file) {
    const ParticleRecipe recipe = ParticleRecipe::fromValue(PropertyList::read(file).value()).value();
    // Allows for a particle born at the end of the duration that lives as long as possible. A
    // negative duration counts as zero.
    const float seconds = recipe.life.high + std::max(recipe.duration, 0.f);
    // Under drag the flight is counted as 1 / drag seconds at full speed, but no longer than the
    // life: drag 2 and a life of 3 s give 0.5 s.
    const float coasting = recipe.drag > 0 ? std::min(1 / recipe.drag, recipe.life.high) : recipe.life.high;
    const float reach = std::max(recipe.area.width, recipe.area.height) / 2 + std::abs(recipe.radius.high) +
                        recipe.size.high / 2 + std::max(recipe.speed.high, 0.f) * coasting;
    Strip strip{file + ", " + numberText(seconds) + " s"};
    strip.bounds = strip.bounds.united({-reach, -reach, 2 * reach, 2 * reach});
    for (int i = 1; i <= kMoments; ++i) {
        ParticleEmitter* emitter = ParticleEmitter::create(file);
        emitter->setParticlePositions(ParticlePositions::Attached);
        // The cast comes first, so the rest is whole-number arithmetic: of 100 steps the first
        // moment gets 11 and the ninth all 100. Each emitter is new and runs from its beginning.
        const int steps = static_cast<int>(seconds * Stage::kStepsPerSecond) * i / kMoments;
        for (int step = 0; step < steps; ++step) emitter->update(static_cast<float>(Stage::kStepSeconds));
        strip.moments.push_back(emitter);
    }
    return strip;
}

// The pack's own studio draws the text, and the engine receives it as PNG bytes. The bitmap is
// rendered at scale 1, which the node's scale makes up for.
Node* makeCaption(const Studio& studio, const std::string& text, float width) {
    const Json layer(std::string("text '{text}' left font=14"), "caption");
    const Bitmap bitmap = studio.compose(layer, {width, kCaptionHeight}, {{"text", text}}).render(1);
    const Bytes png = encodePicture("caption.png", bitmap, {}).bytes;
    Node* caption =
        Sprite::createWithTexture(Texture::create(Image::decode(std::string(png.begin(), png.end())).value()));
    caption->setScale(View::contentScale());
    caption->setAnchorPoint(anchor::kBottomLeft);
    return caption;
}

/// The lighter square is one tile of the board, centred on the origin.
Node* makeCell(Node* moment, const Rect& bounds, float side) {
    // The longer side of the box fills the cell, so the shorter one fits too: a box of 400 by 200
    // in a cell of 100 gives 0.25.
    const float scale = side / std::max(bounds.size.width, bounds.size.height);
    Node* cell = ColorLayer::create(kCellColor, {side, side});
    Node* tile = ColorLayer::create(kTileColor, Size(kTile, kTile) * scale);
    moment->setScale(scale);
    // Brings the middle of the box, not the node's origin, to the middle of the cell. The origin
    // lands on the moment's position, so the tile can only be placed after this.
    moment->setPosition(cell->center() - bounds.center() * scale);
    tile->setPosition(moment->getPosition() - tile->center());
    cell->addChild(tile);
    cell->addChild(moment);
    return cell;
}

Image drawPage(const Studio& studio, const std::vector<Strip>& strips) {
    constexpr float kGap = 2;
    const std::size_t columns = strips.size() > kMostStripsInOneColumn ? 2 : 1;
    // Rounds up: 9 strips take two columns of 5 rows, with the last place empty.
    const std::size_t rows = (strips.size() + columns - 1) / columns;
    const float stripWidth = kPageWidth / static_cast<float>(columns);
    const float cellWidth = std::floor(stripWidth / kMoments) - 1;
    const Size page(kPageWidth, (cellWidth + kCaptionHeight) * static_cast<float>(rows));
    View::setFrameSize(page);
    View::setDesignSize(page);

    // The step that shows the scene comes before it is filled, or it would move the moments on.
    Stage::replaceScene(Scene::create());
    Stage::step();
    Scene* scene = Stage::runningScene();
    scene->addChild(ColorLayer::create(kPageColor));
    for (std::size_t i = 0; i < strips.size(); ++i) {
        // Strips run down the first column, then the second. The whole-number quotient is the
        // column, and y counts from the bottom, so row 0 sits highest.
        Vec2 corner(stripWidth * (i / rows), page.height - (cellWidth + kCaptionHeight) * (i % rows + 1));
        Node* caption = makeCaption(studio, strips[i].caption, stripWidth);
        // The cells are cellWidth - kGap high, so the caption stands directly on top of them.
        caption->setPosition(corner + Vec2(kGap, cellWidth - kGap));
        scene->addChild(caption);
        for (Node* moment : strips[i].moments) {
            Node* cell = makeCell(moment, strips[i].bounds, cellWidth - kGap);
            cell->setPosition(corner);
            scene->addChild(cell);
            corner.x += cellWidth;
        }
    }
    std::optional<Image> image = Surface::screenshot();
    // Comes before the check, so the stage is emptied even when no picture could be taken.
    Stage::clear();
    if (!image) throw SourceError("there is no graphics context to draw with");
    return std::move(*image);
}

}  // namespace

std::size_t writeFilmstrips(const std::string& contentFolder, const std::string& selection,
                            const std::string& outputFile) {
    const Sources sources(contentFolder);
    const Texts texts(sources);
    const Studio studio(sources, texts);
    const Settings settings;
    Plan plan{sources, settings, texts, studio};
    planAnimations(plan);
    planParticles(plan);

    // Has to exist before the first strip is made, because its constructor sets the paths that
    // loading goes through. Its destructor also runs when a later step throws.
    const ScratchPackage package;
    std::vector<Strip> strips;
    for (const Job& job : plan.jobs) {
        const auto isNamed = [&](const std::string& word) {
            return job.source.where().find(word) != std::string::npos;
        };
        // Tested before the job is run, so jobs that were not chosen cost no work.
        if (std::ranges::none_of(split(selection, ','), isNamed)) continue;
        const Outputs outputs = blame(job.source, job.run);
        package.add(outputs);
        // A job's first file is the one that the game asks for.
        const std::string& file = outputs.front().path;
        // All the job's files are in the package by now, not just the first. A job led by a
        // picture has nothing to play and adds no strip.
        if (file.ends_with(".plist")) {
            strips.push_back(particleStrip(file));
        } else if (!file.ends_with(".png")) {
            addAnimationStrips(file, strips);
        }
    }
    // Counts strips, not jobs: a single file with many clips can pass the limit, and a match that
    // gives only pictures counts as nothing.
    if (strips.empty() || strips.size() > kMostStrips) {
        throw SourceError("\"" + selection + "\" matches " + std::to_string(strips.size()) +
                          " clips; choose from 1 to " + std::to_string(kMostStrips));
    }
    if (!drawPage(studio, strips).savePng(outputFile)) throw SourceError(outputFile + ": cannot be written");
    return strips.size();
}

}  // namespace pack
