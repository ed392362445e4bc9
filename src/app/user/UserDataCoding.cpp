// Keys "3" and "14" are retired, and so are those of `adoptLegacyRecords` and `adoptLegacyProfile`. Never reuse one.

#include "app/records/UnlimitedWindowField.h"
#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "liveops/ABTestData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/common/ReadRecords.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/PiggyBankData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Boosters[] = "8";
constexpr char kCoderKey_DailyBonus[] = "13";
constexpr char kCoderKey_PurchaseData[] = "16";
constexpr char kCoderKey_StarChestData[] = "17";
constexpr char kCoderKey_VaridAridData[] = "18";
constexpr char kCoderKey_ChallengeLevelsData[] = "100";
constexpr char kCoderKey_UnlimitedLevelsData[] = "200";
constexpr char kCoderKey_TreasureSeasonData[] = "300";
constexpr char kCoderKey_DreamlandData[] = "600";
constexpr char kCoderKey_ABTestData[] = "a";
constexpr char kCoderKey_CreditedTransactions[] = "e";

}  // namespace

void UserData::code(Fields& fields) {
    codeCounters(fields);
    codeBoosters(fields);
    fields.texts(kCoderKey_CreditedTransactions, creditedTransactions_);
    codeFeatures(fields);
    if (!fields.isReading()) return;
    adoptLegacyRecords(*fields.coder());
    adoptLegacyProfile(*fields.coder());
}

void UserData::codeCounters(Fields& fields) {
    // A save from before the bonus-coin test is not in it, unlike a new player.
    if (fields.isReading()) testBonusCoins_ = TestBonusCoins::On;

    fields.purse("1", coinCount_);
    fields.bounded("2", lives_.count, 0, Lives::kMostHeld);
    fields.always("4", lives_.refillTime);
    fields.always("5", lives_.unlimited.start);
    fields.always("6", lives_.unlimited.end);
    holdToAWindowThatOpens(fields, "5", "6", lives_.unlimited);
    fields.always("9", playing_.needCostLife);
    fields.always("10", playing_.since);
    const auto isLevelType = [](LevelType type) { return type >= LevelType::Main && type <= LevelType::DreamLadder; };
    fields.known("b", playing_.type, isLevelType, LevelType::Main, LevelType::Main);
    fields.positive("c", playing_.id);
    const auto isLayer = [](LayerType type) { return type >= LayerType::Unset && type <= LayerType::LevelScene; };
    fields.known("d", mainLayerType_, isLayer, LayerType::LevelMap);
    fields.bounded("11", currentLevelID_, 1, kMaxLevelID);
    fields.count("31", currentLevelTryTime_);
    fields.known("15", testBonusCoins_, oneOf({TestBonusCoins::On, TestBonusCoins::Off}), TestBonusCoins::On);
    fields.always("19", lastLaunchTime_);
    fields.refuseBeforeAnyServer("19", lastLaunchTime_);
}

/// Saved as an array, each holding under its kind. One of no kind is left out.
void UserData::codeBoosters(Fields& fields) {
    std::vector<Retained<Booster>> boosters;
    for (const auto& [type, booster] : boosters_) boosters.push_back(booster);
    fields.records(kCoderKey_Boosters, boosters);
    holdEachRead(fields, kCoderKey_Boosters, boosters,
                 [this](Booster& booster, const VTCoder& coder) { booster.refuseLockedPast(coder, currentLevelID_); });
    if (!fields.isReading()) return;
    for (Booster* booster : boosters) {
        if (booster->getType() != BoosterType::None) boosters_[booster->getType()] = booster;
    }
}

void UserData::codeFeatures(Fields& fields) {
    fields.part(kCoderKey_PurchaseData, purchaseData_);
    fields.part(kCoderKey_DailyBonus, dailyBonusData_);
    if (!fields.part(kCoderKey_StarChestData, starChestData_)) seedStarChest();
    // The crown rush is for new players: one whose save is older never gets it.
    fields.record(kCoderKey_VaridAridData, varidAridData_);
    fields.part(kCoderKey_TreasureSeasonData, treasureSeasonData_);
    fields.part(kCoderKey_DreamlandData, dreamlandData_);
    fields.part(kCoderKey_ChallengeLevelsData, challengeLevelsData_);
    fields.part(kCoderKey_UnlimitedLevelsData, unlimitedLevelsData_);
    // Kept in the record that the user holds from the start, and written only once it holds a test's group.
    if (!fields.isReading()) {
        if (abTestData_->needEncode()) fields.coder()->encodeObjectForKey(abTestData_, kCoderKey_ABTestData);
    } else if (VTCoder* tests = fields.coder()->decodeObjectForKey(kCoderKey_ABTestData)) {
        tests->expectSomeKey();
        abTestData_->initWithCoder(tests);
    }
}

/// A save from before the star chest brings its stars along, but only enough for the first few chests.
void UserData::seedStarChest() {
    constexpr int kStarsKept = 100;
    constexpr int kStarsPerChest = 30;
    int stars = 0;
    for (int id = 1; id <= getCurrentLevelID(); ++id) stars += getLevelWithID(id)->getHighestStar();
    starChestData_->addNewStars(stars > kStarsKept ? kStarsKept + (stars - kStarsKept) % kStarsPerChest : stars);
}

/// Old versions kept these records in the user file. What it holds wins over their own files.
void UserData::adoptLegacyRecords(const VTCoder& coder) {
    // The user file is written again too, without the key, so that it cannot override what the record saves later.
    const auto adopt = [&](const char* key, auto getRecord) {
        VTCoder* saved = coder.decodeObjectForKey(key);
        if (!saved) return false;
        FileRecord* record = (this->*getRecord)();
        record->initWithCoder(saved);
        record->dataChanged();
        dataChanged();
        return true;
    };
    if (adopt("20", &UserData::getPiggyBankData)) piggyBankData_->save();
    adopt("12", &UserData::getAdData);
    adopt("800", &UserData::getWinStreakData);
    adopt("700", &UserData::getEndlessTreasureData);
}

void UserData::adoptLegacyProfile(const VTCoder& coder) {
    VTString* name = coder.decodeStringForKey("21");
    const AvatarID avatar = coder.decodeIntForKey("22");
    const FrameID frame = coder.decodeIntForKey("23");
    if (!name || name->empty() || avatar < 1 || frame < 1) return;
    dataChanged();
    getProfileData()->init(name, avatar, frame, splitNumbers(coder.decodeTextForKey("24"), "_"),
                           splitNumbers(coder.decodeTextForKey("25"), "_"), coder.decodeBoolForKey("26"),
                           coder.decodeBoolForKey("27"), coder.decodeIntForKey("28"), coder.decodeIntForKey("29"));
}

}  // namespace plumvale
