/*
 * Turns the running holiday sale into its dialog. HolidaySaleAlert::create reads the sale's id and
 * sends five holidays to dialogs of their own; the rest go through layoutOf, which names a layout,
 * and createLayoutSale, which builds the dialog for it. Those dialogs get their look from
 * holidaySaleSkin, so an id's layout here has to agree with the number of cards its skin is made
 * for there. The result is null when no sale runs or the id has no layout.
 */
#include "store/sales/EarlyHolidaySaleAlert.h"
#include "store/sales/EasterSaleAlert.h"
#include "store/sales/FifthAnniversaryOfferAlert.h"
#include "store/sales/GiftSaleSkins.h"
#include "store/sales/HolidaySaleAlert.h"
#include "store/sales/HolidaySaleSkins.h"
#include "store/sales/SaintPatrickSaleAlert.h"

namespace plumvale {
namespace {

/// The layout of each holiday sale that stands on one.
enum class HolidayLayout { Own, BuyAll, SamePrice, OnePlusOne, OnePlusTwo };

// An id that is not listed falls to Own, for which createLayoutSale returns null, so a new sale
// shows no dialog until it gets a case here or in HolidaySaleAlert::create.
HolidayLayout layoutOf(HolidaySaleID id) {
    switch (id) {
        using enum HolidaySaleID;
        case SaintPatrick:
        case FathersDay:
        case Cowboy:
        case FifthAnniversary:
        case Autumn:
        case Halloween2:
        case BlackFriday:
        case NewYear2:
        case LunarNewYear:
        case Valentine2:
        case SaintPatrick2: return HolidayLayout::BuyAll;
        case FourthOfJuly:
        case Valentine3: return HolidayLayout::SamePrice;
        case Summer:
        case Spring: return HolidayLayout::OnePlusOne;
        case MothersDay:
        case Christmas2:
        case Easter2: return HolidayLayout::OnePlusTwo;
        default: return HolidayLayout::Own;
    }
}

IAPAlert* createLayoutSale(HolidaySaleID id, const HolidaySaleData& sale) {
    switch (layoutOf(id)) {
        case HolidayLayout::BuyAll:
            // Two buy-all sales have a class of their own and are picked out before the general
            // one. SaintPatrick2 is not among them and gets the general dialog.
            if (id == HolidaySaleID::SaintPatrick) {
                return buildAlert<SaintPatrickSaleAlert>(id, sale.getProductIDs(), holidaySaleSkin(id));
            }
            if (id == HolidaySaleID::FifthAnniversary) {
                return buildAlert<FifthAnniversaryOfferAlert>(id, sale.getProductIDs(), holidaySaleSkin(id));
            }
            return buildAlert<HolidaySaleAlert_BuyAll>(id, sale.getProductIDs(), holidaySaleSkin(id));
        case HolidayLayout::SamePrice:
            // The badge decides the class: SamePriceSaleAlert needs one to draw on its cards, so a
            // sale without a badge takes the layout's general dialog.
            if (std::optional<SamePriceBadge> badge = samePriceBadge(id)) {
                return buildAlert<SamePriceSaleAlert>(id, sale.getProductIDs(), holidaySaleSkin(id), *badge);
            }
            return buildAlert<HolidaySaleAlert_SamePrice>(id, sale.getProductIDs(), holidaySaleSkin(id));
        // The gift layouts take one product id instead of a list, because their gift cards repeat
        // the paid card's product.
        case HolidayLayout::OnePlusOne:
            return buildAlert<HolidaySaleAlert_1X1>(id, sale.getFirstProductID(), holidaySaleSkin(id));
        case HolidayLayout::OnePlusTwo:
            return buildAlert<HolidaySaleAlert_1X2>(id, sale.getFirstProductID(), holidaySaleSkin(id));
        case HolidayLayout::Own: break;
    }
    return nullptr;
}

}  // namespace

IAPAlert* HolidaySaleAlert::create() {
    const HolidaySaleData* sale = currentHolidaySale();
    if (!sale) return nullptr;
    const HolidaySaleID id = sale->getHolidaySaleID();
    switch (id) {
        case HolidaySaleID::Christmas:
        case HolidaySaleID::NewYear:
        case HolidaySaleID::Valentine:
        case HolidaySaleID::Halloween: return EarlyHolidaySaleAlert::create(id);
        case HolidaySaleID::Easter: return EasterSaleAlert::create();
        default: return createLayoutSale(id, *sale);
    }
}

}  // namespace plumvale
