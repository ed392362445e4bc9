/*
 * Turns one row of an animation's source into a rig with its skins and clips, and that into the
 * files for the game. The constructor does all the reading: it settles the name and path, then
 * dresses the figure once for each skin. The first dressing fixes bones, size and clips, and each
 * named skin is kept only as its differences from it. Frames from all dressings gather in one
 * shared set, which is packed once per definition. Computing the fingerprint and writing come
 * afterwards and change nothing in the row.
 */
#include "pack/animation/AnimationRow.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/RigFile.h"
#include "pack/animation/Choreographer.h"
#include "ui/layout/FaceTable.h"

namespace pack {
namespace {

using engine::RigFile;

constexpr const char* kArmatureEnding = ".ExportJson";
constexpr const char* kTextEnding = ".json";
constexpr const char* kCompactEnding = ".skel";

// Takes out the first word that starts with a digit, so a setting such as "scale=2" is not
// mistaken for a size. The word is removed so that later checks for leftover words do not trip
// over it.
std::optional<Extent> takeExtent(Phrase& phrase) {
    const auto word = std::ranges::find_if(phrase.words, [](const std::string& text) { return std::isdigit(text[0]); });
    if (word == phrase.words.end()) return std::nullopt;
    const Extent extent = parseExtent(*word);
    phrase.words.erase(word);
    return extent;
}

}  // namespace

AnimationRow::AnimationRow(const Plan& plan, const MotionLibrary& library, const Json& source, RowKey key)
    : plan_(plan), library_(library), source_(source), settings_(std::move(key.rest)) {
    if (source.isObject()) source.allowOnly({"parts", "skins", "color", "motions", "clips"});
    readPath(key.name);
    frames_ = FrameSet(rig_.name + "/");
    key.variables["name"] = rig_.name;
    // Has to come before the first dressing, which rejects any word of the settings that nobody
    // has taken.
    const std::optional<Extent> size = takeExtent(settings_);

    for (RowKey& skin : skinKeys(key.variables)) {
        skin.variables["skin"] = skin.name;
        Dressed dressed = dress(skin.variables);
        // Empty bones mark the first dressing. A size given in the row's key wins over the
        // figure's own.
        if (rig_.bones.empty()) {
            rig_.bones = dressed.bones;
            rig_.size = size ? sizeOf(*size) * kPointsPerUnit : dressed.size;
            clips_ = std::move(dressed.clips);
        }
        // Without skins there is a single dressing with an empty name, which adds no skin entry.
        if (!skin.name.empty()) addSkin(skin.name, dressed.bones);
    }
    // The sheet's name stays empty when nothing was drawn, and writing takes that as the sign to
    // leave out the pictures.
    if (!frames_.frames().empty()) rig_.sheet = rig_.name + (isArmature_ ? ".plist" : ".atlas");
}

void AnimationRow::readPath(const std::string& pattern) {
    std::filesystem::path path = pattern;
    const std::string ending = path.extension();
    isArmature_ = ending == kArmatureEnding;
    if (!isArmature_ && ending != kTextEnding && ending != kCompactEnding) {
        throw PhraseError("an animation's file ends in .skel, .json or .ExportJson");
    }
    rig_.name = path.stem() == "*" ? path.parent_path().filename() : path.stem();
    path_ = path.replace_filename(rig_.name);
}

// Null for a source that is not an object, so a row that is only a clip reads as having no parts,
// skins or motions.
Json AnimationRow::member(std::string_view key) const {
    return source_.isObject() ? source_[key] : Json();
}

std::vector<RowKey> AnimationRow::skinKeys(const Variables& variables) const {
    const Json skins = member("skins");
    std::vector<RowKey> keys;
    for (const Json& skin : skins.isText() ? Json::Array{skins} : skins.items()) {
        for (RowKey& key : blame(skin, [&] { return RowKey::expand(skin.text(), variables); })) {
            requireAllTaken(key.rest, "a skin");
            keys.push_back(std::move(key));
        }
    }
    // One key without a name, so that the caller's loop runs once even when there are no skins.
    if (keys.empty()) keys.push_back({.variables = variables});
    return keys;
}

AnimationRow::Dressed AnimationRow::dress(const Variables& variables) {
    // A copy, because taking a setting removes it and the next skin needs them all again.
    Phrase settings = settings_;
    Figure figure(plan_.studio, frames_, takePair(settings, "pivot") * kPointsPerUnit);
    requireAllTaken(settings, "an animation");
    addParts(figure, variables);
    const Json color = member("color");
    auto clips = directClips(figure, color.isNull() ? "gold" : substitute(color.text(), variables), variables);
    return {figure.bones(), std::move(clips), figure.restSize()};
}

std::optional<Drawing> AnimationRow::drawPart(const Json& layers, std::optional<Extent> size,
                                              const Variables& variables) const {
    // A single word may name a finished frame, which keeps its own size. If it substitutes to
    // nothing, the part has no drawing; if no frame has that name, it is composed like any other
    // layers and needs a size.
    if (layers.isText() && tokenize(layers.text()).size() <= 1) {
        const std::string name = substitute(layers.text(), variables);
        if (name.empty()) return std::nullopt;
        if (const auto frame = library_.findArt(name)) {
            if (size) throw PhraseError("a frame of art/ brings its own size; use scale= to change it");
            return frame;
        }
    }
    if (!size) throw PhraseError("write the part's size after its name");
    return plan_.studio.compose(layers, *size, variables);
}

void AnimationRow::addParts(Figure& figure, const Variables& variables) const {
    const Json parts = member("parts");
    for (const auto& part : parts.members()) {
        const std::string& text = part.first;
        const Json& layers = part.second;
        blame(layers, [&] {
            for (RowKey& key : RowKey::expand(text, variables, Figure::kPartSettings)) {
                const std::optional<Extent> size = takeExtent(key.rest);
                const auto drawing = drawPart(layers, size, key.variables);
                figure.addPart(std::move(key), drawing);
            }
        });
    }
}

std::vector<ClipDraft> AnimationRow::directClips(Figure& figure, const std::string& color, const Variables& variables) {
    const Json ownMotions = member("motions");
    const NamedSources motions(ownMotions.members().begin(), ownMotions.members().end());
    const Json clips = source_.isObject() ? source_["clips"] : source_;
    // A source that is neither an object nor null is itself the one clip, and takes the rig's
    // name.
    const bool hasOneClip = !clips.isObject() && !clips.isNull();

    Choreographer choreographer(figure, library_, color);
    std::vector<ClipDraft> drafts;
    // New for each dressing, so the same clip may recur from skin to skin but not within one.
    std::set<std::string> names;
    for (const auto& clip : hasOneClip ? Json::Members{{rig_.name, clips}} : clips.members()) {
        const std::string& text = clip.first;
        const Json& source = clip.second;
        blame(source, [&] {
            for (const RowKey& key : RowKey::expand(text, variables)) {
                requireAllTaken(key.rest, "a clip's key");
                if (!names.insert(key.name).second) throw PhraseError("the clip \"" + key.name + "\" is repeated");
                const Script script = Script::read(source, key.variables, motions, library_.motions);
                drafts.push_back(choreographer.direct(key.name, script));
                // Gathered for every skin, although only the first dressing's clips are kept.
                scriptFingerprints_ += key.name + "\n" + script.fingerprint() + "\n";
            }
        });
    }
    return drafts;
}

void AnimationRow::addSkin(const std::string& name, const std::vector<engine::Bone>& bones) {
    if (rig_.findSkin(name)) throw PhraseError("the skin \"" + name + "\" is repeated");
    // Also fails when the numbers of bones differ, which is what lets the loop below compare the
    // two lists by index.
    if (!std::ranges::equal(bones, rig_.bones, {}, &engine::Bone::rest, &engine::Bone::rest)) {
        throw PhraseError("skins may differ only in pictures and colours, not in parts or their places");
    }
    engine::Skin& skin = rig_.skins.emplace_back(engine::Skin{name});
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        // Only changed slots are recorded: if bone 3 alone has another picture, the skin has one
        // entry. The first skin equals the rig and has none.
        if (bones[bone].slot != rig_.bones[bone].slot) skin.entries.push_back({bone, bones[bone].slot});
    }
}

// The clips are not in the rig yet at this point, so the fingerprints of their scripts stand for
// them.
std::string AnimationRow::fingerprint() const {
    return path_ + RigFile::encode(rig_, RigFile::Form::Text) + scriptFingerprints_ + (isArmature_ ? "armature" : "") +
           pack::fingerprint(frames_.frames(), plan_.settings);
}

Outputs AnimationRow::write() const {
    // Baking adds the clips to a copy, so the row stays as it was and can be written again.
    engine::Rig rig = rig_;
    for (const ClipDraft& clip : clips_) rig.clips.push_back(clip.bake(rig.bones));

    Outputs outputs = {
        {path_ + (isArmature_ ? kArmatureEnding : kTextEnding), toBytes(RigFile::encode(rig, RigFile::Form::Text))}};
    // The game asks for several skeletons in both forms.
    if (!isArmature_)
        outputs.push_back({path_ + kCompactEnding, toBytes(RigFile::encode(rig, RigFile::Form::Compact))});
    if (rig.sheet.empty()) return outputs;
    if (std::string faces = faceList(frames_.frames()); !faces.empty())
        outputs.push_back({plumvale::partFacesOf(rig.name), toBytes(faces)});

    for (const Definition& definition : kDefinitions) {
        const Sheet sheet = frames_.pack(definition.pixelsPerUnit);
        std::filesystem::path path = definition.folder + path_;
        outputs.push_back(encodePicture(path.string() + ".png", sheet.bitmap, plan_.settings));
        // This replaces the file name within the path itself, so the picture's output, which needs
        // the old name, has to be added first.
        outputs.push_back({path.replace_filename(rig.sheet), sheet.frameList(rig.name + ".png")});
    }
    return outputs;
}

}  // namespace pack
