#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/animation/Armature.h"

namespace engine {
class ParticleEmitter;
}

namespace plumvale {

enum class UIAnimationRes { None = 0 };
enum class UIAnimationID { None = 0 };
enum class UIAnimationParticle { None = 0 };

/// Plays armatures for screens. Its own catalogue is empty: every armature and particle is one of the game's, which
/// `GameAnimationManager` and `GameParticleManager` load.
class UIAnimationLoader {
public:
    static UIAnimationLoader* sharedInstance();

    /// Does nothing without an armature or a name.
    static void playArmature(Armature* armature, const std::string& movement, bool removeWhenDone, bool loop);
    static void didPlayArmature(Armature* armature, MovementEvent event, const std::string& movement);

    bool isLoaded(UIAnimationRes) const { return false; }
    void load(UIAnimationRes) {}
    void unload(UIAnimationRes) {}
    std::string getArmatureJsonFile(UIAnimationRes) const { return {}; }
    std::vector<std::string> getTextureFiles(UIAnimationRes) const { return {}; }
    std::string getArmatureName(UIAnimationID) const { return {}; }
    UIAnimationRes getAnimationRes(UIAnimationID) const { return UIAnimationRes::None; }
    Armature* getArmature(UIAnimationID) const { return nullptr; }
    std::string getParticleFile(UIAnimationParticle) const { return {}; }
    std::vector<std::string> getParticleTextureFiles(UIAnimationParticle) const { return {}; }
    ParticleEmitter* getPartcile(UIAnimationParticle) const { return nullptr; }
    void unloadPartcile(UIAnimationParticle) {}
};

}  // namespace plumvale
