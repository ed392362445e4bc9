/*
 * Runs the endless sale's hub entry against a test hub, from the sale being switched on to its
 * unclaimed cells being paid out. A test first sets the sale's state in the user's data, then
 * calls showMap() to show a hub whose popup chain holds just the given checks, and then follows
 * the button, the dialog and the end of the chain. The sale's record belongs to the user and not
 * to the hub, so a later showMap() meets what earlier steps left in it.
 */
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "liveops/sales/EndlessSaleData.h"
#include "store/sales/EndlessSaleAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

class EndlessSaleEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeEndlessSaleEntry);
    }

    static EndlessSaleData* sale() { return user()->getEndlessSaleData(); }
    MainMenuItem* button() const { return hub_->getMenuItem(HubButtonSlot::EndlessSale); }
    // The callback holds order by reference, so it may only run before showMap() returns.
    void showMap(std::vector<PopupCheck> order = {PopupCheck::EndlessSale}) {
        showHub(LayerType::LevelScene, [&](TestHub& hub) { hub.order = order; });
    }
};

TEST_F(EndlessSaleEntryTest, ItsButtonStandsWhileTheSaleRunsAndTheChainOpensItOnceADay) {
    showMap();
    EXPECT_EQ(button(), nullptr);

    sale()->active(EndlessSaleType::SixCells, EndlessSaleID::SixCells);
    showMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_NE(dynamic_cast<EndlessSaleBaseAlert*>(waitForAlert()), nullptr);
    closeAlert();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 3));
    EXPECT_TRUE(button()->isVisible());

    // The same day again: this time no closeAlert() helps the chain along, and it has to end by
    // itself, while a tap on the button still opens the dialog.
    showMap();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 3)) << "once a day";
    player::tap(button()->toWorld(button()->center()));
    EXPECT_NE(dynamic_cast<EndlessSaleBaseAlert*>(waitForAlert()), nullptr);
}

TEST_F(EndlessSaleEntryTest, ASaleWhoseDialogCannotBeMadeLetsTheChainGoOn) {
    std::vector<std::string> shown;
    addEntry({.hasButton = false, .check = PopupCheck::Rate, .shown = &shown, .name = "next"});
    // The sale is active but its ID is None, which leaves no dialog to make. The Rate entry stands
    // behind it in the order and writes "next" into shown, so that name proves the chain got past
    // the sale.
    sale()->active(EndlessSaleType::ThreeCells, EndlessSaleID::None);
    showMap({PopupCheck::EndlessSale, PopupCheck::Rate});
    EXPECT_TRUE(player::waitUntil([&] { return !shown.empty(); }, 3));
    EXPECT_EQ(shown, std::vector<std::string>{"next"});
}

TEST_F(EndlessSaleEntryTest, CellsBoughtAndNotTakenWhenTimeIsUpPayOnceAndTheButtonGoes) {
    sale()->active(EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells);
    // Moves the sale past its first cell, so that the purchase below falls on cell 2.
    sale()->claimReward();
    // Cell 2 is bought; it and the free cells 3 and 4 are owed, up to cell 5, which is sold.
    sale()->didPurchased();
    // Clears what the first cell may have paid, so the balance checked later is the owed amount
    // alone.
    setCoins(0);
    skip(sale()->getRemainSeconds() + 1);
    showMap();
    closeAlert();

    auto* layer = dynamic_cast<ClaimRewardsLayer*>(waitForAlert());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSubtitle(), gameText("Common.UnclaimedRewards"));
    const int owed = 1000;  // Cell 2's coins; cells 3 and 4 hold none.
    // The coins are in the account before Claim is tapped; the tap must not be what pays them.
    EXPECT_EQ(user()->getCoinCount(), owed);
    tap(gameText("Common.Claim"));
    player::wait(2);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_FALSE(sale()->isActive());

    // A second payment after the restart would show here as 2000 instead of 1000.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), owed);
    EXPECT_FALSE(sale()->isActive());
}

TEST_F(EndlessSaleEntryTest, ButtonsLook) {
    for (const auto& [type, id] : {std::pair{EndlessSaleType::SixCells, EndlessSaleID::SixCells},
                                   {EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells},
                                   {EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCellsMay}}) {
        // The picture is named by ID because two of the cases share the type ThreeCells and would
        // otherwise get the same name.
        shootAtEveryShape("hub-endless-sale-" + std::to_string(static_cast<int>(id)), [&, type = type, id = id] {
            sale()->active(type, id);
            // Counts the day's automatic look as spent, so that the dialog does not cover the
            // button in the picture.
            sale()->didAutoShow();
            showMap();
        });
    }
}

}  // namespace
}  // namespace plumvale
