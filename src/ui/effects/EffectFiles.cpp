/*
 * Turns an effect's type into the path of its file in the package. Each of the three public
 * functions hands a table of rows to findName, which picks the row of the type, fills in its
 * number and, for some, the language code; the function then adds folders and, for skeletons and
 * particles, the extension. A row can cover several types by their numeric distance from its first
 * one, so the tables depend on the order of the enums. Paths are worked out anew at each call, so
 * a caller that keeps one may find it differs after a change of language.
 */
#include "ui/effects/EffectFiles.h"

#include "core/text/Format.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

/// Effects that spell out words are drawn once for each language.
constexpr bool kPerLanguage = true;

/// The file of `count` types in a row. Where each has its own, "{0}" counts them from 1.
template <class Type>
struct FileRow {
    // The type that gets number 1. The row also takes the count - 1 values after it, so inserting
    // or moving enum values inside such a run shifts the files of the types behind it.
    Type first;
    // A pattern for util::Format. Without "{0}" the whole row shares one file, as the five types
    // from BreakBox1 on share "Effect_BreakBox".
    const char* name;
    int count = 1;
    /// The name ends in "_" and the code of the game's language, as "Effect_Combo_De".
    bool perLanguage = false;
};

// Asks for the language at the time of the call, so the same type can give another path later.
// GameAnimationManager compares paths for that reason.
std::string inCurrentLanguage(const std::string& name) {
    return name + "_" + VTLanguageManager::getLanguageCode(VTLanguageManager::currentGameLanguage());
}

// Tries the rows from the top and stops at the first that covers the type, so where two rows
// overlap the upper one wins. The array comes by reference, which lets the compiler work out N for
// each table.
template <class Type, std::size_t N>
std::string findName(const FileRow<Type> (&rows)[N], Type type) {
    for (const FileRow<Type>& row : rows) {
        // The place of the type within the row, from 1. For the row of Rainbow1, with a count of
        // 3, the type two values later gets 3 and so "Effect_Rainbow_V2_3"; the value just before
        // Rainbow1 gets 0 and the one after the run gets 4, and both are passed over.
        const int number = static_cast<int>(type) - static_cast<int>(row.first) + 1;
        if (number < 1 || number > row.count) continue;
        const std::string name = util::Format(row.name, number);
        // The code goes on after the number is filled in, so it ends the name. The callers add
        // folders and extension later, which puts the code into the folder's name as well.
        return row.perLanguage ? inCurrentLanguage(name) : name;
    }
    // The mark for a type without a row. The callers test for it before they add anything, so that
    // it reaches their own callers still empty.
    return {};
}

}  // namespace

// The result has no extension, and createArmatureWithType cuts the armature's name from behind its
// last slash. A new row must therefore end in the name under which the armature is found in the
// animation cache.
std::string armatureFile(GameAnimationType type) {
    using enum GameAnimationType;
    // A bare name has a folder of the same name.
    static constexpr FileRow<GameAnimationType> kRows[] = {
        {Row, "Effect_Row"},
        {Col, "Effect_Col"},
        {Bomb, "Effect_Bomb", 2},
        {Cross, "Effect_Cross"},
        {SuperCross, "Effect_SuperCross"},
        {SuperExplode1, "Effect_SuperExplode_{0}", 2},
        {Rainbow1, "Effect_Rainbow_V2_{0}", 3},
        {RainbowTarget, "Effect_RainbowTarget"},
        {Coloring1, "Effect_Coloring_{0}", 6},
        {ItemColoring1, "Effect_ItemColoring_{0}", 6},
        {BreakIce, "Effect_BreakIce"},
        {BreakBox1, "Effect_BreakBox", 5},
        {BreakIcebound1, "BreakIcebound_{0}", 5},
        {BreakChain1, "Effect_BreakChain", 2},
        {Popsicle1, "Effect_Popsicle/Effect_Popsicle_{0}", 2},
        {NewEffect, "Effect_NewEffect"},
        {MatchHint, "Effect_MatchHint"},
        {PortalEnter, "Effect_Portal/Effect_PortalEnter"},
        {PortalExit, "Effect_Portal/Effect_PortalExit"},
        {BreakCoconut1, "Effect_BreakCoconut", 3},
        {GrapeJam, "Effect_GrapeJam"},
        {ButterflyTarget, "Effect_ButterflyTarget"},
        {Grassplot2, "Effect_Grassplot_2"},
        {Grassplot3, "Effect_Grassplot_3"},
        {Grassplot4, "Effect_Grassplot_4"},
        {Grassplot5, "Effect_Grassplot_5"},
        {IceLock1, "Effect_IceLock", 2},
        {WindmillExplode, "Effect_WindmillExplode"},
        {TieClear1, "Effect_Bowknot/TieClearEffect{0}", 5},
        {Rope, "RopeEffect"},
        {ItemSpawn1, "Effect_ItemSpawn/Effect_ItemSpawn_1"},
        {ItemSpawn2, "Effect_ItemSpawn/Effect_ItemSpawn_2"},
        {ItemSpawn3, "Effect_ItemSpawn/Effect_ItemSpawn_3"},
        {ItemSpawn4, "Effect_ItemSpawn/Effect_ItemSpawn_4"},
        {ItemSpawn5, "Effect_ItemSpawn/Effect_ItemSpawn_5"},
        {ItemSpawn6, "Effect_ItemSpawn/Effect_ItemSpawn_6"},
        {Plane1, "Effect_Plane_{0}", 6},
        {Hammer, "Effect_Hammer"},
        {Sledgehammer, "Effect_Sledgehammer"},
        {Swap, "Effect_Swap"},
        {PreBooster, "Effect_PreBooster"},
        {DoubleButterfly, "Effect_DoubleButterfly"},
        {BoosterReady, "Effect_BoosterReady"},
        {CurrentLevel, "Effect_CurrentLevel"},
        {UnlockLevel, "Effect_UnlockLevel"},
        {BonusMoves, "Effect_BonusMoves"},
        {BonusCoins, "Effect_BonusCoins"},
        {CollectCoins, "Effect_CollectCoins"},
        {NoMatches, "Effect_NoMatches", 1, kPerLanguage},
        {SkipBonus, "Effect_SkipBonus"},
        {CollectPaw, "Effect_CollectPaw"},
        {GameStar, "Effect_GameStar"},
        {WinStar, "Effect_WinStar"},
        {MapStar, "Effect_MapStar"},
        {CollectGoal, "Effect_CollectGoal"},
        {FinishGoal, "Effect_FinishGoal"},
        {TileGravity, "Effect_TileGravity"},
        {IconShine, "Effect_IconShine"},
        {MapPortal, "Effect_MapPortal"},
        {DailyBonusGiftShine, "Effect_DailyBonusGiftShine"},
        {MysteryBox1, "Effect_MysteryBox", 5},
        {Tile, "Effect_Tile"},
        {CandySwapTurned, "CandySwapEffect", 2},
        {SpecialOfferShine, "Effect_SpecialOfferShine"},
        {StarChestButton, "Effect_StarChestButton"},
        {StarChest, "Effect_StarChest"},
        {NewCrown, "Effect_NewCrown"},
        {VideoSpinReward, "Effect_VideoSpinReward"},
        {VideoSpinJackpot, "Effect_VideoSpinJackpot"},
        {PiggyBankShine, "PiggyBankShine"},
        {HardLevel, "Effect_HardLevel"},
        {SuperHardLevel, "Effect_SuperHardLevel"},
        {NewMedal, "Effect_NewMedal"},
        {SeasonRewardLock, "Effect_SeasonRewardLock"},
        {GoldenTicket, "Effect_GoldenTicket"},
        {SeasonLevelUp, "Effect_SeasonLevelUp"},
        {LivesVideoReminder, "LivesVideoReminder"},
    };
    const std::string name = findName(kRows, type);
    // Without this return the format below would make "Effect//" of an empty name, and callers
    // would take that for a file.
    if (name.empty()) return {};
    // "Effect_Row" has no slash and becomes "Effect/Effect_Row/Effect_Row".
    // "Effect_Popsicle/Effect_Popsicle_1" names its own folder, which several files can share, and
    // becomes "Effect/Effect_Popsicle/Effect_Popsicle_1".
    return util::Format(name.find('/') == std::string::npos ? "Effect/{0}/{0}" : "Effect/{0}", name);
}

std::string skeletonFile(SpineAnimationType type) {
    using enum SpineAnimationType;
    // Each file is named like its folder.
    static constexpr FileRow<SpineAnimationType> kFolders[] = {
        {Dog, "Effect/DogEffect_1"},
        {Combo, "Effect/Effect_Combo", 1, kPerLanguage},
        {Item, "Spine/Effect_Item"},
        {Butterfly, "Spine/Effect_Butterfly"},
        {Bubble, "Spine/Effect_Bubble"},
        {BubbleSpawn, "Spine/Effect_BubbleSpawn"},
        {RoleSuccess, "Spine/Effect_RoleSuccess"},
        {Jar, "Spine/Effect_Jar"},
        {Vacuums, "Spine/Effect_Vacuums"},
        {DrinkSpawn, "Spine/Effect_DrinkSpawn"},
        {Water, "Spine/Effect_Water"},
        {Bucket, "Spine/Effect_Bucket"},
        {Flower, "Spine/Effect_Flower"},
        {Cloud, "Spine/Effect_Cloud"},
        {Pinata, "Spine/Effect_Pinata"},
        {Rabbit, "Spine/Effect_Rabbit"},
        {Firecracker, "Spine/Effect_Firecracker"},
        {Rope, "Spine/Effect_Rope"},
        {MonthlyBonus, "Spine/Effect_MonthlyBonus"},
        {UnlimitedReward, "Spine/Effect_UnlimitedReward"},
        {ChallengeReward, "Spine/Effect_ChallengeReward"},
        {ClaimReward, "Spine/Effect_ClaimReward"},
        {Role, "Spine/Effect_Role"},
        {DreamlandReward, "Spine/Effect_DreamlandReward"},
        {ValentineFrame, "Spine/Effect_ValentineFrame"},
        {UniqueFrame1002, "Spine/Effect_UniqueFrame1002"},
    };
    const std::string folder = findName(kFolders, type);
    // Repeats the part from the first slash on: "Spine/Effect_Jar" gives
    // "Spine/Effect_Jar/Effect_Jar.json". Each row needs exactly one slash. With none, substr
    // would throw, and with two, the middle folder would be repeated too.
    return folder.empty() ? folder : folder + folder.substr(folder.find('/')) + ".json";
}

std::string particleFile(GameParticleType type) {
    using enum GameParticleType;
    // Some of these names, such as Butterfly or MapStar, also exist in the other enums, but here
    // they are values of GameParticleType. A row goes by the numbers of that enum alone.
    static constexpr FileRow<GameParticleType> kRows[] = {
        {Butterfly, "Effect_Butterfly"},
        {Paws, "Effect_Paws"},
        {BonusCoins, "Particle_BonusCoins"},
        {MapStar, "Particle_MapStar"},
        {MapPortal, "Particle_MapPortal"},
        {Coloring, "Particle_Coloring"},
        {Windmill, "Particle_Windmill"},
        {ReadyExplode, "Particle_ReadyExplode"},
        {Tile, "Particle_Tile"},
        {DailyBonusGift, "Particle_DailyBonusGift"},
        {DailyBonusGiftReward, "Particle_DailyBonusGiftReward"},
        {StarChestReward1, "Particle_StarChestReward_{0}", 4},
        {PortalEnter, "Particle_PortalEnter"},
        {PortalExit, "Particle_PortalExit"},
        {Fireworks1, "Particle_Fireworks{0}", 2},
        {VideoSpinReward1, "Particle_VideoSpinReward_{0}", 2},
        {SpecialOfferShine1, "Particle_SpecialOfferShine_{0}", 2},
        {Badge, "Particle_Badge"},
        {Christmas, "Particle_Christmas"},
        {HardLevel1, "Particle_HardLevel_{0}", 2},
        {SuperHardLevel1, "Particle_SuperHardLevel_{0}", 2},
        {EnergyLight1, "EnergyLight_Lizi{0}", 2},
        {MonthlyBonus, "Effect_MonthlyBonus_Lizi1"},
    };
    const std::string name = findName(kRows, type);
    // All particles lie in one folder, so the type after Fireworks1 gives
    // "Particle/Particle_Fireworks2.plist". GameParticleManager cuts the path at its last slash to
    // get the folder back.
    return name.empty() ? name : "Particle/" + name + ".plist";
}

}  // namespace plumvale
