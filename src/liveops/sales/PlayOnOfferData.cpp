/*
 * Runs the ten-minute bundle offer over the window and purchase flag kept by its base class.
 * `checkActive` opens an offer, a matching purchase closes it, and `code` reads or writes the four
 * stored values under their short keys. Those keys are the saved format, so changing one loses
 * that value in existing records.
 */
#include "liveops/sales/PlayOnOfferData.h"

#include "app/save/FileConfig.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_ProductID[] = "3";
constexpr char kCoderKey_DidPurchased[] = "4";

constexpr int kOfferLength = 10 * kSecondsPerMinute;

}  // namespace

PlayOnOfferData::PlayOnOfferData()
    : TimedOffer({FileConfig::getPlayOnOfferFilePath(), FileConfig::getPlayOnOfferFilePathForBackup()}, kOfferLength) {}

void PlayOnOfferData::checkActive() {
    // The begin date outlives the offer, so one that ran out or was bought today still blocks
    // another until tomorrow.
    if (isActive() || hasEverPaid() || !FirebaseConfig::isIAPSpecialOfferEnable() || isToday(window_.begin)) return;
    // Set before `open`, which saves the record: the product must already be in it.
    productID_ = IAPProductID::PlayOnOffer;
    open();
}

void PlayOnOfferData::onCompletedPurchase(IAPTransaction* transaction) {
    const IAPProductCfg* product = transaction ? transaction->getProductCfg() : nullptr;
    if (product && product->isPlayOnOffer()) markPurchased();
}

void PlayOnOfferData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    fields.known(kCoderKey_ProductID, productID_, productOrNoneOf(IAPProductCfg::isPlayOnOffer), IAPProductID::None,
                 IAPProductID::None);
    fields.flag(kCoderKey_DidPurchased, didPurchased_);
}

}  // namespace plumvale
