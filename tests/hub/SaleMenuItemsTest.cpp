/*
 * Checks the buttons of the holiday and weekend sales: the picture each one wears, and whether its
 * countdown is the common MapItemTimerLabel or one of its own. A sale is started in the purchase
 * data first, since the button takes its look from the running sale and is not created without
 * one.
 */
#include "app/DeviceTime.h"
#include "app/user/PurchaseData.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MapItemTimerLabel.h"
#include "hub/buttons/SaleMenuItems.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class SaleMenuItemsTest : public UiTest {
protected:
    static HolidaySaleData* holidaySale() { return user()->getPurchaseData()->getHolidaySaleData(); }
};

TEST_F(SaleMenuItemsTest, EachHolidayHasItsPictureAndAFewTheirOwnCountdownAndNoSaleNoButton) {
    EXPECT_EQ(HolidaySaleItem::create(), nullptr);
    for (int id = 1; id <= 23; ++id) {
        // Clears the button of the previous id, so the picture found below belongs to this one.
        showBareScreen();
        holidaySale()->activeHolidaySale(HolidaySaleID{id});
        HolidaySaleItem* button = show(HolidaySaleItem::create());
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(player::find(button->getLook().picture)) << id;
        const bool ownCountdown = id == 8 || id == 15 || id == 18;
        // The cast gives null for a countdown of another type. For id 8 both sides are true; for
        // id 7 the cast succeeds and both are false.
        EXPECT_EQ(dynamic_cast<MapItemTimerLabel*>(button->getTimeLabel()) == nullptr, ownCountdown) << id;
        EXPECT_EQ(button->getRemainSeconds(), holidaySale()->getRemainSeconds());
        if (ownCountdown || id == 21) shoot(util::Format("hub-holiday-sale-button-{0}", id));
    }
    // Halloween's second sale wears the first one's picture.
    holidaySale()->activeHolidaySale(HolidaySaleID::Halloween2);
    EXPECT_EQ(HolidaySaleItem::create()->getLook().picture, "MainMenuLayer/Button/button_halloween.png");
}

TEST_F(SaleMenuItemsTest, TheThirdWeekendDesignHasItsOwnCountdown) {
    WeekendSaleData* sale = user()->getPurchaseData()->getWeekendSaleData();
    for (int design = 1; design <= WeekendSaleData::kDesignCount; ++design) {
        showBareScreen();
        // Runs from now for a day, so the sale is on while its button is built.
        sale->activeSale(WeekendSaleType::Single, design, deviceNow(), deviceNow() + kSecondsPerDay);
        WeekendSaleItem* button = show(WeekendSaleItem::create());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(dynamic_cast<MapItemTimerLabel*>(button->getTimeLabel()) == nullptr, design == 3) << design;
        if (design == 3) shoot("hub-weekend-sale-button-3");
    }
}

}  // namespace
}  // namespace plumvale
