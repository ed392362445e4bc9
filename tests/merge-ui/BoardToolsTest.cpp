/*
 * Plays the board's tool items end to end: the rainbow (2001), the scissors (2002) and the choice
 * items (2003 and 2004). Tests put items on an emptied board, open it, drag or tap, answer the
 * dialog, then `settle` before they compare tiles with expected "id_level" strings. Tile arguments
 * are row, then column. The last test builds the same dialogs straight from item data, for
 * pictures only.
 */
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge-ui/tools/UseItemAlerts.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

class BoardToolsTest : public MergeBoardTest {
protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        clearBoard();
    }

    template <class Alert>
    Alert* openedAlert() {
        // The dialog gets 0.6 seconds to appear; the search then gives null if none of that type
        // is found, so callers assert on the result before using it.
        player::wait(0.6);
        return player::find<Alert>();
    }
    /// Whether a picture of the item shows.
    static bool shows(ItemID id, ItemLevel level) {
        return player::find(MergeItemRes::getItemSpriteFrameName(id, level)) != nullptr;
    }
};

TEST_F(BoardToolsTest, ARainbowRaisesWhatItIsDroppedOnOnceConfirmed) {
    put("2001|1", 0, 0);
    put("1046|3", 4, 3);
    openBoard();
    dragTile(0, 0, 4, 3);
    auto* alert = openedAlert<UseRainbowItemAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(shows(1046, 3));
    // Neither tile holds a level 4: the dialog previews the result before the player confirms.
    EXPECT_TRUE(shows(1046, 4));
    tap(gameText("Common.OK"));
    settle();
    EXPECT_EQ(itemAt(4, 3), "1046_4");
    EXPECT_EQ(itemAt(0, 0), "");
}

TEST_F(BoardToolsTest, CancelCloseAndBackSendTheRainbowHome) {
    put("2001|1", 0, 0);
    put("1046|3", 4, 3);
    openBoard();
    // One board serves all three rounds, so each round can only start if the one before really put
    // the rainbow back on (0, 0).
    for (const int way : {0, 1, 2}) {
        dragTile(0, 0, 4, 3);
        auto* alert = openedAlert<UseRainbowItemAlert>();
        ASSERT_NE(alert, nullptr) << way;
        if (way == 0) tap(gameText("Common.Cancel"));
        if (way == 1) player::tap(*alert->getCloseMenuItem());
        if (way == 2) player::pressBack();
        settle();
        EXPECT_EQ(itemAt(4, 3), "1046_3") << way;
        EXPECT_EQ(itemAt(0, 0), "2001_1") << way;
        // The page's data could be right while the node still lies where it was dropped, so its
        // position is checked as well.
        EXPECT_TRUE(node(0, 0)->getPosition().distanceTo(node(0, 0)->getTilePosition()) < 0.1f) << way;
    }
}

TEST_F(BoardToolsTest, TwoRainbowsCombineTheirUses) {
    put("2001|1", 0, 0);
    put("2001|1|7_2", 4, 3);
    openBoard();
    dragTile(0, 0, 4, 3);
    settle();
    // The plain rainbow counts as one use and the other brings two: 1 + 2 = 3. No dialog is
    // answered on the way.
    EXPECT_EQ(page()->getItemData(4, 3)->getLimitedUses(), 3);
    EXPECT_EQ(itemAt(0, 0), "");
}

TEST_F(BoardToolsTest, ScissorsThatStayNeedAFreeTileForTheSecondHalf) {
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) put("1001|1", row, col);
    }
    put("2002|1|7_2", 0, 0);
    put("1046|3", 4, 3);
    openBoard();
    // With two uses left the scissors would stay on (0, 0) after the cut, and on a full board the
    // second half then has no tile.
    EXPECT_FALSE(board_->checkUseScissorsItem(node(0, 0), node(4, 3)));
    // On their last use the scissors go with the cut, and their own tile takes the second half.
    page()->getItemData(0, 0)->decreaseUses();
    EXPECT_TRUE(board_->checkUseScissorsItem(node(0, 0), node(4, 3)));
    dragTile(0, 0, 4, 3);
    auto* alert = openedAlert<UseScissorsItemAlert>();
    ASSERT_NE(alert, nullptr);
    tap(gameText("Common.OK"));
    settle();
    EXPECT_EQ(itemAt(4, 3), "1046_2");
    EXPECT_EQ(itemAt(0, 0), "1046_2");
}

TEST_F(BoardToolsTest, AChoiceKeepsTheOptionsItShowedWhenTheBoardDrawsNewOnes) {
    put("2003|1", 4, 3);
    openBoard();
    // The first tap selects the item, the second opens its dialog.
    tapTile(4, 3);
    tapTile(4, 3);
    auto* alert = openedAlert<UseChoiceItemAlert>();
    ASSERT_NE(alert, nullptr);
    // Taken by value before the options are cleared, to compare the final item with what the
    // dialog offered.
    const ItemList shown = page()->getItemData(4, 3)->getOptionsItems();
    ASSERT_EQ(shown.size(), 3u);
    // An order came or went meanwhile.
    board_->clearOptionsItems();
    const auto buttons = player::findAll<MenuItemSpriteExt>();
    const auto third = std::ranges::find_if(buttons, [](const MenuItemSpriteExt* button) {
        // Tags count from 0, so 2 is the third option, `shown[2]`. The parent check passes over
        // other buttons that carry the same tag.
        return button->getTag() == 2 && dynamic_cast<VTRadioMenu*>(button->getParent());
    });
    ASSERT_NE(third, buttons.end());
    player::tap(**third);
    tap(gameText("Common.OK"));
    settle();
    EXPECT_TRUE(page()->getItemData(4, 3)->is(shown[2]->getItemID(), shown[2]->getItemLevel()));
}

TEST_F(BoardToolsTest, WithoutOrdersAChoiceOffersCoinsEnergyOrCash) {
    // The list is fetched anew each round because submitting an order changes it.
    while (!merge()->getOrderManager()->getOrderDatas().empty()) {
        merge()->getOrderManager()->onOrderDidSubmited(merge()->getOrderManager()->getOrderDatas().front());
    }
    MergeItemData* choice = put("2004|1", 4, 3);
    openBoard();
    board_->createOptionItems(choice);
    ASSERT_EQ(choice->getOptionsItems().size(), 3u);
    for (const auto& option : choice->getOptionsItems()) {
        EXPECT_TRUE(option->isItemCurrency());
        EXPECT_GE(option->getItemLevel(), 3);
        EXPECT_LE(option->getItemLevel(), 4);
    }
}

TEST_F(BoardToolsTest, ToolDialogsLook) {
    put("2001|1", 0, 0);
    put("2002|1", 0, 1);
    put("2003|1", 0, 2);
    put("1046|3", 4, 3);
    shootAtEveryShape("merge-rainbow", [this] {
        openBoard();
        open(UseRainbowItemAlert::create(page()->getItemData(0, 0), page()->getItemData(4, 3)));
    });
    shootAtEveryShape("merge-scissors", [this] {
        openBoard();
        open(UseScissorsItemAlert::create(page()->getItemData(0, 1), page()->getItemData(4, 3)));
    });
    shootAtEveryShape("merge-choice", [this] {
        openBoard();
        MergeItemData* choice = page()->getItemData(0, 2);
        // No tap opens this dialog, so its options have to be drawn before it is created.
        board_->createOptionItems(choice);
        open(UseChoiceItemAlert::create(choice));
    });
}

}  // namespace
}  // namespace plumvale
