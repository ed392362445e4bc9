/*
 * Ties a holiday dialog to its record and its pay scene: the scene is fixed from the id at
 * construction, the record is fetched when the view is created, and a tap on the button starts the
 * purchase under that scene.
 */
#include "store/sales/HolidaySaleAlert.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "store/Purchase.h"
#include "ui/Kit.h"

namespace plumvale {

HolidaySaleData* currentHolidaySale() {
    return DataManager::currentUser()->getPurchaseData()->getHolidaySaleData();
}

TAPayScene holidayPayScene(HolidaySaleID id) {
    return static_cast<TAPayScene>(static_cast<int>(TAPayScene::HolidaySaleBase) + static_cast<int>(id));
}

HolidaySaleAlert::HolidaySaleAlert(HolidaySaleID id, AlertOptions options)
    : OfferAlert(std::move(options)), payScene_(holidayPayScene(id)) {}

bool HolidaySaleAlert::createView() {
    if (!OfferAlert::createView()) return false;
    setAnimationType(Animation::Scale);
    holidaySaleData_ = currentHolidaySale();
    return true;
}

void HolidaySaleAlert::buyMenuItemAction(Node*) {
    playEffect(SoundEffect::ButtonClick);
    // Without a product the tap still clicks, but no purchase starts.
    if (product_) startPurchase(product_, payScene_);
}

void HolidaySaleAlert::updateProductPrice() {
    if (priceLabel_ && product_) priceLabel_->setString(priceOf(product_));
}

}  // namespace plumvale
