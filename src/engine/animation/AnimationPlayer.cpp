/*
 * Turns the current pose of a track into textured quads. One visitor poses the bones, places each
 * under its parent and hands over the visible pictures from back to front; drawing, bounds and the
 * list of shown frames all run through it. What each bone shows is settled beforehand, at the
 * start and when the skin changes. Updates count the node in its crowd and pass scaled time to the
 * subclass, which moves the track.
 */
#include "engine/animation/AnimationPlayer.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// A bone after its ancestors have had their say.
struct PlacedBone {
    Transform transform;
    float opacity = 1;
    float glow = 0;
};

PlacedBone place(const BonePose& pose, const PlacedBone& parent) {
    using enum Channel;
    const float opacity = parent.opacity * std::clamp(pose[Opacity], 0.f, 1.f);
    // Opacity multiplies down the tree, so zero here means zero for all descendants. The visitor
    // skips them, and the transform need not be worked out.
    if (opacity == 0) return {.opacity = 0};
    // Glow adds up instead of multiplying, and is held to 1: 0.7 under 0.6 gives 1, not 1.3.
    return {parent.transform * Transform::compose({pose[X], pose[Y]}, pose[Rotation], {pose[ScaleX], pose[ScaleY]}),
            opacity, std::clamp(parent.glow + pose[Glow], 0.f, 1.f)};
}

Color faded(Color color, float share) {
    // Rounds to the nearest step: alpha 255 at a share of 0.5 gives 128.
    return color.withAlpha(static_cast<int>(std::lround(static_cast<float>(color.a) * share)));
}

}  // namespace

// What the visitor hands over for one bone. It refers to buffers that the next pass overwrites, so
// it must not be kept after the visit.
struct AnimationPlayer::Picture {
    const Slot& slot;
    const SpriteFrame& frame;
    Texture* texture;
    Quad quad;
    const PlacedBone& bone;
};

bool AnimationPlayer::init(AnimationData* data) {
    if (!data) return false;
    data_ = data;
    // One look for each bone, at the same index as in the rig.
    looks_.resize(data->rig().bones.size());
    dress();
    return true;
}

float AnimationPlayer::getDuration(std::string_view name) const {
    const Clip* clip = data_->rig().findClip(name);
    return clip ? clip->duration : 0;
}

std::string AnimationPlayer::getCurrentAnimation() const {
    return track_.current().clip ? track_.current().clip->name : std::string();
}

const Clip* AnimationPlayer::requireClip(std::string_view name) const {
    const Clip* clip = data_->rig().findClip(name);
    if (!clip) reportMissing("clip", name);
    return clip;
}

void AnimationPlayer::reportMissing(const char* kind, std::string_view name) const {
    if (name.empty()) return;
    Log::missingContent(ContentKind::Animation, data_->file() + ", " + kind + " " + std::string(name));
}

void AnimationPlayer::setSkin(std::string_view name) {
    const Skin* skin = data_->rig().findSkin(name);
    if (!skin) return reportMissing("skin", name);
    skin_ = skin;
    dress();
}

void AnimationPlayer::setBoneFrame(std::string_view bone, SpriteFrame* frame) {
    const Bone* found = data_->rig().findBone(bone);
    if (!found) return reportMissing("bone", bone);
    // The bone lies inside the rig's vector, so its distance from the start is its index.
    looks_[found - data_->rig().bones.data()].replacement = frame;
}

// Every bone goes back to its own slot before the skin's entries are laid over it, so nothing of
// an earlier skin lingers on bones that the new one leaves out. Replacement frames are not touched
// and outlast a change of skin.
void AnimationPlayer::dress() {
    for (std::size_t bone = 0; bone < looks_.size(); ++bone) looks_[bone].slot = &data_->rig().bones[bone].slot;
    if (skin_) {
        for (const Skin::Entry& entry : skin_->entries) looks_[entry.bone].slot = &entry.slot;
    }
    for (Look& look : looks_) look.frame = data_->frame(look.slot->frame);
}

void AnimationPlayer::onEnter() {
    Node::onEnter();
    // Here and not in `init`, because a pooled node comes back after a clean-up.
    scheduleUpdate();
}

void AnimationPlayer::startClip(const Clip& clip, bool loop) {
    track_.set(clip, loop);
    crowdPlace_.reset();
    drawnInCrowd_.reset();
}

void AnimationPlayer::joinCrowd() {
    // Joining counts the node for this step already; remembering the step keeps `update` from
    // counting it twice.
    countedStep_ = Stage::stepCount();
    crowdPlace_ = data_->crowd().join(countedStep_);
    drawnInCrowd_.reset();
}

bool AnimationPlayer::isDrawnInItsCrowd() {
    if (!crowdPlace_) return true;
    // The crowd is asked once, and its answer holds until another clip starts or the node joins
    // again.
    if (!drawnInCrowd_) drawnInCrowd_ = data_->crowd().shows(*crowdPlace_);
    return *drawnInCrowd_;
}

void AnimationPlayer::update(float seconds) {
    // Only a clip that is still running counts, and no more than once a step, even if `update` is
    // called several times within it.
    if (crowdPlace_ && isPlaying() && countedStep_ != Stage::stepCount()) {
        countedStep_ = Stage::stepCount();
        data_->crowd().count(countedStep_);
    }
    advance(seconds * timeScale_);
}

template <class Visitor>
void AnimationPlayer::forEachPicture(const Transform& nodeToTarget, Visitor&& visit) const {
    // Shared by all players, so that drawing allocates nothing.
    static std::vector<BonePose> pose;
    // As the buffers are shared, a visitor must not start another pass, on this or any other
    // player, before its own has ended.
    static std::vector<PlacedBone> placed;

    const Rig& rig = data_->rig();
    track_.pose(rig, pose);
    placed.resize(pose.size());
    // Bones without a parent hang from the middle of the node.
    const PlacedBone origin{nodeToTarget * Transform{.origin = center()}};
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        const int parent = rig.bones[bone].parent;
        // Reads the parent's result from this same pass, so a parent has to come before its
        // children in the rig.
        placed[bone] = place(pose[bone], parent == Bone::kNoParent ? origin : placed[parent]);
    }

    for (const int bone : data_->drawingOrder()) {
        const Look& look = looks_[bone];
        const SpriteFrame* frame = look.replacement ? look.replacement.get() : look.frame;
        if (!frame || placed[bone].opacity == 0) continue;
        Quad quad = frame->quad();
        // Puts the centre of the frame's size on the bone, moved by the slot's offset: a frame of
        // 40 by 20 shifts back by 20 and 10.
        quad.box.origin += look.slot->offset - frame->size().center();
        visit(Picture{*look.slot, *frame, frame->texture(), quad, placed[bone]});
    }
}

void AnimationPlayer::draw(Renderer& renderer, const Transform& toWorld) {
    if (!isDrawnInItsCrowd()) return;
    forEachPicture(toWorld, [&](const Picture& picture) {
        const Color color = faded(picture.slot.tint * displayedColor(), picture.bone.opacity);
        const Blend blend = picture.slot.additive ? Blend::Additive : Blend::Normal;
        renderer.drawQuad({picture.texture, blend}, picture.bone.transform, picture.quad, color);
        if (picture.bone.glow == 0) return;
        // The glow is the same quad once more, added as light. Its colour already carries the
        // bone's opacity, so it fades along with the bone.
        renderer.drawQuad({picture.texture, Blend::Additive}, picture.bone.transform, picture.quad,
                          faded(color, picture.bone.glow));
    });
}

Rect AnimationPlayer::getPoseBounds() const {
    std::optional<Rect> bounds;
    forEachPicture({}, [&](const Picture& picture) {
        const Rect box = picture.bone.transform.applyToRect(picture.quad.box);
        bounds = bounds ? bounds->united(box) : box;
    });
    // With nothing visible the box is empty and lies at the node's centre.
    return bounds.value_or(Rect(center(), {}));
}

std::vector<AnimationPlayer::ShownFrame> AnimationPlayer::shownFrames() const {
    std::vector<ShownFrame> shown;
    forEachPicture({}, [&](const Picture& picture) {
        shown.push_back(
            {&picture.frame, picture.quad.box, picture.bone.transform, picture.bone.opacity, picture.slot.additive});
    });
    return shown;
}

std::string AnimationPlayer::caption() const {
    return data_->rig().name + ":" + getCurrentAnimation();
}

}  // namespace engine
