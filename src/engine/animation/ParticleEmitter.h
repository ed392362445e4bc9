#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// `Free` particles stay where they were born when the emitter moves on; `Attached` ones move with it.
enum class ParticlePositions { Free, Attached };

/// Throws particles from its position as a recipe says, from the moment it is on stage. It has no size.
class ParticleEmitter : public Node {
public:
    /// Null when the file is missing, which is reported, or malformed, which is logged.
    static ParticleEmitter* create(const std::string& file);
    /// From a property list that has been read already. `folder`, with its closing slash, holds the texture.
    static ParticleEmitter* create(const Value& description, const std::string& folder);

    bool init(const ParticleRecipe& recipe, Texture* texture);

    /// The live particles finish their lives.
    void stopEmitting() { emitting_ = false; }
    /// Drops the live particles and starts over.
    void restart();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Leaves its parent once emission has ended and the last particle has died.
    void setRemoveWhenDone(bool remove) { removesWhenDone_ = remove; }
    void setParticlePositions(ParticlePositions positions) { positions_ = positions; }
    /// A null texture is ignored.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Only its age changes: everything else about a particle follows from its birth.
    struct Particle {
        float age;
        float life;
        /// Where in the world the emitter was.
        Vec2 birthplace;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float flutter;
        Color color;
    };

    void emit(float seconds);
    void addParticle(Vec2 birthplace, float age);
    float pick(ParticleRecipe::Range range);
    Vec2 positionOf(const Particle& particle) const;

    ParticleRecipe recipe_;
    Retained<Texture> texture_;
    std::vector<Particle> particles_;
    /// Not the game's generator: how many sparks fly must never change which piece falls next.
    std::uint32_t randomState_ = 0;
    /// Nothing until the first step of an emission.
    std::optional<Vec2> lastWorldPosition_;
    float elapsed_ = 0;
    float particlesDue_ = 0;
    ParticlePositions positions_ = ParticlePositions::Free;
    bool emitting_ = true;
    bool removesWhenDone_ = false;
};

}  // namespace engine
