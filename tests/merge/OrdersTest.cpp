/*
 * Follows orders from opening to submission: main orders, recycle orders for spare items, and
 * random orders with their rewards. The manager opens orders through its check methods, and
 * submitting one makes room or opens the next. Contents and rewards are read from the encoded
 * order, so the checks also cover what is saved. Restarts between the steps show which state
 * outlives the game.
 */
#include <set>

#include "merge/MergeTest.h"

namespace plumvale {
namespace {

class MergeOrders : public MergeTest {
protected:
    static std::vector<int> idsOf(const OrderList& list) {
        std::vector<int> ids;
        for (const MergeOrderData* order : list) ids.push_back(order->getOrderID());
        return ids;
    }

    static std::string itemsOf(MergeOrderData* order) { return encoded(order)->decodeTextForKey("4"); }
    static std::string rewardsOf(MergeOrderData* order) { return encoded(order)->decodeTextForKey("5"); }

    // The order is only built, not opened; addRandomOrder does that. All orders made here share
    // one id.
    static MergeOrderData* randomOrder(OrderDifficulty difficulty, std::initializer_list<ItemLevel> fruit) {
        MergeOrderData* order = MergeOrderData::create(kMergeRandomOrderID + 1, difficulty);
        for (const ItemLevel level : fruit) order->addOrderItems(MergeOrderItem::create(kFruit, level));
        return order;
    }

    // At least one order must be open, since front on an empty list is undefined. The items asked
    // for need not be on the board.
    static void submitFirst() { orders()->onOrderDidSubmited(orders()->getOrderDatas().front()); }
};

TEST_F(MergeOrders, MainOrdersComeOnceEachAfterThoseBeforeThem) {
    EXPECT_EQ(idsOf(orders()->checkNewOrders()), (std::vector{7, 8}));
    restart();
    // Order 7 lists 15_2, 0_3, 12_0 and 12_1. The entries with item 0 and level 0 are gone, and
    // the rest are sorted.
    EXPECT_EQ(itemsOf(orders()->getOrderDatas()[0]), "12_1|15_2");
    // The cash is 15 for a level 1 item and 30 for a level 2 item, 45 together, beside the
    // configured box.
    EXPECT_EQ(rewardsOf(orders()->getOrderDatas()[0]), "201_1_1|45");

    submitFirst();
    // Order 9 names both 7 and 8 in PreIDs, so finishing 7 alone opens nothing, and 8 is not
    // offered twice.
    EXPECT_TRUE(orders()->checkNewOrders().empty());
    submitFirst();
    restart();
    EXPECT_EQ(idsOf(orders()->checkNewOrders()), std::vector{9});
    submitFirst();
    EXPECT_TRUE(orders()->checkNewOrders().empty()) << "order 10 waits for its producer";
}

TEST_F(MergeOrders, AProducersOrdersSurviveAKillWhileTheyWait) {
    orders()->addUnlockProduceItemID(kTree);
    restart();
    ASSERT_EQ(orders()->getUnlockProduceItemIDs(), std::vector{kTree});
    // Order 10 names order 9 in PreIDs, yet it opens here for its producer with 9 not submitted.
    EXPECT_EQ(idsOf(orders()->checkMainOrders(kTree)), std::vector{10});
    EXPECT_TRUE(orders()->checkMainOrders(kTree).empty());
    // This save puts the waiting producer on disk, so the last check shows that clearing it
    // reaches the save too.
    DataManager::saveUserData();
    orders()->clearUnlockProduceItemIDs();
    restart();
    EXPECT_TRUE(orders()->getUnlockProduceItemIDs().empty());
}

TEST_F(MergeOrders, ARecycleOrderBuysOnlyWhatIsSpareAtHalfPrice) {
    orders()->checkMainOrders();
    EXPECT_EQ(orders()->checkRecycleOrder(kEggs, 4), nullptr) << "order 8 needs two";
    // Order 8 takes two of the five eggs and leaves three. They are worth 45 each, 135 together,
    // and half of that, 67.5, is cut to 67.
    MergeOrderData* order = orders()->checkRecycleOrder(kEggs, 5);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getOrderID(), 10001);
    EXPECT_EQ(itemsOf(order), "15_3|15_3|15_3");
    EXPECT_EQ(rewardsOf(order), "67");
    // Order 10001 is still open, so even twenty eggs bring no second one. Once it is submitted the
    // next gets 10002, and that count survives the restart.
    EXPECT_EQ(orders()->checkRecycleOrder(kEggs, 20), nullptr);

    orders()->onOrderDidSubmited(order);
    EXPECT_FALSE(orders()->isMainOrderDidFinished(10001));
    restart();
    EXPECT_EQ(orders()->checkRecycleOrder(kEggs, 5)->getOrderID(), 10002);
}

TEST_F(MergeOrders, RandomOrdersKeepToTheirLimitsAndBudgets) {
    page()->setProduceItemLevel(kTree, 4);
    reachTownLevel(8);
    EXPECT_TRUE(orders()->checkRandomOrders().empty());

    reachTownLevel(9);
    const std::map<OrderDifficulty, int> budgets{
        {OrderDifficulty::Easy, 100}, {OrderDifficulty::Normal, 400}, {OrderDifficulty::Hard, 1500}};
    int boxesSeen = 0;
    for (int round = 0; round < 100; ++round) {
        orders()->checkRandomOrders();
        ASSERT_EQ(orders()->getOrderDatas().size(), 4u);
        std::map<OrderDifficulty, int> classes;
        std::set<RoleID> roles;
        int boxes = 0;
        for (const MergeOrderData* order : orders()->getOrderDatas()) {
            // An order without one of the three difficulties would make at throw, so this line
            // also checks that each order has one.
            EXPECT_LE(order->getOrderItemDifficulty(), budgets.at(order->getOrderDifficulty()));
            EXPECT_EQ(order->getOrderItemCount(kFruit, 8) + order->getOrderItemCount(kEggs, 3), 0) << "a top level";
            ++classes[order->getOrderDifficulty()];
            roles.insert(order->getOrderRoleID());
            boxes += order->containToolsReward();
        }
        // Of four orders at most one is easy and one hard, so two or more are normal.
        EXPECT_LE(std::max({classes[OrderDifficulty::Easy], classes[OrderDifficulty::Hard], boxes}), 1);
        EXPECT_EQ(roles.size(), 4u);
        boxesSeen += boxes;
        submitFirst();
    }
    // Without this, the limit of one box at a time would also hold if boxes were never paid.
    EXPECT_GT(boxesSeen, 0);

    // The last submission left three random orders; orders 7 and 8 make five, and order 10 makes
    // six.
    orders()->checkMainOrders();
    orders()->checkMainOrders(kTree);
    EXPECT_TRUE(orders()->checkRandomOrders().empty()) << "six orders are open, though only three are random";
}

TEST_F(MergeOrders, ARandomOrderAsksOnlyForWhatTheProducersAreReadyFor) {
    const auto levelsAskedFor = [](ItemLevel treeLevel) {
        std::set<std::string> asked;
        for (int draw = 0; draw < 50; ++draw) {
            // Drawing fifty times leaves little chance of missing one of three levels, and
            // comparing whole sets also rules out a level that should not be asked for.
            asked.insert(itemsOf(orders()->createRandomOrder(OrderDifficulty::Hard, {{kTree, treeLevel}}, false)));
        }
        return asked;
    };
    EXPECT_EQ(levelsAskedFor(3), (std::set<std::string>{"12_3", "12_4", "12_5"})) << "normal ones stand in";
    EXPECT_EQ(levelsAskedFor(4), (std::set<std::string>{"12_5", "12_6", "12_7"}));

    orders()->addRandomOrder(randomOrder(OrderDifficulty::Easy, {1}));
    EXPECT_EQ(orders()->createRandomOrder(OrderDifficulty::Hard, {{kTree, 3}}, false), nullptr);
    EXPECT_NE(orders()->createRandomOrder(OrderDifficulty::Hard, {{kTree, 3}}, true), nullptr);
}

TEST_F(MergeOrders, BatsAndBoxesGrowWithTheOrder) {
    using enum OrderDifficulty;
    const std::pair<MergeOrderData*, const char*> bats[] = {
        {randomOrder(Easy, {5, 3}), "3001_1_8"},
        {randomOrder(Easy, {5, 3, 1}), "3001_2_3"},
        {randomOrder(Hard, {5, 3}), "3001_1_5"},
        {randomOrder(None, {5, 3}), ""},
    };
    for (const auto& [order, rewards] : bats) {
        // The reward is created twice to show that the second call does not add to the first.
        order->createPinataPartyReward();
        order->createPinataPartyReward();
        EXPECT_EQ(rewardsOf(order), rewards);
    }

    const auto boxesFor = [](std::initializer_list<ItemLevel> fruit) {
        std::set<std::string> paid;
        for (int draw = 0; draw < 50; ++draw) {
            // A new order for each draw keeps the boxes of earlier draws out of the text.
            MergeOrderData* order = randomOrder(Normal, fruit);
            order->createToolsBoxRewards();
            paid.insert(rewardsOf(order));
        }
        return paid;
    };
    EXPECT_EQ(boxesFor({1}), std::set<std::string>{"201_1_1"});
    EXPECT_EQ(boxesFor({6}), std::set<std::string>{"201_1_2"});
    EXPECT_EQ(boxesFor({5, 5}), (std::set<std::string>{"201_1_3", "202_1_2"}));
}

TEST_F(MergeOrders, OrdersPayBatsOnlyWhileThePartyLasts) {
    orders()->checkMainOrders();
    // The order is looked up at each call, because the restarts in between replace the data.
    const auto paysBats = [] { return orders()->getOrderDatas()[0]->isContainItemReward(item_id::kPinataStick); };
    EXPECT_FALSE(paysBats());

    reachTownLevel(9);
    merge()->getPinataPartyData()->checkActive();
    restart();
    orders()->updateLiveOpsReward();
    // The second restart shows that the bats are saved with the order and not worked out again at
    // launch.
    restart();
    EXPECT_TRUE(paysBats());

    merge()->getPinataPartyData()->didFinished();
    orders()->updateLiveOpsReward();
    EXPECT_FALSE(paysBats());
}

}  // namespace
}  // namespace plumvale
