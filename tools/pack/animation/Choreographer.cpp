/*
 * Turns a script into a clip draft, move by move and target by target. Keys only bend the pose of
 * an existing part, while emissions and shatters also add loose bones to the figure and give each
 * a flight. The draft under construction is shared state: parts revealed by any move count for all
 * of them. One random sequence with a fixed seed runs through all the moves, so results repeat,
 * but an extra draw or a new order changes every later sprite.
 */
#include "pack/animation/Choreographer.h"

#include "pack/animation/EasedCurve.h"
#include "pack/animation/Emission.h"

namespace pack {
namespace {

using engine::Bone;
using engine::BonePose;
using engine::Vec2;
using enum engine::Channel;

/// Effects lie in front of the parts or behind them. Glowing ones are kept together, which saves draw calls.
constexpr int kEffectZ = 100;
constexpr Extent kUsualSpriteSize{60, 60};

/// The options of a "keys" move: offsets from the rest pose, and factors on it.
struct Keys {
    EasedCurve x, y, turn, scale, scaleX, scaleY, opacity, glow, path;
    Vec2 way;
    float arc;
    float amount;

    explicit Keys(Phrase& options)
        : x(EasedCurve::take(options, "x", "0")),
          y(EasedCurve::take(options, "y", "0")),
          turn(EasedCurve::take(options, "turn", "0")),
          scale(EasedCurve::take(options, "scale", "1")),
          scaleX(EasedCurve::take(options, "sx", "1")),
          scaleY(EasedCurve::take(options, "sy", "1")),
          opacity(EasedCurve::take(options, "opacity", "1")),
          glow(EasedCurve::take(options, "glow", "0")),
          path(EasedCurve::take(options, "path", "0,1")),
          way(takePair(options, "by")),
          arc(takeNumber(options, "arc", 0)),
          amount(takeNumber(options, "amount", 1)) {}

    // Applies on top of whatever earlier tweens left in the pose. The amount weakens factors
    // towards 1: a scale of 1.4 at amount 0.5 gives 1.2. Only "scale" is held at 0 or above, so
    // "sx" and "sy" may go negative and mirror the part. Opacity, "by" and "arc" ignore the
    // amount. The arc term is 0 at both ends of the path and full at its middle, so an arc of 20
    // lifts the part 20 units halfway.
    void apply(float progress, BonePose& pose) const {
        const auto factor = [&](const EasedCurve& curve) {
            return std::max(0.f, std::lerp(1.f, curve(progress), amount));
        };
        const float along = path(progress);
        pose[X] += (x(progress) * amount + way.x * along) * kPointsPerUnit;
        pose[Y] += (y(progress) * amount + way.y * along + arc * 4 * along * (1 - along)) * kPointsPerUnit;
        pose[Rotation] += turn(progress) * amount;
        pose[ScaleX] *= factor(scale) * std::lerp(1.f, scaleX(progress), amount);
        pose[ScaleY] *= factor(scale) * std::lerp(1.f, scaleY(progress), amount);
        pose[Opacity] *= opacity(progress);
        pose[Glow] += glow(progress) * amount;
    }
};

/// A composite motion hands these to all its moves, also to those that have no use for them.
void dropSharedOptions(Phrase& options) {
    for (const char* key : {"color", "at", "zoom", "amount"}) options.take(key);
    for (const char* flag : {"behind", "follow"}) options.takeFlag(flag);
}

// Timing and flight are copied into the function, because it runs only when the clip is baked,
// after both references are gone.
ClipDraft::Tween tweenOf(int bone, const Timing& timing, const Flight& flight) {
    return {bone, [=](double share, BonePose& pose) { flight.pose(timing.progressAt(share), pose); }};
}

}  // namespace

Choreographer::Choreographer(Figure& figure, const MotionLibrary& library, std::string color)
    : figure_(figure), library_(library), color_(std::move(color)) {}

ClipDraft Choreographer::direct(const std::string& name, const Script& script) {
    clip_ = {name, script.duration};
    // Done for all moves before the first is carried out, since a shatter skips hidden parts and
    // has to know of those that a later move reveals.
    for (const Move& move : script.moves) revealNamedParts(move);
    for (const Move& move : script.moves) {
        for (const int part : targetsOf(move)) {
            // A fresh copy for each target, because reading the options takes them out of the
            // phrase.
            Phrase options = move.options;
            switch (move.kind) {
                case Move::Kind::Keys: addKeys(part, move.timing, options); break;
                case Move::Kind::Emit: addEmission(part, move.timing, options); break;
                case Move::Kind::Shatter: addShatter(part, move.timing, options); break;
            }
            dropSharedOptions(options);
            requireAllTaken(options, "the motion");
        }
    }
    return std::move(clip_);
}

// A move without targets acts on the body. A pattern that matches nothing throws, and a part
// matched by two patterns is listed twice, so the move acts on it twice.
std::vector<int> Choreographer::targetsOf(const Move& move) const {
    if (move.targets.empty()) return {Figure::kBody};
    std::vector<int> parts;
    for (const std::string& pattern : move.targets) {
        for (const int part : figure_.partsMatching(pattern)) parts.push_back(part);
    }
    return parts;
}

// Only a target that is exactly a part's name reveals it; "lid*" leaves hidden lids hidden. The
// target of an emission merely says where the sprites come from, so it reveals nothing.
void Choreographer::revealNamedParts(const Move& move) {
    if (move.kind == Move::Kind::Emit) return;
    for (const std::string& name : move.targets) {
        if (const auto part = figure_.findPart(name)) clip_.revealed.insert(*part);
    }
}

// A part counts as shown only if every bone above it does too. This looks at the rest pose and the
// revealed set, not at opacity keys.
bool Choreographer::isShown(int part) const {
    if (part == Bone::kNoParent) return true;
    const Bone& bone = figure_.bones()[part];
    return (bone.rest[Opacity] > 0 || clip_.revealed.contains(part)) && isShown(bone.parent);
}

void Choreographer::addKeys(int part, const Timing& timing, Phrase& options) {
    const Keys keys(options);
    clip_.tweens.push_back({part, [=](double share, BonePose& pose) { keys.apply(timing.progressAt(share), pose); }});
}

// The first match wins: a part of the figure that has a picture, a library picture, a piece of
// art, and at last the name read as a layer to draw. Only that last case uses the size; the caller
// scales the others. Only library pictures ask for the clip's colour.
Choreographer::Picture Choreographer::findPicture(const std::string& name, std::optional<engine::Size> size) const {
    if (name.empty()) throw PhraseError("\"emit\" needs a picture");
    if (const auto part = figure_.findPart(name); part && figure_.parts()[*part].drawing) {
        return {*figure_.parts()[*part].drawing, false};
    }
    if (const auto picture = library_.pictures.find(name); picture != library_.pictures.end()) {
        return {picture->second, true};
    }
    if (const auto frame = library_.findArt(name)) return {*frame, false};
    const Extent extent = size ? Extent{size->width, size->height} : kUsualSpriteSize;
    return {composeLayer(figure_.studio(), name, extent), false};
}

int Choreographer::addSprite(Bone bone) {
    // Hidden at rest, so that it appears only where a flight sets its opacity.
    bone.rest[Opacity] = 0;
    return figure_.addLooseBone(std::move(bone));
}

void Choreographer::addEmission(int part, const Timing& timing, Phrase& options) {
    const std::optional<engine::Size> size = takeSize(options, "size");
    const Picture picture = findPicture(options.take("picture").value_or(""), size);
    const engine::Size drawn = sizeOf(picture.drawing.size);
    const engine::Size wanted = size.value_or(drawn);
    const auto colors =
        parseColors(figure_.studio(), options.take("color").value_or(picture.wantsTint ? color_ : "white"));

    const bool follows = options.takeFlag("follow");
    const bool additive = options.takeFlag("add");
    // Plain sprites get a z of 100 or -100, additive ones 101 or -99.
    Bone bone{.parent = follows ? part : Bone::kNoParent,
              .z = (options.takeFlag("behind") ? -kEffectZ : kEffectZ) + (additive ? 1 : 0),
              .slot = {.frame = figure_.frames().add(picture.drawing), .additive = additive}};
    // A following sprite lives in the space of the part's bone, which begins at the pivot, so the
    // picture's middle lies at minus the pivot. Any other starts from where the part rests and
    // ignores its later movement.
    const Vec2 origin = follows ? -figure_.parts()[part].pivot : figure_.restPlacement(part).origin;
    const Emission emission(options, origin, {wanted.width / drawn.width, wanted.height / drawn.height});
    for (int index = 0; index < emission.count(); ++index) {
        // The colours take turns: with two of them, sprites 0, 2 and 4 get the first.
        bone.slot.tint = colors[index % colors.size()];
        clip_.tweens.push_back(tweenOf(addSprite(bone), timing, emission.flightOf(index, random_)));
    }
}

void Choreographer::addShatter(int whole, const Timing& timing, Phrase& options) {
    const float points = takeNumber(options, "zoom", 1) * kPointsPerUnit;
    const float reach = takeNumber(options, "reach", 130) * points;
    const float fall = takeNumber(options, "fall", 210) * points;
    // The body itself never breaks up, only the parts on it. The fragments become loose bones and
    // not parts, so the loop's end stays put while they are added.
    for (int part = std::max(whole, Figure::kBody + 1); part < std::ssize(figure_.parts()); ++part) {
        if (figure_.isWithin(part, whole) && isShown(part)) addFragments(part, timing, reach, fall);
    }
    // Hides the whole from the start of the move on. Keys multiply the opacity, so no such move
    // can bring it back, whether it comes before or after.
    clip_.tweens.push_back({whole, [=](double share, BonePose& pose) {
                                if (timing.progressAt(share) >= 0) pose[Opacity] = 0;
                            }});
}

void Choreographer::addFragments(int part, const Timing& timing, float reach, float fall) {
    const std::optional<Drawing>& drawing = figure_.parts()[part].drawing;
    const Extent size = drawing ? drawing->size : Extent();
    const engine::Transform placement = figure_.restPlacement(part);
    // Axis lengths are never negative, so a mirrored placement shows only in the sign of the cross
    // product; the height's scale carries it on.
    const float mirror = placement.xAxis.cross(placement.yAxis) < 0 ? -1 : 1;
    // Copied, because adding sprites grows the bone list and would invalidate a reference. The
    // offset is cleared since the flight's start already places the fragment.
    engine::Slot slot = figure_.bones()[part].slot;
    slot.offset = {};

    for (int index = 0; index < FrameSet::kFragmentCount; ++index) {
        const Vec2 place = FrameSet::fragmentPlace(size, index);
        const Vec2 scatter{random_.floatBetween(-0.2f, 0.2f), random_.floatBetween(-0.25f, 0.25f)};
        const Vec2 outwards = placement.applyToDirection(place + scatter).normalized();
        const Vec2 offset = sizeOf(size).at(place) * kPointsPerUnit;
        // The upward share of the travel makes fragments rise before they drop. With the default
        // fall of 210 they gain 94.5 units and lose 210, ending 115.5 lower, apart from their
        // outward way.
        const Flight flight{
            .start = placement.apply(offset),
            .travel = outwards * (reach * random_.floatBetween(0.5f, 1)) + Vec2(0, fall * 0.45f),
            .fall = fall,
            .rotation = -engine::toDegrees(placement.xAxis.angle()),
            .spin = random_.floatBetween(-300, 300),
            .baseScale = {placement.xAxis.length(), placement.yAxis.length() * mirror},
            .scale = EasedCurve("1.25,1.1@0.6,0.5~in"),
            .opacity = EasedCurve("1@0.65,0"),
        };
        // A part that has no picture in this skin still gets its bones, since all skins share them.
        slot.frame = drawing ? figure_.frames().addFragment(*drawing, index) : "";
        clip_.tweens.push_back(tweenOf(addSprite({.z = kEffectZ, .slot = slot}), timing, flight));
    }
}

}  // namespace pack
