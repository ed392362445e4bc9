// Every place of every file that the game keeps, in a rich player's saves, set in turn to each value that the game
// never writes there, read as a launch reads it: with the backup whole, the backup serves and the launch says so in one
// line; with both copies so, the value is taken into its field's domain and said, and what is written reads whole. A
// value that reads without a word is one that the field takes as it stands, and is written back as it was read. Then
// the game is launched on what was read and looked around, and the player holds what the unedited save gives: all of
// it beside a whole backup, and no more of anything with both copies damaged. A file whose record has a state that
// cannot stand in that save is swept in that state too.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/records/AppData.h"
#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "app/save/SaveStep.h"
#include "app/user/AdData.h"
#include "app/user/LevelResults.h"
#include "app/user/ProfileData.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTCoder.h"
#include "core/archive/VTEncryptRC4.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/VTData.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "level/LevelTypes.h"
#include "level/config/CfgText.h"
#include "level/goals/LevelStar.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/DailyBonusCfg.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/common/Lookup.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RaceCfg.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/MergeTypes.h"
#include "merge/economy/MergeEnergyBoostData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/guide/MergeGuideCfg.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/items/MergeItemData.h"
#include "merge/orders/MergeOrderManager.h"
#include "merge/pinata/PinataPartyData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTilePageData.h"
#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPIds.h"
#include "platform/purchases/IAPTransaction.h"
#include "robust/Launched.h"
#include "robust/RichPlayer.h"
#include "startup/Screens.h"
#include "support/DamagedSave.h"
#include "support/DriverOutput.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"
#include "town/TownBuildingData.h"
#include "town/TownConfig.h"
#include "town/TownData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;
using rapidjson::Value;
using Step = std::variant<std::string, int>;
using Place = std::vector<Step>;
/// In a place that a table names: any element of a list, any key of a dictionary.
constexpr int kAnyElement = -1;
constexpr char kAnyKey[] = "*";

/// Whose saves a file is swept in: the rich player's, or those of one who has never paid, whom alone some offers
/// reach, or the rich player's once every main level is passed, for whom alone the unlimited levels open.
enum class Player { Rich, NeverPaid, PastEveryMainLevel };

/// The day that the journey which writes a file is played on: the journeys' own, or a weekend's, which alone opens the
/// weekend sale.
enum class Day { Journeys, Weekend };
/// The Saturday after the journeys' Monday.
constexpr char kSaturday[] = "2027-01-02T12:00:00Z";

/// The state that the opener leaves a file's record in: the one that it opens for every file, or another that cannot
/// stand in the same save, which the file is swept in too, in cases of its own.
enum class State {
    Opened,
    /// A lucky coupon used by a coin purchase days before the launch: its window ended, its rest counting.
    CouponUsed,
    /// The first bank broken, the next tier's bank filling, and a payment for the first that arrives after its claim.
    BankBroken,
};

/// The record that a launch reads a save file into, by the name that `FileConfig` gives the file.
struct Reader {
    std::string_view name;
    SaveFile::MakeBlank makeBlank;
    Player player = Player::Rich;
    Day day = Day::Journeys;
};

template <class Record>
Reader readerOf(std::string_view name, Player player = Player::Rich, Day day = Day::Journeys) {
    return {name, [] { return make<Record>(); }, player, day};
}

const Reader kReaders[] = {
    readerOf<UserData>("userdata", Player::PastEveryMainLevel),
    readerOf<AppData>("appdata"),
    readerOf<RaceChallenge>("racechallenge"),
    readerOf<LuckyCouponData>("luckycoupondata"),
    readerOf<HolidaySaleData>("holidaysaledata"),
    readerOf<PlayOnOfferData>("playonofferdata", Player::NeverPaid),
    readerOf<TownData>(FileConfig::kDataFileName_Town),
    readerOf<MergeData>(FileConfig::kDataFileName_Merge),
    readerOf<MergeEnergySaleData>(FileConfig::kDataFileName_EnergySale),
    readerOf<MergeEnergyBoostData>(FileConfig::kDataFileName_EnergyBoost),
    readerOf<MergeGuideManager>(FileConfig::kDataFileName_MergeGuide),
    readerOf<MergeItemCollection>(FileConfig::kDataFileName_ItemCollection),
    readerOf<PinataPartyData>(FileConfig::kDataFileName_PinataPartyData),
    readerOf<SubmarineData>(FileConfig::kDataFileName_Submarine),
    readerOf<AdData>(FileConfig::kDataFileName_VideoAdData),
    readerOf<WinStreakData>(FileConfig::kDataFileName_WinStreak),
    readerOf<ProfileData>(FileConfig::kDataFileName_ProfileData),
    readerOf<EndlessTreasureData>(FileConfig::kDataFileName_EndlessTreasure),
    readerOf<StarChallengeData>(FileConfig::kDataFileName_StarChallenge),
    readerOf<WeekendSaleData>(FileConfig::kDataFileName_WeekendSale, Player::Rich, Day::Weekend),
    readerOf<MissionData>(FileConfig::kDataFileName_Mission),
    readerOf<PiggyBankData>(FileConfig::kDataFileName_PiggyBank),
    readerOf<EndlessSaleData>(FileConfig::kDataFileName_EndlessSale),
};

/// The level files that the rich player's results fill: levels 1 to 159.
constexpr int kLevelBlocks = 2;
constexpr char kLevelsName[] = "leveldata_";

/// Every file that the game keeps: each of `FileConfig`'s records, and the level files.
std::vector<std::string> everySavedFile() {
    std::vector<std::string> names(FileConfig::recordFileNames().begin(), FileConfig::recordFileNames().end());
    for (int block = 1; block <= kLevelBlocks; ++block) names.push_back(kLevelsName + std::to_string(block));
    return names;
}

/// The level block that a file's name gives, or none for a record's file.
int levelBlockOf(const std::string& name) {
    return name.starts_with(kLevelsName) ? std::stoi(name.substr(std::size(kLevelsName) - 1)) : 0;
}

const Reader* readerFor(const std::string& name) {
    const auto found = std::ranges::find(kReaders, name, &Reader::name);
    return found == std::end(kReaders) ? nullptr : &*found;
}

/// A player at level 20 who has never paid, made by a launch that opens the map.
JourneyPlan neverPaidPlan() {
    constexpr char kHost[] = R"({"adverts": {"available": false}})";
    return {"level 20\n", kHost, kHost, "back\nuntil MainMenuLayer\nstate\nflush\n", nullptr};
}

/// What the game never writes in a place of its own choosing, in three kinds, each a case of its own.
enum class Kind {
    /// A value of another kind: a text, a numeric text, a flag, a fraction, a number below zero, a null.
    Kinds,
    /// A number beyond what the field can hold, or above anything that the configuration gives, which the
    /// field's kind takes.
    Ranges,
    /// An object or an array emptied, a record of stray keys, a dictionary given a key that names nothing, and the
    /// whole file as none of its kind.
    Shapes,
};

constexpr const char* kKindValues[] = {R"("x")", R"("5")", "true", "1.5", "-5", "null"};
/// A billion less one is a count that every count's field takes: no configuration gives that much of anything.
constexpr char kAboveTheConfiguration[] = "999999999";
constexpr const char* kRangeValues[] = {"2147483648", "1e300", kAboveTheConfiguration};
/// Times that only a clock far from the right time writes: the first second of 1970, and the first beyond an int's
/// seconds, in 2038.
constexpr const char* kFarTimes[] = {"1", "2147483648"};
constexpr char kStrayRecord[] = R"({"VTCK": "VTC", "VTVK": {"stray": 1}})";
constexpr const char* kShapeValues[] = {"{}", "[]", kStrayRecord};
/// What stands for the whole file, or a place, where it is gone: a lost file, or a key that an earlier version did not
/// write.
constexpr char kGone[] = "";
constexpr const char* kWholeFileValues[] = {"{}", "[]", R"("x")", "null", kStrayRecord, kGone};
/// The keys that a dictionary is given: a number that names nothing, and a word.
constexpr const char* kStrangeKeys[] = {"987654", "x"};

/// The boosters that a reward may name, each as the key that a record of rewards gives it.
std::vector<std::string> boosterKeys() {
    std::vector<std::string> keys;
    for (auto type = static_cast<int>(RewardType::Booster1); isBoosterReward(static_cast<RewardType>(type)); ++type)
        keys.push_back(std::to_string(type));
    return keys;
}

/// A value of the right kind from another domain, tried with the ranges: a product that the package sells, of another
/// family than a sale's, an offer's or a coupon's purchase; a step past the endless treasure's fifty, bought; a booster
/// kind that the jackpot does not pay, or that a day of the daily bonus does not give, given as a key of its own, the
/// first of them that it lacks.
struct OtherDomain {
    std::string_view file;
    Place place;
    std::string value;
    std::vector<std::string> keys{};
};
const OtherDomain kOtherDomains[] = {
    {FileConfig::kDataFileName_EnergySale, {"VTVK", "5", kAnyElement}, "1"},
    {FileConfig::kDataFileName_EnergySale, {"VTVK", "6", kAnyElement}, "1"},
    {"holidaysaledata", {"VTVK", "5", kAnyElement}, "1"},
    {FileConfig::kDataFileName_WeekendSale, {"VTVK", "5", kAnyElement}, "1"},
    {"playonofferdata", {"VTVK", "3"}, "1"},
    {"luckycoupondata", {"VTVK", "6"}, "41"},
    {"userdata", {"VTVK", "16", "VTVK", "3"}, "1"},
    {FileConfig::kDataFileName_EndlessSale, {"VTVK", "6", kAnyElement, "VTVK", "2"}, "1"},
    {FileConfig::kDataFileName_EndlessTreasure, {"VTVK", "8", kAnyElement}, R"("51")"},
    // A smash of a number of bats that the boost's button never offers.
    {FileConfig::kDataFileName_PinataPartyData, {"VTVK", "5"}, "2"},
    {FileConfig::kDataFileName_VideoAdData, {"VTVK", "c", kAnyKey, "VTVK", "5"}, "1", boosterKeys()},
    {"userdata", {"VTVK", "13", "VTVK", "5", kAnyKey}, "1", boosterKeys()},
    // A coin pack, as the bank's discount product.
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "c"}, "1"},
    // A text that names no version, as the version that made the unlimited levels' edition.
    {"userdata", {"VTVK", "200", "VTVK", "14"}, R"("x")"},
};

Value* at(Value& root, const Place& place);

/// The kinds from another domain that a gift's kind, the key at the place, may be renamed to, in the order tried.
using OtherKinds = std::vector<std::string> (*)(const Value& root, const Place& where);

/// A booster drawn for a day of the daily bonus by a random booster of its group: the boosters of the other group,
/// which none of that day's draws gives. None where the cycle's own table gives the booster as itself that day, or a
/// random booster that may draw any.
std::vector<std::string> otherGroupThanTheDraw(const Value& root, const Place& where) {
    const Value* table = at(const_cast<Value&>(root), {"VTVK", "13", "VTVK", "6"});
    const DailyBonusCfg* cfg =
        table && table->IsInt() ? DataConfig::shareInstance()->getDailyBonusCfg(table->GetInt()) : nullptr;
    if (!cfg) return {};
    // The place ends in the gift's day and its kind.
    const RewardCounts configured = cfg->getDailyBonusReward(std::stoi(std::get<std::string>(where.end()[-2])));
    const auto drawn = static_cast<RewardType>(std::stoi(std::get<std::string>(where.back())));
    if (!isBoosterReward(drawn) || configured.contains(drawn) || configured.contains(RewardType::RandomBooster))
        return {};
    std::vector<std::string> others;
    for (const std::string& key : boosterKeys()) {
        if (groupDrawOf(static_cast<RewardType>(std::stoi(key))) != groupDrawOf(drawn)) others.push_back(key);
    }
    return others;
}

/// A kind from another domain, given as the name of a gift's own key, the first of those that its dictionary lacks.
const std::tuple<std::string_view, Place, OtherKinds> kOtherKinds[] = {
    {"userdata", {"VTVK", "13", "VTVK", "5", kAnyKey, kAnyKey}, otherGroupThanTheDraw},
};

/// A value from another domain that turns on what the save holds beside the place, or none where the place has none.
using OtherValue = std::optional<std::string> (*)(const Value& root, const Place& where);

/// The goal of another round of the race than the saved round, which reads its goal from its own configuration.
std::optional<std::string> anotherRoundsGoal(const Value& root, const Place&) {
    const Value* type = at(const_cast<Value&>(root), {"VTVK", "3"});
    const Value* round = at(const_cast<Value&>(root), {"VTVK", "9", "VTVK", "1"});
    const RaceCfg* race = type && type->IsInt()
                              ? DataConfig::shareInstance()->getRaceCfg(static_cast<RaceType>(type->GetInt()))
                              : nullptr;
    // A round that the save leaves out is the first, its usual value.
    const RaceRoundCfg* own = race ? race->getRaceRoundCfg(round && round->IsInt() ? round->GetInt() : 1) : nullptr;
    if (!own) return std::nullopt;
    for (const RaceRoundCfg* other : race->getRaceRoundCfgs()) {
        if (other->getLevels() != own->getLevels()) return std::to_string(other->getLevels());
    }
    return std::nullopt;
}

/// What a main order of a recycle order's items pays: their whole worth, of which a recycle order, which buys what is
/// spare, pays half.
std::optional<std::string> wholeWorthOfSpareItems(const Value& root, const Place& where) {
    Place order(where.begin(), where.end() - 1);
    order.emplace_back("2");
    const Value* type = at(const_cast<Value&>(root), order);
    const Value& cash = *at(const_cast<Value&>(root), where);
    if (!type || !type->IsInt() || type->GetInt() != static_cast<int>(OrderType::Recycle) || !cash.IsString())
        return std::nullopt;
    // A single reward of cash is written as its count.
    const std::string_view text(cash.GetString(), cash.GetStringLength());
    int half = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), half);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return "\"" + std::to_string(2 * half) + "\"";
}

/// More medals shown toward the season's next level than the player has won.
std::optional<std::string> moreThanTheMedalsWon(const Value& root, const Place&) {
    const Value* won = at(const_cast<Value&>(root), {"VTVK", "300", "VTVK", "4"});
    // Medals that the save leaves out are none, their usual value.
    return std::to_string((won && won->IsInt() ? won->GetInt() : 0) + 1);
}

/// A stage past the last of the star challenge's own stages, among those claimed.
std::optional<std::string> aStageThatTheChallengeLacks(const Value& root, const Place& where) {
    const Value* stages = at(const_cast<Value&>(root), {"VTVK", "9", "VTVK", "1"});
    const Value& claimed = *at(const_cast<Value&>(root), where);
    if (!stages || !stages->IsInt() || !claimed.IsString()) return std::nullopt;
    return "\"" + std::string(claimed.GetString()) + "," + std::to_string(stages->GetInt() + 1) + "\"";
}

/// The first item of the board's rows that is no box, as its tile's key: the box that opens names the tile.
std::optional<std::string> aTileOfNoBox(const Value& root, const Place&) {
    const Value* rows = at(const_cast<Value&>(root), {"VTVK", "1", "VTVK", "2"});
    if (!rows || !rows->IsObject()) return std::nullopt;
    for (auto row = rows->MemberBegin(); row != rows->MemberEnd(); ++row) {
        if (!row->value.IsString()) continue;
        const std::vector<std::string> items = splitText(row->value.GetString(), ',');
        for (int col = 0; col < std::ssize(items); ++col) {
            const MergeItemData* item = items[col].empty() ? nullptr : MergeItemData::create(items[col]);
            if (item && !item->isItemBox())
                return std::to_string(MergeTilePos::getKey(std::stoi(row->name.GetString()), col));
        }
    }
    return std::nullopt;
}

/// The inventory's first producer a level below its chain's top, which alone its place keeps.
std::optional<std::string> aProducerBelowItsTop(const Value& root, const Place& where) {
    const Value& producers = *at(const_cast<Value&>(root), where);
    if (!producers.IsString()) return std::nullopt;
    const std::vector<std::string> items = splitText(producers.GetString(), ',');
    const MergeItemData* producer = items.empty() ? nullptr : MergeItemData::create(items[0]);
    if (!producer || producer->getItemLevel() <= 1) return std::nullopt;
    return "\"" + std::to_string(producer->getItemID()) + "|" + std::to_string(producer->getItemLevel() - 1) + "\"";
}

/// A coupon above the one offered, for a purchase asked under it.
std::optional<std::string> aCouponAboveTheOffered(const Value& root, const Place&) {
    const Value* offered = at(const_cast<Value&>(root), {"VTVK", "3"});
    if (!offered || !offered->IsInt() || offered->GetInt() >= static_cast<int>(LuckyCouponType::Plus200))
        return std::nullopt;
    return std::to_string(offered->GetInt() + 1);
}

/// More medals than the claimed missions paid.
std::optional<std::string> moreThanTheClaimedMissionsPaid(const Value& root, const Place&) {
    const Value* days = at(const_cast<Value&>(root), {"VTVK", "5"});
    if (!days || !days->IsArray()) return std::nullopt;
    int medals = 0;
    for (const Value& day : days->GetArray()) {
        const Value* missions = at(const_cast<Value&>(day), {"VTVK", "2"});
        if (!missions || !missions->IsArray()) continue;
        for (const Value& mission : missions->GetArray()) {
            const Value* claimed = at(const_cast<Value&>(mission), {"VTVK", "6"});
            const Value* paid = at(const_cast<Value&>(mission), {"VTVK", "4"});
            if (claimed && claimed->IsTrue() && paid && paid->IsInt()) medals += paid->GetInt();
        }
    }
    return std::to_string(medals + 1);
}

/// The tutorial that names the left run whose place it is, or none where the package lacks it.
const MergeGuideCfg* tutorialOfTheRun(const Value& root, const Place& where) {
    Place guide(where.begin(), where.end() - 1);
    guide.emplace_back("1");
    const Value* id = at(const_cast<Value&>(root), guide);
    return id && id->IsInt() ? DataConfig::shareInstance()->getMergeGuideCfg(id->GetInt()) : nullptr;
}

/// Among a left run's steps done, one past the last of its own tutorial's, which a longer tutorial has.
std::optional<std::string> aStepPastItsTutorialsLast(const Value& root, const Place& where) {
    const MergeGuideCfg* guide = tutorialOfTheRun(root, where);
    if (!guide) return std::nullopt;
    int steps = 0;
    while (guide->getGuideStepCfg(steps + 1)) ++steps;
    return std::to_string(steps + 1);
}

/// Among a left run's taps, as many as the step after its steps done asks: the tap that would have ended the step.
std::optional<std::string> theTapsThatEndItsStep(const Value& root, const Place& where) {
    Place done(where.begin(), where.end() - 1);
    done.emplace_back("2");
    const Value* steps = at(const_cast<Value&>(root), done);
    const MergeGuideCfg* guide = tutorialOfTheRun(root, where);
    // Steps that the run leaves out are none, their usual value.
    const MergeGuideStepCfg* next =
        guide ? guide->getGuideStepCfg((steps && steps->IsInt() ? steps->GetInt() : 0) + 1) : nullptr;
    if (!next || next->getProduceItems() < 1) return std::nullopt;
    return std::to_string(next->getProduceItems());
}

struct OtherValueAt {
    std::string_view file;
    Place place;
    OtherValue valueOf;
};
const OtherValueAt kOtherValues[] = {
    {"racechallenge", {"VTVK", "9", "VTVK", "4"}, anotherRoundsGoal},
    {"userdata", {"VTVK", "300", "VTVK", "8"}, moreThanTheMedalsWon},
    {FileConfig::kDataFileName_StarChallenge, {"VTVK", "8"}, aStageThatTheChallengeLacks},
    {FileConfig::kDataFileName_Merge, {"VTVK", "5", "VTVK", "1", kAnyElement, "VTVK", "5"}, wholeWorthOfSpareItems},
    {FileConfig::kDataFileName_Merge, {"VTVK", "1", "VTVK", "3"}, aTileOfNoBox},
    {FileConfig::kDataFileName_Merge, {"VTVK", "6", "VTVK", "4"}, aProducerBelowItsTop},
    {"luckycoupondata", {"VTVK", "7"}, aCouponAboveTheOffered},
    {FileConfig::kDataFileName_Mission, {"VTVK", "6"}, moreThanTheClaimedMissionsPaid},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", kAnyElement, "VTVK", "2"}, aStepPastItsTutorialsLast},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", kAnyElement, "VTVK", "3"}, theTapsThatEndItsStep},
};

/// Places that play leaves out and that `openWhatPlayLeftShut` fills, or that the player holds anyway, whose rules the
/// sweep tries only where the save holds them, as the first case of each file's ranges checks. The products
/// of the sales, the offers and a coupon's purchase, tried with another family's; the coins in the bank, held to what
/// it holds; the coins that a video drew for the star chest; the crown rush's claims; the dream ladder's pot and step;
/// the endless sale's cell and the treasure's step, each with what was bought; the submarine's stage; the levels that
/// the player has won in the race's round; the energy sale's
/// purchases, the merge energy's timer, the inventory's slots, items and tools, the store's shelf and its renewal, the
/// pinatas' boost and smashes; the town's level and the bakery's; the box that opens, the producers put away and the
/// items in flight; the lucky coupon's window and kind; the missions claimed and their boxes; the star challenge
/// bought, with a win's stars waiting; and the tutorials' runs left midway, a step done and a producer's tap counted.
/// Each is the opened state's, unless it names another.
struct OpenedPlace {
    std::string_view file;
    Place place;
    State state = State::Opened;
};
const OpenedPlace kOpenedPlaces[] = {
    {"racechallenge", {"VTVK", "9", "VTVK", "3", 0, "VTVK", "7"}},
    {"holidaysaledata", {"VTVK", "5", kAnyElement}},
    {FileConfig::kDataFileName_WeekendSale, {"VTVK", "5", kAnyElement}},
    {"playonofferdata", {"VTVK", "3"}},
    {"luckycoupondata", {"VTVK", "6"}},
    {"userdata", {"VTVK", "16", "VTVK", "3"}},
    {FileConfig::kDataFileName_EndlessSale, {"VTVK", "6", kAnyElement, "VTVK", "2"}},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "1"}},
    {"userdata", {"VTVK", "17", "VTVK", "3"}},
    {"userdata", {"VTVK", "18", "VTVK", "4"}},
    {"userdata", {"VTVK", "600", "VTVK", "5"}},
    {"userdata", {"VTVK", "600", "VTVK", "11"}},
    {FileConfig::kDataFileName_EndlessSale, {"VTVK", "5"}},
    {FileConfig::kDataFileName_EndlessSale, {"VTVK", "10"}},
    {FileConfig::kDataFileName_EndlessTreasure, {"VTVK", "7"}},
    {FileConfig::kDataFileName_EndlessTreasure, {"VTVK", "8", kAnyElement}},
    {FileConfig::kDataFileName_Submarine, {"VTVK", "4"}},
    {FileConfig::kDataFileName_EnergySale, {"VTVK", "6"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "3", "VTVK", "2"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "6", "VTVK", "1"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "6", "VTVK", "2"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "6", "VTVK", "3"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "9", "VTVK", "1", 0}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "9", "VTVK", "2"}},
    {FileConfig::kDataFileName_PinataPartyData, {"VTVK", "5"}},
    {FileConfig::kDataFileName_PinataPartyData, {"VTVK", "8"}},
    {FileConfig::kDataFileName_Town, {"VTVK", "1", "VTVK", "1"}},
    {FileConfig::kDataFileName_Town, {"VTVK", "2", 0, "VTVK", "2"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "1", "VTVK", "3"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "6", "VTVK", "4"}},
    {FileConfig::kDataFileName_Merge, {"VTVK", "8", "VTVK", "2"}},
    // A booster's free window, held to one that the game opens.
    {"userdata", {"VTVK", "8", kAnyElement, "VTVK", "4"}},
    {"userdata", {"VTVK", "8", kAnyElement, "VTVK", "5"}},
    // The bank's discount, and a bank bought again.
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "a"}},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "b"}},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "c"}},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "e", 0}},
    // The unlimited levels' edition, played through and waiting for the next: its levels, its gifts, the version
    // that made it and its pause.
    {"userdata", {"VTVK", "200", "VTVK", "4"}},
    {"userdata", {"VTVK", "200", "VTVK", "6"}},
    {"userdata", {"VTVK", "200", "VTVK", "12"}},
    {"userdata", {"VTVK", "200", "VTVK", "14"}},
    {"userdata", {"VTVK", "200", "VTVK", "15", kAnyKey, "d"}},
    {"luckycoupondata", {"VTVK", "2"}},
    {"luckycoupondata", {"VTVK", "3"}},
    {"luckycoupondata", {"VTVK", "8"}},
    {FileConfig::kDataFileName_Mission, {"VTVK", "5", kAnyElement, "VTVK", "2", kAnyElement, "VTVK", "6"}},
    {FileConfig::kDataFileName_Mission, {"VTVK", "7"}},
    {FileConfig::kDataFileName_StarChallenge, {"VTVK", "6"}},
    {FileConfig::kDataFileName_StarChallenge, {"VTVK", "11"}},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", kAnyElement, "VTVK", "2"}},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", kAnyElement, "VTVK", "3"}},
    // The coupon used: its window, its kind and the use.
    {"luckycoupondata", {"VTVK", "1"}, State::CouponUsed},
    {"luckycoupondata", {"VTVK", "2"}, State::CouponUsed},
    {"luckycoupondata", {"VTVK", "3"}, State::CouponUsed},
    {"luckycoupondata", {"VTVK", "5"}, State::CouponUsed},
    {"luckycoupondata", {"VTVK", "8"}, State::CouponUsed},
    // The next tier's bank with coins in it, the last bank broken and that bank paid for again.
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "1"}, State::BankBroken},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "6"}, State::BankBroken},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "7"}, State::BankBroken},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "d"}, State::BankBroken},
    {FileConfig::kDataFileName_PiggyBank, {"VTVK", "e", 0}, State::BankBroken},
};

/// The used coupon's window ended before the launch, which its rest counts from.
bool endsBeforeTheLaunch(const Value& root) {
    const Value* end = at(const_cast<Value&>(root), {"VTVK", "2"});
    return end && end->IsNumber() && end->GetDouble() < Clock::wall();
}

/// The bank paid for again after its claim holds the coins of the last bank broken, which the claim kept.
bool paysTheLastBankBroken(const Value& root) {
    const Value* broken = at(const_cast<Value&>(root), {"VTVK", "d"});
    const Value* again = at(const_cast<Value&>(root), {"VTVK", "e", 0});
    return broken && again && broken->IsInt() && broken->GetInt() > 0 && *again == *broken;
}

/// A state other than the opened one, by the name that its cases carry after the file's, and what its save holds
/// beyond its places.
struct OtherState {
    std::string_view file;
    State state;
    std::string_view name;
    bool (*isReached)(const Value& root);
    std::string_view reached;
};
const OtherState kOtherStates[] = {
    {"luckycoupondata", State::CouponUsed, "Used", endsBeforeTheLaunch, "the coupon's window ended before the launch"},
    {FileConfig::kDataFileName_PiggyBank, State::BankBroken, "Broken", paysTheLastBankBroken,
     "a bank bought again of the last bank broken's coins"},
};

const OtherState* otherStateOf(State state) {
    const auto found = std::ranges::find(kOtherStates, state, &OtherState::state);
    return found == std::end(kOtherStates) ? nullptr : &*found;
}

/// Places that the launch settles whatever they hold: a challenge level left half played costs its energy then, and its
/// marks are cleared.
const std::pair<std::string, std::string> kSettledAtLaunch[] = {
    {"userdata", R"("100"."10")"},
    {"userdata", R"("100"."11")"},
};

/// Where each good lies: a record that a launch reads anew may hold its own defaults of these.
const std::pair<std::string_view, std::vector<Goods::Good>> kGoodsOfFiles[] = {
    {"userdata",
     {Goods::Coins, Goods::Lives, Goods::UnlimitedLives, Goods::UnlimitedBoosters, Goods::PreBoosters,
      Goods::GameBoosters}},
    {"mergedata", {Goods::Energy, Goods::Cash, Goods::Items, Goods::Charges, Goods::Shelf}},
    {"towndata", {Goods::TownLevel, Goods::TownXP}},
    {"mergeguidedata", {Goods::MergeGuidesDone}},
    {"appdata", {Goods::Vibration}},
    // The adverts' counters read anew leave the day's videos to the wheel, whose spins pay.
    {FileConfig::kDataFileName_VideoAdData,
     {Goods::Coins, Goods::Lives, Goods::UnlimitedLives, Goods::PreBoosters, Goods::GameBoosters}},
};

/// Counts that play fills without a bound of the configuration's: purses, a mode's energy that rewards take above its
/// meter, tries, claims, openings, crowns, stars, bats, videos, launches, events and levels counted, the star chests
/// that go on past the configured ones, the merge board's order numbers, the inventory's tools, which every tool box
/// adds to, a level's best score; and the level at which a feature opens again, which may lie past the last.
const std::pair<std::string_view, Place> kCountsOfPlay[] = {
    {"userdata", {"VTVK", "1"}},
    {"userdata", {"VTVK", "8", kAnyElement, "VTVK", "2"}},
    {"userdata", {"VTVK", "31"}},
    {"userdata", {"VTVK", "100", "VTVK", "4"}},
    {"userdata", {"VTVK", "600", "VTVK", "3"}},
    {"userdata", {"VTVK", "13", "VTVK", "4"}},
    {"userdata", {"VTVK", "18", "VTVK", "1"}},
    {"userdata", {"VTVK", "300", "VTVK", "4"}},
    {"userdata", {"VTVK", "300", "VTVK", "13"}},
    {"userdata", {"VTVK", "300", "VTVK", "15"}},
    {"userdata", {"VTVK", "600", "VTVK", "16"}},
    {"userdata", {"VTVK", "17", "VTVK", "1"}},
    {"userdata", {"VTVK", "17", "VTVK", "2"}},
    {"appdata", {"VTVK", "rate", "VTVK", "5"}},
    {"appdata", {"VTVK", "rate", "VTVK", "6"}},
    {"appdata", {"VTVK", "rate", "VTVK", "7"}},
    {"appdata", {"VTVK", "rate", "VTVK", "8"}},
    {"mergedata", {"VTVK", "3", "VTVK", "1"}},
    {"mergedata", {"VTVK", "4", "VTVK", "1"}},
    {"mergedata", {"VTVK", "5", "VTVK", "1", kAnyElement, "VTVK", "1"}},
    {"mergedata", {"VTVK", "5", "VTVK", "3"}},
    {"mergedata", {"VTVK", "6", "VTVK", "3"}},
    {"racechallenge", {"VTVK", "1"}},
    {"racechallenge", {"VTVK", "10"}},
    {"starchallengedata", {"VTVK", "7"}},
    {"endlesstreasuredata", {"VTVK", "6"}},
    {"endlesstreasuredata", {"VTVK", "9"}},
    {"pinatapartydata", {"VTVK", "6"}},
    {"videoaddata", {"VTVK", "c", kAnyKey, "VTVK", "3"}},
    {"leveldata_1", {kAnyElement, "3"}},
    {"leveldata_2", {kAnyElement, "3"}},
};

/// Texts that name what they hold rather than count it: the version that wrote the save or made the unlimited levels'
/// edition, which a later one may have written, and the purchases' transactions, named by the store.
const std::pair<std::string_view, Place> kTextsOfNames[] = {
    {"appdata", {"VTVK", "info", "VTVK", "1"}},
    {"userdata", {"VTVK", "200", "VTVK", "14"}},
    {"appdata", {"VTVK", "purchase"}},
    {"userdata", {"VTVK", "e"}},
};

/// Where a good's own amount is kept: a value set there may change that good, within its field's domain.
struct OwnPlace {
    std::string file;
    Place place;
    Goods::Good good;
    /// Only where the launch said that it mended the place: a value that it takes as it stands must not change the
    /// good.
    bool onceMended = false;
};
const OwnPlace kOwnPlaces[] = {
    {"userdata", {"VTVK", "1"}, Goods::Coins},
    {"userdata", {"VTVK", "2"}, Goods::Lives},
    {"userdata", {"VTVK", "8", kAnyElement, "VTVK", "2"}, Goods::PreBoosters},
    {"userdata", {"VTVK", "8", kAnyElement, "VTVK", "2"}, Goods::GameBoosters},
    {"mergedata", {"VTVK", "3", "VTVK", "1"}, Goods::Energy},
    {"mergedata", {"VTVK", "4", "VTVK", "1"}, Goods::Cash},
    // The finished tutorials: another list of them, of tutorials that the game has, is read as it stands, and the
    // launch marks done only those of its list that the player has outgrown.
    {"mergeguidedata", {"VTVK", "1"}, Goods::MergeGuidesDone},
    // A left run's steps done beyond its tutorial's, taken to all of them, end the tutorial when the board goes on with
    // it.
    {"mergeguidedata", {"VTVK", "5", kAnyElement, "VTVK", "2"}, Goods::MergeGuidesDone, true},
    // The crown rush's window, taken to none, ends the rush, which pays the steps that its crowns reached.
    {"userdata", {"VTVK", "18", "VTVK", "2"}, Goods::Coins},
    {"userdata", {"VTVK", "18", "VTVK", "2"}, Goods::PreBoosters},
    {"userdata", {"VTVK", "18", "VTVK", "2"}, Goods::GameBoosters},
    {"userdata", {"VTVK", "18", "VTVK", "2"}, Goods::UnlimitedLives},
    {"userdata", {"VTVK", "18", "VTVK", "3"}, Goods::Coins},
    {"userdata", {"VTVK", "18", "VTVK", "3"}, Goods::PreBoosters},
    {"userdata", {"VTVK", "18", "VTVK", "3"}, Goods::GameBoosters},
    {"userdata", {"VTVK", "18", "VTVK", "3"}, Goods::UnlimitedLives},
    // The wheel's last video in both copies, on another day or further ahead than a clock set back reaches, reads as
    // a clock set there wrote it, and leaves the day's videos to spin again.
    {"videoaddata", {"VTVK", "c", "5", "VTVK", "2"}, Goods::Coins},
    {"videoaddata", {"VTVK", "c", "5", "VTVK", "2"}, Goods::Lives},
    {"videoaddata", {"VTVK", "c", "5", "VTVK", "2"}, Goods::UnlimitedLives},
    {"videoaddata", {"VTVK", "c", "5", "VTVK", "2"}, Goods::PreBoosters},
    {"videoaddata", {"VTVK", "c", "5", "VTVK", "2"}, Goods::GameBoosters},
};

constexpr char kValuesKey[] = "VTVK";
constexpr char kMarkKey[] = "VTCK";

/// Whether the place begins with the pattern, where any element stands for each.
bool isWithin(const Place& place, const Place& pattern) {
    if (place.size() < pattern.size()) return false;
    return std::equal(pattern.begin(), pattern.end(), place.begin(), [](const Step& wanted, const Step& step) {
        return wanted == step || (wanted == Step(kAnyElement) && std::holds_alternative<int>(step)) ||
               (wanted == Step(std::string(kAnyKey)) && std::holds_alternative<std::string>(step));
    });
}

/// Places whose reading turns on another place, which a save of an earlier version lacks: each of their edits is tried
/// again with that place taken out too, and the place is taken out alone. The daily gifts without the cycle's table
/// read against the table that each day fits. Only a day's own places are tried so: a cycle lost whole without its
/// table is drawn anew, since no table can be known.
struct ReadWithout {
    std::string_view file;
    Place place;
    Place takenOut;
};
const ReadWithout kReadWithout[] = {
    {"userdata", {"VTVK", "13", "VTVK", "5", kAnyKey}, {"VTVK", "13", "VTVK", "6"}},
    // The crown rush's steps pay as its ladder gives, and the season's levels as its season does: a save of a version
    // that named neither played the first, or the first that the package holds.
    {"userdata", {"VTVK", "18", "VTVK", kAnyKey}, {"VTVK", "18", "VTVK", "5"}},
    {"userdata", {"VTVK", "300", "VTVK", kAnyKey}, {"VTVK", "300", "VTVK", "13"}},
    // An order pays what its configuration or its items give; a left tutorial's steps and taps are its guide's; a
    // building's level and step are its own, and the buildings' work is what the town's total XP paid for.
    {FileConfig::kDataFileName_Merge,
     {"VTVK", "5", "VTVK", "1", 0, "VTVK", "5"},
     {"VTVK", "5", "VTVK", "1", 0, "VTVK", "1"}},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", 0, "VTVK", kAnyKey}, {"VTVK", "5", 0, "VTVK", "1"}},
    {FileConfig::kDataFileName_MergeGuide, {"VTVK", "5", 1, "VTVK", kAnyKey}, {"VTVK", "5", 1, "VTVK", "1"}},
    {FileConfig::kDataFileName_Town, {"VTVK", "2", 0, "VTVK", kAnyKey}, {"VTVK", "2", 0, "VTVK", "1"}},
    {FileConfig::kDataFileName_Town, {"VTVK", "2"}, {"VTVK", "1", "VTVK", "3"}},
};

/// Places whose reader gives back what it could not read from the configuration, so that a launch keeps every good
/// with both copies damaged there: the daily gifts, from the cycle's own table.
const std::pair<std::string_view, Place> kGivenBackByTheConfiguration[] = {
    {"userdata", {"VTVK", "13", "VTVK", "5"}},
};

std::string jsonOf(const Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value.Accept(writer);
    return text.GetString();
}

std::string enciphered(const std::string& json) {
    VTData* data = VTData::create(json);
    VTEncryptRC4::encrypt(data, kGameEncryptKey);
    return data->asString();
}

std::string deciphered(const std::string& bytes) {
    return VTKeyedArchiver::unarchiveStringWithData(VTData::create(bytes), kGameEncryptKey);
}

/// The value at the place, or null where there is none.
Value* at(Value& root, const Place& place) {
    Value* value = &root;
    for (const Step& step : place) {
        if (const int* index = std::get_if<int>(&step)) {
            if (!value->IsArray() || *index >= static_cast<int>(value->Size())) return nullptr;
            value = &(*value)[*index];
            continue;
        }
        const std::string& key = std::get<std::string>(step);
        if (!value->IsObject() || !value->HasMember(key.c_str())) return nullptr;
        value = &(*value)[key.c_str()];
    }
    return value;
}

/// Every place below the value: each member of an object, a record's mark and values among them, and each element of
/// each array.
void collect(const Value& value, Place& place, std::vector<Place>& places) {
    const auto visit = [&](const Value& inner, Step step) {
        place.push_back(std::move(step));
        places.push_back(place);
        collect(inner, place, places);
        place.pop_back();
    };
    if (value.IsObject()) {
        for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member)
            visit(member->value, std::string(member->name.GetString()));
    } else if (value.IsArray()) {
        for (int index = 0; index < static_cast<int>(value.Size()); ++index) visit(value[index], index);
    }
}

bool isMark(const Place& place) {
    return !place.empty() && place.back() == Step(std::string(kMarkKey));
}

bool isValues(const Place& place) {
    return !place.empty() && place.back() == Step(std::string(kValuesKey));
}

bool isRecord(const Value& value) {
    return value.IsObject() && value.HasMember(kMarkKey) && value.HasMember(kValuesKey);
}

/// An object that is no record and no record's values: a dictionary, whose keys are what it counts.
bool isDictionary(const Value& root, const Place& place) {
    const Value* value = at(const_cast<Value&>(root), place);
    if (!value || !value->IsObject() || value->ObjectEmpty() || isRecord(*value)) return false;
    return place.empty() || !std::holds_alternative<std::string>(place.back()) ||
           std::get<std::string>(place.back()) != kValuesKey;
}

/// A number that the save holds as a time or an amount of money: a billion seconds is a time in 2001 that a window
/// may well have held.
bool isTimeOrFraction(const Value& value) {
    return value.IsNumber() && (value.IsDouble() || value.GetDouble() >= 1e9);
}

/// The character that parts a text's entries: the first of ',', '#' and '|' that it holds, or none for a single entry.
std::optional<char> partingOf(std::string_view text) {
    for (const char separator : {',', '#', '|'}) {
        if (text.find(separator) != std::string_view::npos) return separator;
    }
    return std::nullopt;
}

/// Where a number stands in a text: its first digit and its length.
using NumberAt = std::pair<std::size_t, std::size_t>;

/// Which numbers of a text are taken.
enum class Numbers {
    /// Counts, levels, ids and sections' keys: of fewer than ten digits.
    Counts,
    /// Times and stamps: of ten digits or more.
    Stamps,
};

/// The numbers of the first entry of each shape that a text's entries take, their numbers aside, of the kind asked
/// for. A fraction's digits are left out.
std::vector<NumberAt> numbersOfEachShape(std::string_view text, Numbers taken) {
    constexpr std::size_t kDigitsOfATime = 10;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::optional<char> parting = partingOf(text);
    std::vector<NumberAt> numbers;
    std::vector<std::string> shapes;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(parting ? text.find(*parting, begin) : text.size(), text.size());
        std::string shape;
        std::vector<NumberAt> own;
        for (std::size_t at = begin; at < end;) {
            if (!isDigit(text[at])) {
                shape += text[at++];
                continue;
            }
            const std::size_t first = at;
            while (at < end && isDigit(text[at])) ++at;
            shape += '9';
            const bool isFraction = first > 0 && text[first - 1] == '.';
            const bool isStamp = at - first >= kDigitsOfATime;
            if (isStamp == (taken == Numbers::Stamps) && !isFraction) own.emplace_back(first, at - first);
        }
        if (std::ranges::find(shapes, shape) == shapes.end()) {
            shapes.push_back(std::move(shape));
            numbers.insert(numbers.end(), own.begin(), own.end());
        }
        begin = end + 1;
    }
    return numbers;
}

/// What a launch made of the file's two copies: the lines that it said, and what the record read then writes.
struct Read {
    std::vector<std::string> said;
    std::string written;
};

/// One edit of a save: the place, and the JSON that stands there, or a key that a dictionary gains.
struct Edit {
    Place place;
    std::string value;
    std::string addedKey{};
    /// A value of the right kind from another domain, which the field never holds.
    bool isForeign = false;
    /// The key that the place's own is renamed to, its value kept.
    std::string renamedTo{};
    /// A place taken out beside the edit's own.
    Place alsoTakenOut{};
    /// A number above what the configuration gives, written into a text.
    bool isAbove = false;
    /// A time far from any clock that runs the game, written into a text.
    bool isFar = false;
    bool isTakenOut() const { return value == kGone && !place.empty(); }
    std::string describe() const {
        const std::string without = alsoTakenOut.empty() ? "" : " without " + VTCoder::pathAlong(alsoTakenOut);
        return describeOwn() + without;
    }
    std::string describeOwn() const {
        const std::string path = place.empty() ? "the file" : VTCoder::pathAlong(place);
        if (value.empty()) return place.empty() ? "the file gone" : path + " taken out";
        if (!renamedTo.empty()) return path + " renamed \"" + renamedTo + "\"";
        return addedKey.empty() ? path + " as " + value : path + " given \"" + addedKey + "\": " + value;
    }
    /// Where the edit's value stands.
    Place placeOfValue() const {
        if (renamedTo.empty()) return place;
        Place renamed = place;
        renamed.back() = renamedTo;
        return renamed;
    }
};

/// What a launch that read an edited save must leave the player: the unedited save's goods, or no more of any.
enum class Keeps { All, NoMore };

/// A case whose reading left a record other than the unedited one, launched on its two copies once for every case
/// that read the same, and the same way: whole, from the backup, kept damaged or begun anew, since a record begun anew
/// may lead the launch elsewhere than one that reads as it.
struct ToLaunch {
    Keeps keeps = Keeps::NoMore;
    std::vector<Goods::Good> ownGoods;
    std::string firstCase;
    std::string main;
    std::string backup;
};

/// How a launch read the two copies, as its line tells.
std::string howItRead(const std::vector<std::string>& said) {
    if (said.empty()) return "whole";
    for (const char* how : {"restored from its backup", "kept what", "begun anew"}) {
        if (said[0].find(how) != std::string::npos) return how;
    }
    return said[0];
}

/// A file's edits of one kind, or every so many of them, so that no case runs long.
struct Param {
    std::string file;
    Kind kind;
    int part = 0;
    int parts = 1;
    State state = State::Opened;
};

/// The file, and the state that it is swept in where that is not the opened one.
std::string nameOf(const Param& param) {
    const OtherState* other = otherStateOf(param.state);
    return param.file + (other ? "_" + std::string(other->name) : "");
}

void PrintTo(const Param& param, std::ostream* out) {
    *out << nameOf(param);
}

/// The files of many places, whose edits of each kind are dealt to several cases.
const std::pair<std::string_view, int> kPartsOfLargeFiles[] = {
    {FileConfig::kDataFileName_Mission, 6},
    {FileConfig::kDataFileName_EndlessSale, 6},
    {"leveldata_1", 2},
    {"userdata", 4},
    {FileConfig::kDataFileName_PinataPartyData, 2},
};

constexpr double kWhileAway = 10 * kSecondsPerMinute;

/// Plays the journey into the data folder, and sets the clock to the player's next launch: a while after the journey's
/// last save, which every launch of the sweep is.
void playInto(JourneyPlan plan, const std::string& data) {
    const Journey journey(std::move(plan));
    const std::string played = journey.freshCopy("played");
    const ProgramRun run = runShell("./plumvale-drive " + journey.optionsFor(played), journey.script() + "clock\n");
    const int ended = stateNumber(run.out, "wall");
    if (run.status != 0 || ended < 0) throw std::runtime_error("cannot play: " + run.errors);
    fs::copy(played + "/Data", data, fs::copy_options::recursive);
    Clock::shiftWall(ended + kWhileAway - Clock::wall());
}

class EveryField : public UiTest, public testing::WithParamInterface<Param> {
protected:
    EveryField() {
        const Reader* reader = readerFor(GetParam().file);
        const Player player = reader ? reader->player : Player::Rich;
        JourneyPlan plan = player == Player::NeverPaid ? neverPaidPlan() : RichPlayer::plan();
        if (reader && reader->day == Day::Weekend) plan.firstDay = kSaturday;
        playInto(std::move(plan), dataFolder_.path("Data"));
    }

    void SetUp() override {
        UiTest::SetUp();
        connectScreens();
        if (GetParam().state == State::CouponUsed) useACouponDaysBefore();
        // With the server's time, so that what opens keeps where the server's clock stood too.
        fetchServerTime();
        openWhatPlayLeftShut(GetParam().state);
        if (const Reader* reader = readerFor(GetParam().file); reader && reader->player == Player::PastEveryMainLevel)
            openTheUnlimitedLevels();
        settleSaves();
        // The next launch reads the user's file, and takes what the opening left in it for its backup.
        user();
        settleSaves();
        // A building is written as locked or not by the player's own town, which a launch has read before any is
        // written: loaded here from the unedited save, not from the first edited one that a record's writing reaches.
        DataManager::currentTownData();
        block_ = levelBlockOf(GetParam().file);
        reader_ = readerFor(GetParam().file);
        file_ = fileOfTheLaunch();
        main_ = Files::readText(file_.mainPath).value_or("");
        backup_ = Files::readText(file_.backupPath).value_or("");
    }

    /// The file's two copies as a launch reads them: a feature's record names its own, written alike; the user's, the
    /// app's and the level files refresh their backups at a launch.
    SaveFile fileOfTheLaunch() const {
        if (block_)
            return {FileConfig::getUserLevelsFilePath(block_), FileConfig::getUserLevelsFilePathForBackup(block_)};
        if (const auto* own = reader_ ? dynamic_cast<const FileRecord*>(reader_->makeBlank()) : nullptr)
            return own->file();
        return {FileConfig::getDataFilePath(GetParam().file), FileConfig::getDataFilePathForBackup(GetParam().file)};
    }

    /// Opens, with the features' own calls, what the play did not reach: the wheel, the sales, the piggy bank, the
    /// endless treasure, a round of the race, the merge game's party, sale, boost and a recycle order, its tutorials
    /// left midway, the play-on offer of a player who has never paid, and a profile of the player's own, so that every
    /// record is written. Each other state opens its own feature otherwise.
    static void openWhatPlayLeftShut(State state) {
        UserData& player = *user();
        player.getProfileData()->setAvatarID(kAvatar);
        player.getProfileData()->unlockFrame(kFrame);
        player.getPiggyBankData()->checkActive();
        // The wheel, with its jackpot, turned for all but two of the day's videos, and a segment that it owes: the
        // launch claims that, and spins the last video for the jackpot.
        SpinVideoAdData& wheel = *player.getAdData()->getSpinVideoAdData();
        wheel.getJackpotRewards();
        for (int video = 0; video < kVideosWatched; ++video) wheel.didWatchCompleted();
        wheel.oweSegment(1);
        player.getEndlessSaleData()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells);
        player.getEndlessTreasureData()->openNew();
        PurchaseData& purchases = *player.getPurchaseData();
        purchases.getPlayOnOfferData()->checkActive();
        purchases.getWeekendSaleData()->checkActive();
        purchases.getHolidaySaleData()->activeHolidaySale(HolidaySaleID::NewYear);
        // Coins in the bank, the season's medals shown, a star challenge's first stage claimed and a chest's video
        // coins drawn.
        player.getPiggyBankData()->addCoins(kPiggyCoins);
        TreasureSeasonData& season = *player.getTreasureSeasonData();
        season.setCurrentMedals(season.getMedalCount());
        player.getStarChallengeData()->claimReward(kFirstStage);
        player.getStarChestData()->setVideoCoins(kChestVideoCoins);
        // A special offer running, a crown rush's first gift claimed, and a gift in the dream ladder's pot, one step
        // up.
        purchases.checkNewSpecialOffer();
        player.getVaridAridData()->claimedReward(kFirstCrownGift);
        DreamlandData& dream = *player.getDreamlandData();
        dream.addReward(Reward::create(RewardType::Coins, kPotCoins));
        dream.setCurrentLevelID(kSecondStep);
        // The endless sale's free cells claimed and the next bought, the endless treasure's free steps claimed and the
        // next bought, and the submarine's first stage watched.
        EndlessSaleData& endlessSale = *player.getEndlessSaleData();
        for (int cell = 0; cell < kFreeCells; ++cell) endlessSale.claimReward();
        endlessSale.didPurchased();
        EndlessTreasureData& treasure = *player.getEndlessTreasureData();
        for (int step = 0; step < kFreeSteps; ++step) treasure.claimReward();
        treasure.didPurchased();
        player.getSubmarineData()->onVideoAdDidCompleted();
        // A pre-booster free for a while, as a reward's minutes make it.
        player.addUnlimitedBooster(BoosterType::StripesAndBomb, kUnlimitedBoosterMinutes, false);
        // The first bank filled, offered for a day at its discount and bought, and paid for again by a purchase that
        // the store held back: with the bank broken, that payment arrives once the next tier's bank has coins in it.
        PiggyBankData& bank = *player.getPiggyBankData();
        bank.addCoins(bank.getMaxCoins());
        bank.checkDiscountActive();
        const IAPProductID discount = bank.getDiscountProductID();
        bank.didPurchaseSuccess(discount);
        if (state == State::BankBroken) breakTheBankAndFillTheNext(player);
        bank.didPurchaseSuccess(discount);
        // A lucky coupon offered and running, and a purchase asked under it left unanswered. A player whom no coupon
        // is offered asks none, nor one offered none while the rest of the coupon used counts.
        LuckyCouponData& coupon = *purchases.getLuckyCouponData();
        coupon.checkActive();
        if (state == State::CouponUsed) {
            ASSERT_FALSE(coupon.isActive()) << "a coupon opened within the rest of the one used";
        } else if (coupon.getCouponType() != LuckyCouponType::None) {
            coupon.beganPurchase(IAPProductID::Coins1, coupon.getCouponType());
        }
        // The missions of the first days done and claimed, paid as their dialog pays them: their medals open the first
        // box, which is claimed, and count toward the second. The star challenge bought, and a win's stars waiting for
        // the hub to fly them in. A player below the levels that open them has neither.
        MissionData& missions = *player.getMissionData();
        if (missions.isActive()) {
            for (int day = 1; day <= kDaysOfMissionsDone; ++day) claimEveryMission(player, missions, day);
            player.claimRewards(missions.getBoxRewards(kFirstBox), TACoinBonus::Mission, false);
            missions.claimBox(kFirstBox);
        }
        if (StarChallengeData& challenge = *player.getStarChallengeData(); challenge.isActive()) {
            challenge.didPurchased();
            challenge.collectStars(kMaxLevelStars);
        }
        MergeData& merge = *DataManager::currentMergeData();
        merge.getEnergySaleData()->activeSale(EnergySaleType::OnePlusTwo);
        merge.getEnergyBoostData()->setEnergyBoost(EnergyBoost::Double);
        merge.getPinataPartyData()->active(deviceNow(), deviceNow() + kSecondsPerDay);
        merge.getPinataPartyData()->addBatCount(kBats);
        // A round of the race under way, a level of it won, and an order waiting for spare items of a chain.
        RaceChallenge& race = *player.getRaceChallenge();
        race.checkActive();
        race.joinNextRace();
        race.levelCompleted(false);
        merge.getOrderManager()->checkRecycleOrder(kSpareChain, kSpare);
        openWhatTheMergeGameLeftShut(merge);
        // Tutorials left unfinished, each with its own progress: the first of the waiting rewards put down, which the
        // next launch's board goes on with; the boost's switch switched, which only the boost's dialog goes on with,
        // and no launch opens; and a step of the orchard's taps with one counted, of the first tutorial, which the
        // board goes on with for a player who never finished it, and which the rich player has finished, so that only
        // the reading meets his.
        leaveTheWaitingRewardsTutorialAfterItsFirstStep(merge);
        leaveTheBoostsTutorialAfterItsSwitch();
        MergeGuideManager& guides = *MergeGuideManager::sharedInstance();
        guides.keepProgress(MergeGuideID::FirstMerges, 1, 1);
    }

    /// The bank that a purchase bought broken and its coins claimed, as its dialog claims them, the next tier's bank
    /// opened as the hub opens it, and coins put in.
    static void breakTheBankAndFillTheNext(UserData& player) {
        PiggyBankData& bank = *player.getPiggyBankData();
        ASSERT_TRUE(bank.isPurchased());
        player.claimReward(Reward::create(RewardType::Coins, bank.getCoinsToOpen()), TACoinBonus::PiggyBank, false);
        bank.didClaimRewards();
        bank.checkActive();
        ASSERT_EQ(bank.getPiggyID(), kSecondTier);
        bank.addCoins(kPiggyCoins);
    }

    /// A lucky coupon offered days before the launch, on a device's clock and a server's that both stood there, and
    /// used: its window has ended by the launch, and its rest counts.
    static void useACouponDaysBefore() {
        Clock::shiftWall(-kDaysSinceTheCoupon * kSecondsPerDay);
        fetchServerTime();
        useTheCouponOffered();
        Clock::shiftWall(kDaysSinceTheCoupon * kSecondsPerDay);
    }

    /// The coupon that opens shown as the hub shows it, and used by a coin purchase asked under it.
    static void useTheCouponOffered() {
        LuckyCouponData& coupon = *user()->getPurchaseData()->getLuckyCouponData();
        coupon.checkActive();
        ASSERT_TRUE(coupon.isActive());
        coupon.didAutoShow();
        coupon.beganPurchase(IAPProductID::Coins1, coupon.getCouponType());
        coupon.onCompletedPurchase(IAPTransaction::create(kCouponOrder, IAPProductID::Coins1));
        ASSERT_FALSE(coupon.isActive());
    }

    /// Every main level passed, the unlimited levels' first edition played through and its three gifts claimed, so
    /// that it waits a day for the next.
    static void openTheUnlimitedLevels() {
        user()->unlockAllLevels(kMaxLevelID + 1);
        UnlimitedLevelsData& unlimited = *user()->getUnlimitedLevelsData();
        unlimited.checkNewLevels();
        for (int index = 1; index <= kUnlimitedLevelCount; ++index) unlimited.levelDidFinished(index);
        for (int gift = 1; gift <= kGiftCount; ++gift) unlimited.claimReward(gift);
    }

    /// The boost's dialog opened, which begins its tutorial and finishes the button's, and its switch switched as the
    /// first step asks, to the boost set above: the tutorial left before its second step.
    static void leaveTheBoostsTutorialAfterItsSwitch() {
        MergeGuideManager& guides = *MergeGuideManager::sharedInstance();
        MergeGuideData* run = guides.checkGuide(MergeGuideID::EnergyBoostDialog);
        ASSERT_NE(run, nullptr);
        guides.didFinishGuide(MergeGuideID::EnergyBoostButton);
        const MergeGuideStepCfg* toSwitch = run->nextStepCfg();
        ASSERT_TRUE(toSwitch && toSwitch->isGuideEnergyBoost());
        run->didFinishStep();
        ASSERT_FALSE(guides.isGuideFinished(MergeGuideID::EnergyBoostDialog));
        ASSERT_TRUE(std::ranges::count(guides.getLeftGuides(), MergeGuideID::EnergyBoostDialog));
    }

    /// Rewards waiting beside the orders, their tutorial begun as the board begins it, and the last of them put down
    /// on the board with the tap that its first step asks for, which saves the step: the tutorial left before its
    /// second step, which the next launch's merge board goes on with.
    static void leaveTheWaitingRewardsTutorialAfterItsFirstStep(MergeData& merge) {
        // The board asks for its tutorials once its chain of pop-ups has ended: the party's dialogs, which it shows
        // first, were shown.
        PinataPartyData& party = *merge.getPinataPartyData();
        party.didAutoShowStart();
        party.didAutoShowMain();
        MergeTempInventoryData& waiting = *merge.getTempInventoryData();
        waiting.addItem(kSpareChain, 1, kWaitingRewards);
        MergeGuideManager& guides = *MergeGuideManager::sharedInstance();
        MergeGuideData* run = guides.checkGuide(MergeGuideID::TempInventory);
        ASSERT_NE(run, nullptr);
        const MergeGuideStepCfg* tap = run->nextStepCfg();
        ASSERT_TRUE(tap && tap->isGuideTempInventory());
        MergeTilePageData& page = *merge.getTilePageData();
        const MergeTilePos* free = page.getEmptyTilePos();
        ASSERT_NE(free, nullptr);
        MergeItemData* reward = waiting.getLastItem();
        reward->setPos(free->getRow(), free->getCol());
        page.setItemData(reward);
        page.dataChanged();
        waiting.didPopItem();
        run->didFinishStep();
        ASSERT_FALSE(guides.isGuideFinished(MergeGuideID::TempInventory));
        ASSERT_TRUE(std::ranges::count(guides.getLeftGuides(), MergeGuideID::TempInventory));
    }

    /// The merge game's stores and meters that play left empty or full, and the town past its first levels: the town
    /// raised to where the inventory keeps producers, each level's work done and its level-up taken, the items that
    /// the level-ups pay still in flight, and the bakery built to its second level; the energy sale bought, its free
    /// copies claimed; energy spent below its meter, so that it refills; the store stocked and counting to its next
    /// stock; an item, a tool and a bought slot in the inventory; the first pinata hit once, and the next to be smashed
    /// five bats at a time; a box opening on the board, and a producer at its chain's top level kept in its place of
    /// the inventory.
    static void openWhatTheMergeGameLeftShut(MergeData& merge) {
        raiseTheTown(merge);
        MergeEnergySaleData& sale = *merge.getEnergySaleData();
        sale.onCompletedPurchase(IAPTransaction::create(kSaleOrder, sale.getFirstProductID()));
        sale.claimUnclaimedRewards();
        MergeEnergyData& energy = *merge.getEnergyData();
        energy.use(energy.getNumReal() - MergeEnergyData::getMaxNum() + kEnergyBelowMeter);
        merge.getStoreData()->refreshItems(false);
        MergeInventoryData& inventory = *merge.getInventoryData();
        inventory.pushItem(MergeItemData::create(kSpareChain, 1));
        inventory.addTools(kTool, 1);
        inventory.unlockNewSlot();
        PinataPartyData& party = *merge.getPinataPartyData();
        party.smashPinata();
        party.setSmashBoost(kSmashBoost);
        openABox(*merge.getTilePageData());
        // A producer at its top level put away.
        inventory.pushItem(MergeItemData::create(kProducer, MergeConfig::shareInstance()->getItemMaxLevel(kProducer)));
    }

    /// The town raised to where the inventory keeps producers, each level's work done and its level-up taken, and the
    /// bakery built to its second level.
    static void raiseTheTown(MergeData& merge) {
        TownLevel& town = *DataManager::currentTownData()->getTownLevel();
        while (town.getLevel() < MergeConstant::kProduceInventoryUnlockLevel) {
            town.addXP(static_cast<int>(town.getTownLevelCfg()->getXP() - town.getXP()));
            if (!town.levelUp()) throw std::runtime_error("the town cannot level up");
        }
        merge.getCashData()->reward(kBuildingCash, false);
        TownBuildingData& bakery = *DataManager::currentTownData()->getBuildingData(kBakery);
        while (bakery.getBuildingLevel() < kBakeryLevel && bakery.upgradeBuilding()) continue;
        ASSERT_EQ(bakery.getBuildingLevel(), kBakeryLevel);
        // The bakery so built has outgrown the town's tutorial, which the merge board marks done, unshown, when it next
        // asks for it: after an order, and at the end of its chain of pop-ups. Asked here as the board asks. Left
        // unasked, a launch whose chain a dialog holds (the party's start) leaves it, and one that nothing holds (a
        // party record begun anew) marks it: a tutorial more done, which no damage paid.
        MergeGuideManager& guides = *MergeGuideManager::sharedInstance();
        ASSERT_EQ(guides.checkGuide(MergeGuideID::FirstBuilding), nullptr);
        ASSERT_TRUE(guides.isGuideFinished(MergeGuideID::FirstBuilding));
    }

    /// A box opening on the first free tile, as a double tap starts it.
    static void openABox(MergeTilePageData& page) {
        const MergeTilePos& tile = *page.getEmptyTilePos();
        MergeItemData& box = *MergeItemData::create(kBox, 1);
        box.setPos(tile.getRow(), tile.getCol());
        page.setItemData(&box);
        page.setUnlockingBoxItem(&box);
        box.getBoxData()->unlock();
        page.dataChanged();
    }

    /// Opens the day's missions, brings each to its target and claims it, paying its reward.
    static void claimEveryMission(UserData& player, MissionData& missions, int day) {
        MissionGroup& group = *missions.getMissionGroup(day);
        group.unlock();
        for (const Mission* mission : group.getMissions()) {
            missions.collect(mission->getMissionID(), mission->getTarget() - mission->getCount());
            missions.cliamMission(day, mission->getMissionID());
            if (Reward* reward = mission->getReward()) player.claimReward(reward, TACoinBonus::Mission, false);
        }
    }

    static constexpr AvatarID kAvatar = 5;
    static constexpr int kFrame = 1001;
    static constexpr int kBats = 3;
    static constexpr int kVideosWatched = 8;
    static constexpr ItemID kSpareChain = 1046;
    static constexpr int kSpare = 20;
    static constexpr int kWaitingRewards = 2;
    static constexpr char kSaleOrder[] = "sweep";
    static constexpr int kEnergyBelowMeter = 1;
    static constexpr ItemID kTool = 102;
    static constexpr int kSmashBoost = 5;
    static constexpr int kBuildingCash = 1000;
    static constexpr int kBakery = 1;
    static constexpr int kBakeryLevel = 2;
    static constexpr ItemID kBox = 201;
    static constexpr ItemID kProducer = 501;
    static constexpr int kPiggyCoins = 500;
    static constexpr int kSecondTier = 2;
    /// The coupon's two days ended a day before the launch.
    static constexpr int kDaysSinceTheCoupon = 3;
    static constexpr char kCouponOrder[] = "sweep coupon";
    static constexpr int kFirstStage = 1;
    static constexpr int kChestVideoCoins = 50;
    static constexpr int kFirstCrownGift = 1;
    static constexpr int kPotCoins = 100;
    static constexpr int kSecondStep = 2;
    static constexpr int kFreeCells = 2;
    static constexpr int kFreeSteps = 2;
    static constexpr int kUnlimitedBoosterMinutes = 60;
    /// Days whose medals reach the first box and not the second.
    static constexpr int kDaysOfMissionsDone = 3;
    static constexpr int kFirstBox = 1;

    /// Reads the two copies as a launch does, in a step whose writes are then forgotten.
    Read read(const std::string& mainBytes, const std::string& backupBytes) const {
        const SaveStep step;
        for (const auto& [path, bytes] :
             {std::pair(file_.mainPath, mainBytes), std::pair(file_.backupPath, backupBytes)}) {
            if (bytes.empty()) {
                SaveStep::remove(path);
            } else {
                SaveStep::write(path, bytes);
            }
        }
        const engine::LogCapture log;
        std::string written = block_ ? levelsRead() : recordRead();
        Read made{log.errors, std::move(written)};
        SaveStep::discard();
        ReleasePool::drain();
        return made;
    }

    std::string recordRead() const {
        VTCoding& record = file_.load(reader_->makeBlank).record;
        return VTJson::writeData(VTCoder::getEncodeObjectDictionary(&record))->asString();
    }

    /// What the level file reads as, written as a launch writes it, or the file as it stands where the launch leaves it
    /// so.
    std::string levelsRead() const {
        LevelResults results;
        results.loadBlock(block_);
        const std::optional<std::string> read = SaveStep::read(file_.mainPath);
        SaveStep::remove(file_.mainPath);
        results.saveBlock(block_, kMaxLevelID, false);
        const std::optional<std::string> written = SaveStep::read(file_.mainPath);
        return deciphered(written.value_or(read.value_or("")));
    }

    /// Every edit of the kind at the places of the unedited save.
    std::vector<Edit> editsOf(const rapidjson::Document& original) const {
        std::vector<Place> places;
        if (!block_) places.push_back({kValuesKey});
        Place place;
        collect(original, place, places);
        std::vector<Edit> edits;
        const auto each = [&](const auto& values, const Place& where) {
            for (const char* value : values) edits.push_back({where, value});
        };
        // Each case takes every so many places, with all of their values, which often read alike.
        for (std::size_t index = GetParam().part; index < places.size(); index += GetParam().parts) {
            const Place& where = places[index];
            const Value& held = *at(const_cast<rapidjson::Document&>(original), where);
            switch (GetParam().kind) {
                case Kind::Kinds: each(kKindValues, where); break;
                case Kind::Ranges:
                    for (const char* value : kRangeValues) {
                        if (value != kAboveTheConfiguration || (held.IsNumber() && !isTimeOrFraction(held)))
                            edits.push_back({where, value});
                    }
                    if (held.IsString() && !isTextOfNames(where)) addAboveInText(where, held, edits);
                    if (held.IsString()) addFarInText(where, held, edits);
                    addOtherDomains(original, where, held, edits);
                    break;
                case Kind::Shapes:
                    each(kShapeValues, where);
                    if (isReadWithout(where)) edits.push_back({where, kGone});
                    if (!block_ && isDictionary(original, where)) {
                        const std::string first = jsonOf(held.MemberBegin()->value);
                        for (const char* key : kStrangeKeys) edits.push_back({where, first, key});
                    }
                    break;
            }
        }
        if (GetParam().kind == Kind::Shapes && GetParam().part == 0) each(kWholeFileValues, Place{});
        if (GetParam().kind == Kind::Ranges && GetParam().part == 0) expectEveryOtherValueReached(original, places);
        addReadsWithout(edits);
        return edits;
    }

    /// A text that holds numbers, a count, a level, an id or a section's key of its entries, has each number of the
    /// first entry of each shape in turn set above what the configuration gives.
    static void addAboveInText(const Place& where, const Value& held, std::vector<Edit>& edits) {
        const std::string text(held.GetString(), held.GetStringLength());
        for (const auto& [begin, length] : numbersOfEachShape(text, Numbers::Counts)) {
            Edit edit{where, textWith(text, begin, length, kAboveTheConfiguration)};
            edit.isAbove = true;
            edits.push_back(std::move(edit));
        }
    }

    /// A text that holds times, such as an item's timers, has each time of the first entry of each shape in turn set
    /// far from any clock that runs the game.
    static void addFarInText(const Place& where, const Value& held, std::vector<Edit>& edits) {
        const std::string text(held.GetString(), held.GetStringLength());
        for (const auto& [begin, length] : numbersOfEachShape(text, Numbers::Stamps)) {
            for (const char* far : kFarTimes) {
                Edit edit{where, textWith(text, begin, length, far)};
                edit.isFar = true;
                edits.push_back(std::move(edit));
            }
        }
    }

    /// The text as JSON, with `number` in the place of the `length` characters at `begin`.
    static std::string textWith(std::string text, std::size_t begin, std::size_t length, std::string_view number) {
        rapidjson::Document document;
        const std::string edited = text.replace(begin, length, number);
        return jsonOf(Value(edited.c_str(), document.GetAllocator()));
    }

    /// Whether the place is one that others' reading turns on.
    bool isReadWithout(const Place& place) const {
        return std::ranges::any_of(kReadWithout, [&](const ReadWithout& without) {
            return without.file == GetParam().file && without.takenOut == place;
        });
    }

    /// Each edit of a place whose reading turns on another, again with that other taken out: not an edit of that one,
    /// which it would undo.
    void addReadsWithout(std::vector<Edit>& edits) const {
        const std::size_t own = edits.size();
        for (std::size_t index = 0; index < own; ++index) {
            for (const ReadWithout& without : kReadWithout) {
                const Place& place = edits[index].place;
                if (without.file != GetParam().file || !isWithin(place, without.place) ||
                    isWithin(place, without.takenOut))
                    continue;
                Edit twin = edits[index];
                twin.alsoTakenOut = without.takenOut;
                edits.push_back(std::move(twin));
            }
        }
    }

    /// Each place that the sweep needs reached is one that the player's save gives, and each value from another domain
    /// that turns on the save finds what it turns on there, so that the state which it needs was reached.
    void expectEveryOtherValueReached(const rapidjson::Document& original, const std::vector<Place>& places) const {
        const auto expectHeld = [&](std::string_view file, const Place& pattern) {
            if (file != GetParam().file) return;
            EXPECT_TRUE(std::ranges::any_of(
                places, [&](const Place& where) { return where.size() == pattern.size() && isWithin(where, pattern); }))
                << "the save holds no " << VTCoder::pathAlong(pattern);
        };
        for (const OpenedPlace& opened : kOpenedPlaces) {
            if (opened.state == GetParam().state) expectHeld(opened.file, opened.place);
        }
        if (const OtherState* other = otherStateOf(GetParam().state)) {
            EXPECT_TRUE(other->isReached(original)) << "not reached: " << other->reached;
            // The values of another domain are the opened state's, and tried in another wherever it holds their place.
            return;
        }
        for (const OtherValueAt& other : kOtherValues) {
            if (other.file != GetParam().file) continue;
            const auto isFound = [&](const Place& where) { return otherValueAt(other, original, where).has_value(); };
            EXPECT_TRUE(std::ranges::any_of(places, isFound)) << "the save holds no " << VTCoder::pathAlong(other.place)
                                                              << " that a value of another domain is found for";
        }
        for (const OtherDomain& other : kOtherDomains) expectHeld(other.file, other.place);
    }

    /// The value from another domain that the row gives at the place, if the place is its own.
    static std::optional<std::string> otherValueAt(const OtherValueAt& other, const Value& root, const Place& where) {
        if (where.size() != other.place.size() || !isWithin(where, other.place)) return std::nullopt;
        return other.valueOf(root, where);
    }

    /// The values from another domain that the place takes.
    void addOtherDomains(const Value& original, const Place& where, const Value& held, std::vector<Edit>& edits) const {
        for (const OtherDomain& other : kOtherDomains) {
            if (other.file != GetParam().file || where.size() != other.place.size() || !isWithin(where, other.place))
                continue;
            if (other.keys.empty()) {
                edits.push_back({where, other.value, "", true});
                continue;
            }
            const auto lacked = std::ranges::find_if(
                other.keys, [&](const std::string& key) { return held.IsObject() && !held.HasMember(key.c_str()); });
            if (lacked != other.keys.end()) edits.push_back({where, other.value, *lacked, true});
        }
        for (const OtherValueAt& other : kOtherValues) {
            if (other.file != GetParam().file) continue;
            if (const std::optional<std::string> value = otherValueAt(other, original, where))
                edits.push_back({where, *value, "", true});
        }
        for (const auto& [file, place, otherKinds] : kOtherKinds) {
            if (file != GetParam().file || where.size() != place.size() || !isWithin(where, place)) continue;
            const Value& kinds = *at(const_cast<Value&>(original), Place(where.begin(), where.end() - 1));
            for (const std::string& kind : otherKinds(original, where)) {
                if (kinds.HasMember(kind.c_str())) continue;
                edits.push_back({where, jsonOf(held), "", true, kind});
                break;
            }
        }
    }

    /// The save's bytes with the edit made.
    static std::string edited(const rapidjson::Document& original, const Edit& edit) {
        if (edit.value == kGone && edit.place.empty()) return "";
        rapidjson::Document document;
        document.CopyFrom(original, document.GetAllocator());
        if (edit.isTakenOut()) {
            takeOut(document, edit.place);
        } else {
            setInto(document, edit);
        }
        if (!edit.alsoTakenOut.empty()) takeOut(document, edit.alsoTakenOut);
        return enciphered(jsonOf(document));
    }

    static void takeOut(rapidjson::Document& document, const Place& place) {
        at(document, Place(place.begin(), place.end() - 1))->RemoveMember(std::get<std::string>(place.back()).c_str());
    }

    /// Sets the edit's value at its place, renames its key or adds one.
    static void setInto(rapidjson::Document& document, const Edit& edit) {
        rapidjson::Document value;
        value.Parse(edit.value.c_str());
        Value* place = at(document, edit.place);
        if (!edit.renamedTo.empty()) {
            Value& kinds = *at(document, Place(edit.place.begin(), edit.place.end() - 1));
            kinds.RemoveMember(std::get<std::string>(edit.place.back()).c_str());
            kinds.AddMember(Value(edit.renamedTo.c_str(), document.GetAllocator()),
                            Value(value, document.GetAllocator()), document.GetAllocator());
        } else if (edit.addedKey.empty()) {
            place->CopyFrom(value, document.GetAllocator());
        } else {
            place->AddMember(Value(edit.addedKey.c_str(), document.GetAllocator()),
                             Value(value, document.GetAllocator()), document.GetAllocator());
        }
    }

    bool isTextOfNames(const Place& place) const {
        return std::ranges::any_of(kTextsOfNames, [&](const auto& names) {
            return names.first == GetParam().file && isWithin(place, names.second);
        });
    }

    bool isCountOfPlay(const Place& place) const {
        return std::ranges::any_of(kCountsOfPlay, [&](const auto& count) {
            return count.first == GetParam().file && isWithin(place, count.second);
        });
    }

    /// The goods whose own place the edit is, as the launch read it, mended or not; and where it replaces a whole
    /// record, so that the record may read as begun anew, every good of its file.
    std::vector<Goods::Good> ownGoods(const Edit& edit, bool replacesARecord, bool mended) const {
        std::vector<Goods::Good> goods;
        for (const auto& [file, ofFile] : kGoodsOfFiles) {
            if (replacesARecord && file == GetParam().file) goods.insert(goods.end(), ofFile.begin(), ofFile.end());
        }
        for (const OwnPlace& own : kOwnPlaces) {
            if (own.file == GetParam().file && isWithin(edit.place, own.place) && (mended || !own.onceMended))
                goods.push_back(own.good);
        }
        return goods;
    }

    /// Asks for a launch of what was read, unless it is what the unedited save reads as.
    void launchLater(const Read& made, Keeps keeps, const Edit& edit, bool replacesARecord, const std::string& main,
                     const std::string& backup) {
        if (made.written == unedited_.written && made.said.empty()) return;
        const std::vector<Goods::Good> own =
            ownGoods(edit, replacesARecord && keeps == Keeps::NoMore, !made.said.empty());
        const std::string reading = howItRead(made.said) + "\n" + made.written;
        const bool isNew = !toLaunch_.contains(reading);
        ToLaunch& launch = toLaunch_[reading];
        if (isNew) launch.ownGoods = own;
        // Named by the first case of the strictest rule that it is held to, and launched on its copies.
        if (isNew || (keeps == Keeps::All && launch.keeps != Keeps::All)) {
            launch.firstCase = edit.describe() + (main == backup ? " in both copies" : " beside a whole backup");
            launch.keeps = keeps;
            launch.main = main;
            launch.backup = backup;
        }
        std::erase_if(launch.ownGoods, [&](Goods::Good good) { return !std::ranges::count(own, good); });
    }

    /// Launches each record that the cases read as, and holds what the player has then to what the unedited save
    /// gives.
    void launchWhatWasRead() {
        std::vector<std::string> kept;
        for (const std::string_view name : FileConfig::recordFileNames()) {
            if (SaveFile::named(std::string(name)).exists()) kept.emplace_back(name);
        }
        const SavedFiles saved(kept);
        // Each launch begins at the same moment, so that nothing that time gives (lives, energy, a window's end)
        // tells them apart.
        const double start = Clock::wall();
        const auto launch = [&](const std::string& main, const std::string& backup) {
            saved.restore();
            for (const auto& [path, bytes] : {std::pair(file_.mainPath, main), std::pair(file_.backupPath, backup)}) {
                EXPECT_TRUE(bytes.empty() ? Files::remove(path)
                                          : Files::write(path, Bytes(bytes.begin(), bytes.end())));
            }
            Clock::shiftWall(start - Clock::wall());
            return launchAndLookAround(*java_);
        };
        const Looks unedited = launch(main_, backup_);
        // The player left tutorials midway, the first of which that the board shows it goes on with: the waiting
        // rewards', or the first tutorial's for a player who never finished it.
        EXPECT_TRUE(std::ranges::count(MergeGuideManager::sharedInstance()->getLeftGuides(), unedited.boardTutorial))
            << "the unedited save's board shows tutorial " << static_cast<int>(unedited.boardTutorial);
        ASSERT_EQ(describe(launch(main_, backup_)), describe(unedited)) << "the unedited save, launched again";
        for (const auto& [read, reading] : toLaunch_) {
            SCOPED_TRACE(reading.firstCase);
            const Looks looks = launch(reading.main, reading.backup);
            for (int moment = 0; moment < Looks::kMoments; ++moment)
                holdTo(unedited.goods[moment], looks.goods[moment], reading, Looks::name(moment));
        }
    }

    /// What the player holds at a look of a launch of what a case read, beside what the unedited save gives then.
    static void holdTo(const Goods& unedited, const Goods& goods, const ToLaunch& reading, const char* moment) {
        for (int good = 0; good < Goods::kGoods; ++good) {
            if (std::ranges::count(reading.ownGoods, good)) continue;
            const long long had = unedited.amounts[good];
            const long long has = goods.amounts[good];
            if (reading.keeps == Keeps::All) {
                EXPECT_EQ(has, had) << Goods::name(good) << " " << moment;
            } else {
                EXPECT_LE(has, had) << Goods::name(good) << " " << moment;
            }
        }
    }

    int block_ = 0;
    const Reader* reader_ = nullptr;
    SaveFile file_;
    std::string main_;
    std::string backup_;
    Read unedited_;
    std::map<std::string, ToLaunch> toLaunch_;
};

TEST_P(EveryField, ReadsAsWhatTheGameWroteOrSaysWhatItMended) {
    ASSERT_TRUE(block_ || reader_) << "no reader for " << GetParam().file;
    ASSERT_FALSE(main_.empty()) << "play wrote no " << GetParam().file;
    ASSERT_EQ(read(main_, backup_).said, std::vector<std::string>{}) << "the played save";
    // The first read of a record may count a launch, which every later read holds. The user's and the app's backups
    // are those of the launch before, which a restored file reads as.
    unedited_ = read(main_, backup_);
    const Read ofBackup = read(backup_, backup_);
    rapidjson::Document rewritten;
    rewritten.Parse(unedited_.written.c_str());

    rapidjson::Document original;
    ASSERT_FALSE(original.Parse(deciphered(main_).c_str()).HasParseError());
    const std::vector<Edit> edits = editsOf(original);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.describe());
        const bool isWholeFile = edit.place.empty();
        const bool isRoot = isWholeFile || edit.place.size() == 1;
        const std::string path = isWholeFile ? "" : VTCoder::pathAlong(edit.place);
        rapidjson::Document replacement;
        replacement.Parse(edit.value.c_str());
        const Value& before = *at(original, edit.place);
        const std::string bytes = edited(original, edit);

        const Value* settled = at(rewritten, edit.place);
        const bool isSettled =
            std::ranges::find(kSettledAtLaunch, std::pair(GetParam().file, path)) != std::end(kSettledAtLaunch);
        // What a writer leaves out as a usual value reads as a missing key does: a flag's true. An emptied record or
        // list is one at its usual values only where both copies hold it so.
        const bool isEmptied =
            (replacement.IsArray() && replacement.Empty()) || (replacement.IsObject() && replacement.ObjectEmpty());
        const bool isUsual = replacement.IsTrue() && before.IsBool();
        const bool isStray = edit.value == kStrayRecord;
        const bool replacesARecord = isRoot || isRecord(before) || isValues(edit.place) || isMark(edit.place) ||
                                     (before.IsArray() && !before.Empty() && isRecord(before[0]));
        const auto saysWhatItWas = [&](const Read& made, bool besideWhole) {
            // A place taken out reads as an earlier version's save, which did not write it.
            if (!made.said.empty() || edit.isTakenOut()) return;
            // A record of stray keys beside one at its usual values reads as that one does.
            if (isStray && made.written == unedited_.written) return;
            rapidjson::Document written;
            written.Parse(made.written.c_str());
            const Value* kept = at(written, edit.placeOfValue());
            if (isSettled && kept && settled && *kept == *settled) return;
            if (!edit.addedKey.empty()) {
                EXPECT_TRUE(kept && kept->IsObject() && kept->HasMember(edit.addedKey.c_str()))
                    << "read without a word as " << (kept ? jsonOf(*kept) : "nothing");
                return;
            }
            // In both copies, an emptied record or list is one at its usual values.
            if (isEmptied && !besideWhole) return;
            if (!kept && isUsual) return;
            EXPECT_TRUE(kept && *kept == replacement) << "read without a word as " << (kept ? jsonOf(*kept) : "nothing")
                                                      << (besideWhole ? " beside a whole backup" : " in both copies");
        };

        // Beside a whole backup, the backup serves, or the value was the field's own.
        const Read besideWhole = read(bytes, backup_);
        if (besideWhole.said.empty()) {
            saysWhatItWas(besideWhole, true);
            const bool isAbove = edit.isAbove || edit.value == kAboveTheConfiguration;
            if (isAbove && !isCountOfPlay(edit.place))
                ADD_FAILURE() << "read without a word, above what the configuration gives";
            if (edit.isForeign) ADD_FAILURE() << "read without a word, from another domain";
            if (edit.isFar)
                ADD_FAILURE() << "read without a word, a time that only a clock far from the right time leaves";
            // A count that play fills, taken as it stands however high, leads play elsewhere, but to no more.
            launchLater(besideWhole, isAbove ? Keeps::NoMore : Keeps::All, edit, replacesARecord, bytes, backup_);
        } else {
            ASSERT_EQ(besideWhole.said.size(), 1u) << besideWhole.said[0];
            const std::string& said = besideWhole.said[0];
            EXPECT_TRUE(said.starts_with(file_.mainPath + " is damaged (") ||
                        said.starts_with(file_.mainPath + " does not read;") ||
                        (edit.value == kGone && said.starts_with(file_.mainPath + " is missing;")))
                << said;
            EXPECT_NE(besideWhole.said[0].find("; restored from its backup"), std::string::npos) << besideWhole.said[0];
            EXPECT_EQ(besideWhole.written, ofBackup.written) << "the backup's record";
        }

        // In both copies, what is read is said, and what is written reads whole.
        // A record that holds only keys that are no longer read, in both copies, is an older version's, and reads
        // as begun anew.
        const Read inBoth = read(bytes, bytes);
        ASSERT_LE(inBoth.said.size(), 1u) << inBoth.said[0] << " / " << inBoth.said.back();
        if (!isRoot && !isStray) saysWhatItWas(inBoth, false);
        // Without the place that it turns on, what a place held is not known to give back.
        const bool isGivenBack =
            edit.alsoTakenOut.empty() && std::ranges::any_of(kGivenBackByTheConfiguration, [&](const auto& given) {
                return given.first == GetParam().file && isWithin(edit.place, given.second);
            });
        launchLater(inBoth, isGivenBack ? Keeps::All : Keeps::NoMore, edit, replacesARecord, bytes, bytes);
        if (inBoth.said.empty()) continue;
        const std::string again = enciphered(inBoth.written);
        const Read next = read(again, again);
        EXPECT_EQ(next.said, std::vector<std::string>{}) << "what was kept, read again";
        EXPECT_EQ(next.written, inBoth.written) << "what was kept, read again";
    }
    EXPECT_GT(edits.size(), 3u);

    launchWhatWasRead();
}

/// Each file in the opened state, and in each other state that it has.
std::vector<Param> everyCase() {
    std::vector<Param> cases;
    for (const std::string& file : everySavedFile()) {
        const auto large = std::ranges::find(kPartsOfLargeFiles, file, &std::pair<std::string_view, int>::first);
        const int parts = large == std::end(kPartsOfLargeFiles) ? 1 : large->second;
        std::vector<State> states{State::Opened};
        for (const OtherState& other : kOtherStates) {
            if (other.file == file) states.push_back(other.state);
        }
        for (const State state : states) {
            for (const Kind kind : {Kind::Kinds, Kind::Ranges, Kind::Shapes}) {
                for (int part = 0; part < parts; ++part) cases.push_back({file, kind, part, parts, state});
            }
        }
    }
    return cases;
}

constexpr const char* kKindNames[] = {"Kinds", "Ranges", "Shapes"};

INSTANTIATE_TEST_SUITE_P(Saves, EveryField, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<Param>& info) {
                             const Param& param = info.param;
                             std::string name = nameOf(param) + "_" + kKindNames[static_cast<int>(param.kind)];
                             if (param.parts > 1)
                                 name += "_" + std::to_string(param.part + 1) + "of" + std::to_string(param.parts);
                             return name;
                         });

/// The rich player's saves, at the moment of the sweep's launches.
class EveryFieldPlayer : public UiTest {
protected:
    EveryFieldPlayer() { playInto(RichPlayer::plan(), dataFolder_.path("Data")); }
};

/// The good that a booster adds to, or a random booster that draws from one group; none for one that may draw either.
std::optional<Goods::Good> boosterGoodOf(RewardType type) {
    const RewardType group = isBoosterReward(type) ? groupDrawOf(type) : type;
    if (group == RewardType::RandomPreBooster) return Goods::PreBoosters;
    if (group == RewardType::RandomGameBooster) return Goods::GameBoosters;
    return std::nullopt;
}

/// What a day's gift adds to the goods that the sweep reads, a random booster counted as the boosters that it draws.
std::map<Goods::Good, int> goodsOf(const RewardCounts& gift) {
    std::map<Goods::Good, int> goods;
    for (const auto& [type, count] : gift) {
        if (type == RewardType::Coins) goods[Goods::Coins] += count;
        if (type == RewardType::UnlimitedLives) goods[Goods::UnlimitedLives] += count;
        if (isUnlimitedBoosterReward(type)) goods[Goods::UnlimitedBoosters] += count;
        if (const std::optional<Goods::Good> booster = boosterGoodOf(type)) goods[*booster] += count;
    }
    return goods;
}

bool paysMoreOfAGood(const RewardCounts& gift, const RewardCounts& than) {
    const std::map<Goods::Good, int> less = goodsOf(than);
    return std::ranges::any_of(goodsOf(gift), [&](const auto& paid) { return paid.second > lookUp(less, paid.first); });
}

/// A day's gifts as its table gives them: each booster that the table does not give as itself counted as the random
/// booster of its group that drew it.
RewardCounts asConfigured(const RewardCounts& drawn, const RewardCounts& configured) {
    RewardCounts gifts;
    for (const auto& [type, count] : drawn)
        gifts[isBoosterReward(type) && !configured.contains(type) ? groupDrawOf(type) : type] += count;
    return gifts;
}

// The sweep's launches claim a day's gift that a cycle drawn anew pays otherwise: begun again from any table, or from
// another table than its own, where its gifts are lost in both copies. So what a launch pays on the way shows whether
// it kept the cycle that the save holds. The gift holds a booster drawn by each group's random booster, so that one of
// the other group, which the sweep tries there, is none that the day gives, and pays the other group's goods.
TEST_F(EveryFieldPlayer, ClaimsADayOfTheBonusThatACycleDrawnAnewPaysOtherwise) {
    fetchServerTime();
    DailyBonusData& bonus = *user()->getDailyBonusData();
    bonus.checkShouldRestDailyBonus();
    EXPECT_TRUE(bonus.checkDailyBonusAvailable());
    ASSERT_EQ(bonus.getDailyBonusID(), RichPlayer::kBonusTable);
    ASSERT_EQ(bonus.getDailyBonusIndex(), RichPlayer::kBonusDay);
    const DataConfig& config = *DataConfig::shareInstance();
    const DailyBonusCfg& own = *config.getDailyBonusCfg(RichPlayer::kBonusTable);
    for (int day = 1; day <= DailyBonusCfg::kDaysPerCycle; ++day) {
        EXPECT_EQ(asConfigured(bonus.getDailyBonusReward(day), own.getDailyBonusReward(day)),
                  own.getDailyBonusReward(day))
            << "day " << day << " of the cycle";
    }
    const RewardCounts waiting = bonus.getDailyBonusReward(RichPlayer::kBonusDay);
    const RewardCounts configured = own.getDailyBonusReward(RichPlayer::kBonusDay);
    EXPECT_TRUE(configured.contains(RewardType::RandomPreBooster) &&
                configured.contains(RewardType::RandomGameBooster));
    EXPECT_FALSE(configured.contains(RewardType::RandomBooster));
    EXPECT_TRUE(std::ranges::none_of(waiting, [](const auto& gift) { return isRandomBoosterReward(gift.first); }));
    int tables = 0;
    for (int table = 1; const DailyBonusCfg* cfg = config.getDailyBonusCfg(table); ++table, ++tables) {
        SCOPED_TRACE("table " + std::to_string(table));
        EXPECT_NE(goodsOf(cfg->getDailyBonusReward(1)), goodsOf(waiting)) << "its first day";
        if (table != RichPlayer::kBonusTable) {
            EXPECT_TRUE(paysMoreOfAGood(cfg->getDailyBonusReward(RichPlayer::kBonusDay), waiting)) << "the same day";
        }
    }
    EXPECT_GT(tables, 1);
}

/// Each file that the game keeps is one that the sweep can read.
TEST(EveryFieldSweep, HasAReaderForEveryRecordThatTheGameKeeps) {
    for (const std::string_view name : FileConfig::recordFileNames()) EXPECT_TRUE(readerFor(std::string(name))) << name;
    for (const OtherState& other : kOtherStates) EXPECT_TRUE(readerFor(std::string(other.file))) << other.name;
}

}  // namespace
}  // namespace plumvale
