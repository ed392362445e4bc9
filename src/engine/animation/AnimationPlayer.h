#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationData.h"
#include "engine/animation/Track.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that plays the clips of an animation file; `Skeleton` and `Armature` are its two fronts. Until a clip is
/// played it shows the rest pose. Asking it to play or wear a name that the file lacks reports missing content and does
/// nothing else; the empty name does nothing at all.
class AnimationPlayer : public Node {
public:
    /// False for null data.
    bool init(AnimationData* data);

    AnimationData* animationData() const { return data_; }
    bool hasAnimation(std::string_view name) const { return data_->rig().findClip(name) != nullptr; }
    /// In seconds, whatever the time scale; 0 for a name that the file lacks.
    float getDuration(std::string_view name) const;
    /// The clip that is playing or whose last pose is held; empty when there is none.
    std::string getCurrentAnimation() const;
    bool isLooping() const { return track_.current().loop; }
    /// False once a one-shot has ended.
    bool isPlaying() const { return !track_.isAtRest(); }

    void setTimeScale(float scale) { timeScale_ = scale; }

    void setSkin(std::string_view name);
    /// Empty until a skin is set; the file's first one is shown meanwhile.
    std::string getSkin() const { return skin_ ? skin_->name : std::string(); }
    /// Shows another frame on a bone of this node alone, over any skin. Null gives the bone its own frame back.
    void setBoneFrame(std::string_view bone, SpriteFrame* frame);

    /// Makes the clip just played one of many alike effects that start together, such as the bursts of cleared pieces:
    /// when it starts among more of them than are shown in full, it may play undrawn. Playing again leaves the crowd.
    void joinCrowd();

    /// The upright box around all that is visible at this moment, in the node's own space.
    Rect getPoseBounds() const;
    /// A frame that the pose shows at this moment, and `box`, where it lies in the bone's space that `toNode` takes
    /// into the node's own; with its opacity in the pose, and whether it adds light rather than covering. Drawing does
    /// not go through it: the faces that texts are set on read the frames, and the layout check all of it, to see
    /// which parts hide what.
    struct ShownFrame {
        const SpriteFrame* frame;
        Rect box;
        Transform toNode;
        float opacity = 1;
        bool isAdditive = false;
    };
    std::vector<ShownFrame> shownFrames() const;

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// "Name:Clip".
    std::string caption() const override;

protected:
    /// For a clip that is to be played: null, and reported, when the file lacks it.
    const Clip* requireClip(std::string_view name) const;
    /// Replaces whatever plays, and leaves the crowd.
    void startClip(const Clip& clip, bool loop);
    /// Moves the clip on by that much of its own time.
    virtual void advance(float seconds) = 0;

    Track track_;

private:
    /// What a bone shows on this node.
    struct Look {
        const Slot* slot = nullptr;
        SpriteFrame* frame = nullptr;
        Retained<SpriteFrame> replacement;
    };
    struct Picture;

    void dress();
    void reportMissing(const char* kind, std::string_view name) const;
    template <class Visitor>
    void forEachPicture(const Transform& nodeToTarget, Visitor&& visit) const;

    /// Whether a crowd would let this node be drawn; decided when it is first drawn, so that no burst appears halfway.
    bool isDrawnInItsCrowd();

    Retained<AnimationData> data_;
    const Skin* skin_ = nullptr;
    std::vector<Look> looks_;
    float timeScale_ = 1;
    std::optional<unsigned> crowdPlace_;
    std::uint64_t countedStep_ = 0;
    std::optional<bool> drawnInCrowd_;
};

}  // namespace engine
