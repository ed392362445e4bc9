/*
 * Emits particles by a recipe and draws them as textured quads. Each update ages the live ones,
 * removes the expired and then adds new ones, whose random traits are all picked at birth. Drawing
 * derives place, size, turn and opacity from the age, so nothing accumulates from step to step.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;

// Treats the values as evenly spaced points over a life: for 0, 1, 0 a share of 0.25 falls at
// position 0.5 and gives 0.5. The list must not be empty.
float valueAlong(const std::vector<float>& values, float share) {
    const float position = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // The end of a life, or a list of one value, has no next point to blend with.
    if (index + 1 >= values.size()) return values.back();
    return std::lerp(values[index], values[index + 1], position - static_cast<float>(index));
}

ParticleEmitter* createFrom(const Value& description, const std::string& folder, const std::string& source) {
    const auto recipe = ParticleRecipe::fromValue(description);
    if (recipe) return build<ParticleEmitter>(*recipe, TextureCache::load(folder + recipe->texture));
    Log::error("Malformed particle description in " + source);
    return nullptr;
}

}  // namespace

ParticleEmitter* ParticleEmitter::create(const std::string& file) {
    if (!Files::fileExists(file)) {
        Log::missingContent(ContentKind::Particles, file);
        return nullptr;
    }
    const auto description = PropertyList::read(file);
    return description ? createFrom(*description, Files::folderOf(file), file) : nullptr;
}

ParticleEmitter* ParticleEmitter::create(const Value& description, const std::string& folder) {
    return createFrom(description, folder, folder);
}

bool ParticleEmitter::init(const ParticleRecipe& recipe, Texture* texture) {
    static std::uint32_t emittersMade = 0;
    constexpr std::uint32_t kSeedStride = 0x9e3779b9;
    // Gives each emitter its own sequence. The state must not be zero, or `pick` would stay at
    // zero for good; as the stride is odd, that happens only when the count itself wraps round to
    // zero.
    randomState_ = ++emittersMade * kSeedStride;

    recipe_ = recipe;
    texture_ = texture;
    positions_ = recipe.attached ? ParticlePositions::Attached : ParticlePositions::Free;
    // The burst, plus all births within the longest life, plus a little room: a burst of 10 at 20
    // a second, living up to 2 seconds, reserves 52.
    const float mostAlive = static_cast<float>(recipe.burst) + recipe.rate * recipe.life.high + 2;
    particles_.reserve(static_cast<std::size_t>(std::min<float>(mostAlive, kMostParticles)));
    return texture != nullptr;
}

void ParticleEmitter::restart() {
    particles_.clear();
    // Without a last position the next step fires the burst again, and no trail is drawn from the
    // old place.
    lastWorldPosition_.reset();
    elapsed_ = 0;
    particlesDue_ = 0;
    emitting_ = true;
}

void ParticleEmitter::setTexture(Texture* texture) {
    if (texture) texture_ = texture;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float seconds) {
    // Ageing comes before emission, because newborns already get their exact age from `emit`.
    // Clearing out the expired first also makes room under the limit.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(seconds);
    // Stays last, since leaving the parent may free this node.
    if (removesWhenDone_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleEmitter::emit(float seconds) {
    const Vec2 here = toWorld({});
    if (!lastWorldPosition_) {
        for (int i = 0; i < recipe_.burst; ++i) addParticle(here, 0);
    }
    const Vec2 before = lastWorldPosition_.value_or(here);
    lastWorldPosition_ = here;

    // Births are spread over the way since the last step, so that a fast emitter leaves a trail and not clumps.
    particlesDue_ += recipe_.rate * seconds;
    // The fraction is carried over: 1.5 births due make one now and leave 0.5, so the next 1.5
    // make two.
    const int births = static_cast<int>(particlesDue_);
    particlesDue_ -= static_cast<float>(births);
    for (int i = 1; i <= births; ++i) {
        // With 4 births the first lies a quarter of the way along and is three quarters of a step
        // old; the last is born here at age 0.
        const float share = static_cast<float>(i) / static_cast<float>(births);
        addParticle(lerp(before, here, share), seconds * (1 - share));
    }

    elapsed_ += seconds;
    if (recipe_.duration != ParticleRecipe::kForever && elapsed_ >= recipe_.duration) emitting_ = false;
}

float ParticleEmitter::pick(ParticleRecipe::Range range) {
    // One round of xorshift32; the top 24 bits fill a float exactly.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The fraction stays below 1, as its numerator is at most one less than the divisor.
    return std::lerp(range.low, range.high, static_cast<float>(randomState_ >> 8) / (1 << 24));
}

void ParticleEmitter::addParticle(Vec2 birthplace, float age) {
    // Births over the limit are lost, not put off.
    if (particles_.size() >= kMostParticles) return;
    // One angle serves both the offset by radius and the velocity, so with positive values
    // particles fly straight outwards.
    const float degrees = pick(recipe_.direction);
    const Vec2 direction = Vec2::fromAngle(toRadians(degrees));
    const Vec2 inArea{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    // The modulo below keeps the index in the list even if the pick equals its size. There must be
    // at least one colour.
    const auto colorIndex = static_cast<std::size_t>(pick({0, static_cast<float>(recipe_.colors.size())}));
    particles_.push_back({
        .age = age,
        .life = pick(recipe_.life),
        .birthplace = birthplace,
        .start = recipe_.area.at(inArea) + direction * pick(recipe_.radius),
        .velocity = direction * pick(recipe_.speed),
        .size = pick(recipe_.size),
        .rotation = pick(recipe_.rotation) - (recipe_.aligned ? degrees : 0),
        .spin = pick(recipe_.spin),
        .flutter = pick(recipe_.flutter),
        .color = recipe_.colors[colorIndex % recipe_.colors.size()],
    });
}

Vec2 ParticleEmitter::positionOf(const Particle& particle) const {
    const float age = particle.age;
    const float drag = recipe_.drag;
    if (drag == 0) return particle.start + particle.velocity * age + recipe_.gravity * (age * age / 2);
    // Speed decays exponentially under drag, and this is the time that undragged flight would take
    // to get as far: drag 1 at age 1 gives about 0.63. `expm1` stays accurate where drag times age
    // is tiny. Zero drag would divide by zero, hence the plain parabola above.
    const float coasted = -std::expm1(-drag * age) / drag;
    return particle.start + particle.velocity * coasted + recipe_.gravity * ((age - coasted) / drag);
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    const Paint paint{texture_, recipe_.additive ? Blend::Additive : Blend::Normal};
    const float tallness = texture_->size().height / texture_->size().width;
    // One unit wide and centred, so scaling by the width gives the final size; a texture of 64 by
    // 32 is 0.5 tall.
    const Quad quad{Rect(-0.5f, -tallness / 2, 1, tallness)};

    for (const Particle& particle : particles_) {
        // Capped, because a particle born partway through a step may be past its life before the
        // next update removes it.
        const float share = std::min(particle.age / particle.life, 1.f);
        const float width = particle.size * valueAlong(recipe_.scale, share);
        // Squeezes the height through zero and mirrors it, like a turning leaf; a flutter of 1 is
        // one full turn a second, and 0 leaves the height alone.
        const float tumble = std::cos(2 * kPi * particle.flutter * particle.age);
        const Transform placement = Transform::compose(
            positionOf(particle), particle.rotation + particle.spin * particle.age, {width, width * tumble});

        Transform emitter = toWorld;
        // Only the origin is fixed at birth; the emitter's present rotation and scale still apply
        // to free particles.
        if (positions_ == ParticlePositions::Free) emitter.origin = particle.birthplace;
        const Color color = particle.color * displayedColor();
        const float opacity = std::clamp(valueAlong(recipe_.opacity, share), 0.f, 1.f);
        renderer.drawQuad(paint, emitter * placement, quad, lerp(color.withAlpha(0), color, opacity));
    }
}

}  // namespace engine
