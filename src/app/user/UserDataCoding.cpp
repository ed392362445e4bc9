// Keys "3" and "14" are retired, and so are those of `adoptLegacyRecords` and `adoptLegacyProfile`. Never reuse one.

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

/// False, and the record stays, when the save lacks the key.
template <class Record>
bool replaceIfSaved(const VTCoder& coder, const char* key, Retained<Record>& record) {
    Record* saved = coder.decodeRecordForKey<Record>(key);
    if (saved) record = saved;
    return saved != nullptr;
}

}  // namespace

void UserData::codeCounters(Fields fields) {
    // A save from before the bonus-coin test is not in it, unlike a new player.
    if (fields.isReading()) testBonusCoins_ = TestBonusCoins::On;

    fields.purse("1", coinCount_);
    fields.bounded("2", lives_.count, 0, Lives::kMostHeld);
    fields.always("4", lives_.refillTime);
    fields.always("5", lives_.unlimited.start);
    fields.always("6", lives_.unlimited.end);
    fields.always("9", playing_.needCostLife);
    fields.always("10", playing_.since);
    fields.value("b", playing_.type, LevelType::Main);
    fields.positive("c", playing_.id);
    fields.always("d", mainLayerType_);
    fields.bounded("11", currentLevelID_, 1, kMaxLevelID);
    fields.count("31", currentLevelTryTime_);
    fields.always("15", testBonusCoins_);
    fields.always("19", lastLaunchTime_);
}

void UserData::encodeWithCoder(VTCoder* coder) {
    codeCounters({coder, Fields::Direction::Write});

    VTArray boosters;
    for (const auto& [type, booster] : boosters_) boosters.add(booster);
    if (!boosters.empty()) coder->encodeArrayForKey(&boosters, kCoderKey_Boosters);
    if (!creditedTransactions_.empty()) coder->encodeListForKey(creditedTransactions_, kCoderKey_CreditedTransactions);

    coder->encodeObjectForKey(purchaseData_, kCoderKey_PurchaseData);
    coder->encodeObjectForKey(dailyBonusData_, kCoderKey_DailyBonus);
    coder->encodeObjectForKey(starChestData_, kCoderKey_StarChestData);
    coder->encodeObjectForKey(varidAridData_, kCoderKey_VaridAridData);
    coder->encodeObjectForKey(treasureSeasonData_, kCoderKey_TreasureSeasonData);
    coder->encodeObjectForKey(dreamlandData_, kCoderKey_DreamlandData);
    coder->encodeObjectForKey(challengeLevelsData_, kCoderKey_ChallengeLevelsData);
    coder->encodeObjectForKey(unlimitedLevelsData_, kCoderKey_UnlimitedLevelsData);
    if (abTestData_->needEncode()) coder->encodeObjectForKey(abTestData_, kCoderKey_ABTestData);
}

void UserData::initWithCoder(VTCoder* coder) {
    codeCounters({coder, Fields::Direction::Read});

    for (Booster* booster : coder->decodeRecordsForKey<Booster>(kCoderKey_Boosters)) {
        if (booster->getType() != BoosterType::None) boosters_[booster->getType()] = booster;
    }
    if (const VTArray* ids = coder->decodeArrayForKey(kCoderKey_CreditedTransactions)) {
        for (const VTString* id : ids->each<VTString>()) {
            if (!id->getString().empty()) creditedTransactions_.insert(id->getString());
        }
    }

    decodeFeatures(*coder);
    adoptLegacyRecords(*coder);
    adoptLegacyProfile(*coder);
}

void UserData::decodeFeatures(const VTCoder& coder) {
    replaceIfSaved(coder, kCoderKey_PurchaseData, purchaseData_);
    replaceIfSaved(coder, kCoderKey_DailyBonus, dailyBonusData_);
    if (!replaceIfSaved(coder, kCoderKey_StarChestData, starChestData_)) seedStarChest();
    // The crown rush is for new players: one whose save is older never gets it.
    varidAridData_ = coder.decodeRecordForKey<VaridAridData>(kCoderKey_VaridAridData);
    replaceIfSaved(coder, kCoderKey_TreasureSeasonData, treasureSeasonData_);
    replaceIfSaved(coder, kCoderKey_DreamlandData, dreamlandData_);
    if (VTCoder* tests = coder.decodeObjectForKey(kCoderKey_ABTestData)) abTestData_->initWithCoder(tests);
    replaceIfSaved(coder, kCoderKey_ChallengeLevelsData, challengeLevelsData_);
    replaceIfSaved(coder, kCoderKey_UnlimitedLevelsData, unlimitedLevelsData_);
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
