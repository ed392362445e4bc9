/*
 * Makes particle emitters by type and keeps each description that it has read, so later emitters
 * of that type need no file access.
 */
#include "ui/effects/GameParticleManager.h"

#include "engine/system/PropertyList.h"
#include "ui/effects/EffectFiles.h"

namespace plumvale {

GameParticleManager* GameParticleManager::getInstance() {
    static auto* instance = new GameParticleManager;
    return instance;
}

std::string GameParticleManager::getParticleFile(GameParticleType type) {
    return particleFile(type);
}

ParticleEmitter* GameParticleManager::createParticleWithType(GameParticleType type) {
    const std::string file = getParticleFile(type);
    if (file.empty()) return nullptr;
    if (!descriptions_.contains(type)) {
        std::optional<Value> description = PropertyList::read(file);
        // A failed read leaves no entry, so the next call reads the file again.
        if (!description) return nullptr;
        descriptions_.emplace(type, std::move(*description));
    }
    // The second argument is the file's folder with its slash, "Particle/".
    return ParticleEmitter::create(descriptions_.at(type), file.substr(0, file.rfind('/') + 1));
}

}  // namespace plumvale
