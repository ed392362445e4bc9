#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/Skeleton.h"
#include "level/LevelTypes.h"
#include "ui/effects/EffectIds.h"

namespace plumvale {

/// Knows the file of every effect animation, loads it on first use and pools finished skeletons. What is played is
/// the caller's choice. Creation answers null for a type without a file.
class GameAnimationManager {
public:
    static constexpr std::size_t kPoolSize = 11;

    static GameAnimationManager* getInstance();

    /// Tagged with its type, and playing nothing yet.
    Armature* createArmatureWithType(GameAnimationType type, bool removeWhenFinished);
    /// A pooled node comes back as it was left: set its skin and its animation.
    Skeleton* createSpineAnimationWithType(SpineAnimationType type);
    /// The box of monthly gift `box`, 1 to 4, wearing its skin and playing nothing yet.
    Skeleton* createMonthlyBonusSpineAnimation(int box);
    /// Offers a finished skeleton for reuse. The caller still takes it out of its parent.
    void addSpineAnimationToCache(Skeleton* skeleton, SpineAnimationType type);
    /// Lets go of the pooled nodes; their files stay loaded.
    void purgeAnimationCache() { pools_.clear(); }
    /// Unloads every file that it loaded but those of the given types; the next screen loads what it needs again.
    void unloadAllBut(std::span<const GameAnimationType> armatures, std::span<const SpineAnimationType> skeletons);
    /// Unloads every file that it loaded.
    void purgeCachedData() { unloadAllBut({}, {}); }

    // Unloading a file never harms a node that plays it.
    void loadArmatureFileInfo(GameAnimationType type);
    void unloadArmatureFileInfo(GameAnimationType type);
    void loadSkeletonAnimationFileInfo(SpineAnimationType type);
    void unloadSpineAnimationFileInfo(SpineAnimationType type);
    bool isLoaded(GameAnimationType type) const { return armatures_.contains(type); }
    bool isLoaded(SpineAnimationType type) const { return skeletons_.contains(type); }

    // The effect of a hit on something of that strength, and of a special that goes off.
    static GameAnimationType getLockedAnimationType(LockedType type, LockedValue value, bool clearAll);
    static GameAnimationType getBarrierAnimationType(ElementType type, ElementValue value, bool clearAll);
    static GameAnimationType getEffectAnimationType(EffectType effect, ColorValue color = ColorValue::None);

    static void removeArmatureWhenFinished(Armature* armature, MovementEvent event, const std::string& movement);

private:
    /// The file that each type has loaded, which a change of language since then does not change.
    std::map<GameAnimationType, std::string> armatures_;
    std::map<SpineAnimationType, Retained<AnimationData>> skeletons_;
    std::map<SpineAnimationType, std::vector<Retained<Skeleton>>> pools_;
};

}  // namespace plumvale
