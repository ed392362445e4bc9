/*
 * Checks what a single order card shows: ticks, the complete button, the sell badge, the reward
 * column, the spacing of its items, its customer and its fading out. Tests that depend on the
 * board or the store use a card inside the bar, which is refreshed through updateOrderStatus() or
 * an event. Tests of pure layout and of the fade create a card on its own, with an order that the
 * manager may not know.
 */
#include <algorithm>

#include "core/events/VTEventCenter.h"
#include "engine/audio/Audio.h"
#include "merge-ui/OrderBarTest.h"
#include "merge-ui/orders/MergeOrderItemNode.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/orders/MergeOrderRewardNode.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

class OrderCardTest : public OrderBarTest {
protected:
    void SetUp() override {
        OrderBarTest::SetUp();
        clearBoard();
    }

    static std::vector<bool> ticks(const MergeOrderPanel* card) {
        std::vector<bool> marks;
        for (const MergeOrderItem* item : card->getOrderItems()) marks.push_back(item->isChecked());
        return marks;
    }

    // Counts the history's entries whose file name contains the given text, so a test needs
    // neither folder nor extension. Clear the history first to count from a certain point.
    static long played(std::string_view sound) {
        return std::ranges::count_if(Audio::history(),
                                     [sound](const std::string& file) { return file.find(sound) != file.npos; });
    }

    // Searches the whole screen, so a badge on any card counts.
    static bool showsSellBadge() { return player::find("MergeGameLayer/Order/sellIcon.png") != nullptr; }

    // A card has this animation only while its order can be submitted, so the length of the list
    // is the number of ready cards on show.
    static std::vector<UISpineAnimation*> submitButtons() {
        std::vector<UISpineAnimation*> buttons;
        for (UISpineAnimation* animation : player::findAll<UISpineAnimation>()) {
            if (animation->getFileID() == UISpineFileID::MergeOrderSubmit) buttons.push_back(animation);
        }
        return buttons;
    }
};

TEST_F(OrderCardTest, AnOrderForTwoEqualItemsTicksOncePerCopyOnTheBoard) {
    MergeOrderData* order = openOrder({{1047, 2}, {1047, 2}});
    showBar();
    MergeOrderPanel* card = cardOf(order);
    merge()->getInventoryData()->pushItem(MergeItemData::create(1047, 2));
    bar_->updateOrderStatus();
    EXPECT_EQ(ticks(card), (std::vector{false, false})) << "the inventory does not count";

    // One copy on the board may tick only one of the two equal entries. If each entry looked for a
    // match by itself, this would already read true, true.
    putOnBoard(1047, 2);
    EXPECT_EQ(ticks(card), (std::vector{true, false}));
    EXPECT_FALSE(card->canSubmitOrder());
    EXPECT_EQ(card->getCompleteMenuItemPosition(), Vec2()) << "no button yet";

    Audio::clearHistory();
    putOnBoard(1047, 2);
    // A second update with nothing changed must not play the sound again, hence the count of
    // exactly one below.
    bar_->updateOrderStatus();
    EXPECT_EQ(ticks(card), (std::vector{true, true}));
    EXPECT_TRUE(card->canSubmitOrder());
    EXPECT_EQ(played("merge_order_checked"), 1);
    EXPECT_NE(card->getCompleteMenuItemPosition(), Vec2());
    player::wait(0.1);
    player::tap(card->getCompleteMenuItemPosition());
    EXPECT_EQ(submitted_, std::vector{card});

    // The callback only recorded the tap, so both copies still lie on the board. Taking one away
    // undoes one tick and removes the button.
    takeOffBoard(1047, 2);
    EXPECT_EQ(ticks(card), (std::vector{true, false}));
    EXPECT_FALSE(card->canSubmitOrder());
    EXPECT_TRUE(submitButtons().empty());
}

TEST_F(OrderCardTest, AMissingItemThatTheStoreSellsWearsASellBadge) {
    reachTownLevel(6);
    MergeOrderData* order = openOrder({{1001, 3}});
    MergeStoreData* store = merge()->getStoreData();
    // The refresh has to follow openOrder(), since the shelf is stocked from what the open orders
    // ask for.
    store->refreshItems(true);
    ASSERT_TRUE(store->isStoreItem(1001, 3)) << "the shelf stocks what orders ask for";
    showBar();
    MergeOrderPanel* card = cardOf(order);
    EXPECT_TRUE(showsSellBadge());

    putOnBoard(1001, 3);
    EXPECT_FALSE(showsSellBadge());
    takeOffBoard(1001, 3);
    EXPECT_TRUE(showsSellBadge());

    MergeStoreItem* entry = store->getStoreItem(1001, 3);
    while (!entry->isSoldOut()) entry->didPurchase();
    // No updateOrderStatus() follows, so the card has to react to the event itself.
    VTEventCenter::post(kCustomEvent_UpdateStoreItems);
    EXPECT_FALSE(showsSellBadge()) << "the shelf changed without the board";
    // Rules out the other reason for a missing badge, that the item had arrived.
    EXPECT_FALSE(card->getOrderItems().front()->isChecked());
}

TEST_F(OrderCardTest, RewardsStackFromTheBottomOfTheirColumn) {
    MergeOrderData* order = MergeOrderData::create(kMergeRandomOrderID + 1, OrderDifficulty::Easy);
    order->addOrderItems(MergeOrderItem::create(1046, 3));
    order->createCashRewards();
    order->createToolsBoxRewards();
    order->createPinataPartyReward();
    ASSERT_EQ(order->getOrderRewards().size(), 3u);
    show(MergeOrderPanel::create(order, page()));

    std::vector<float> lines;
    const Node* column = nullptr;
    for (MergeOrderRewardNode* line : player::findAll<MergeOrderRewardNode>()) {
        lines.push_back(inUnits(line->getPosition().y));
        column = line->getParent();
    }
    // Sorted because the order in which the nodes are found need not be their order on screen.
    std::ranges::sort(lines);
    ASSERT_EQ(lines.size(), 3u);
    // Each line takes 80 units and stands in the middle of its share: 40, 80 + 40 = 120 and 160 +
    // 40 = 200, which makes the column 3 * 80 = 240 high.
    EXPECT_NEAR(lines[0], 40, 0.5);
    EXPECT_NEAR(lines[1], 120, 0.5);
    EXPECT_NEAR(lines[2], 200, 0.5);
    EXPECT_NEAR(inUnits(column->height()), 240, 0.5);
}

TEST_F(OrderCardTest, ThreeItemsStandCloserAndSmallerAndMoreStillFitTheCard) {
    for (const int count : {3, 5}) {
        MergeOrderData* order = MergeOrderData::create(kMergeRandomOrderID + count, OrderDifficulty::Easy);
        for (int i = 0; i < count; ++i) order->addOrderItems(MergeOrderItem::create(1046, i + 1));
        MergeOrderPanel* card = show(MergeOrderPanel::create(order, page()));
        std::vector<const MergeOrderItemNode*> nodes;
        for (const MergeOrderItemNode* node : player::findAll<MergeOrderItemNode>()) nodes.push_back(node);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(count));
        std::ranges::sort(nodes, {}, [](const Node* node) { return node->getPosition().x; });
        const float width = inUnits(nodes.front()->width());
        if (count == 3) {
            EXPECT_NEAR(width, 180 * 0.675, 0.5);
            // Three items of 121.5 units stand 150 apart, which leaves 28.5 between neighbours.
            // For five items no exact size is asked, only that they neither overlap nor leave the
            // card.
            EXPECT_NEAR(inUnits(nodes[1]->getPosition().x - nodes[0]->getPosition().x), 150, 0.5);
        }
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            EXPECT_GE(inUnits(nodes[i]->getPosition().x - nodes[i - 1]->getPosition().x), width - 0.5) << "no overlap";
        }
        // The positions are the items' middles, so half a width is taken off or added to reach the
        // outer edges.
        EXPECT_GE(inUnits(nodes.front()->getPosition().x) - width / 2, 0);
        EXPECT_LE(inUnits(nodes.back()->getPosition().x) + width / 2, inUnits(card->width()));
        // Otherwise the next round would find this card's items as well and its count would be
        // wrong.
        card->removeFromParent();
    }
}

TEST_F(OrderCardTest, ACustomerOutsideTheCastIsReplacedByOneWhoIsNotWaiting) {
    MergeOrderData* order = openOrder({{1046, 1}});
    order->setOrderRoleID(kMaxRoleID + 1);
    // Saving clears the mark for unsaved orders, so if it is set again at the end, showing the bar
    // must have done it.
    DataManager::saveUserData();
    ASSERT_FALSE(orders()->isCoderNeed());
    showBar();
    const RoleID role = order->getOrderRoleID();
    EXPECT_GE(role, 1);
    EXPECT_LE(role, kMaxRoleID);
    for (const MergeOrderData* other : orders()->getOrderDatas()) {
        if (other == order) continue;
        EXPECT_NE(other->getOrderRoleID(), role);
    }
    EXPECT_TRUE(orders()->isCoderNeed()) << "the new customer is saved with the orders";
}

TEST_F(OrderCardTest, CompleteButtonsPulseInStep) {
    MergeOrderData* first = openOrder({{1046, 1}});
    MergeOrderData* second = openOrder({{1047, 1}});
    showBar();
    putOnBoard(1046, 1);
    // The second button appears 0.7 seconds after the first. Starting its animation from the
    // beginning would leave it that far behind, so it has to join at the first one's progress.
    player::wait(0.7);
    putOnBoard(1047, 1);
    player::wait(0.1);
    const std::vector<UISpineAnimation*> buttons = submitButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_NEAR(buttons[0]->getCurrentTrackProgress(), buttons[1]->getCurrentTrackProgress(), 0.01);
    EXPECT_TRUE(cardOf(first)->canSubmitOrder() && cardOf(second)->canSubmitOrder());
}

TEST_F(OrderCardTest, AHandedInCardFadesForItsDelayAndTwoThirdsOfASecond) {
    MergeOrderData* order = openOrder({{1046, 1}});
    MergeOrderPanel* card = show(MergeOrderPanel::create(order, page()));
    EXPECT_EQ(card->getOrderItemPosition(1), Vec2()) << "an index past the items";
    // The returned time is the delay plus 0.65 seconds: 0.7 + 0.65 = 1.35. The waits below stop at
    // 1.3 and 1.4, on either side of it.
    EXPECT_NEAR(card->runDisappearAction(0.7f), 1.35f, 1e-5);
    player::wait(1.3);
    EXPECT_GT(card->getChildren().size(), 0u);
    player::wait(0.1);
    for (Node* part : card->getChildren()) {
        // A part may vanish in one of three ways, by being hidden, shrunk or made transparent, and
        // one of them is enough.
        EXPECT_TRUE(!part->isVisible() || part->getScale() < 0.01f || part->getOpacity() == 0)
            << player::className(*part);
    }
}

}  // namespace
}  // namespace plumvale
