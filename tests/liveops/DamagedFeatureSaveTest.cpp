#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>

#include "app/config/DataConfig.h"
#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "core/values/Counts.h"
#include "level/boosters/Booster.h"
#include "level/goals/LevelStar.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/Lookup.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/UnlimitedLevel.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RacePlayer.h"
#include "liveops/race/RaceRound.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "platform/purchases/IAPTransaction.h"
#include "support/DamagedSave.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

constexpr const char* kUserFile = "userdata";
constexpr const char* kVideoFile = FileConfig::kDataFileName_VideoAdData;

/// A feature's save, whole as the game wrote it, that holds a number of the right kind outside what its field can
/// hold. Either its whole backup serves, or the number is taken into the field's domain; the log says which.
class OutOfItsDomain : public LiveOpsTest {
protected:
    struct Case {
        const char* what;
        /// The file, as `FileConfig` names it, and the keys down to the number, through the records on the way; an
        /// array's element by its index.
        const char* file;
        std::vector<std::string> keys;
        /// As the JSON holds it.
        const char* saved;
        /// Brings the feature to where its file holds the keys.
        std::function<void()> reach;
        /// What the game reads for the field.
        std::function<int()> read;
        /// What it reads where no whole backup serves.
        int taken;
        /// What the log then says that it reads as, where a case looks at that.
        const char* saidAs = nullptr;
    };

    /// In the main file, or in its backup.
    static void damage(const Case& row, bool backup = false) {
        const std::string path =
            backup ? FileConfig::getDataFilePathForBackup(row.file) : FileConfig::getDataFilePath(row.file);
        bool read = false;
        const std::string json = VTKeyedArchiver::unarchiveStringWithFile(path, kGameEncryptKey, &read);
        ASSERT_TRUE(read) << path;
        VTDictionary* root = parse(json);
        Object* holder = root;
        for (const std::string& key : std::span(row.keys).first(row.keys.size() - 1)) {
            holder = valuesOf(holder);
            auto* array = dynamic_cast<VTArray*>(holder);
            holder = array ? array->at(std::stoi(key)) : static_cast<VTDictionary*>(holder)->at(key);
            ASSERT_TRUE(holder) << path << " holds no " << key;
        }
        constexpr std::int64_t kPlaceholder = 987'654'321'000;
        static_cast<VTDictionary*>(valuesOf(holder))->setValueForKey(kPlaceholder, row.keys.back());
        std::string changed = VTJson::writeJson(root)->getString();
        const std::string mark = std::to_string(kPlaceholder);
        changed.replace(changed.find(mark), mark.size(), row.saved);
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(changed, path, kGameEncryptKey));
    }

    /// Kills the game and finishes the list that its last commit left, as the next launch would, so that the test's
    /// bytes are not taken for a torn commit.
    static void stopTheGame() {
        DataManager::unload();
        finishCommits();
    }

    /// A record's values, or the container itself.
    static Object* valuesOf(Object* container) {
        auto* record = dynamic_cast<VTDictionary*>(container);
        Object* values = record ? record->at("VTVK") : nullptr;
        return values ? values : container;
    }

    static StarChallengeData* challenge() { return user()->getStarChallengeData(); }
    static DailyBonusData* dailyBonus() { return user()->getDailyBonusData(); }
    static int firstDaysCoins() { return lookUp(dailyBonus()->getDailyBonusReward(1), RewardType::Coins); }
    static WeekendSaleData* weekendSale() { return user()->getPurchaseData()->getWeekendSaleData(); }
    static ProfileData* profile() { return user()->getProfileData(); }
    /// The new player's.
    static constexpr AvatarID kDefaultAvatar = 3;
    static constexpr FrameID kDefaultFrame = 1;
    static RaceRound* raceRound() { return user()->getRaceChallenge()->getRaceRound(); }
    static RacePlayer* secondRacer() { return raceRound()->getRacePlayer(2); }
    static int raceGoal() { return raceRound()->getGoalLevels(); }
    static EndlessSaleData* endlessSale() { return user()->getEndlessSaleData(); }
    static UnlimitedLevelsData* unlimited() { return user()->getUnlimitedLevelsData(); }
    static int firstRewardsCount() { return endlessSale()->getReward(1)->getRewards().at(0)->getCount(); }
    static SpinVideoAdData* spin() { return user()->getAdData()->getSpinVideoAdData(); }
    /// A day's count that reads in neither copy spends the day: none are left until midnight.
    static int wheelVideosLeftToday() { return spin()->getWatchLimited() - spin()->getWatchCount(); }
    static int jackpotCoins() {
        int coins = 0;
        for (const Reward* reward : spin()->getJackpotRewards()) {
            if (reward->getType() == RewardType::Coins) coins += reward->getCount();
        }
        return coins;
    }
    static int jackpotBoosters() {
        int boosters = 0;
        for (const Reward* reward : spin()->getJackpotRewards()) {
            if (isBoosterReward(reward->getType())) boosters += reward->getCount();
        }
        return boosters;
    }
    static MissionData* missions() { return user()->getMissionData(); }
    static void openMissions() {
        reachLevel(71);
        missions()->checkActive();
        ASSERT_TRUE(missions()->getMissionGroup(1));
    }
    /// The first mission of the first day pays coins, and so does the first box of the week.
    static int firstMissionsCoins() {
        return missions()->getMissionGroup(1)->getMissions().at(0)->getReward()->getCount();
    }
    static int firstBoxsCoins() { return missions()->getBoxRewards(1).at(0)->getCount(); }
    static int missionsMedals() { return missions()->getMissionGroup(1)->getMissions().at(0)->getMedals(); }
    /// The first day's login mission counted and claimed, which pays its medals.
    static void claimTheLogin() {
        openMissions();
        missions()->checkLoginMission();
        missions()->cliamMission(1, MissionID::Login);
        ASSERT_EQ(missions()->getMedals(), kLoginsMedals);
    }
    static LuckyCouponData* coupon() { return user()->getPurchaseData()->getLuckyCouponData(); }
    /// A coupon offered, for the smallest coupon to a player who has paid or the largest to one who has not, and a
    /// purchase asked under it that the store has not answered.
    static void askUnderACoupon(bool hasPaid) {
        reachLevel(kCouponUnlockLevel + 1);
        if (hasPaid) {
            user()->getPurchaseData()->onCompletedPurchase(
                IAPTransaction::create("earlier", IAPProductID::UnlimitedLives2HR));
        }
        coupon()->checkActive();
        coupon()->beganPurchase(IAPProductID::Coins1, coupon()->getCouponType());
    }
    static int purchasesCoupon() { return static_cast<int>(coupon()->getPurchasingCouponType()); }
    /// The first booster that the user file holds, which level 10 unlocked with its gift of three.
    static int firstBoosters() { return user()->getBoosterWithType(BoosterType::StripesAndBomb)->getCount(); }
    static constexpr int kUnlockGift = 3;
    static void openSeason() {
        reachLevel(41);
        user()->getTreasureSeasonData()->checkNew();
        ASSERT_TRUE(user()->getTreasureSeasonData()->isActive());
        ASSERT_EQ(user()->getTreasureSeasonData()->getLevelID(), 0);
    }
    static PinataPartyData* pinataParty() { return DataManager::currentMergeData()->getPinataPartyData(); }
    /// The first pinata pays merge energy.
    static int firstPinatasEnergy() { return pinataParty()->getPinataPartyCfg(1)->getRewards().at(0)->getCount(); }
    static HolidaySaleData* holidaySale() { return user()->getPurchaseData()->getHolidaySaleData(); }
    static constexpr ItemID kFruit = 12;

    static void joinRace() {
        reachLevel(81);
        RaceChallenge* race = user()->getRaceChallenge();
        race->activeNewRace(deviceNow(), RaceChallenge::getEventEndTime(), RaceType::Boat);
        race->joinNextRace();
        ASSERT_TRUE(raceRound());
    }

    /// A piggy bank of the first tier, with some coins saved.
    static void openBank() {
        reachLevel(60);
        user()->getPiggyBankData()->checkActive();
        ASSERT_EQ(user()->getPiggyBankData()->getPiggyID(), 1);
        user()->getPiggyBankData()->addCoins(kBanksCoins);
    }
    static int banksCoins() { return user()->getPiggyBankData()->getSavedCoins(); }
    /// A bank filled, bought by so many payments, the first of them credited as its purchase and the others as the
    /// store's that it held back, and broken.
    static void breakAFullBankPaidFor(int payments) {
        reachLevel(60);
        PiggyBankData& bank = *user()->getPiggyBankData();
        bank.checkActive();
        ASSERT_TRUE(bank.isActive());
        bank.addCoins(bank.getMaxCoins());
        for (int payment = 0; payment < payments; ++payment) bank.didPurchaseSuccess(bank.getIAPProductID());
        bank.didClaimRewards();
    }
    static void breakAFullBank() { breakAFullBankPaidFor(1); }
    static void buyAFullBankTwice() { breakAFullBankPaidFor(2); }
    static int coinsToOpen() { return user()->getPiggyBankData()->getCoinsToOpen(); }
    /// What a payment for the bank that was broken, arriving after its claim, opens.
    static int coinsPaidAgain() {
        user()->getPiggyBankData()->didPurchaseSuccess(IAPProductID::PiggyBank1);
        return coinsToOpen();
    }
    /// The most that a bank of any tier holds: the last tier's.
    static constexpr int kMostThatABankHolds = 24000;

    /// The unlimited levels' first edition, open past the last main level.
    static void openUnlimitedLevels() {
        passAllLevels();
        unlimited()->checkNewLevels();
    }
    /// Whether the first unlimited level copies the main level that the table gives it.
    static int isFirstUnlimitedLevelTheTables() {
        const UnlimitedLevel* level = unlimited()->getLevelWithID(1);
        return level &&
               level->getMainLevelID() == DataConfig::shareInstance()->getUnlimitedLevelsCfg()->getLevelID(1, 1);
    }
    static int firstUnlimitedLevelsMoves() { return unlimited()->getLevelWithID(1)->getMoveAdjust(); }
    /// The most moves that the table adds to a level.
    static constexpr int kUnlimitedMostMoves = 2;

    /// Coins in the dream ladder's pot, as a chest's gift puts them there.
    static void fillPot() { user()->getDreamlandData()->addReward(Reward::create(RewardType::Coins, kPotCoins)); }
    static int potsCoins() {
        const RewardList& pot = user()->getDreamlandData()->getRewards();
        const auto coins = std::ranges::find(pot, RewardType::Coins, &Reward::getType);
        return coins == pot.end() ? 0 : (*coins)->getCount();
    }

    /// A span of unlimited lives under way, saved with another end, which reads as none.
    static Case unlimitedLivesEndingAt(const char* what, const char* end) {
        return {what,
                kUserFile,
                {"6"},
                end,
                [] { user()->addUnlimitedLife(kUnlimitedMinutes, false); },
                [] { return static_cast<int>(user()->isUnlimitedLife()); },
                false};
    }

    /// A span of the first booster's unlimited use under way, saved with another end, which reads as none.
    static Case unlimitedBoosterEndingAt(const char* what, const char* end) {
        return {what,
                kUserFile,
                {"8", "0", "5"},
                end,
                [] {
                    reachLevel(20);
                    user()->addUnlimitedBooster(BoosterType::StripesAndBomb, kUnlimitedMinutes, false);
                },
                [] { return static_cast<int>(user()->getBoosterWithType(BoosterType::StripesAndBomb)->isUnlimited()); },
                false};
    }

    static void openChallenge() {
        reachLevel(91);
        challenge()->checkActive();
        ASSERT_GT(challenge()->getMaxStage(), 0);
    }
    /// A win's stars waiting for the hub to fly them in.
    static void winStarsOfTheChallenge(int stars) {
        openChallenge();
        challenge()->collectStars(stars);
    }

    /// What the package gives: ten stages to each challenge, a goal of 8 levels to the boat race's first round, which
    /// `joinRace` joins (its last round asks 15), and endless sales of at most 34 cells.
    static constexpr int kStages = 10;
    static constexpr int kFirstRoundsGoal = 8;
    static constexpr int kEndlessCells = 34;
    /// The wheel's jackpot pays 200 coins and draws one booster.
    static constexpr int kJackpotMostCoins = 200;
    static constexpr int kJackpotBoosters = 1;
    /// The most coins that any mission pays, and any box of the week; the most energy of any pinata, and the most
    /// coins of any cell of an endless sale.
    static constexpr int kMissionsMostCoins = 150;
    static constexpr int kBoxesMostCoins = 600;
    static constexpr int kPinatasMostEnergy = 150;
    static constexpr int kEndlessCellsMostCoins = 20000;
    /// The most medals that a mission pays, and what the first day's login mission pays.
    static constexpr int kMissionsMostMedals = 20;
    static constexpr int kLoginsMedals = 5;
    /// A login mission asks for one to seven days, a box for 50 to 200 medals, a pinata for 20 to 400 smashes.
    static constexpr int kMostDaysOfLogin = 7;
    static constexpr int kBoxesMostMedals = 200;
    static constexpr int kPinatasLeastSmashes = 20;
    /// The coins that `openBank` saves, and the most that a bank of the first tier holds.
    static constexpr int kBanksCoins = 100;
    static constexpr int kFirstBanksMostCoins = 4000;
    /// The crowns that each step of the crown rush asks.
    static constexpr int kCrownsOfAStep = 10;
    static constexpr int kUnlimitedMinutes = 15;
    /// The coins that `fillPot` puts in the pot, and the most that it holds: nine steps, each a chest of at most 500,
    /// and the jackpot of 5,000.
    static constexpr int kPotCoins = 100;
    static constexpr int kPotsMostCoins = 9500;

    const std::vector<Case> cases_ = {
        {"the star challenge's stages",
         "starchallengedata",
         {"9", "1"},
         "1e300",
         openChallenge,
         [] { return challenge()->getMaxStage(); },
         kStages},
        {"the star challenge's stages, below none",
         "starchallengedata",
         {"9", "1"},
         "-3",
         openChallenge,
         [] { return challenge()->getMaxStage(); },
         0},
        {"the star challenge's stars",
         "starchallengedata",
         {"7"},
         "-5",
         [] {
             openChallenge();
             challenge()->collectStars(4);
             challenge()->didAddStars();
         },
         [] { return challenge()->getCollectedStars(); },
         0},
        {"the main screen, of none that the game has",
         kUserFile,
         {"d"},
         "99",
         [] { user()->setMainLayerType(LayerType::Town); },
         [] { return static_cast<int>(user()->getMainLayerType()); },
         static_cast<int>(LayerType::LevelMap)},
        {"the bonus coins' test, of a group that it lacks",
         kUserFile,
         {"15"},
         "1",
         [] {},
         [] { return static_cast<int>(user()->getTestBonusCoins()); },
         static_cast<int>(TestBonusCoins::On)},
        {"the star chest's stars",
         kUserFile,
         {"17", "2"},
         "-5",
         [] { user()->getStarChestData()->addNewStars(3); },
         [] { return user()->getStarChestData()->getStars(); },
         0},
        {"the star chest's video coins beyond what a video draws",
         kUserFile,
         {"17", "3"},
         "1000000",
         [] { user()->getStarChestData()->setVideoCoins(60); },
         [] { return user()->getStarChestData()->getVideoCoins(); },
         kStarChestVideoCoinsMax},
        {"the crown rush's crowns",
         kUserFile,
         {"18", "1"},
         "-5",
         [] {
             winLevels(25);
             user()->getVaridAridData()->setCrownCount(2);
         },
         [] { return user()->getVaridAridData()->getCrownCount(); },
         0},
        {"a dream ladder's pot of one coin above what its chests pay",
         kUserFile,
         {"600", "11"},
         R"("1:9501")",
         fillPot,
         potsCoins,
         0},
        unlimitedLivesEndingAt("unlimited lives that end years after they start", "2147483648"),
        unlimitedLivesEndingAt("unlimited lives that end before they start", "1.5"),
        unlimitedBoosterEndingAt("a booster's unlimited use that ends years after it starts", "2147483648"),
        unlimitedBoosterEndingAt("a booster's unlimited use that ends before it starts", "1.5"),
        {"the crown rush's claim under a key that names no step",
         kUserFile,
         {"18", "4"},
         R"({"x": true})",
         [] {
             winLevels(25);
             user()->getVaridAridData()->setCrownCount(kCrownsOfAStep);
             user()->getVaridAridData()->claimedReward(1);
             ASSERT_TRUE(user()->getVaridAridData()->isClaimedReward(1));
         },
         // Read as the first step's, it would keep its gift back.
         [] { return static_cast<int>(user()->getVaridAridData()->isClaimedReward(0)); },
         false},
        {"the weekend sale's design",
         "weekendsaledata",
         {"4"},
         "9",
         [] {
             weekendSale()->checkActive();
             ASSERT_GT(weekendSale()->getWeekendSaleID(), 0);
         },
         [] { return weekendSale()->getWeekendSaleID(); },
         1},
        {"the weekend sale's design of none, in a sale of one",
         "weekendsaledata",
         {"4"},
         "0",
         [] {
             weekendSale()->checkActive();
             ASSERT_GT(weekendSale()->getWeekendSaleID(), 0);
         },
         [] { return weekendSale()->getWeekendSaleID(); },
         1},
        {"the profile's avatar, below the first",
         "profiledata",
         {"2"},
         "-5",
         [] { profile()->setAvatarID(5); },
         [] { return profile()->getAvatarID(); },
         kDefaultAvatar},
        {"the profile's avatar, past the ordinary ones",
         "profiledata",
         {"2"},
         "16",
         [] { profile()->setAvatarID(5); },
         [] { return profile()->getAvatarID(); },
         kDefaultAvatar},
        {"the profile's frame, of an int's most",
         "profiledata",
         {"3"},
         "2147483647",
         [] { profile()->setFrameID(2); },
         [] { return profile()->getFrameID(); },
         kDefaultFrame},
        {"an unlocked frame that the package has no picture of",
         "profiledata",
         {"5"},
         R"("1001_1099")",
         [] { profile()->unlockFrame(1001); },
         [] { return static_cast<int>(profile()->isFrameLocked(1099)); },
         true},
        {"the win streak's wins, past the streak's prizes",
         "winstreakdata",
         {"1"},
         "9",
         [] {
             reachLevel(kWinStreakUnlockLevel + 1);
             user()->getWinStreakData()->levelCompleted();
         },
         [] { return user()->getWinStreakData()->getWins(); },
         WinStreakData::kMaxWins},
        {"a weekend sale's product that the store does not sell",
         "weekendsaledata",
         {"5"},
         "[9999]",
         [] {
             weekendSale()->checkActive();
             ASSERT_EQ(weekendSale()->getProductIDs().size(), 1u);
         },
         [] { return static_cast<int>(weekendSale()->getProductIDs().size()); },
         0},
        {"a race's goal of a billion levels", "racechallenge", {"9", "4"}, "1e9", joinRace, raceGoal, kFirstRoundsGoal},
        {"a race's goal below its round's", "racechallenge", {"9", "4"}, "1", joinRace, raceGoal, kFirstRoundsGoal},
        {"a race's goal that another round asks",
         "racechallenge",
         {"9", "4"},
         "15",
         joinRace,
         raceGoal,
         kFirstRoundsGoal},
        {"a racer's place beyond the racers",
         "racechallenge",
         {"9", "3", "1", "8"},
         "9",
         joinRace,
         [] { return secondRacer()->getRanking(); },
         RaceRound::kTrackCount},
        {"a racer's ability that none has",
         "racechallenge",
         {"9", "3", "1", "9"},
         "7",
         joinRace,
         [] { return static_cast<int>(secondRacer()->getAbility()); },
         static_cast<int>(RacePlayerAbility::Normal)},
        {"an endless sale's cell beyond its chain",
         "endlesssaledata",
         {"5"},
         "1000000",
         [] { endlessSale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells); },
         [] { return endlessSale()->getIndex(); },
         kEndlessCells + 1},
        {"an endless sale's merge item that the game lacks",
         "endlesssaledata",
         {"6", "0", "6", "0", "1"},
         "403",
         [] { endlessSale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells); },
         [] { return static_cast<int>(endlessSale()->getReward(1)->getRewards().at(0)->getType()); },
         static_cast<int>(RewardType::None)},
        {"a reward's count below none",
         "endlesssaledata",
         {"6", "0", "6", "0", "2"},
         "-5",
         [] { endlessSale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells); },
         firstRewardsCount,
         0},
        {"a reward's count beyond the most",
         "endlesssaledata",
         {"6", "0", "6", "0", "2"},
         "2000000000",
         [] { endlessSale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells); },
         firstRewardsCount,
         kEndlessCellsMostCoins},
        {"an endless sale's cell paying one above what any cell pays",
         "endlesssaledata",
         {"6", "0", "6", "0", "2"},
         "20001",
         [] { endlessSale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells); },
         firstRewardsCount,
         kEndlessCellsMostCoins},
        {"a mission paying one above what any mission pays",
         "missiondata",
         {"5", "0", "2", "0", "5", "2"},
         "151",
         openMissions,
         firstMissionsCoins,
         kMissionsMostCoins},
        {"a mission paying a billion coins",
         "missiondata",
         {"5", "0", "2", "0", "5", "2"},
         "999999999",
         openMissions,
         firstMissionsCoins,
         kMissionsMostCoins},
        {"a mission paying one medal above what any mission pays",
         "missiondata",
         {"5", "0", "2", "0", "4"},
         "21",
         openMissions,
         missionsMedals,
         kMissionsMostMedals},
        {"a medal more than the claimed missions paid",
         "missiondata",
         {"6"},
         "6",
         claimTheLogin,
         [] { return missions()->getMedals(); },
         kLoginsMedals},
        {"a purchase asked under a coupon above the one offered",
         "luckycoupondata",
         {"7"},
         "2",
         [] { askUnderACoupon(true); },
         purchasesCoupon,
         static_cast<int>(LuckyCouponType::Plus50)},
        {"a win's stars waiting, one above what a level gives",
         "starchallengedata",
         {"11"},
         "4",
         [] { winStarsOfTheChallenge(1); },
         [] { return challenge()->getAddStars(); },
         kMaxLevelStars},
        {"a booster locked past the level that unlocks it",
         kUserFile,
         {"8", "0", "3"},
         "true",
         [] { reachLevel(20); },
         firstBoosters,
         kUnlockGift},
        {"a booster's lock that is not a flag, past the level that unlocks it",
         kUserFile,
         {"8", "0", "3"},
         "5",
         [] { reachLevel(20); },
         firstBoosters,
         kUnlockGift},
        {"a season at its first level claiming twenty",
         kUserFile,
         {"300", "10"},
         R"("11111111111111111111")",
         openSeason,
         [] { return static_cast<int>(user()->getTreasureSeasonData()->isClaimReward(0, false)); },
         // Read as claimed, which pays nothing that the save may not have paid already.
         true},
        {"a login mission asking one above what any login mission asks",
         "missiondata",
         {"5", "0", "2", "0", "2"},
         "8",
         openMissions,
         [] { return missions()->getMissionGroup(1)->getMissions().at(0)->getTarget(); },
         kMostDaysOfLogin},
        {"a box asking one medal above what any box asks",
         "missiondata",
         {"8", "0", "2"},
         "201",
         openMissions,
         [] { return missions()->getBoxMedals(1); },
         kBoxesMostMedals},
        {"a pinata taking one smash below what any pinata takes",
         FileConfig::kDataFileName_PinataPartyData,
         {"9", "0", "2"},
         "19",
         [] { pinataParty()->active(deviceNow(), deviceNow() + kDay); },
         [] { return pinataParty()->getPinataPartyCfg(1)->getTargetCount(); },
         kPinatasLeastSmashes},
        {"a mission's box paying one above what any box pays",
         "missiondata",
         {"8", "0", "3", "0", "2"},
         "601",
         openMissions,
         firstBoxsCoins,
         kBoxesMostCoins},
        {"a mission's box paying a billion coins",
         "missiondata",
         {"8", "0", "3", "0", "2"},
         "999999999",
         openMissions,
         firstBoxsCoins,
         kBoxesMostCoins},
        {"a pinata paying one above what any pinata pays",
         FileConfig::kDataFileName_PinataPartyData,
         {"9", "0", "3", "0", "2"},
         "151",
         [] { pinataParty()->active(deviceNow(), deviceNow() + kDay); },
         firstPinatasEnergy,
         kPinatasMostEnergy},
        {"the wheel's jackpot drawing a booster of each kind",
         kVideoFile,
         {"c", "5", "5"},
         R"({"1": 200, "21": 60, "31": 1, "32": 1, "33": 1, "34": 1, "35": 1, "36": 1})",
         [] { spin()->getJackpotRewards(); },
         jackpotBoosters,
         kJackpotBoosters,
         R"("c"."5"."5" as {"1": 200, "21": 60, "31": 1})"},
        {"the wheel's jackpot drawing two boosters of one kind",
         kVideoFile,
         {"c", "5", "5"},
         R"({"1": 200, "21": 60, "35": 2})",
         [] { spin()->getJackpotRewards(); },
         jackpotBoosters,
         kJackpotBoosters},
        {"an unlimited level copied from no main level",
         kUserFile,
         {"200", "15", "1", "c"},
         "-4",
         openUnlimitedLevels,
         [] {
             const UnlimitedLevel* level = unlimited()->getLevelWithID(1);
             return level && level->getMainLevelID() >= 1 && level->getMainLevelID() <= kMaxLevelID;
         },
         true},
        {"an unlimited level holding a key that no level writes",
         kUserFile,
         {"200", "15", "1", "x"},
         "1",
         openUnlimitedLevels,
         isFirstUnlimitedLevelTheTables,
         true},
        {"the wheel's jackpot beyond what the wheel pays",
         kVideoFile,
         {"c", "5", "5", "1"},
         "1e300",
         [] { spin()->getJackpotRewards(); },
         jackpotCoins,
         kJackpotMostCoins},
        {"the wheel's jackpot below one coin",
         kVideoFile,
         {"c", "5", "5", "1"},
         "-5",
         [] { spin()->getJackpotRewards(); },
         jackpotCoins,
         0},
        {"a placement's videos of the day below none",
         kVideoFile,
         {"c", "5", "3"},
         "-5",
         [] { spin()->didWatchCompleted(); },
         wheelVideosLeftToday,
         0},
        {"a placement's counter that is not a record",
         kVideoFile,
         {"c", "5"},
         "5",
         [] { spin()->didWatchCompleted(); },
         wheelVideosLeftToday,
         0},
        {"the wheel's prize owed in a slot that it lacks",
         kVideoFile,
         {"c", "5", "o"},
         "99",
         [] { spin()->oweSegment(1); },
         [] { return spin()->getOwedSegment().value_or(-1); },
         -1},
        {"the star challenge's stages as a text of none",
         "starchallengedata",
         {"9", "2"},
         R"("x")",
         openChallenge,
         [] { return challenge()->getMaxStage(); },
         0},
        {"the star challenge's stages, lacking those after the first",
         "starchallengedata",
         {"9", "2"},
         R"("1_5_10")",
         openChallenge,
         [] { return challenge()->getMaxStage(); },
         1},
        {"the album as a text of no entry",
         FileConfig::kDataFileName_ItemCollection,
         {"1"},
         R"("x")",
         [] { MergeItemCollection::sharedInstance()->setItemCollection(kFruit, 1, CollectionStatus::Discovered); },
         [] { return static_cast<int>(MergeItemCollection::sharedInstance()->getItemCollection(kFruit, 1)); },
         static_cast<int>(CollectionStatus::Unseen)},
        {"an energy sale's products of the coin store",
         FileConfig::kDataFileName_EnergySale,
         {"5"},
         "[1, 2]",
         [] { DataManager::currentMergeData()->getEnergySaleData()->activeSale(EnergySaleType::BuyAll); },
         [] { return static_cast<int>(DataManager::currentMergeData()->getEnergySaleData()->getProductIDs().size()); },
         0},
        {"a holiday sale's product of another kind of sale",
         "holidaysaledata",
         {"5"},
         "[101]",
         [] {
             holidaySale()->checkActive();
             ASSERT_EQ(holidaySale()->getProductIDs().size(), 1u) << "Christmas sells one bundle";
         },
         [] { return static_cast<int>(holidaySale()->getProductIDs().size()); },
         0},
        {"a weekend sale that ends before it begins",
         "weekendsaledata",
         {"2"},
         "1798200000",
         [] {
             weekendSale()->checkActive();
             ASSERT_GT(weekendSale()->getRemainSeconds(), 0);
         },
         [] { return static_cast<int>(weekendSale()->getRemainSeconds() > 0); },
         false},
        {"a crown rush that ends before it begins",
         kUserFile,
         {"18", "3"},
         "1798200000",
         [] {
             winLevels(25);
             ASSERT_GT(user()->getVaridAridData()->getRemainSeconds(), 0);
         },
         [] { return static_cast<int>(user()->getVaridAridData()->getRemainSeconds() > 0); },
         false},
        {"an endless treasure that ends before it begins",
         FileConfig::kDataFileName_EndlessTreasure,
         {"2"},
         "1798200000",
         [] {
             user()->getEndlessTreasureData()->openNew();
             ASSERT_GT(user()->getEndlessTreasureData()->getRemainSeconds(), 0);
         },
         [] { return static_cast<int>(user()->getEndlessTreasureData()->getRemainSeconds() > 0); },
         false},
        {"a weekend sale's product of a holiday's",
         "weekendsaledata",
         {"5"},
         "[101]",
         [] {
             weekendSale()->checkActive();
             ASSERT_EQ(weekendSale()->getProductIDs().size(), 1u);
         },
         [] { return static_cast<int>(weekendSale()->getProductIDs().size()); },
         0},
        {"the season's claims as a text of no marks",
         kUserFile,
         {"300", "10"},
         R"("1x")",
         [] {
             reachLevel(41);
             user()->getTreasureSeasonData()->checkNew();
             ASSERT_TRUE(user()->getTreasureSeasonData()->isActive());
         },
         [] { return static_cast<int>(user()->getTreasureSeasonData()->isClaimReward(0, false)); },
         // Read as claimed, which pays nothing that the save may not have paid already.
         true},
        {"a piggy bank's state that none has",
         "piggybankdata",
         {"7"},
         "5",
         [] {
             reachLevel(60);
             user()->getPiggyBankData()->checkActive();
             ASSERT_TRUE(user()->getPiggyBankData()->isActive());
         },
         [] { return static_cast<int>(user()->getPiggyBankData()->getState()); },
         static_cast<int>(PiggyBankState::Inactive)},
        {"a bank bought again holding more than a bank of any tier holds",
         "piggybankdata",
         {"e"},
         "[24001]",
         buyAFullBankTwice,
         coinsToOpen,
         0},
        {"the last bank broken holding more than a bank of any tier holds",
         "piggybankdata",
         {"d"},
         "24001",
         breakAFullBank,
         coinsPaidAgain,
         kFirstBanksMostCoins,
         R"("d" as 0)"},
        {"a piggy bank holding one coin above what its tier holds",
         "piggybankdata",
         {"1"},
         "4001",
         openBank,
         banksCoins,
         kFirstBanksMostCoins,
         R"("1" as 4000)"},
    };

    /// Reaches each case and saves, launches once so that every backup holds it, damages the main file, and the backup
    /// too unless it is kept, and launches on them.
    void runEach(bool keepBackup) {
        for (const Case& row : cases_) {
            SCOPED_TRACE(row.what);
            DataManager::unload();
            std::filesystem::remove_all(dataFolder_.path("Data"));
            relaunch();
            fetchServerTime();
            row.reach();
            DataManager::saveDataManager();
            relaunch();
            const int whole = row.read();
            stopTheGame();
            damage(row);
            if (!keepBackup) damage(row, true);

            const engine::LogCapture log;
            relaunch();
            const std::string file = std::string("Data/") + row.file + ".bin";
            EXPECT_EQ(row.read(), keepBackup ? whole : row.taken);
            const char* said = keepBackup ? "; restored from its backup" : "; kept what it could read";
            EXPECT_EQ(log.errors.size(), 1u) << (log.errors.empty() ? "" : log.errors.back());
            if (log.errors.empty()) continue;
            EXPECT_NE(log.errors.front().find(file + " is damaged"), std::string::npos) << log.errors.front();
            EXPECT_NE(log.errors.front().find(said), std::string::npos) << log.errors.front();
            if (row.saidAs && !keepBackup) {
                EXPECT_NE(log.errors.front().find(row.saidAs), std::string::npos) << log.errors.front();
            }
        }
    }
};

// The other side of each bound that the configuration gives: the most that it pays reads whole, and pays.
TEST_F(OutOfItsDomain, TheMostThatTheConfigurationGivesIsWhole) {
    const Case cases[] = {
        {"a mission", "missiondata", {"5", "0", "2", "0", "5", "2"}, "150", openMissions, firstMissionsCoins},
        {"a box", "missiondata", {"8", "0", "3", "0", "2"}, "600", openMissions, firstBoxsCoins},
        {"a pinata",
         FileConfig::kDataFileName_PinataPartyData,
         {"9", "0", "3", "0", "2"},
         "150",
         [] { pinataParty()->active(deviceNow(), deviceNow() + kDay); },
         firstPinatasEnergy},
        {"a jackpot", kVideoFile, {"c", "5", "5"}, R"({"1": 200, "21": 60, "36": 1})", [] {}, jackpotBoosters},
        // Before the login mission pays more medals.
        {"the claimed missions' medals",
         "missiondata",
         {"6"},
         "5",
         claimTheLogin,
         [] { return missions()->getMedals(); }},
        {"a mission's medals", "missiondata", {"5", "0", "2", "0", "4"}, "20", openMissions, missionsMedals},
        // An earlier coupon's, below the one offered.
        {"a purchase's coupon", "luckycoupondata", {"7"}, "3", [] { askUnderACoupon(false); }, purchasesCoupon},
        {"a win's stars",
         "starchallengedata",
         {"11"},
         "3",
         [] { winStarsOfTheChallenge(1); },
         [] { return challenge()->getAddStars(); }},
        {"a race's goal", "racechallenge", {"9", "4"}, "8", joinRace, raceGoal},
        {"a piggy bank", "piggybankdata", {"1"}, "4000", openBank, banksCoins},
        {"a dream ladder's pot", kUserFile, {"600", "11"}, R"("1:9500")", fillPot, potsCoins},
        {"a bank bought again", "piggybankdata", {"e"}, "[24000]", buyAFullBankTwice, coinsToOpen},
        {"the last bank broken", "piggybankdata", {"d"}, "24000", breakAFullBank, coinsPaidAgain},
        {"an unlimited level's moves, of its own keys alone",
         kUserFile,
         {"200", "15", "1", "d"},
         "2",
         [] {
             // Launched again, so that the user file's backup holds the edition too.
             openUnlimitedLevels();
             DataManager::saveDataManager();
             relaunch();
         },
         firstUnlimitedLevelsMoves},
    };
    const int most[] = {kMissionsMostCoins,
                        kBoxesMostCoins,
                        kPinatasMostEnergy,
                        kJackpotBoosters,
                        kLoginsMedals,
                        kMissionsMostMedals,
                        static_cast<int>(LuckyCouponType::Plus150),
                        kMaxLevelStars,
                        kFirstRoundsGoal,
                        kFirstBanksMostCoins,
                        kPotsMostCoins,
                        kMostThatABankHolds,
                        kMostThatABankHolds,
                        kUnlimitedMostMoves};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& row = cases[index];
        SCOPED_TRACE(row.what);
        relaunch();
        fetchServerTime();
        row.reach();
        spin()->getJackpotRewards();
        DataManager::saveDataManager();
        stopTheGame();
        damage(row);
        damage(row, true);
        const engine::LogCapture log;
        relaunch();
        EXPECT_EQ(row.read(), most[index]);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

TEST_F(OutOfItsDomain, TheWholeBackupServes) {
    runEach(true);
}

TEST_F(OutOfItsDomain, WithoutABackupTheValueIsTakenIntoItsDomain) {
    runEach(false);
}

// The version that made an unlimited levels' edition decides, at its last gift, whether the next edition waits its
// day or a new release starts over at the first: a text that names no version is none, and the edition waits.
TEST_F(OutOfItsDomain, AnEditionOfNoVersionWaitsItsDay) {
    struct Row {
        const char* saved;
        Backup backup;
        UnlimitedStatus after;
        const char* said;
    };
    const Row rows[] = {
        {R"("x")", Backup::Whole, UnlimitedStatus::Finished, "restored from its backup"},
        {R"("x")", Backup::DamagedToo, UnlimitedStatus::Finished, R"("200"."14" is not a version)"},
        {R"("0.1.0")", Backup::DamagedToo, UnlimitedStatus::Open, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.saved + std::string(row.backup == Backup::Whole ? " beside a whole backup" : " in both"));
        DataManager::unload();
        std::filesystem::remove_all(dataFolder_.path("Data"));
        relaunch();
        openUnlimitedLevels();
        for (int gift = 1; gift < kGiftCount; ++gift) unlimited()->claimReward(gift);
        DataManager::saveDataManager();
        relaunch();
        const engine::LogCapture log;
        relaunchWithSavedValue(kUserFile, {"200", "14"}, row.saved, row.backup);
        unlimited()->claimReward(kGiftCount);
        EXPECT_EQ(unlimited()->getStatus(), row.after);
        EXPECT_EQ(unlimited()->getUnlimitedID(), 1);
        ASSERT_EQ(log.errors.size(), row.said ? 1u : 0u) << (log.errors.empty() ? "" : log.errors.front());
        if (row.said) {
            EXPECT_NE(log.errors.front().find(row.said), std::string::npos) << log.errors.front();
        }
    }
}

// A record that holds the begin of its discount's window alone, as no save that the game writes does.
TEST_F(OutOfItsDomain, OneEndOfAWindowIsDamageAndTheWholeBackupServes) {
    reachLevel(60);
    PiggyBankData* bank = user()->getPiggyBankData();
    bank->checkActive();
    ASSERT_TRUE(bank->isActive());
    bank->addCoins(500);
    const int saved = bank->getSavedCoins();
    ASSERT_GT(saved, 0);
    DataManager::saveDataManager();
    relaunch();
    for (const Backup backup : {Backup::Whole, Backup::DamagedToo}) {
        SCOPED_TRACE(backup == Backup::Whole ? "beside a whole backup" : "in both copies");
        const engine::LogCapture log;
        relaunchWithSavedValue("piggybankdata", {}, R"({"VTCK": "VTC", "VTVK": {"a": 1}})", backup);
        EXPECT_EQ(user()->getPiggyBankData()->getSavedCoins(), backup == Backup::Whole ? saved : 0);
        EXPECT_FALSE(user()->getPiggyBankData()->isDiscountActive());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(R"(("b" is missing))"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(backup == Backup::Whole ? "restored from its backup" : "kept what it could read"),
                  std::string::npos)
            << log.errors[0];
    }
}

// A sale saved as older versions saved it, without its type, whose holiday the configuration has since left out: the
// sale under way keeps the products that it offers, and reads whole.
TEST_F(OutOfItsDomain, AHolidaySaleThatTheConfigurationNoLongerKnowsKeepsItsProducts) {
    holidaySale()->checkActive();
    const std::vector<IAPProductID> offered = holidaySale()->getProductIDs();
    ASSERT_FALSE(offered.empty());
    const HolidaySaleID holiday = holidaySale()->getHolidaySaleID();
    // Of another holiday, long over.
    configure(R"({"HolidaySale": [{"ID": 2, "SaleType": 1, "StartDate": "2020-12-30", "EndDate": "2021-01-05"}]})");
    ASSERT_NE(holiday, HolidaySaleID::NewYear);
    ASSERT_EQ(DataConfig::shareInstance()->getHolidaySaleCfg(holiday), nullptr);
    const engine::LogCapture log;
    relaunchWithDamagedSave("holidaysaledata", R"(,"10":\d+|"10":\d+,)", "", Backup::DamagedToo);
    ASSERT_EQ(DataConfig::shareInstance()->getHolidaySaleCfg(holiday), nullptr) << "the launch read the package anew";
    EXPECT_EQ(holidaySale()->getHolidaySaleID(), holiday);
    EXPECT_EQ(holidaySale()->getProductIDs(), offered);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(savedJson(FileConfig::getHolidaySaleFilePath()).find(R"("10":)"), std::string::npos)
        << "the type was not left out";
}

// A daily gift is a copy of what the cycle's table gives on its day. Where the save names that table, a count that is
// beyond it, below it or no number reads as the table's own. Where it names none (a save of a version that did not
// write it) or one that does not read whole (which its bounds would take to another), the day reads as the table that
// gives it: a count that no table gives reads as the one of the tables that the day fits that pays least. Either way
// the claim pays what was read.
TEST_F(OutOfItsDomain, ADailyGiftReadsAsItsOwnTableGivesWhereTheSaveNamesIt) {
    // Below level 30 a cycle is drawn from the first two tables; the third gives the most coins on the first day. The
    // day's lives keep it from being drawn again where its coins are lost.
    configure(R"({"DailyBonusReward": [{"ID": 1, "Day": 1, "Coins": 10, "UnlimitedLives": 15},
        {"ID": 2, "Day": 1, "Coins": 20, "UnlimitedLives": 15}, {"ID": 3, "Day": 1, "Coins": 50, "UnlimitedLives": 15}]})");
    constexpr int kAnyTablesMost = 50;
    constexpr int kLeastTables = 10;
    fetchServerTime();
    firstDaysCoins();
    const int table = dailyBonus()->getDailyBonusID();
    const int own = firstDaysCoins();
    ASSERT_LT(own, kAnyTablesMost);
    // The user file's backup is written at a launch.
    DataManager::saveDataManager();
    relaunch();
    const SavedFiles saved({kUserFile});
    const std::string cycle =
        R"("5":\{"1":\{"1":)" + std::to_string(own) + R"(,"21":15\}\},"6":)" + std::to_string(table);
    const std::string named = R"(,"6":)" + std::to_string(table);
    constexpr char kUnnamed[] = "";
    constexpr char kBeyondTheTables[] = R"(,"6":9)";
    const struct {
        std::string gift;
        std::string table;
        int reads;
        std::string saidAs{};
    } rows[] = {
        {"1e300", named, own},
        {"-5", named, own},
        {R"("x")", named, own},
        {"45", named, own},
        {"1e300", kUnnamed, kLeastTables},
        {"-5", kUnnamed, kLeastTables},
        {R"("x")", kUnnamed, kLeastTables},
        {"45", kUnnamed, kLeastTables},
        {"20", kUnnamed, 20},
        {std::to_string(kAnyTablesMost), kUnnamed, kAnyTablesMost},
        {"1e300", kBeyondTheTables, kLeastTables},
        {std::to_string(kAnyTablesMost), kBeyondTheTables, kAnyTablesMost, R"("13"."6" as 0)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gift + " beside " + (row.table.empty() ? "no table" : row.table));
        saved.restore();
        const engine::LogCapture log;
        relaunchWithDamagedSave(kUserFile, cycle, R"("5":{"1":{"1":)" + row.gift + R"(,"21":15}})" + row.table,
                                Backup::DamagedToo);
        EXPECT_EQ(firstDaysCoins(), row.reads);
        if (!row.saidAs.empty()) {
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find(row.saidAs), std::string::npos) << log.errors[0];
        }
        const int before = coins();
        dailyBonus()->checkShouldRestDailyBonus();
        ASSERT_TRUE(dailyBonus()->checkDailyBonusAvailable());
        dailyBonus()->claimReward();
        EXPECT_EQ(coins(), before + row.reads);
    }
}

// A random booster of a group draws only boosters of that group: a saved draw of the other group is none that the day
// gives. A gift that a day lost so, a draw or a kind of the table's own, is given again as the cycle's table gives it,
// a random booster drawn anew, and the day's other gift is kept.
TEST_F(OutOfItsDomain, ADailyGiftsRandomBoosterIsOneOfItsOwnGroup) {
    configure(R"({"DailyBonusReward": [{"ID": 1, "Day": 1, "RandomPreBooster": 1, "UnlimitedLives": 15},
        {"ID": 2, "Day": 1, "RandomPreBooster": 1, "UnlimitedLives": 15}]})");
    fetchServerTime();
    const auto drawnBooster = [] {
        for (const auto& [type, count] : dailyBonus()->getDailyBonusReward(1))
            if (isBoosterReward(type)) return type;
        return RewardType::None;
    };
    const RewardType drawn = drawnBooster();
    ASSERT_TRUE(mayDraw(RewardType::RandomPreBooster, drawn));
    DataManager::saveDataManager();
    relaunch();
    const SavedFiles saved({kUserFile});
    const auto key = [](RewardType type) { return std::to_string(static_cast<int>(type)); };
    const std::string gift = R"("5":\{"1":\{"21":15,")" + key(drawn) + R"(":1\}\})";
    const auto savedDay = [&](RewardType lives, RewardType booster) {
        return R"("5":{"1":{")" + key(lives) + R"(":15,")" + key(booster) + R"(":1}})";
    };
    const RewardType otherPreBooster = drawn == RewardType::Booster1 ? RewardType::Booster2 : RewardType::Booster1;
    const struct {
        std::string what;
        std::string day;
        RewardType booster;
        bool isDamage;
    } rows[] = {
        {"the draw saved as booster 4", savedDay(RewardType::UnlimitedLives, RewardType::Booster4),
         RewardType::Booster4, true},
        {"the draw saved as booster 6", savedDay(RewardType::UnlimitedLives, RewardType::Booster6),
         RewardType::Booster6, true},
        {"the draw saved as another pre-booster", savedDay(RewardType::UnlimitedLives, otherPreBooster),
         otherPreBooster, false},
        {"the lives saved as coins", savedDay(RewardType::Coins, drawn), drawn, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        saved.restore();
        const engine::LogCapture log;
        relaunchWithDamagedSave(kUserFile, gift, row.day, Backup::DamagedToo);
        const RewardCounts day = dailyBonus()->getDailyBonusReward(1);
        const RewardType read = drawnBooster();
        if (mayDraw(RewardType::RandomPreBooster, row.booster))
            EXPECT_EQ(read, row.booster) << static_cast<int>(read);
        else
            EXPECT_TRUE(mayDraw(RewardType::RandomPreBooster, read)) << static_cast<int>(read);
        EXPECT_EQ(lookUp(day, RewardType::UnlimitedLives), 15);
        EXPECT_EQ(day.size(), 2u);
        EXPECT_EQ(log.errors.size(), row.isDamage ? 1u : 0u);
        for (const std::string& error : log.errors)
            EXPECT_NE(error.find("holds a gift that no day gives"), std::string::npos) << error;
    }
}

// Each random booster of a day draws one booster: a day holds no more of them than its table's random boosters, and
// each is one that a draw of its own may give. A draw of any booster takes what the group's draw has taken already. A
// booster that no draw left may give is left out, and the draw that the day then lacks is made anew, so that the day
// pays one booster of each of its table's random boosters again.
TEST_F(OutOfItsDomain, ADailyGiftsRandomBoostersEachDrawOneBooster) {
    configure(R"({"DailyBonusReward": [
        {"ID": 1, "Day": 1, "Coins": 10, "RandomPreBooster": 1, "RandomGameBooster": 1},
        {"ID": 1, "Day": 2, "RandomBooster": 1, "RandomPreBooster": 1},
        {"ID": 2, "Day": 1, "Coins": 10, "RandomPreBooster": 1, "RandomGameBooster": 1},
        {"ID": 2, "Day": 2, "RandomBooster": 1, "RandomPreBooster": 1}]})");
    fetchServerTime();
    ASSERT_EQ(firstDaysCoins(), 10);
    DataManager::saveDataManager();
    relaunch();
    const SavedFiles saved({kUserFile});
    /// A day's boosters of the pre-boosters' group and of the game boosters'.
    const auto groupsOn = [](int day) {
        std::pair<int, int> groups;
        for (const auto& [type, count] : dailyBonus()->getDailyBonusReward(day)) {
            if (!isBoosterReward(type)) continue;
            (groupDrawOf(type) == RewardType::RandomPreBooster ? groups.first : groups.second) += count;
        }
        return groups;
    };
    struct Case {
        const char* days;
        bool isDamage;
    };
    for (const auto& [days, isDamage] : {
             Case{R"({"1":{"1":10,"31":1,"34":1},"2":{"32":1,"33":1}})", false},
             Case{R"({"1":{"1":10,"31":1,"34":1},"2":{"35":1,"32":1}})", false},
             Case{R"({"1":{"1":10,"34":1,"35":1},"2":{"32":1,"33":1}})", true},
             Case{R"({"1":{"1":10,"31":1,"32":1,"34":1},"2":{"32":1,"33":1}})", true},
             Case{R"({"1":{"1":10,"31":1,"34":1},"2":{"34":1,"35":1}})", true},
         }) {
        SCOPED_TRACE(days);
        saved.restore();
        const engine::LogCapture log;
        relaunchWithDamagedSave(kUserFile, R"("5":\{"1":\{[^}]*\},"2":\{[^}]*\}\})", std::string(R"("5":)") + days,
                                Backup::DamagedToo);
        EXPECT_EQ(groupsOn(1), std::pair(1, 1));
        const auto [preBoosters, gameBoosters] = groupsOn(2);
        EXPECT_GE(preBoosters, 1);
        EXPECT_EQ(preBoosters + gameBoosters, 2);
        EXPECT_EQ(firstDaysCoins(), 10);
        EXPECT_EQ(log.errors.size(), isDamage ? 1u : 0u);
        for (const std::string& error : log.errors)
            EXPECT_NE(error.find("holds a gift that no day gives"), std::string::npos) << error;
    }
}

// Where the save names no table, a day holds what one table gives on it: a gift beside others that no one table gives
// with them is left out, as are boosters beyond that table's draws, and the claim pays what was read.
TEST_F(OutOfItsDomain, ADailyGiftWithoutItsTableIsOneThatATableGives) {
    configure(R"({"DailyBonusReward": [{"ID": 1, "Day": 1, "Coins": 10, "RandomPreBooster": 1, "RandomGameBooster": 1},
        {"ID": 2, "Day": 1, "Coins": 20, "Booster_3": 1}]})");
    fetchServerTime();
    ASSERT_GT(firstDaysCoins(), 0);
    DataManager::saveDataManager();
    relaunch();
    const SavedFiles saved({kUserFile});
    const auto boosters = [] {
        int held = 0;
        for (const auto& [type, count] : dailyBonus()->getDailyBonusReward(1))
            held += isBoosterReward(type) ? count : 0;
        return held;
    };
    const auto stocked = [] {
        int held = 0;
        for (int type = static_cast<int>(BoosterType::StripesAndBomb); type <= static_cast<int>(BoosterType::Swap);
             ++type)
            held += user()->getBoosterWithType(static_cast<BoosterType>(type))->getCount();
        return held;
    };
    const struct {
        const char* day;
        bool isDamage;
        int coins;
        int boosters;
    } rows[] = {
        {R"({"1":10,"31":1,"34":1})", false, 10, 2},
        {R"({"1":20,"33":1})", false, 20, 1},
        // Each booster is one that some table's day gives, but no one table gives two game boosters.
        {R"({"1":10,"34":1,"35":1})", true, 10, 1},
        // The second table's coins beside the first's boosters.
        {R"({"1":20,"31":1,"34":1})", true, 10, 2},
        {R"({"1":10,"31":1,"32":1,"34":1})", true, 10, 2},
        {R"({"1":10,"31":1,"32":1,"33":1,"34":1,"35":1,"36":1})", true, 10, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.day);
        saved.restore();
        const engine::LogCapture log;
        relaunchWithDamagedSave(kUserFile, R"("5":\{"1":\{[^}]*\}\},"6":\d+)",
                                std::string(R"("5":{"1":)") + row.day + "}", Backup::DamagedToo);
        EXPECT_EQ(firstDaysCoins(), row.coins);
        EXPECT_EQ(boosters(), row.boosters);
        ASSERT_EQ(log.errors.size(), row.isDamage ? 1u : 0u);
        const int before = stocked();
        const int coinsBefore = coins();
        dailyBonus()->checkShouldRestDailyBonus();
        ASSERT_TRUE(dailyBonus()->checkDailyBonusAvailable());
        dailyBonus()->claimReward();
        EXPECT_EQ(stocked() - before, row.boosters);
        EXPECT_EQ(coins() - coinsBefore, row.coins);
    }
}

}  // namespace
}  // namespace plumvale
