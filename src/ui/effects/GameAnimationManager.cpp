/*
 * Creates the armatures and skeletons of effects, and chooses which effect suits a hit or a
 * special. The maps record what each type has loaded: a path for an armature, the data itself for
 * a skeleton, and beside them a pool of finished skeletons. Creation loads what is missing through
 * the same methods that GameResManager uses to load ahead, so either may come first. The functions
 * that choose an effect are static and touch none of this state.
 */
#include "ui/effects/GameAnimationManager.h"

#include "core/text/Format.h"
#include "engine/animation/AnimationCache.h"
#include "ui/effects/EffectFiles.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

using Type = GameAnimationType;

// The stages of tough grass, crates and mystery boxes. Grass has one effect fewer, as two of its
// strengths share one.
constexpr int kMostStages = 5;

/// The effect for that stage of a run of `stages`; a hit that takes them all looks like the last one.
Type stageOf(Type first, int stages, int value, bool clearAll) {
    // Comes before the range check, so a hit that clears all gets the first effect of the run
    // whatever the value is. Otherwise a value of 0 or one above `stages` gives None.
    if (clearAll) return first;
    return value >= 1 && value <= stages ? nthOf(first, value) : Type::None;
}

/// The two thinnest stages of grass share an effect.
Type grassStage(int value, bool clearAll) {
    // Strengths 1 and 2 both ask for stage 1, 3 asks for stage 2 and 5 for stage 4. Strength 6
    // would ask for stage 5 of 4 and gets None, as does 0, which turns into -1.
    return stageOf(Type::Grassplot2, kMostStages - 1, value == 1 ? value : value - 1, clearAll);
}

// Takes the effect of the last hit first. The effects of chains and ice are numbered in the order
// of the hits: a chain of strength 2 shows BreakChain1, then at strength 1 BreakChain2. That is
// the reverse of stageOf, where value 1 stands for the first of the run.
Type eitherOfTwo(Type last, Type first, int value) {
    return value == 1 ? last : value == 2 ? first : Type::None;
}

/// A copy, for a loop that erases from the map.
template <class Key, class Value>
std::vector<Key> keysOf(const std::map<Key, Value>& map) {
    std::vector<Key> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

GameAnimationManager* GameAnimationManager::getInstance() {
    // Made at the first call and not deleted, so the pointer may be kept.
    static auto* instance = new GameAnimationManager;
    return instance;
}

Armature* GameAnimationManager::createArmatureWithType(GameAnimationType type, bool removeWhenFinished) {
    const std::string file = armatureFile(type);
    if (file.empty()) return nullptr;
    // From "Effect/Effect_Portal/Effect_PortalEnter" this leaves "Effect_PortalEnter", the key in
    // the animation cache.
    const std::string name = file.substr(file.rfind('/') + 1);

    // A change of language since the file was loaded asks for another one.
    if (const auto loaded = armatures_.find(type); loaded != armatures_.end() && loaded->second != file) {
        // The old record has to go first, because loadArmatureFileInfo leaves a type alone that
        // already has one.
        unloadArmatureFileInfo(type);
    }
    // Types share files, so unloading one type may have taken the file of another that still counts as loaded.
    if (!AnimationCache::findNamed(name)) armatures_.erase(type);
    // Does nothing if the record passed both checks above. Otherwise it loads the file for the
    // present language and records its path.
    loadArmatureFileInfo(type);
    Armature* armature = Armature::create(AnimationCache::findNamed(name));
    // If the load brought no data, the type still has its record. The next call finds the name
    // missing from the cache, erases the record and tries again.
    if (!armature) return nullptr;

    armature->setTag(toInt(type));
    if (removeWhenFinished) armature->setMovementHandler(removeArmatureWhenFinished);
    return armature;
}

Skeleton* GameAnimationManager::createSpineAnimationWithType(SpineAnimationType type) {
    if (auto& pool = pools_[type]; !pool.empty()) {
        Skeleton* skeleton = pool.back();
        // The pool may be the last owner, and pop_back would then destroy the node before the
        // caller gets it.
        ReleasePool::hold(skeleton);
        pool.pop_back();
        return skeleton;
    }
    loadSkeletonAnimationFileInfo(type);
    // A type without a file, or with one that failed to load, has no entry, and at() would throw
    // for it.
    return isLoaded(type) ? Skeleton::create(skeletons_.at(type)) : nullptr;
}

Skeleton* GameAnimationManager::createMonthlyBonusSpineAnimation(int box) {
    Skeleton* skeleton = createSpineAnimationWithType(SpineAnimationType::MonthlyBonus);
    // Box 2 wears "Box_2". Setting the skin each time also replaces the one that a pooled node
    // wore before.
    if (skeleton) skeleton->setSkin("Box_" + std::to_string(box));
    return skeleton;
}

void GameAnimationManager::addSpineAnimationToCache(Skeleton* skeleton, SpineAnimationType type) {
    // A node that outlived its file would keep the file's texture in memory.
    if (!skeleton || !isLoaded(type)) return;
    auto& pool = pools_[type];
    // A node that is already in the pool is refused, as it would later be handed out twice. Beyond
    // kPoolSize the pool takes no share in the node, which then lives as long as its other owners
    // keep it.
    if (pool.size() < kPoolSize && std::ranges::find(pool, skeleton, &Retained<Skeleton>::get) == pool.end()) {
        pool.emplace_back(skeleton);
    }
}

void GameAnimationManager::unloadAllBut(std::span<const GameAnimationType> armatures,
                                        std::span<const SpineAnimationType> skeletons) {
    // Unloading erases from the map, which would invalidate the iterator of a loop over the map
    // itself. If a dropped type shares its file with a kept one, the kept one can lose it here;
    // createArmatureWithType notices that and loads it again.
    for (const GameAnimationType type : keysOf(armatures_)) {
        if (std::ranges::count(armatures, type) == 0) unloadArmatureFileInfo(type);
    }
    for (const SpineAnimationType type : keysOf(skeletons_)) {
        if (std::ranges::count(skeletons, type) == 0) unloadSpineAnimationFileInfo(type);
    }
}

void GameAnimationManager::loadArmatureFileInfo(GameAnimationType type) {
    const std::string file = armatureFile(type);
    // try_emplace reports false for a type with a record, so repeated calls load nothing and the
    // recorded path stays.
    if (!file.empty() && armatures_.try_emplace(type, file).second) ResourceManager::loadArmatureFileInfo(file);
}

void GameAnimationManager::unloadArmatureFileInfo(GameAnimationType type) {
    // Unloads the recorded path, not the one armatureFile would give now, which may be that of
    // another language. A type without a record is passed over.
    if (auto entry = armatures_.extract(type)) ResourceManager::unloadArmatureFileInfo(entry.mapped());
}

void GameAnimationManager::loadSkeletonAnimationFileInfo(SpineAnimationType type) {
    if (isLoaded(type)) return;
    const std::string file = skeletonFile(type);
    // A failed load leaves no entry, so the next call tries again.
    if (AnimationData* data = file.empty() ? nullptr : AnimationData::load(file)) skeletons_.emplace(type, data);
}

void GameAnimationManager::unloadSpineAnimationFileInfo(SpineAnimationType type) {
    // The pooled nodes go before the texture that they would keep in memory.
    pools_.erase(type);
    if (auto entry = skeletons_.extract(type)) entry.mapped()->dropCachedTexture();
}

// `value` is the strength that was hit. Chains and ice go by it alone, even when the hit clears
// all.
GameAnimationType GameAnimationManager::getLockedAnimationType(LockedType type, LockedValue value, bool clearAll) {
    switch (type) {
        case LockedType::Chain:
        case LockedType::CrossChain: return eitherOfTwo(Type::BreakChain2, Type::BreakChain1, value);
        case LockedType::ToughGrass: return stageOf(Type::BreakIcebound1, kMostStages, value, clearAll);
        case LockedType::Grass: return grassStage(value, clearAll);
        case LockedType::Ice: return eitherOfTwo(Type::IceLock2, Type::IceLock1, value);
        default: return Type::None;
    }
}

GameAnimationType GameAnimationManager::getBarrierAnimationType(ElementType type, ElementValue value, bool clearAll) {
    constexpr int kCoconutStages = 3;
    switch (type) {
        case ElementType::Crate: return stageOf(Type::BreakBox1, kMostStages, value, clearAll);
        case ElementType::Coconut: return stageOf(Type::BreakCoconut1, kCoconutStages, value, clearAll);
        case ElementType::GrapeJam: return Type::GrapeJam;
        case ElementType::Cherry: return grassStage(value, clearAll);
        // Goes by the value even if the hit clears all, unlike the crate and the coconut.
        case ElementType::MysteryBox: return stageOf(Type::MysteryBox1, kMostStages, value, false);
        default: return Type::None;
    }
}

// The colour has no influence. Specials not listed here, such as Rainbow and Coloring, give None.
GameAnimationType GameAnimationManager::getEffectAnimationType(EffectType effect, ColorValue) {
    switch (effect) {
        case EffectType::Row:
        case EffectType::ButterflyRow: return Type::Row;
        case EffectType::Column:
        case EffectType::ButterflyColumn: return Type::Col;
        case EffectType::Bomb:
        case EffectType::ButterflyBomb: return Type::Bomb;
        case EffectType::Cross: return Type::Cross;
        case EffectType::SuperCross: return Type::SuperCross;
        case EffectType::SuperBomb: return Type::SuperBomb;
        default: return Type::None;
    }
}

void GameAnimationManager::removeArmatureWhenFinished(Armature* armature, MovementEvent event, const std::string&) {
    // The handler also hears of other events, which must not end the effect early. The removal may
    // destroy the armature, so nothing may use it afterwards.
    if (event == MovementEvent::Complete) armature->removeFromParent();
}

}  // namespace plumvale
