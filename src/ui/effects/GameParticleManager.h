#pragma once

#include <map>
#include <string>

#include "engine/animation/ParticleEmitter.h"
#include "engine/system/Value.h"
#include "ui/effects/EffectIds.h"

namespace plumvale {

/// Makes the game's particle effects, and reads each description once.
class GameParticleManager {
public:
    static GameParticleManager* getInstance();

    /// Empty for a type without a file.
    static std::string getParticleFile(GameParticleType type);
    /// Null when the type has no file or the file cannot be read.
    ParticleEmitter* createParticleWithType(GameParticleType type);

private:
    std::map<GameParticleType, Value> descriptions_;
};

}  // namespace plumvale
