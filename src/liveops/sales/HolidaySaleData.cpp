#include "liveops/sales/HolidaySaleData.h"

#include <algorithm>
#include <functional>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_HolidaySaleID[] = "3";
constexpr char kCoderKey_AutoShowTime[] = "4";
constexpr char kCoderKey_ProductIDs[] = "5";
constexpr char kCoderKey_PurchasedProductIDs[] = "6";
constexpr char kCoderKey_FreeReward1[] = "7";
constexpr char kCoderKey_FreeReward2[] = "8";
constexpr char kCoderKey_Finished[] = "9";
constexpr char kCoderKey_HolidaySaleType[] = "10";

constexpr int kSaleLength = kSecondsPerWeek;

/// A type's products come in sets of consecutive ids. Players who have paid more are offered a dearer set.
struct SaleKind {
    HolidaySaleType type;
    SaleDeal deal;
    IAPProductID firstProduct;
    int productsPerSet;
    int setByPayment[4];

    /// Whether one of the kind's sets holds the product.
    bool offers(IAPProductID id) const {
        const int sets = *std::ranges::max_element(setByPayment) + 1;
        const int index = static_cast<int>(id) - static_cast<int>(firstProduct);
        return productsPerSet > 0 && index >= 0 && index < sets * productsPerSet;
    }
};

constexpr SaleKind kSaleKinds[] = {
    {HolidaySaleType::Single, SaleDeal::Plain, IAPProductID::HolidaySingle1, 1, {0, 1, 2, 3}},
    {HolidaySaleType::Pair, SaleDeal::Plain, IAPProductID::EasterSaleSmall, 2, {0, 0, 0, 0}},
    {HolidaySaleType::BuyAll, SaleDeal::BuyAll, IAPProductID::HolidayBuyAll1, 4, {0, 0, 1, 2}},
    {HolidaySaleType::OnePlusOne, SaleDeal::OnePlusOne, IAPProductID::HolidayOnePlusOne1, 1, {0, 1, 2, 3}},
    {HolidaySaleType::OnePlusTwo, SaleDeal::OnePlusTwo, IAPProductID::HolidayOnePlusTwo1, 1, {0, 1, 2, 3}},
    {HolidaySaleType::SamePrice, SaleDeal::Plain, IAPProductID::HolidaySamePrice1, 3, {0, 1, 2, 3}},
};

/// The profile pictures that come with a purchase. A row without a product is for any; an id of 0 unlocks nothing.
struct ProfileGift {
    HolidaySaleID sale;
    FrameID frame;
    AvatarID avatar;
    IAPProductID product = IAPProductID::None;
};

constexpr ProfileGift kProfileGifts[] = {
    {HolidaySaleID::Valentine, 1001, 0},
    {HolidaySaleID::Halloween, 1003, 1002},
    {HolidaySaleID::Easter, 0, 1003, IAPProductID::EasterSaleSmall},
    {HolidaySaleID::Easter, 1004, 1003, IAPProductID::EasterSaleLarge},
    {HolidaySaleID::FifthAnniversary, 1005, 0},
    {HolidaySaleID::Valentine2, 1006, 1004},
    {HolidaySaleID::Valentine3, 1006, 1005},
    {HolidaySaleID::SaintPatrick2, 1007, 0},
};

SaleKind kindOf(HolidaySaleType type) {
    const auto* kind = std::ranges::find(kSaleKinds, type, &SaleKind::type);
    return kind == std::end(kSaleKinds) ? SaleKind{} : *kind;
}

/// What a sale of the type offers: the products that one of its kind's sets holds.
auto offeredBy(HolidaySaleType type) {
    return [kind = kindOf(type)](IAPProductID id) { return kind.offers(id); };
}

/// The kind of sale that the configuration gives the holiday: none where it lacks the holiday.
HolidaySaleType typeOf(HolidaySaleID id) {
    const HolidaySaleCfg* cfg = DataConfig::shareInstance()->getHolidaySaleCfg(id);
    return cfg ? cfg->getHolidaySaleType() : HolidaySaleType::None;
}

/// The type of a sale of the holiday that offers the products: the configuration's, or, where it no longer knows the
/// holiday, that of the kind whose sets hold the first of them, so that a sale under way keeps what it offers.
HolidaySaleType typeOfSale(HolidaySaleID id, const std::vector<IAPProductID>& products) {
    const HolidaySaleType configured = typeOf(id);
    if (configured != HolidaySaleType::None || products.empty()) return configured;
    const auto* kind =
        std::ranges::find_if(kSaleKinds, [&products](const SaleKind& kind) { return kind.offers(products.front()); });
    return kind == std::end(kSaleKinds) ? HolidaySaleType::None : kind->type;
}

std::vector<IAPProductID> chooseProducts(const SaleKind& kind) {
    const int set = kind.setByPayment[countPricesReached({1.99f, 4.99f, 9.99f})];
    std::vector<IAPProductID> products;
    for (int i = 0; i < kind.productsPerSet; ++i)
        products.push_back(kind.firstProduct + (set * kind.productsPerSet + i));
    return products;
}

void unlockProfileGifts(HolidaySaleID sale, IAPProductID product) {
    for (const ProfileGift& gift : kProfileGifts) {
        if (gift.sale != sale || (gift.product != IAPProductID::None && gift.product != product)) continue;
        ProfileData* profile = DataManager::currentUser()->getProfileData();
        if (gift.frame) profile->unlockFrame(gift.frame);
        if (gift.avatar) profile->unlockAvatar(gift.avatar);
    }
}

}  // namespace

HolidaySaleData::HolidaySaleData()
    : BundleSale({FileConfig::getHolidaySaleFilePath(), FileConfig::getHolidaySaleFilePathForBackup()},
                 TimeWindow(ClockBack::Restart, kSaleLength)) {}

void HolidaySaleData::initWithCoder(HolidaySaleID id, double endTime, const VTArray* products, double autoShowTime) {
    // Old versions kept whatever product they were given. One that the sale's kind does not offer is none of its own,
    // and a sale that held only such products is none to take over.
    std::vector<IAPProductID> offered = numbersOf<IAPProductID>(products);
    const HolidaySaleType type = typeOfSale(id, offered);
    const bool heldAny = !offered.empty();
    std::erase_if(offered, std::not_fn(offeredBy(type)));
    if (heldAny && offered.empty()) return;
    holidaySaleID_ = id;
    holidaySaleType_ = type;
    window_.open(endTime - kSaleLength, endTime);
    autoShowTime_ = autoShowTime;
    productIDs_ = std::move(offered);
    purchasedProductIDs_.clear();
    freeReward1_ = freeReward2_ = false;
    finished_ = productIDs_.empty();
    didChange();
}

void HolidaySaleData::checkActive() {
    // A settled sale keeps its dates while the clock stands before them, and opens nothing: the sale of an earlier
    // holiday would take its place, and the settled one would open again once the clock was put right.
    if (isActive() || isClockBeforeSale() || !FirebaseConfig::isIAPSpecialOfferEnable()) return;
    const VTDate now;
    for (const HolidaySaleCfg* sale : DataConfig::shareInstance()->getHolidaySaleCfgs()) {
        if (sale->isInPeriod(now) && sale->getHolidaySaleID() != holidaySaleID_) {
            return activeHolidaySale(sale->getHolidaySaleID());
        }
    }
}

void HolidaySaleData::activeHolidaySale(HolidaySaleID id) {
    setSale(id);
    window_.open();
    offer(chooseProducts(kindOf(holidaySaleType_)));
}

void HolidaySaleData::onCompletedPurchase(IAPTransaction* transaction) {
    const IAPProductCfg* product = transaction ? transaction->getProductCfg() : nullptr;
    if (!product || !product->isHolidaySale()) return;
    unlockProfileGifts(holidaySaleID_, product->getProductID());
    recordPurchase(product->getProductID());
    DataManager::saveUserData();
}

SaleDeal HolidaySaleData::getDeal() const {
    return kindOf(holidaySaleType_).deal;
}

void HolidaySaleData::didChange() {
    dataChanged();
    save();
}

void HolidaySaleData::setSale(HolidaySaleID id) {
    holidaySaleID_ = id;
    holidaySaleType_ = typeOf(id);
}

void HolidaySaleData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    const auto isTheme = [](HolidaySaleID id) { return id >= HolidaySaleID::None && id <= HolidaySaleID::Easter2; };
    fields.known(kCoderKey_HolidaySaleID, holidaySaleID_, isTheme, HolidaySaleID::None, HolidaySaleID::None);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    soldProducts(fields, kCoderKey_ProductIDs, productIDs_);
    soldProducts(fields, kCoderKey_PurchasedProductIDs, purchasedProductIDs_);
    fields.flag(kCoderKey_FreeReward1, freeReward1_);
    fields.flag(kCoderKey_FreeReward2, freeReward2_);
    fields.flag(kCoderKey_Finished, finished_);
    const auto isType = [](HolidaySaleType type) {
        return type >= HolidaySaleType::None && type <= HolidaySaleType::SamePrice;
    };
    fields.known(kCoderKey_HolidaySaleType, holidaySaleType_, isType, HolidaySaleType::None, HolidaySaleType::None);
    if (!fields.isReading()) return;
    // Older versions did not save the type.
    if (holidaySaleType_ == HolidaySaleType::None) holidaySaleType_ = typeOfSale(holidaySaleID_, productIDs_);
    keepOffered(fields, kCoderKey_ProductIDs, productIDs_, offeredBy(holidaySaleType_));
    keepOffered(fields, kCoderKey_PurchasedProductIDs, purchasedProductIDs_, offeredBy(holidaySaleType_));
}

}  // namespace plumvale
