/*
 * Feeds short JSON saves to purchase records and checks both what a getter then returns and
 * whether the decode reported damage. One table drives the single test: a row makes a blank
 * record, decodes its JSON with a report of its own, and reads one field back as an int, so that
 * products, quantities and coupon types fit the same column. A value the record accepts is set
 * against one that it refuses.
 */
#include <functional>
#include <type_traits>

#include "core/archive/VTDecodeReport.h"
#include "liveops/LiveOpsTest.h"
#include "platform/purchases/IAPTransaction.h"

namespace plumvale {
namespace {

/// A product that a record keeps is one that its own sale or offer shows; an order keeps what the store reported, in
/// a quantity that pays. Anything else damages the record, and reads as nothing that pays.
class ProductFields : public LiveOpsTest {
protected:
    struct Case {
        const char* what;
        std::function<VTCoding*()> make;
        const char* json;
        std::function<int(VTCoding&)> read;
        // What the getter gives after decoding, fallback included: 0 for a refused product or
        // coupon, 1 for a quantity below one.
        int readsAs;
        // Checked apart from the value, because a fallback can look genuine: an order of 0 reads
        // as 1, which an undamaged order may hold too.
        bool isDamaged;
    };

    template <class Record>
    static std::function<VTCoding*()> blank() {
        return [] { return make<Record>(); };
    }
    // type_identity_t keeps Record from being deduced, so a call has to name it; a getter
    // inherited from a base class still converts.
    template <class Record>
    static std::function<int(VTCoding&)> product(std::type_identity_t<IAPProductID (Record::*)() const> get) {
        // The cast is to a reference, so a row that pairs a getter with the wrong record throws
        // std::bad_cast instead of reading another type's memory.
        return [get](VTCoding& record) { return static_cast<int>((dynamic_cast<Record&>(record).*get)()); };
    }
    static int quantity(VTCoding& record) { return dynamic_cast<IAPTransaction&>(record).getQuantity(); }
    static int coupon(VTCoding& record) {
        return static_cast<int>(dynamic_cast<IAPTransaction&>(record).getCouponType());
    }
};

TEST_F(ProductFields, AProductOfAnotherSaleOrAQuantityThatPaysNothingIsDamage) {
    const auto piggy = product<PiggyBankData>(&PiggyBankData::getDiscountProductID);
    const auto playOn = product<PlayOnOfferData>(&PlayOnOfferData::getProductID);
    const auto marked = product<LuckyCouponData>(&LuckyCouponData::getPurchasingProductID);
    const auto cell = product<EndlessSaleReward>(&EndlessSaleReward::getProductID);
    // Quantities are pulled to the nearest bound rather than to zero: 0 and -5 read as 1, and
    // 2000000000, which still fits an int, reads as kMostCount. All three count as damage.
    const Case cases[] = {
        {"the bank's own discount", blank<PiggyBankData>(), R"({"c": 46})", piggy, 46, false},
        {"a discount of the coin store", blank<PiggyBankData>(), R"({"c": 1})", piggy, 0, true},
        {"the play-on offer's own", blank<PlayOnOfferData>(), R"({"3": 62})", playOn, 62, false},
        {"a play-on offer of a weekend sale's", blank<PlayOnOfferData>(), R"({"3": 2001})", playOn, 0, true},
        {"a coupon's purchase of coins", blank<LuckyCouponData>(), R"({"6": 2})", marked, 2, false},
        {"a coupon's purchase of a piggy bank", blank<LuckyCouponData>(), R"({"6": 41})", marked, 0, true},
        {"an endless sale's cell of its own", blank<EndlessSaleReward>(), R"({"2": 71})", cell, 71, false},
        {"an endless sale's cell of the coin store", blank<EndlessSaleReward>(), R"({"2": 6})", cell, 0, true},
        {"the special offer's own", blank<PurchaseData>(), R"({"3": 31})",
         product<PurchaseData>(&PurchaseData::getSpecialOfferProductID), 31, false},
        {"a special offer of an energy sale's", blank<PurchaseData>(), R"({"3": 81})",
         product<PurchaseData>(&PurchaseData::getSpecialOfferProductID), 0, true},
        {"an order of three", blank<IAPTransaction>(), R"({"5": 3})", quantity, 3, false},
        {"an order of none", blank<IAPTransaction>(), R"({"5": 0})", quantity, 1, true},
        {"an order of fewer than none", blank<IAPTransaction>(), R"({"5": -5})", quantity, 1, true},
        {"an order beyond any count", blank<IAPTransaction>(), R"({"5": 2000000000})", quantity, kMostCount, true},
        {"an order's coupon", blank<IAPTransaction>(), R"({"6": 4})", ProductFields::coupon, 4, false},
        {"an order's coupon that none is", blank<IAPTransaction>(), R"({"6": 9})", ProductFields::coupon, 0, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const Retained<VTCoding> record = row.make();
        // A new report for each row, or damage from one row would make the sound rows after it
        // fail.
        const Retained<VTDecodeReport> report = VTDecodeReport::create();
        record->initWithCoder(VTCoder::getDecodeObject(parse(row.json), report));
        EXPECT_EQ(row.read(*record), row.readsAs);
        EXPECT_EQ(report->damage().empty(), !row.isDamaged) << report->damage();
    }
}

}  // namespace
}  // namespace plumvale
