#pragma once

#include <functional>

#include "app/config/DataConfig.h"
#include "app/user/PurchaseData.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "liveops/ABTestData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/SubmarineData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/events/VaridAridData.h"
#include "liveops/missions/MissionData.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "support/GameTest.h"

namespace plumvale {

constexpr int kHour = kSecondsPerHour;
constexpr int kDay = kSecondsPerDay;

/// Rewards in their text form: "1_100 403_1_12_3".
std::string describe(const RewardList& rewards);
VTDictionary* parse(std::string_view json);
/// A record's keys and values as JSON, and back.
std::string savedForm(VTCoding& record);
void load(VTCoding& record, std::string_view json);

/// A new player on Saturday, 26 December 2026, at noon. The game is running by the time a constructor is reached.
class LiveOpsTest : public GameTest {
public:
    /// The store reports a purchase, and it is credited.
    static void buy(IAPProductID product);

protected:
    LiveOpsTest() { GameTest::SetUp(); }
    void SetUp() override {}

    static DataConfig* config() { return DataConfig::shareInstance(); }
    static int coins() { return user()->getCoinCount(); }

    /// Leaves the game in good order and comes back. `relaunch` is a kill.
    static void restart();
    /// First wins of the next main levels, of which the features hear.
    static void winLevels(int count);
    static void passAllLevels();
    /// After a restart, `opens` lets the feature open if it is due and says whether it did: not until `seconds` have
    /// passed, give or take a minute, and then it does.
    static void expectOpensOnlyAfter(const std::function<bool()>& opens, double seconds);
};

}  // namespace plumvale
