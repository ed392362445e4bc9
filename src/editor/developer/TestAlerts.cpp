// The dialog behind each entry of the alert gallery, opened with sample data. A feature that adds a dialog adds its
// row here; an entry without one opens nothing, and a run passes it over.

#include <functional>
#include <map>
#include <tuple>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "editor/developer/TestGameAlert.h"
#include "engine/system/Random.h"
#include "game/boosters/BuyBoosterAlert.h"
#include "game/dialogs/leave/GameFailAlert.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/notices/LevelCompletedAlert.h"
#include "game/dialogs/notices/UnlockBoosterAlert.h"
#include "game/dialogs/notices/UpdateReminderAlert.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "game/dialogs/start/VideoFreeBoosterAlert.h"
#include "game/dialogs/streak/WinStreakAlert.h"
#include "game/dialogs/success/GameSuccessLayer.h"
#include "hub/unlimited/UnlimitedLevelOpenAlert.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops-ui/StarChestAlert.h"
#include "liveops-ui/StarChestClaimAlert.h"
#include "liveops-ui/UpdateRewardAlert.h"
#include "liveops-ui/balloon/BalloonVideoAlert.h"
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"
#include "liveops-ui/challenge/FantasyForestAlert.h"
#include "liveops-ui/crownrush/VaridAridAlert.h"
#include "liveops-ui/crownrush/VaridAridInfoAlert.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops-ui/dreamland/DreamlandClaimRewardAlert.h"
#include "liveops-ui/dreamland/DreamlandHelpAlert.h"
#include "liveops-ui/dreamland/DreamlandLevelFailAlert.h"
#include "liveops-ui/dreamland/DreamlandLevelStartAlert.h"
#include "liveops-ui/dreamland/DreamlandPosters.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/events/SubmarineLayer.h"
#include "liveops-ui/missions/MissionAlert.h"
#include "liveops-ui/missions/MissionHelpAlert.h"
#include "liveops-ui/race/RaceChallengeAlert.h"
#include "liveops-ui/race/RaceHelpAlert.h"
#include "liveops-ui/race/RaceInfoAlert.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops-ui/season/TreasureSeasonAlerts.h"
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"
#include "liveops-ui/welcomeback/WelcomeBackAlert.h"
#include "liveops-ui/wheel/PaidSpinAlert.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "liveops/FeatureIds.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge-ui/info/MergeItemCollectionAlert.h"
#include "merge-ui/info/MergeItemInfoAlert.h"
#include "merge-ui/inventory/MergeInventoryAlert.h"
#include "merge-ui/pinata/PinataPartyAlert.h"
#include "merge-ui/pinata/PinataPartyHelpAlert.h"
#include "merge-ui/pinata/PinataPartyStateAlert.h"
#include "merge-ui/store/MergeEnergyBoost.h"
#include "merge-ui/store/MergeEnergyStoreAlert.h"
#include "merge-ui/store/MergeStoreAlert.h"
#include "merge-ui/tools/UseItemAlerts.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/items/MergeItemData.h"
#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPIds.h"
#include "settings/AboutAlert.h"
#include "settings/LanguagesAlert.h"
#include "settings/NetworkErrorAlert.h"
#include "settings/QuitGameAlert.h"
#include "settings/SettingsAlert.h"
#include "settings/consent/ATTPersonalizedAdsAlert.h"
#include "settings/consent/PersonalizedAdsAlert.h"
#include "settings/consent/PrivacyConsentAlert.h"
#include "settings/profile/EditProfileAlert.h"
#include "settings/rating/GoogleFeedbackAlert.h"
#include "settings/rating/GoogleRateAlert.h"
#include "settings/rating/RateAlert.h"
#include "store/coins/ClaimRewardVideoAlert.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/LuckyCouponAlert.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/piggy/PiggyBankAlert.h"
#include "store/piggy/PiggyBankCollectCoinsAlert.h"
#include "store/piggy/PiggyBankHelpAlert.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "store/sales/EndlessSaleAlert.h"
#include "store/sales/EnergySaleAlert.h"
#include "store/sales/HolidaySaleAlert.h"
#include "store/sales/WeekendSaleAlert.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownHelpAlert.h"
#include "town-ui/TownLevelUpAlert.h"
#include "town/TownData.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

using D = LevelDifficulty;
using Tag = TestGameAlert::TestAlertTag;
using Opener = std::function<AlertBoard*()>;

constexpr int kSampleCoins = 1200;
constexpr int kSampleLostPlace = 4;
constexpr int kSampleDreamlandStep = 4;
constexpr ItemID kSampleMergeItem = 101;
constexpr ItemLevel kSampleMergeLevel = 3;

/// What a win would pour into the player's bank, as its banner shows it. The bank keeps what it holds.
PiggyBankDeposit sampleDeposit() {
    const PiggyBankData& bank = *DataManager::currentUser()->getPiggyBankData();
    const int saved = bank.getSavedCoins();
    const int after = bank.isSaving() ? std::min(saved + kSampleCoins, bank.getMaxCoins()) : saved;
    return {.collectCoins = kSampleCoins, .coinsBefore = saved, .coinsAfter = after};
}

/// The first shipped level of that difficulty, made afresh; null when the package has none.
Level* sampleLevel(LevelDifficulty difficulty) {
    static std::map<LevelDifficulty, int> found;
    int& levelID = found[difficulty];
    for (int id = std::max(levelID, 1); levelID == 0 && id <= kMaxLevelID; ++id) {
        const LevelCfg* cfg = DataConfig::shareInstance()->getLevelCfg(id);
        if (cfg && cfg->getLevelDifficulty() == difficulty) levelID = id;
    }
    return levelID > 0 ? Level::createWithLevelID(levelID) : nullptr;
}

/// A dialog that is made from a level of each difficulty, for three entries.
template <class Make>
void addByDifficulty(std::map<int, Opener>& rows, int normal, int hard, int superHard, Make make) {
    for (const auto& [tag, difficulty] : {std::pair{normal, D::Normal}, {hard, D::Hard}, {superHard, D::SuperHard}}) {
        rows[tag] = [make, difficulty = difficulty] {
            Level* level = sampleLevel(difficulty);
            return level ? make(level, difficulty) : nullptr;
        };
    }
}

/// The challenge levels' and the dream ladder's dialogs, on the player's own records.
/// What a feature that has ended hands over, under its own words.
Opener leftovers(const char* subtitle) {
    return [subtitle]() -> AlertBoard* {
        ClaimRewardsLayer* layer = ClaimRewardsLayer::create(TestGameAlert::getTestRewards(3));
        if (layer) layer->setSubtitle(gameText(subtitle));
        return layer;
    };
}

void addEventModes(std::map<int, Opener>& rows) {
    const auto challenge = []() -> Level* {
        ChallengeLevelsData* mode = DataManager::currentUser()->getChallengeLevelsData();
        return mode ? mode->getLevelWithID(1) : nullptr;
    };
    rows[toInt(Tag::ChallengeEnergy)] = [] {
        return EventEnergyAlert::create(kChallengeEnergyMode, TAPayScene::ChallengeEnergy);
    };
    rows[101] = [challenge]() -> AlertBoard* {
        Level* level = challenge();
        return level ? GameStartAlert::createWithLevel(level, false) : nullptr;
    };
    rows[102] = [challenge]() -> AlertBoard* {
        Level* level = challenge();
        return level ? PlayOnAlert::createWithLevel(level, 1, PlayOnVideoType::None) : nullptr;
    };
    rows[103] = [challenge]() -> AlertBoard* {
        Level* level = challenge();
        return level ? QuitLevelAlert::createWithLevel(level) : nullptr;
    };
    rows[104] = [] { return FantasyForestAlert::create(FantasyForestAlert::AlertType::Start); };
    rows[105] = [] { return FantasyForestAlert::create(FantasyForestAlert::AlertType::Locked); };
    rows[106] = [] { return ClaimRewardsLayer::create(challengeStageRewards(1)); };
    rows[107] = [] { return FantasyForestAlert::create(FantasyForestAlert::AlertType::Finished); };

    const auto step = [](int number) -> DreamlandLevel* {
        DreamlandData* ladder = DataManager::currentUser()->getDreamlandData();
        return ladder ? ladder->getLevelWithID(number) : nullptr;
    };
    rows[116] = [] { return EventEnergyAlert::create(kDreamlandEnergyMode, TAPayScene::DreamlandEnergy); };
    rows[117] = [] { return DreamlandHelpAlert::create(); };
    rows[118] = [] { return DreamlandClaimRewardAlert::create(); };
    rows[119] = [step]() -> AlertBoard* {
        DreamlandLevel* level = step(kSampleDreamlandStep);
        return level ? DreamlandLevelFailAlert::create(level) : nullptr;
    };
    rows[120] = [step]() -> AlertBoard* {
        DreamlandLevel* level = step(1);
        return level ? DreamlandLevelStartAlert::create(level) : nullptr;
    };
    rows[121] = [] { return DreamlandOpenAlert::create(); };
    rows[122] = [step]() -> AlertBoard* {
        DreamlandLevel* level = step(kSampleDreamlandStep);
        return level ? PlayOnAlert::createWithLevel(level, 1, PlayOnVideoType::None) : nullptr;
    };
    rows[123] = [step]() -> AlertBoard* {
        DreamlandLevel* level = step(kSampleDreamlandStep);
        return level ? QuitLevelAlert::createWithLevel(level) : nullptr;
    };
    rows[124] = leftovers("DreamlandFinished.info");
    rows[125] = [] { return DreamlandLockedAlert::create(); };
}

std::map<int, Opener> makeRows() {
    std::map<int, Opener> rows;
    const auto level = [](LevelDifficulty difficulty) { return sampleLevel(difficulty); };

    // The level's own dialogs.
    for (const auto& [tag, stars, video] : {std::tuple{15, 3, false}, {16, 0, false}, {17, 3, true}}) {
        rows[tag] = [level, stars = stars, video = video]() -> AlertBoard* {
            Level* won = level(D::Normal);
            if (!won) return nullptr;
            won->getLevelStar()->setStar(stars);
            return GameSuccessLayer::createWithLevel(won, video);
        };
    }
    rows[12] = [level]() -> AlertBoard* { return GameStartAlert::createWithLevel(level(D::Normal), true); };
    addByDifficulty(rows, 11, 13, 14, [](Level* sample, D difficulty) -> AlertBoard* {
        return GameStartAlert::createWithLevel(sample, difficulty, false);
    });
    rows[19] = [level]() -> AlertBoard* { return GameFailAlert::createWithLevel(level(D::Normal), true); };
    addByDifficulty(rows, 18, 20, 21,
                    [](Level* sample, D) -> AlertBoard* { return GameFailAlert::createWithLevel(sample, false); });
    addByDifficulty(rows, 22, 23, 24,
                    [](Level*, D difficulty) -> AlertBoard* { return LevelCompletedAlert::create(difficulty); });
    addByDifficulty(rows, 37, 38, 39,
                    [](Level* sample, D) -> AlertBoard* { return QuitLevelAlert::createWithLevel(sample); });
    addByDifficulty(rows, 27, 28, 29, [](Level* sample, D) -> AlertBoard* {
        return PlayOnAlert::createWithLevel(sample, 1, PlayOnVideoType::Chain);
    });
    // The chain's own screen, which its first video opens.
    addByDifficulty(rows, 30, 31, 32, [](Level* sample, D) -> AlertBoard* {
        PlayOnAlert* offer = PlayOnAlert::createWithLevel(sample, 1, PlayOnVideoType::Chain);
        if (offer) offer->showVideoChain();
        return offer;
    });
    addByDifficulty(rows, 33, 34, 35, [](Level* sample, D) -> AlertBoard* {
        return PlayOnAlert::createWithLevel(sample, 1, PlayOnVideoType::None);
    });
    rows[36] = [level]() -> AlertBoard* {
        return PlayOnAlert::createWithLevel(level(D::Normal), 1, PlayOnVideoType::Single);
    };

    // The stores.
    rows[9] = [] { return LifeStoreAlert::create(TAPayScene::HubLives); };
    rows[10] = [] { return CoinStoreAlert::create(TAPayScene::HubCoins); };
    rows[62] = [] { return PiggyBankAlert::create(); };
    rows[71] = [] { return PiggyBankOpenAlert::create(); };
    rows[72] = [] { return PiggyBankHelpAlert::create(); };
    rows[73] = [] { return PiggyBankCollectCoinsAlert::createWithLevel(sampleDeposit()); };
    rows[51] = [] { return SpecialOfferAlert::create(TAPayScene::SpecialOfferButton); };
    rows[148] = [] { return LuckyCouponAlert::create(); };
    // An edition other than the running one starts over, as a new week would.
    for (const auto& [tag, type, id] : {std::tuple{131, EndlessSaleType::SixCells, EndlessSaleID::SixCells},
                                        {132, EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells},
                                        {133, EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCellsMay}}) {
        rows[tag] = [type = type, id = id] {
            EndlessSaleData* sale = DataManager::currentUser()->getEndlessSaleData();
            if (!sale->isActive() || sale->getEndlessSaleID() != id) sale->active(type, id);
            return EndlessSaleAlert::create();
        };
    }

    // The dated sales, each started for the player as its calendar would start it.
    for (int id = toInt(HolidaySaleID::Christmas); id <= toInt(HolidaySaleID::Easter2); ++id) {
        rows[toInt(TestGameAlert::holidaySaleEntry(HolidaySaleID{id}))] = [id] {
            currentHolidaySale()->activeHolidaySale(HolidaySaleID{id});
            return HolidaySaleAlert::create();
        };
    }
    rows[97] = leftovers("HolidaySale.finished");
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        rows[toInt(Tag::FirstWeekendSale) + design - 1] = [design]() -> AlertBoard* {
            const double now = deviceNow();
            DataManager::currentUser()->getPurchaseData()->getWeekendSaleData()->activeSale(
                WeekendSaleType::Single, design, now, now + kSecondsPerDay);
            return WeekendSaleAlert::create();
        };
    }
    rows[98] = [] { return PaidSpinAlert::create(); };

    // The merge game and the town.
    rows[toInt(Tag::MergeCollection)] = [] { return MergeItemCollectionAlert::create(); };
    rows[150] = [] { return MergeInventoryAlert::create(); };
    rows[151] = [] { return MergeEnergyStoreAlert::create(); };
    rows[152] = [] { return MergeStoreAlert::create(); };
    rows[157] = [] { return MergeEnergyBoostAlert::create(); };
    // A kind other than the last sale's starts a new hour of it.
    for (const auto& [tag, type] : {std::pair{154, EnergySaleType::BuyAll},
                                    {155, EnergySaleType::OnePlusOne},
                                    {156, EnergySaleType::OnePlusTwo}}) {
        rows[tag] = [type = type] {
            MergeEnergySaleData* sale = DataManager::currentMergeData()->getEnergySaleData();
            if (!sale->isActive() || sale->getEnergySaleType() != type) sale->activeSale(type);
            return EnergySaleAlert::create();
        };
    }
    rows[toInt(Tag::TownLevelUp)] = [] { return TownLevelUpAlert::create(); };
    rows[toInt(Tag::TownHelp)] = [] { return TownHelpAlert::create(); };
    rows[169] = []() -> AlertBoard* {
        TownBuildingData* building = DataManager::currentUser()->getTownData()->getBuildingData(
            Random::shared().intBetween(1, kTownMaxMainBuildingID));
        return building ? TownBuildingAlert::create(building) : nullptr;
    };
    const auto sampleItem = [] { return MergeItemData::create(kSampleMergeItem, kSampleMergeLevel); };
    rows[toInt(Tag::MergeItemInfo)] = [] {
        return MergeItemInfoAlert::create(kSampleMergeItem, kSampleMergeLevel, false);
    };
    rows[158] = [sampleItem] {
        return UseRainbowItemAlert::create(MergeItemData::create(item_id::kRainbow, 1), sampleItem());
    };
    rows[159] = [sampleItem] {
        return UseScissorsItemAlert::create(MergeItemData::create(item_id::kScissors, 1), sampleItem());
    };
    rows[160] = [] { return UseChoiceItemAlert::create(MergeItemData::create(item_id::kBasicChoice, 1)); };
    rows[161] = [] { return PinataPartyAlert::create(); };
    rows[toInt(Tag::PinataHelp)] = [] { return PinataPartyHelpAlert::create(); };
    rows[163] = [] { return PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Start); };
    rows[164] = [] { return PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Finish); };
    rows[165] = [] { return PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Timeout); };
    // The party hands over what the pinata held as every presentation of goods does.
    rows[toInt(Tag::ClaimRewards)] = [] { return ClaimRewardsLayer::create(TestGameAlert::getTestRewards(3)); };

    addEventModes(rows);

    // The races, each in boats and in balloons: the race itself, before the first round, after a lost one, once over,
    // and the help. A race of the other kind starts over, as the next weekend's would.
    for (const auto& [type, race, open, lost, over, help] :
         {std::tuple{RaceType::Boat, toInt(Tag::BoatRace), 135, 139, 140, toInt(Tag::BoatRaceHelp)},
          {RaceType::Balloon, toInt(Tag::BalloonRace), toInt(Tag::BalloonRaceOpen), toInt(Tag::BalloonRaceLost), 146,
           147}}) {
        rows[race] = [type = type] {
            RaceChallenge* event = DataManager::currentUser()->getRaceChallenge();
            if (!event->isActive() || event->getRaceType() != type) {
                const double now = deviceNow();
                event->activeNewRace(now, now + kSecondsPerDay, type);
            }
            return RaceChallengeAlert::create();
        };
        rows[open] = [type = type] { return RaceInfoAlert::create(type, RaceStatus::Open, 1, 0); };
        rows[lost] = [type = type] { return RaceInfoAlert::create(type, RaceStatus::Lost, 2, kSampleLostPlace); };
        rows[over] = [type = type] { return RaceInfoAlert::create(type, RaceStatus::Over, 3, 0); };
        rows[help] = [type = type] { return RaceHelpAlert::create(type); };
    }

    // The event modes.
    rows[toInt(Tag::Submarine)] = [] { return SubmarineLayer::create(); };
    rows[toInt(Tag::StarChallenge)] = [] { return StarChallengeAlert::create(); };
    rows[127] = leftovers("MysteriousTreasure.finished");

    // Settings, prompts and the hub's pop-ups.
    rows[1] = [] { return SettingsAlert::create(); };
    rows[2] = [] { return LanguagesAlert::create(); };
    rows[toInt(Tag::About)] = [] { return AboutAlert::create(); };
    rows[6] = [] { return ATTPersonalizedAdsAlert::create(ATTDisplayScene::Hub); };
    rows[4] = [] { return PersonalizedAdsAlert::create(PersonalizedAdsAlert::PersonalizedAdsType::Explanation); };
    rows[5] = [] { return PersonalizedAdsAlert::create(PersonalizedAdsAlert::PersonalizedAdsType::Invitation); };
    rows[7] = [] { return EditProfileAlert::create(EditProfileAlert::ProfileType::Avatar); };
    rows[8] = [] { return EditProfileAlert::create(EditProfileAlert::ProfileType::Frame); };
    rows[48] = [] { return RateAlert::create(RateSource::Map, false); };
    rows[49] = [] { return RateAlert::create(RateSource::Map, true); };
    rows[60] = [] { return GoogleRateAlert::create(RateSource::Map); };
    rows[61] = [] { return GoogleFeedbackAlert::create(RateSource::Map); };
    rows[toInt(Tag::PurchaseSuccess)] = [] { return PurchaseSuccessLayer::create(TestGameAlert::getTestRewards(3)); };
    rows[42] = [] { return PurchaseAlert::createWithProductID(IAPProductID::Bundle1, true); };
    rows[43] = [] { return PurchaseAlert::createWithProductID(IAPProductID::Coins1, false); };
    rows[toInt(Tag::PrivacyConsent)] = [] { return PrivacyConsentAlert::create(); };
    rows[54] = [] { return UpdateReminderAlert::create(); };
    rows[55] = [] { return UpdateRewardAlert::create(); };
    rows[47] = [] { return NetworkErrorAlert::create(); };
    rows[40] = [] { return QuitGameAlert::create(); };
    rows[50] = [] { return VideoFreeBoosterAlert::create(BoosterType::Hammer); };
    rows[25] = [] { return UnlockBoosterAlert::createWithType(BoosterType::Rainbow); };
    rows[26] = [level]() -> AlertBoard* {
        return BuyBoosterAlert::createWithType(BoosterType::Hammer, level(D::Normal));
    };
    rows[129] = [] { return ClaimRewardVideoAlert::create(TestGameAlert::getTestRewards(2)); };
    rows[128] = [] { return BalloonVideoAlert::create(); };
    rows[59] = [] { return VideoSpinAlert::create(); };
    rows[52] = [] { return StarChestAlert::create(); };
    rows[53] = [] { return StarChestClaimAlert::create(); };
    rows[130] = [] { return WinStreakAlert::create(); };
    // The crown rush as the player's record stands; none without one.
    rows[46] = [] { return VaridAridAlert::create(); };
    rows[56] = [] { return VaridAridInfoAlert::create(); };
    rows[57] = leftovers("VaridAridFinished.info");
    rows[45] = [] { return DailyBonusLayer::create(DailyBonusSource::Button); };
    rows[toInt(Tag::WelcomeBack)] = [] { return WelcomeBackAlert::create(); };
    rows[toInt(Tag::Missions)] = [] { return MissionAlert::create(); };
    rows[toInt(Tag::MissionsHelp)] = [] { return MissionHelpAlert::create(); };
    // The season pass; its screen is a scene of its own, not a dialog.
    rows[108] = [] { return TreasureSeasonOpenAlert::create(); };
    rows[109] = [] { return TreasureSeasonLockedAlert::create(); };
    rows[111] = [] { return TreasureSeasonActivateAlert::create(); };
    rows[112] = [] { return TreasureSeasonHelpAlert::create(); };
    rows[113] = [] { return TreasureSeasonMedalHelpAlert::create(); };
    rows[114] = leftovers("TreasureSeason.finished");
    // The unlimited levels, whose every fifth level hands over a chest.
    rows[99] = [] { return UnlimitedLevelOpenAlert::create(); };
    return rows;
}

}  // namespace

AlertBoard* openTestAlert(TestGameAlert::TestAlertTag tag) {
    static const std::map<int, Opener> rows = makeRows();
    const auto row = rows.find(static_cast<int>(tag));
    return row == rows.end() ? nullptr : row->second();
}

}  // namespace plumvale
