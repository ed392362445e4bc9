#include <algorithm>
#include <optional>
#include <regex>
#include <string>

#include "app/DeviceTime.h"
#include "app/save/FileConfig.h"
#include "core/values/Counts.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge/MergeConstants.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/orders/MergeOrderData.h"
#include "merge/orders/MergeOrderManager.h"
#include "merge/pinata/PinataPartyCfg.h"
#include "merge/pinata/PinataPartyData.h"
#include "support/DamagedSave.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

constexpr char kRestored[] = "restored from its backup";
constexpr char kKept[] = "kept what it could read";

/// A new player's board of the shipped package, 57 items, with 1000 cash and the energy boost doubled; then a damaged
/// save, and the merge screen shown over what the game made of it.
class DamagedMerge : public MergeSceneFixture {
protected:
    void SetUp() override {
        MergeSceneFixture::SetUp();
        ASSERT_EQ(page()->getItemDatas().size(), kItems);
        merge()->getCashData()->reward(1000, false);
        merge()->getEnergyBoostData()->setEnergyBoost(EnergyBoost::Double);
        saved_.emplace(
            std::vector<std::string>{FileConfig::kDataFileName_Merge, FileConfig::kDataFileName_EnergyBoost});
    }

    /// Back to the files of `SetUp`, off the merge screen.
    void restore() {
        showBareScreen();
        board_ = nullptr;
        scene_ = nullptr;
        saved_->restore();
    }

    /// What the game reads of the damaged file, and that its one line says it.
    void relaunchDamaged(const char* file, const char* pattern, const char* damaged, Backup backup, const char* said) {
        const LogCapture log;
        relaunchWithDamagedSave(file, pattern, damaged, backup);
        showScene();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(std::string("Data/") + file + ".bin is damaged"), std::string::npos)
            << log.errors[0];
        EXPECT_NE(log.errors[0].find(said), std::string::npos) << log.errors[0];
    }

    /// The shipped party opened, its file kept for each case to start from.
    void openPinataParty() {
        reachTownLevel(MergeConstant::kPinataPartyUnlockLevel);
        PinataPartyData* party = merge()->getPinataPartyData();
        party->checkActive();
        ASSERT_EQ(party->getPinataMaxCount(), kPinatas);
        saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_PinataPartyData});
    }

    std::optional<SavedFiles> saved_;
    static constexpr std::size_t kItems = 57;
    /// A chain of the shipped package, and a number of its items that a recycle order buys.
    static constexpr ItemID kChain = 1046;
    static constexpr int kSpare = 20;
    /// Those of the shipped party.
    static constexpr int kPinatas = 8;
    /// Those of the board's first row.
    static constexpr std::size_t kFirstRowItems = 7;
};

TEST_F(DamagedMerge, ABoardRowOfAnotherKindIsDamage) {
    constexpr char kFirstRow[] = R"("0":"[^"]*")";
    struct Case {
        const char* damaged;
        Backup backup;
        const char* said;
        std::size_t items;
    };
    const Case cases[] = {
        // Each dropped the row's items without a line, beside a whole backup.
        {R"("0":5)", Backup::Whole, kRestored, kItems},
        {R"("0":[1])", Backup::Whole, kRestored, kItems},
        {R"("0":{})", Backup::Whole, kRestored, kItems},
        {R"("0":null)", Backup::Whole, kRestored, kItems},
        {R"("0":null)", Backup::DamagedToo, kKept, kItems - kFirstRowItems},
        {R"("12":"1001|1")", Backup::DamagedToo, kKept, kItems - kFirstRowItems},
        // An item that the game lacks showed a missing picture.
        {R"("0":"abc,1001|4|6_2")", Backup::Whole, kRestored, kItems},
        {R"("0":"abc,1001|4|6_2")", Backup::DamagedToo, kKept, kItems - kFirstRowItems + 1},
        {R"("0":"1001|99")", Backup::DamagedToo, kKept, kItems - kFirstRowItems},
        {R"("0":"1001|1|6_7")", Backup::DamagedToo, kKept, kItems - kFirstRowItems},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        restore();
        relaunchDamaged(FileConfig::kDataFileName_Merge, kFirstRow, row.damaged, row.backup, row.said);
        EXPECT_EQ(page()->getItemDatas().size(), row.items);
        EXPECT_EQ(board_->getMergeItemNode(0, 0) != nullptr, row.items == kItems);
    }
}

TEST_F(DamagedMerge, AnEnergyBoostThatTheGameLacksReadsAsOff) {
    constexpr char kBoost[] = R"("1":1,)";
    struct Case {
        const char* damaged;
        Backup backup;
        const char* said;
        EnergyBoost boost;
    };
    const Case cases[] = {
        // Both crashed the merge screen, after a missing picture.
        {R"("1":3,)", Backup::Whole, kRestored, EnergyBoost::Double},
        {R"("1":3,)", Backup::DamagedToo, kKept, EnergyBoost::Off},
        {R"("1":1e300,)", Backup::DamagedToo, kKept, EnergyBoost::Off},
        {R"("1":-1,)", Backup::DamagedToo, kKept, EnergyBoost::Off},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        restore();
        relaunchDamaged(FileConfig::kDataFileName_EnergyBoost, kBoost, row.damaged, row.backup, row.said);
        EXPECT_EQ(merge()->getEnergyBoostData()->getEnergyBoost(), row.boost);
        EXPECT_TRUE(scene_->isAutoPopupDone());
    }
}

TEST_F(DamagedMerge, AnOrderPaysOnlyWhatItCouldHaveBeenGiven) {
    const auto firstOrderPays = [] {
        std::string pays;
        for (const MergeOrderReward* reward : merge()->getOrderManager()->getOrderDatas().at(0)->getOrderRewards())
            pays += reward->getDataString() + "|";
        return pays;
    };
    ASSERT_FALSE(merge()->getOrderManager()->checkNewOrders().empty());
    const std::string honest = firstOrderPays();
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Merge});
    constexpr char kRewards[] = R"("5":"[^"]*")";
    // A million cash for the first order, an item that the game lacks, or a thousand of one: without a whole backup
    // each is left out, and the order pays what it pays afresh.
    const std::pair<const char*, Backup> cases[] = {
        {R"("5":"1000000")", Backup::Whole},
        {R"("5":"1000000")", Backup::DamagedToo},
        {R"("5":"77_1_1")", Backup::DamagedToo},
        {R"("5":"1001_1_1000")", Backup::DamagedToo},
    };
    for (const auto& [damaged, backup] : cases) {
        SCOPED_TRACE(damaged);
        restore();
        relaunchDamaged(FileConfig::kDataFileName_Merge, kRewards, damaged, backup,
                        backup == Backup::Whole ? kRestored : kKept);
        EXPECT_EQ(firstOrderPays(), honest);
    }
}

// The last random order's id, to which the next adds one, at the most that an int holds in both copies: damage, held
// to a count, so that the next order's id still counts on.
TEST_F(DamagedMerge, TheLastRandomOrdersIdLeavesRoomForTheNext) {
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Merge});
    relaunchDamaged(FileConfig::kDataFileName_Merge, R"("3":1\d{4}\b)", R"("3":2147483647)", Backup::DamagedToo,
                    R"("5"."3" is above 1000000000)");
    MergeOrderManager& orders = *merge()->getOrderManager();
    const MergeOrderData* next =
        orders.createRandomOrder(OrderDifficulty::Easy, MergeOrderManager::getProduceItems(), true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getOrderID(), kMostCount + 1);
}

// A recycle order buys its items at half what they are worth: up to that half reads whole, and one more, which a main
// order of those items could pay, is damage, left out.
TEST_F(DamagedMerge, ARecycleOrderPaysHalfWhatItsItemsAreWorth) {
    MergeOrderData* order = merge()->getOrderManager()->checkRecycleOrder(kChain, kSpare);
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->getOrderType(), OrderType::Recycle);
    const OrderRewards& rewards = order->getOrderRewards();
    ASSERT_EQ(rewards.size(), 1u);
    const int half = rewards[0]->getRewardCount();
    ASSERT_GT(half, 0);
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Merge});
    const auto recyclePays = [] {
        int cash = 0;
        for (const MergeOrderData* waiting : merge()->getOrderManager()->getOrderDatas()) {
            if (waiting->getOrderType() != OrderType::Recycle) continue;
            for (const MergeOrderReward* reward : waiting->getOrderRewards()) cash += reward->getRewardCount();
        }
        return cash;
    };
    const std::string pattern = "\"5\":\"" + std::to_string(half) + "\"";
    for (const int saved : {half - 1, half + 1}) {
        SCOPED_TRACE(saved);
        restore();
        const std::string damaged = "\"5\":\"" + std::to_string(saved) + "\"";
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_Merge, pattern, damaged, Backup::DamagedToo);
        showScene();
        const bool isWithin = saved < half;
        EXPECT_EQ(recyclePays(), isWithin ? saved : 0);
        ASSERT_EQ(log.errors.size(), isWithin ? 0u : 1u);
        for (const std::string& error : log.errors)
            EXPECT_NE(error.find("pays what the order cannot pay"), std::string::npos) << error;
    }
}

TEST_F(DamagedMerge, CashOfNullTakesTheBackupAndTheFileIsWholeAgain) {
    const std::string path = FileConfig::getDataFilePath(FileConfig::kDataFileName_Merge);
    const std::string cash = R"("4":{"VTCK":"VTC","VTVK":{"1":1000}})";
    ASSERT_NE(savedJson(path).find(cash), std::string::npos);
    relaunchDamaged(FileConfig::kDataFileName_Merge, R"("1":1000)", R"("1":null)", Backup::Whole, kRestored);
    EXPECT_EQ(merge()->getCashData()->getNumReal(), 1000);
    settleSaves();
    EXPECT_NE(savedJson(path).find(cash), std::string::npos);
    EXPECT_NE(savedJson(FileConfig::getDataFilePathForBackup(FileConfig::kDataFileName_Merge)).find(cash),
              std::string::npos);
}

TEST_F(DamagedMerge, TheInventoryIsReadWithinWhatTheGameHas) {
    constexpr char kInventory[] = R"("6":\{"VTCK":"VTC","VTVK":\{\})";
    const auto inventoryOf = [](const char* fields) {
        return std::string(R"("6":{"VTCK":"VTC","VTVK":{)") + fields + "}";
    };
    struct Case {
        std::string damaged;
        Backup backup;
        const char* said;
        int slots;
        int tools;
        std::size_t items;
    };
    const Case cases[] = {
        {inventoryOf(R"("1":-4)"), Backup::Whole, kRestored, 6, 0, 0},
        {inventoryOf(R"("1":-4)"), Backup::DamagedToo, kKept, 6, 0, 0},
        {inventoryOf(R"("1":null)"), Backup::DamagedToo, kKept, 6, 0, 0},
        {inventoryOf(R"("2":"1001|2,abc,1001|99")"), Backup::DamagedToo, kKept, 6, 0, 1},
        {inventoryOf(R"("3":"101_2,77_5,102_-3")"), Backup::DamagedToo, kKept, 6, 2, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        restore();
        relaunchDamaged(FileConfig::kDataFileName_Merge, kInventory, row.damaged.c_str(), row.backup, row.said);
        const MergeInventoryData& inventory = *merge()->getInventoryData();
        EXPECT_EQ(inventory.getCapacity(), row.slots);
        EXPECT_EQ(inventory.getToolCount(101), row.tools);
        EXPECT_EQ(inventory.getToolCount(102), 0);
        EXPECT_EQ(inventory.getItemDatas().size(), row.items);
    }
}

// A place of the producers keeps a main producer at its chain's top, of a chain that the configuration gives a place:
// the game puts no other there, and one from the save would be an item that no place shows, or a producer taken out
// below the level that it was put away at.
TEST_F(DamagedMerge, AProducersPlaceKeepsOnlyItsChainsTopProducer) {
    constexpr char kInventory[] = R"("6":\{"VTCK":"VTC","VTVK":\{\})";
    const auto keeping = [](const char* producer) {
        return std::string(R"("6":{"VTCK":"VTC","VTVK":{"4":")") + producer + "\"}";
    };
    {
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_Merge, kInventory, keeping("501|5"), Backup::DamagedToo);
        EXPECT_EQ(log.errors, std::vector<std::string>{});
        EXPECT_TRUE(merge()->getInventoryData()->checkProduceItem(501));
    }
    // Below its top, goods at their top, and a chest.
    for (const char* other : {"501|4", "1046|8", "2008|1"}) {
        SCOPED_TRACE(other);
        for (const auto& [backup, said] : {std::pair(Backup::Whole, kRestored), std::pair(Backup::DamagedToo, kKept)}) {
            restore();
            relaunchDamaged(FileConfig::kDataFileName_Merge, kInventory, keeping(other).c_str(), backup, said);
            EXPECT_TRUE(merge()->getInventoryData()->getProduceItemDatas().empty());
        }
    }
}

// The shelf stocks a box once and the items of the orders once more for each before them among its candidates, of
// which four are taken, some perhaps without an offer: an item's stock is at most its place among the offers and the
// candidates that may have lacked one. More is damage, and reads as the stock of its place, which it had at least.
TEST_F(DamagedMerge, AnOfferOnTheShelfHoldsNoMoreThanItsStock) {
    // An order of the shipped package's chain, whose items the shelf stocks.
    ASSERT_NE(merge()->getOrderManager()->checkRecycleOrder(kChain, kSpare), nullptr);
    MergeStoreData& store = *merge()->getStoreData();
    store.refreshItems(true);
    // The two boxes, then the items of the orders, four at most.
    constexpr int kBoxes = 2;
    constexpr int kMostItems = 4;
    int offers = 0;
    while (store.getStoreItem(offers)) ++offers;
    const int lacking = kMostItems - (offers - kBoxes);
    ASSERT_LT(lacking, kMostItems - 1) << "the orders ask for two items or more";
    const MergeStoreItem& first = *store.getStoreItem(kBoxes);
    ASSERT_EQ(first.getCapacity(), 1);
    // Taken before the saves settle, which lets the store go.
    const ItemID firstID = first.getItemID();
    const ItemLevel firstLevel = first.getItemLevel();
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Merge});
    constexpr char kAboveTheShelf[] = "offers more than the shelf stocks";
    struct Case {
        ItemID id;
        ItemLevel level;
        int saved;
        int capacity;
        const char* said;
    };
    const Case cases[] = {
        {item_id::kEnergyBox, 1, 2, 1, kAboveTheShelf},
        {firstID, firstLevel, 1 + lacking + 1, 1, kAboveTheShelf},
        {firstID, firstLevel, 1 + lacking, 1 + lacking, nullptr},
        {firstID, firstLevel, kMostItems + 1, 1, "is above 4"},
    };
    for (const Case& row : cases) {
        const auto offer = [&row](int capacity) {
            return "{\"1\":" + std::to_string(row.id) + ",\"2\":" + std::to_string(row.level) +
                   ",\"3\":" + std::to_string(capacity);
        };
        SCOPED_TRACE(offer(row.saved));
        restore();
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_Merge, "\\" + offer(1), offer(row.saved), Backup::DamagedToo);
        showScene();
        const MergeStoreItem* read = merge()->getStoreData()->getStoreItem(row.id, row.level);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getCapacity(), row.capacity);
        ASSERT_EQ(log.errors.size(), row.said ? 1u : 0u);
        for (const std::string& error : log.errors) EXPECT_NE(error.find(row.said), std::string::npos) << error;
    }
}

// A timer saved as what reads as none starts when the game reads it, as one that was not running does: taken as the
// first second of 1970, it filled the meter. A whole one counts on from where it stood.
TEST_F(DamagedMerge, AnEnergyTimerThatReadsAsNoneStartsAtTheLaunch) {
    constexpr int kSpent = 40;
    // The timer counts on the server's clock.
    fetchServerTime();
    MergeEnergyData& energy = *merge()->getEnergyData();
    ASSERT_TRUE(energy.use(energy.getNumReal() - MergeEnergyData::getMaxNum() + kSpent));
    const int left = energy.getNumReal();
    settleSaves();
    const std::string json = savedJson(FileConfig::getDataFilePath(FileConfig::kDataFileName_Merge));
    std::smatch found;
    const std::string timer = R"("VTVK":\{"1":)" + std::to_string(left) + R"(,"2":([0-9.]+))";
    ASSERT_TRUE(std::regex_search(json, found, std::regex(timer))) << json;
    const double began = std::stod(found[1]);
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_Merge});
    const auto timerAt = [left](const std::string& began) {
        return R"("VTVK":{"1":)" + std::to_string(left) + R"(,"2":)" + began;
    };
    constexpr int kCharges = 5;
    struct Case {
        std::string damaged;
        int energy;
    };
    const Case cases[] = {
        {timerAt(R"("x")"), left},
        {timerAt("-5"), left},
        // Earlier than any time server answers.
        {timerAt("1000"), left},
        {timerAt(std::to_string(began - kCharges * kEnergyChargeCD)), left + kCharges},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        restore();
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_Merge, timer, row.damaged, Backup::DamagedToo);
        showScene();
        EXPECT_EQ(merge()->getEnergyData()->getNumReal(), row.energy);
        EXPECT_EQ(log.errors.size(), row.energy == left ? 1u : 0u);
    }
}

// A producer's recharge, a box's opening and a bubble's life run on the device's clock. A timer begun in 1970 or in
// 2038 only a clock far from the right time leaves: beside a whole backup that holds none it is the damaged copy's,
// and in both copies it begins anew, without a word, as one begun on a clock since set back does. One begun within the
// clock's reach reads as it stands.
TEST_F(DamagedMerge, AnItemsTimerFarFromNowTakesTheBackup) {
    constexpr char kFirstRow[] = R"("0":"[^"]*")";
    const auto rowOf = [](const std::string& item) { return R"("0":")" + item + '"'; };
    const std::string first = page()->getItemData(0, 0)->getDataString();
    const std::string farTimes[] = {"1.000000", "2147483648.000000"};
    constexpr char kProducer[] = "501|3|3_1=0#2=";
    for (const char* timer : {kProducer, "30|1|4_1=2#2=", "12|4|5_#1="}) {
        for (const std::string& far : farTimes) {
            SCOPED_TRACE(timer + far);
            restore();
            relaunchDamaged(FileConfig::kDataFileName_Merge, kFirstRow, rowOf(timer + far).c_str(), Backup::Whole,
                            kRestored);
            EXPECT_EQ(page()->getItemDatas().size(), kItems);
            EXPECT_EQ(page()->getItemData(0, 0)->getDataString(), first);
        }
    }
    const double now = deviceNow();
    const double recharge = MergeItemData::create(kProducer)->getProduceData()->getChargeCDCfg();
    // A clock a few minutes ahead, within the recharge.
    constexpr double kAhead = 5 * 60;
    ASSERT_GT(recharge, kAhead);
    struct Case {
        double begin;
        Backup backup;
        /// Since the begin time read, by the launch: none for one that begins anew.
        double elapsed;
    };
    const Case cases[] = {
        // Begun on a clock that had lost its time, or one that has since been set back: either begins anew.
        {1, Backup::DamagedToo, 0},
        {2147483648.0, Backup::DamagedToo, 0},
        // Begun a minute ago, and by a clock ahead that has since been set right.
        {now - 60, Backup::Whole, 60},
        {now + kAhead, Backup::Whole, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.begin);
        restore();
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_Merge, kFirstRow,
                                rowOf(kProducer + std::to_string(row.begin)), row.backup);
        showScene();
        EXPECT_EQ(log.errors, std::vector<std::string>{});
        ASSERT_EQ(page()->getItemDatas().size(), kItems - kFirstRowItems + 1);
        MergeItemData& producer = *page()->getItemData(0, 0);
        const double left = producer.getRemainSeconds();
        const double least = std::max(recharge - row.elapsed - (deviceNow() - now), 0.0);
        // One that begins anew does so when it is first looked at, since the launch.
        EXPECT_GE(left, least - 1);
        EXPECT_LE(left, row.elapsed == 0 ? recharge : least + 1);
        EXPECT_EQ(producer.getCapacity() > 0, row.elapsed >= recharge);
    }
}

TEST_F(DamagedMerge, APinataThatThePartyLacksIsLeftOut) {
    ASSERT_NO_FATAL_FAILURE(openPinataParty());
    // The last pinata saved as one past those that the party configures, which have pictures.
    constexpr char kLastPinata[] = R"("VTVK":\{"1":8,"2":400,)";
    constexpr char kUnknownPinata[] = R"("VTVK":{"1":12,"2":400,)";
    for (const Backup backup : {Backup::Whole, Backup::DamagedToo}) {
        restore();
        const bool restored = backup == Backup::Whole;
        relaunchDamaged(FileConfig::kDataFileName_PinataPartyData, kLastPinata, kUnknownPinata, backup,
                        restored ? kRestored : kKept);
        const PinataPartyData* party = merge()->getPinataPartyData();
        EXPECT_EQ(party->getPinataMaxCount(), restored ? kPinatas : kPinatas - 1);
        EXPECT_FALSE(party->getPinataPartyCfg(12));
    }
}

// The smashes counted reach no further than what the pinatas left ask and the largest smash, which may break the last:
// more, which would break pinatas never hit, is damage and counts none.
TEST_F(DamagedMerge, ThePinatasSmashesReachNoFurtherThanThePinatasLeft) {
    ASSERT_NO_FATAL_FAILURE(openPinataParty());
    // The shipped party's pinatas ask 1,320 smashes in all, the last 400; the largest smash, a critical one at the
    // largest boost, counts 100.
    struct Case {
        int index;
        int smashes;
        int read;
    };
    const Case cases[] = {{1, 1420, 1420}, {1, 1421, 0}, {8, 500, 500}, {8, 501, 0}, {9, 100, 100}, {9, 101, 0}};
    for (const Case& row : cases) {
        const std::string damaged =
            "\"7\":" + std::to_string(row.index) + ",\"8\":" + std::to_string(row.smashes) + ",";
        SCOPED_TRACE(damaged);
        restore();
        const LogCapture log;
        relaunchWithDamagedSave(FileConfig::kDataFileName_PinataPartyData, R"("7":1,)", damaged, Backup::DamagedToo);
        EXPECT_EQ(merge()->getPinataPartyData()->getSmashCount(), row.read);
        ASSERT_EQ(log.errors.size(), row.read == row.smashes ? 0u : 1u);
        for (const std::string& error : log.errors)
            EXPECT_NE(error.find("is more than the pinatas left ask"), std::string::npos) << error;
    }
}

TEST_F(DamagedMerge, APinatasMergeItemThatTheGameLacksPaysNothing) {
    reachTownLevel(MergeConstant::kPinataPartyUnlockLevel);
    PinataPartyData* party = merge()->getPinataPartyData();
    party->checkActive();
    ASSERT_TRUE(party->isActive());
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_PinataPartyData});
    const auto firstPays = [] { return merge()->getPinataPartyData()->getPinataPartyCfg(1)->getRewards().at(0).get(); };
    // The shipped party's first pinata pays 15 energy; the damage makes it pay an item.
    constexpr char kFirstReward[] = R"("VTVK":\{"1":401,"2":15\})";
    const auto paysItem = [](const char* item) { return std::string(R"("VTVK":{"1":403,"2":15,)") + item + "}"; };
    struct Case {
        std::string damaged;
        Backup backup;
        const char* said;
        RewardType pays;
    };
    const Case cases[] = {
        {paysItem(R"("3":9999,"4":1)"), Backup::Whole, kRestored, RewardType::MergeEnergy},
        {paysItem(R"("3":9999,"4":1)"), Backup::DamagedToo, kKept, RewardType::None},
        {paysItem(R"("3":1001,"4":99)"), Backup::DamagedToo, kKept, RewardType::None},
        {paysItem(R"("3":1001)"), Backup::DamagedToo, kKept, RewardType::None},
        // An item that the game has, but that no pinata pays.
        {paysItem(R"("3":1001,"4":4)"), Backup::DamagedToo, kKept, RewardType::None},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.damaged);
        restore();
        relaunchDamaged(FileConfig::kDataFileName_PinataPartyData, kFirstReward, row.damaged.c_str(), row.backup,
                        row.said);
        EXPECT_EQ(firstPays()->getType(), row.pays);
    }
}

}  // namespace
}  // namespace plumvale
