/*
 * Checks how effect types map to files, and when those files and the nodes made from them are
 * loaded, pooled and released. Most checks ask twice: the manager whether it counts a type as
 * loaded, and the shared caches whether the data is really there. Creating an effect loads its
 * file when needed, so a test that wants to prove an unload has to look before it creates
 * anything. The last test takes one resource manager through three levels in a row and a final
 * unload.
 */
#include "engine/animation/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/graphics/SheetCache.h"
#include "support/Levels.h"
#include "support/UiTest.h"
#include "ui/effects/EffectFiles.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/effects/GameResManager.h"

namespace plumvale {
namespace {

using Type = GameAnimationType;

class EffectManagers : public UiTest {
protected:
    GameAnimationManager& animations_ = *GameAnimationManager::getInstance();
};

TEST_F(EffectManagers, EveryTypeFindsItsFile) {
    // The types are given by number, so that moving an entry of the enumeration fails here instead
    // of quietly choosing another effect.
    const std::pair<int, const char*> armatures[] = {
        {4, "Effect/Effect_Bomb/Effect_Bomb"},
        {18, "Effect/Effect_Coloring_6/Effect_Coloring_6"},
        {58, "Effect/Effect_Bowknot/TieClearEffect3"},
        {63, "Effect/Effect_ItemSpawn/Effect_ItemSpawn_3"},
        {120, "Effect/LivesVideoReminder/LivesVideoReminder"},
    };
    for (const auto& [type, file] : armatures) EXPECT_EQ(armatureFile(Type{type}), file);
    for (int type = 0; type <= 121; ++type) {
        // The range goes one past each end of the numbers that have files; 112 and 113 are gaps
        // inside it.
        EXPECT_EQ(armatureFile(Type{type}).empty(), type == 0 || type == 112 || type == 113 || type == 121) << type;
    }
    for (int type = 0; type <= 33; ++type) {
        const Node* emitter = GameParticleManager::getInstance()->createParticleWithType(GameParticleType{type});
        EXPECT_EQ(emitter == nullptr, type == 0 || type == 33) << type;
    }
    EXPECT_EQ(animations_.createSpineAnimationWithType(SpineAnimationType{7}), nullptr);
}

TEST_F(EffectManagers, WordsOfPraiseAndTheReshuffleNoticeSpeakThePlayersLanguage) {
    using enum VTLanguageType;
    for (const VTLanguageType language : {German, Japanese, Hindi}) {
        VTLanguageManager::sharedInstance()->addSupportLanguage(language);
        setLanguage(language);
        const std::string code = VTLanguageManager::getLanguageCode(language);
        EXPECT_EQ(skeletonFile(SpineAnimationType::Combo),
                  "Effect/Effect_Combo_" + code + "/Effect_Combo_" + code + ".json");
        EXPECT_NE(animations_.createSpineAnimationWithType(SpineAnimationType::Combo), nullptr) << code;
        // Unloaded on each turn so that the next language starts from its own file. The notice
        // below stays loaded on purpose, so that each change of language has to replace it.
        animations_.unloadSpineAnimationFileInfo(SpineAnimationType::Combo);
        EXPECT_NE(animations_.createArmatureWithType(Type::NoMatches, false), nullptr) << code;
    }
    // The language changed while the notice was loaded: the one that it replaced is gone.
    EXPECT_EQ(AnimationCache::findNamed("Effect_NoMatches_De"), nullptr);
    EXPECT_EQ(AnimationCache::findNamed("Effect_NoMatches_Ja"), nullptr);
    animations_.unloadArmatureFileInfo(Type::NoMatches);
    EXPECT_EQ(AnimationCache::findNamed("Effect_NoMatches_Hi"), nullptr);
}

TEST_F(EffectManagers, AHitPicksTheEffectOfItsStage) {
    EXPECT_EQ(animations_.getLockedAnimationType(LockedType::ToughGrass, 3, false), Type::BreakIcebound3);
    // The last argument changes the result for the same stage: 3 gives the third effect without it
    // and the first with it.
    EXPECT_EQ(animations_.getLockedAnimationType(LockedType::ToughGrass, 3, true), Type::BreakIcebound1);
    EXPECT_EQ(animations_.getLockedAnimationType(LockedType::CrossChain, 1, true), Type::BreakChain2);
    EXPECT_EQ(animations_.getBarrierAnimationType(ElementType::Coconut, 4, false), Type::None);
    EXPECT_EQ(animations_.getBarrierAnimationType(ElementType::MysteryBox, 4, true), Type::MysteryBox4);
    // Indexed by the value: 1 and 2 share effect 49, 3 to 5 have one each, and 0 and 6 lie outside
    // the stages and give type 0.
    const int grass[] = {0, 49, 49, 50, 51, 52, 0};
    for (int value = 0; value <= 6; ++value) {
        EXPECT_EQ(animations_.getBarrierAnimationType(ElementType::Cherry, value, false), Type{grass[value]});
    }
}

TEST_F(EffectManagers, AnArmatureSurvivesTheUnloadOfATypeThatSharesItsFile) {
    animations_.loadArmatureFileInfo(Type::Bomb);
    // Both types are loaded before either goes, so the file still has a user when the first is
    // unloaded.
    animations_.loadArmatureFileInfo(Type::SuperBomb);
    animations_.unloadArmatureFileInfo(Type::Bomb);
    EXPECT_NE(animations_.createArmatureWithType(Type::SuperBomb, false), nullptr);
}

TEST_F(EffectManagers, APurgeUnloadsEveryFile) {
    animations_.loadArmatureFileInfo(Type::Bomb);
    animations_.loadSkeletonAnimationFileInfo(SpineAnimationType::Item);
    ASSERT_NE(AnimationCache::findNamed("Effect_Bomb"), nullptr);
    animations_.purgeCachedData();
    EXPECT_FALSE(animations_.isLoaded(Type::Bomb));
    EXPECT_FALSE(animations_.isLoaded(SpineAnimationType::Item));
    EXPECT_EQ(AnimationCache::findNamed("Effect_Bomb"), nullptr);
    EXPECT_NE(animations_.createArmatureWithType(Type::Bomb, false), nullptr) << "it loads again when asked for";
}

TEST_F(EffectManagers, ThePoolIsBoundedAndGoesWithItsFile) {
    constexpr auto kItem = SpineAnimationType::Item;
    // One more than the pool holds, all retained, so the one that is turned away stays alive for
    // the checks below.
    std::vector<Retained<Skeleton>> made(GameAnimationManager::kPoolSize + 1);
    // All are taken before any is handed back, or a later creation would only return an earlier
    // skeleton from the pool.
    for (auto& skeleton : made) skeleton = animations_.createSpineAnimationWithType(kItem);
    for (auto& skeleton : made) animations_.addSpineAnimationToCache(skeleton, kItem);
    // Last in, first out: for a pool of n, skeletons 0 to n - 1 are kept, number n is refused, and
    // n - 1 comes back first.
    EXPECT_EQ(animations_.createSpineAnimationWithType(kItem), made[GameAnimationManager::kPoolSize - 1]);

    const Weak<AnimationData> file = made.front()->animationData();
    animations_.unloadSpineAnimationFileInfo(kItem);
    // Handed back after the unload, it must not be pooled, since a pooled skeleton would keep the
    // file's data alive.
    animations_.addSpineAnimationToCache(made.back(), kItem);
    // Drops the test's own references, so that only a forgotten one elsewhere could still hold the
    // data.
    made.clear();
    player::wait(0.1);
    EXPECT_EQ(file.get(), nullptr);
}

TEST_F(EffectManagers, ALevelLoadsWhatItsBoardNeedsDropsWhatTheLastOneDidAndLeavesOnlyWhatEveryLevelUses) {
    GameResManager& resources = *GameResManager::getInstance();
    resources.loadResources(levelFromRows({"14 ? 1", "? ? 2"}, R"({"f": {"0,0": "4_1"}})"));
    // Kept to compare addresses later: the same frame means that the sheet stayed loaded between
    // levels and was not read again.
    const SpriteFrame* piece = SheetCache::find("Item/Item_0_1.png");
    EXPECT_NE(piece, nullptr);
    EXPECT_NE(SheetCache::find("PeachPlatter/peach.png"), nullptr);
    EXPECT_NE(AnimationCache::findNamed("Effect_Popsicle_2"), nullptr);
    EXPECT_EQ(SheetCache::find("Pipe/tap.png"), nullptr);

    resources.loadResources(levelFromRows({"1 2", "3 4"}, R"({"b": {"1,1": "1100"}, "c": ["1|3_1,1", "3,3"]})"));
    EXPECT_EQ(SheetCache::find("Item/Item_0_1.png"), piece);
    EXPECT_EQ(SheetCache::find("PeachPlatter/peach.png"), nullptr);
    EXPECT_EQ(AnimationCache::findNamed("Effect_Popsicle_2"), nullptr);
    EXPECT_NE(SheetCache::find("Pipe/tap.png"), nullptr);
    EXPECT_TRUE(animations_.isLoaded(SpineAnimationType::Water));

    // A plain level without pipes, so the water that the last one brought in has to go while the
    // shared item effect stays.
    resources.loadResources(levelFromRows({"1 2", "3 4"}));
    EXPECT_FALSE(animations_.isLoaded(SpineAnimationType::Water));
    EXPECT_TRUE(animations_.isLoaded(SpineAnimationType::Item));
    // Effects that only a booster or a special needs are loaded when it first goes off.
    ASSERT_NE(animations_.createArmatureWithType(GameAnimationType::WinStar, false), nullptr);
    ASSERT_NE(animations_.createSpineAnimationWithType(SpineAnimationType::Cloud), nullptr);
    // Retained so that its address cannot be reused by a new skeleton, which would make the
    // comparison after the unload meaningless.
    const Retained<Skeleton> pooled = animations_.createSpineAnimationWithType(SpineAnimationType::Item);
    animations_.addSpineAnimationToCache(pooled, SpineAnimationType::Item);

    resources.unloadResources();
    // The file stays for the next level, but not the nodes that this one left in its pool.
    EXPECT_NE(animations_.createSpineAnimationWithType(SpineAnimationType::Item), pooled.get());
    EXPECT_EQ(SheetCache::find("Pipe/tap.png"), nullptr);
    EXPECT_FALSE(animations_.isLoaded(SpineAnimationType::Cloud));
    EXPECT_FALSE(animations_.isLoaded(GameAnimationType::WinStar));
    EXPECT_EQ(AnimationCache::findNamed("Effect_WinStar"), nullptr);
    // What every level uses waits for the next one.
    EXPECT_EQ(SheetCache::find("Item/Item_0_1.png"), piece);
    EXPECT_TRUE(animations_.isLoaded(SpineAnimationType::Item));
    EXPECT_TRUE(animations_.isLoaded(GameAnimationType::Bomb));
}

}  // namespace
}  // namespace plumvale
