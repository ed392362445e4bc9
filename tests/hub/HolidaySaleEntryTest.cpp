/*
 * Plays holiday sales through from the hub button and the popup chain to the purchase, the gifts
 * and the payout after the end. The calendar test moves the clock from one holiday to the next and
 * uses familyOf() and layoutCards() to handle different dialog classes in one loop. The other
 * tests start a single sale by its ID and follow its daily look, its level limit or its leftover
 * gifts. Time only moves forward within a test, so the order of the steps matters.
 */
#include <set>

#include "app/config/DataConfig.h"
#include "core/time/VTDate.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "store/Purchase.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "store/sales/EarlyHolidaySaleAlert.h"
#include "store/sales/EasterSaleAlert.h"
#include "store/sales/HolidaySaleAlert.h"
#include "support/HubTest.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

/// A holiday sale runs for a week.
constexpr double kSaleSeconds = 7 * kSecondsPerDay;

class HolidaySaleEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeHolidaySaleEntry);
    }

    // Null both when the slot is empty and when it holds an item of another class.
    HolidaySaleItem* button() const {
        return dynamic_cast<HolidaySaleItem*>(hub_->getMenuItem(HubButtonSlot::HolidaySale));
    }
    // The sale's own check comes before the finished one, so on a day when both apply the dialog
    // opens first and the payout follows once it is closed.
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) {
            hub.order = {PopupCheck::HolidaySale, PopupCheck::HolidaySaleFinished};
        });
    }
};

/// Whether the dialog is of the family that sells the sale, and whether it stays open after a purchase.
struct Family {
    // Points to an instance of isA, which lets a dialog class be passed around as plain data.
    bool (*is)(const AlertBoard*);
    bool staysOpen;
};

// Gives an empty list for a dialog that is not built from cards, and for null. The calendar test
// takes an empty list as the sign to buy by product ID instead of tapping a card.
std::vector<SpecialSaleCell*> layoutCards(const AlertBoard* alert) {
    const auto* layout = dynamic_cast<const SpecialSaleAlert_Base*>(alert);
    return layout ? layout->getCells() : std::vector<SpecialSaleCell*>();
}

// Accepts classes derived from Dialog too, and answers false for null.
template <class Dialog>
bool isA(const AlertBoard* alert) {
    return dynamic_cast<const Dialog*>(alert) != nullptr;
}

// An ID without a case of its own is expected to open the buy-all dialog, as NewYear2 does. A new
// holiday with another dialog needs a case here, or the calendar test fails on it.
Family familyOf(HolidaySaleID id) {
    switch (id) {
        using enum HolidaySaleID;
        case Christmas:
        case NewYear:
        case Valentine:
        case Halloween: return {isA<EarlyHolidaySaleAlert>, false};
        case Easter: return {isA<EasterSaleAlert>, false};
        case FourthOfJuly:
        case Valentine3: return {isA<HolidaySaleAlert_SamePrice>, true};
        case Summer:
        case Spring: return {isA<HolidaySaleAlert_1X1>, true};
        case MothersDay:
        case Christmas2:
        case Easter2: return {isA<HolidaySaleAlert_1X2>, true};
        default: return {isA<HolidaySaleAlert_BuyAll>, false};
    }
}

TEST_F(HolidaySaleEntryTest, EachHolidayOfTheCalendarOpensItsOwnSaleInItsPeriodAndSellsWithItsScene) {
    // The chain opens the sale by itself only from level ten.
    reachLevel(10);
    std::set<HolidaySaleID> met;
    for (const HolidaySaleCfg* holiday : DataConfig::shareInstance()->getHolidaySaleCfgs()) {
        const HolidaySaleID id = holiday->getHolidaySaleID();
        const double midday = holiday->getStartDate()->getSecondsSince1970() + kSecondsPerDay / 2;
        // An ID can come up more than once in the calendar, and one pass for each is enough.
        // Starts already behind the clock are left out because skip() is only used to go forward.
        // The clock has moved with each earlier holiday, so an entry listed out of date order
        // would be passed over too, and the count at the end would show it.
        if (met.contains(id) || midday < VTDate().getSecondsSince1970()) continue;
        SCOPED_TRACE(static_cast<int>(id));
        skip(midday - VTDate().getSecondsSince1970());
        const Family family = familyOf(id);

        // The first look of the day comes by itself, and the button opens it again.
        showLevelMap();
        ASSERT_TRUE(family.is(waitForAlert()));
        closeAlert();
        ASSERT_TRUE(chainFinished());
        player::tap(*button());
        // Retained keeps the dialog alive after it closes, since it is compared with the hub's
        // alert and asked for its cards after the purchase.
        const Retained<IAPAlert> sale = dynamic_cast<IAPAlert*>(waitForAlert());
        ASSERT_TRUE(family.is(sale));

        const HolidaySaleData* record = currentHolidaySale();
        ASSERT_EQ(record->getHolidaySaleID(), id);
        // A dialog with cards is bought from through its first card, which also tests the button
        // on it; the others go straight through buy().
        if (!layoutCards(sale).empty()) {
            const SpecialSaleCell* card = layoutCards(sale).front();
            player::tap(card->toWorld(card->getButtonPosition()));
            player::wait(2);
        } else {
            buy(id == HolidaySaleID::Easter ? IAPProductID::EasterSaleLarge : record->getFirstProductID());
        }
        // Each sale reports its own pay scene, 200 plus its ID: NewYear2, expected as 217 in the
        // next test, has the ID 17.
        EXPECT_EQ(lastPayScene(), TAPayScene{200 + static_cast<int>(id)});
        ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>(); }, 5));
        // Must be read before claimPurchase(), while the success layer is still up. For Easter the
        // hub's alert must no longer be the sale; for Summer it still must be.
        EXPECT_EQ(hub_->getAlert() == sale, family.staysOpen);
        claimPurchase();
        // A player takes the gifts that the purchase opened, or the sale would wait for them past its week.
        for (const SpecialSaleCell* card : layoutCards(sale)) {
            if (card->getStatus() != SpecialSaleCell::Status::FreeUnlocked) continue;
            player::tap(card->toWorld(card->getButtonPosition()));
            claimPurchase();
        }
        if (family.staysOpen) closeAlert();
        EXPECT_TRUE(player::waitUntil([this] { return chainFinished() && !hub_->hasAlert(); }, 5));
        // Reached only when no ASSERT has ended the test, so met holds the holidays that were
        // played to the end.
        met.insert(id);
    }
    EXPECT_EQ(met.size(), 23u);
}

TEST_F(HolidaySaleEntryTest, TheChainOpensTheSaleOnceADayFromLevelTenAndItsButtonAnyTime) {
    // One level short: the chain must end without a dialog, yet the button is already there.
    reachLevel(9);
    const HolidaySaleData* sale = startHolidaySale(HolidaySaleID::NewYear2);
    showLevelMap();
    EXPECT_TRUE(chainFinished());
    ASSERT_NE(button(), nullptr);
    shoot("hub-holiday-sale-button");

    reachLevel(10);
    showLevelMap();
    ASSERT_TRUE(dynamic_cast<HolidaySaleAlert_BuyAll*>(waitForAlert()));
    closeAlert();
    EXPECT_TRUE(chainFinished());
    showLevelMap();
    EXPECT_TRUE(chainFinished()) << "once a day";

    // The calendar's own sale of the day may take its place once it is bought.
    const Retained<HolidaySaleItem> bought = button();
    player::tap(*bought);
    ASSERT_TRUE(dynamic_cast<HolidaySaleAlert_BuyAll*>(waitForAlert()));
    // With the balance at zero, any coins at the end come from the purchase.
    setCoins(0);
    buy(sale->getProductIDs().front());
    EXPECT_EQ(lastPayScene(), TAPayScene{217});
    ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>(); }, 5));
    EXPECT_FALSE(bought->isVisible()) << "any purchase ends a buy-all sale";
    claimPurchase();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_GT(user()->getCoinCount(), 0);
}

TEST_F(HolidaySaleEntryTest, GiftsLeftWhenTheSaleEndsArePaidOnceOnTheMapAndTheButtonGoes) {
    const HolidaySaleData* sale = startHolidaySale(HolidaySaleID::Christmas2);
    // The coins of one pack, the unit for the sums below.
    const int coins = rewardCountOf(findProduct(sale->getFirstProductID()), RewardType::Coins);
    showHub();
    player::tap(*button());
    ASSERT_TRUE(waitForAlert());
    setCoins(0);
    buy(sale->getFirstProductID());
    claimPurchase();
    closeAlert();
    // Only the pack itself is paid so far; its gifts are left on the cards on purpose.
    ASSERT_EQ(user()->getCoinCount(), coins);

    // The sale began at the current time, so a full week takes the clock to its end.
    skip(kSaleSeconds);
    reachLevel(10);
    showLevelMap();
    // The day's look at the sale comes first, its gifts still waiting on the cards.
    ASSERT_TRUE(dynamic_cast<HolidaySaleAlert_1X2*>(waitForAlert()));
    closeAlert();
    ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardsLayer>(); }, 5));
    EXPECT_TRUE(player::find(gameText("HolidaySale.finished")));
    // One pack was bought and the gifts left add twice its coins: with 500 in a pack, the balance
    // goes from 500 to 1500.
    EXPECT_EQ(user()->getCoinCount(), 3 * coins) << "paid before they show";
    shoot("hub-holiday-sale-finished");
    // Taken before the claim, because afterwards the next sale's item sits in the slot and
    // button() would return that one.
    const Retained<HolidaySaleItem> finished = button();
    claimPurchase();
    EXPECT_FALSE(finished->isVisible());
    // The calendar has reached the next holiday, whose sale takes the button's place and shows itself.
    ASSERT_TRUE(dynamic_cast<HolidaySaleAlert_BuyAll*>(waitForAlert()));
    EXPECT_EQ(currentHolidaySale()->getHolidaySaleID(), HolidaySaleID::NewYear2);
    closeAlert();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isVisible());

    // This one pays nothing more.
    relaunch();
    showLevelMap();
    // Nothing is expected to appear, so the test gives a late layer three seconds to show up
    // before looking.
    player::wait(3);
    EXPECT_FALSE(player::find<ClaimRewardsLayer>());
    EXPECT_EQ(user()->getCoinCount(), 3 * coins);
}

}  // namespace
}  // namespace plumvale
