/*
 * Maps a skeleton's id to the package path of its files, without an extension, and tells whether
 * its data is JSON. Both lookups go through `findFile`, which scans one constant table, so a path
 * and its form come from the same row. `getFilePrefix` then puts "Spine/" in front and expands the
 * '*' shorthand. Nothing is loaded or cached here and no state changes, so the calls can come in
 * any order. An id becomes usable once it has a row in the table; until then it has no path.
 */
#include "ui/animation/UISpineRes.h"

#include <algorithm>
#include <string_view>

namespace plumvale {
namespace {

using enum UISpineFileID;

// Lets a row end in a word instead of a bare `true`.
constexpr bool kJson = true;

// One row of the table. It is an aggregate, so a row gives its values in the order of the fields
// and may leave out the last.
struct SpineFile {
    UISpineFileID id;
    /// Below "Spine/". A '*' stands for the name of its folder.
    std::string_view path;
    // A row that says nothing here counts as not JSON, so a JSON skeleton has to end in `kJson`.
    bool isJson = false;
};

// The order of the rows carries no meaning, except that of two rows with the same id the first
// would win. A path is spelled out without '*' where the file's name differs from its folder's, as
// with FishAni in ElementFish, or where one folder holds several skeletons, as with MergeRole_1 to
// MergeRole_12.
constexpr SpineFile kFiles[] = {
    {Dog, "DogEffect_1/*"},
    {Combo, "Effect_Combo/*"},
    {Item, "Effect_Item/*"},
    {Butterfly, "Effect_Butterfly/*"},
    {Bubble, "Effect_Bubble/*"},
    {BubbleSpawn, "Effect_BubbleSpawn/*"},
    {RoleSuccess, "Effect_RoleSuccess/*"},
    {Jar, "Effect_Jar/*"},
    {Vacuums, "Effect_Vacuums/*"},
    {DrinkSpawn, "Effect_DrinkSpawn/*"},
    {Water, "Effect_Water/*"},
    {Bucket, "Effect_Bucket/*"},
    {Flower, "Effect_Flower/*"},
    {Cloud, "Effect_Cloud/*"},
    {Pinata, "Effect_Pinata/*"},
    {Rabbit, "Effect_Rabbit/*"},
    {Firecracker, "Effect_Firecracker/*"},
    {Rope, "Effect_Rope/*"},
    {BoomBox, "Effect_BoomBox/*"},
    {Hose, "ElementHose/*"},
    {CrackerBox, "ElementCrackerBox/*"},
    {EnergyBall, "ElementEnergyBall/*"},
    {Paint, "ElementPaint/*"},
    {HoneyJar, "ElementHoneyJar/*"},
    {Birdhouse, "ElementBirdhouse/*"},
    {Bird, "ElementBird/*"},
    {ColoredBox, "ElementColoredBox/*"},
    {Dice, "ElementDice/*"},
    {FireworkBox, "ElementFireworkBox/*"},
    {FireworkExplode, "FireworkExplode/*"},
    {Mirror, "ElementMirror/*"},
    {Popcorn, "ElementPopcorn/*"},
    {Popper, "ElementPopper/*"},
    {UFO, "Elements/ElementUFO/*"},
    {Coffer, "Elements/ElementCoffer/*"},
    {Key, "Elements/ElementKey/*"},
    {Fish, "Elements/ElementFish/FishAni", kJson},
    {BigFishBox, "Elements/ElementBigFishBox/BigFishBoxAni", kJson},
    {SmallFishBox, "Elements/ElementSmallFishBox/SmallFishBoxAni", kJson},
    {ChemicalBeaker, "Elements/ElementChemicalBeaker/*"},
    {ChemistryReactor, "Elements/ElementChemistryReactor/*"},
    {Chick, "Elements/ElementChick/*"},
    {MonthlyBonus, "Effect_MonthlyBonus/*"},
    {Clock, "Effect_Clock/*"},
    {UnlimitedReward, "Effect_UnlimitedReward/*"},
    {ChallengeReward, "Effect_ChallengeReward/*", kJson},
    {Role, "Effect_Role/*"},
    {DreamlandReward, "Effect_DreamlandReward/*"},
    {TreasureRewardUnlock, "TreasureRewardUnlock/*"},
    {BalloonVideoAd, "BalloonVideoAd/*"},
    {BalloonVideoAdReward, "BalloonVideoAdReward/*"},
    {EasterSaleDog, "EasterSale/EasterSale_Dog", kJson},
    {WinStreak, "WinStreak/*"},
    {BoxReward, "BoxReward/*"},
    {BoatRaceRibbon, "RaceChallenge/BoatRaceFinished/RaceAlertRankRibbonEffect"},
    {BalloonRaceRibbon, "RaceChallenge/BalloonRaceFinished/RaceAlertSpeedRibbonEffect"},
    {RaceBoxShine, "RaceChallenge/RaceBoxShine/RaceRewardAlertLightEffect"},
    {PiggyBankCollectCoins, "PiggyBankCollectCoins/*"},
    {PiggyBankOpen, "PiggyBankOpen/*"},
    {PiggyBankDiscount, "PiggyBankDiscount/*"},
    {PiggyBankOpenShine, "PiggyBankOpenShine/*"},
    {LuckyCouponShine, "LuckyCouponShine/*"},
    {BonusCoins, "BonusCoins/Effect_BonusCoins", kJson},
    {CollectCoins, "CollectCoins/*"},
    {LevelCompleteRole, "LevelCompleteRole/*"},
    {LevelCompleteTitleEn, "LevelCompleteTitle_En/*"},
    {LevelCompleteTitleRu, "LevelCompleteTitle_Ru/*"},
    {LevelCompleteTitlePt, "LevelCompleteTitle_Pt/*"},
    {LevelCompleteTitleEs, "LevelCompleteTitle_Es/*"},
    {LevelCompleteTitleZh, "LevelCompleteTitle_Zh/*"},
    {LevelCompleteTitleZht, "LevelCompleteTitle_Zht/*"},
    {LevelCompleteTitleDe, "LevelCompleteTitle_De/*"},
    {LevelCompleteTitleIt, "LevelCompleteTitle_It/*"},
    {LevelCompleteTitleFr, "LevelCompleteTitle_Fr/*"},
    {LevelCompleteTitleJa, "LevelCompleteTitle_Ja/*"},
    {LevelCompleteTitleKo, "LevelCompleteTitle_Ko/*"},
    {LevelCompleteTitleVi, "LevelCompleteTitle_Vi/*"},
    {LevelCompleteTitleTr, "LevelCompleteTitle_Tr/*"},
    {LevelCompleteTitleTh, "LevelCompleteTitle_Th/*"},
    {LevelCompleteTitleId, "LevelCompleteTitle_Id/*"},
    {LevelCompleteTitleHi, "LevelCompleteTitle_Hi/*"},
    {ValentineFrame, "Effect_ValentineFrame/*"},
    {HarvestFrame, "Effect_UniqueFrame1002/*"},
    {CurrencyCollect, "Merge/CurrencyCollect/*"},
    {ItemCreate, "Merge/ItemCreate/*"},
    {ItemProduceEnergy, "Merge/ItemProduceEnergy/*"},
    {ItemHint, "Merge/ItemHint/*"},
    {ItemMerge, "Merge/ItemMerge/*"},
    {ItemAccelerate, "Merge/ItemAccelerate/*"},
    {ItemDisappear, "Merge/ItemDisappear/*"},
    {ItemUnlock, "Merge/ItemUnlock/*"},
    {MergeItemRainbow, "Merge/MergeItemRainbow/*"},
    {MergeItemScissors, "Merge/MergeItemScissors/*"},
    {MergeInventoryIcon, "Merge/MergeInventoryIcon/*"},
    {MergeInventoryShine, "Merge/MergeInventoryShine/*"},
    {MergeOrderSubmit, "Merge/MergeOrderSubmit/*"},
    {MergeOrderShine, "Merge/MergeOrderShine/*"},
    {MergeRole1, "Merge/MergeRole/MergeRole_1"},
    {MergeRole2, "Merge/MergeRole/MergeRole_2"},
    {MergeRole3, "Merge/MergeRole/MergeRole_3"},
    {MergeRole4, "Merge/MergeRole/MergeRole_4"},
    {MergeRole5, "Merge/MergeRole/MergeRole_5"},
    {MergeRole6, "Merge/MergeRole/MergeRole_6"},
    {MergeRole7, "Merge/MergeRole/MergeRole_7"},
    {MergeRole8, "Merge/MergeRole/MergeRole_8"},
    {MergeRole9, "Merge/MergeRole/MergeRole_9"},
    {MergeRole10, "Merge/MergeRole/MergeRole_10"},
    {MergeRole11, "Merge/MergeRole/MergeRole_11"},
    {MergeRole12, "Merge/MergeRole/MergeRole_12"},
    {MergeCategoryBox, "Merge/MergeCategoryBoxAni/*"},
    {UpgradeBuildingCloud, "Town/UpgradeBuildingCloud/*"},
    {UpgradeBuildingFence, "Town/UpgradeBuildingFence/*"},
    {TownLevelUpTitle, "Town/TownLevelUpTitle/*"},
    {TownLevelUpShine, "Town/TownLevelUpShine/*"},
    {Submarine, "Submarine/*", kJson},
    {SubmarineLight, "Submarine/Submarine_Light", kJson},
    {SubmarineBackground, "Submarine/Submarine_Bg", kJson},
    {SubmarineSea, "Submarine/SubmarineSea"},
    {MainItemCollect, "MainMenu/MainItemCollect/*"},
    {StarChallengeItem, "MainMenu/StarChallengeItem/*"},
    {MissionChestShine, "Mission/MissionChestShine/*"},
    {MissionClaimReward, "Mission/MissionClaimReward/*"},
    {MissionCollectMedal, "Mission/MissionCollectMedal/*"},
    {MissionItem, "Mission/MissionItem/*"},
    {PartyPinata, "Merge/PinataParty/PartyPinata/*"},
    {SmashPinata, "Merge/PinataParty/SmashPinata/*"},
};

// Gives a pointer into the constant table, which lives as long as the program, so callers have
// nothing to free. Null means that the id has no row.
const SpineFile* findFile(UISpineFileID id) {
    // The projection compares just the id of a row, from the top down, and stops at the first
    // match.
    const auto found = std::ranges::find(kFiles, id, &SpineFile::id);
    // A miss is reported as the end of the array, which must not be read, so it becomes null here.
    return found == std::end(kFiles) ? nullptr : found;
}

}  // namespace

std::string UISpineRes::getFilePrefix(UISpineFileID id) {
    const SpineFile* file = findFile(id);
    if (!file) return {};
    // The prefix does more than name the root: it guarantees a slash inside the folder below.
    // Without it "Effect_Jar" would have none, and `substr` would throw on the position that
    // `rfind` gives for a miss.
    const std::string path = "Spine/" + std::string(file->path);
    // A path that names its file is complete: MergeRole1 gives
    // "Spine/Merge/MergeRole/MergeRole_1".
    if (!path.ends_with("/*")) return path;
    const std::string folder = path.substr(0, path.rfind('/'));
    // The second part starts at the folder's last slash and so brings its own separator. Only the
    // innermost folder is repeated: UFO gives "Spine/Elements/ElementUFO/ElementUFO".
    return folder + folder.substr(folder.rfind('/'));
}

// False also for an id without a row, so it does not prove that files in another form exist; the
// empty prefix is what tells an unknown id.
bool UISpineRes::isJsonFile(UISpineFileID id) {
    const SpineFile* file = findFile(id);
    return file && file->isJson;
}

}  // namespace plumvale
