#include "store/sales/FifthAnniversaryOfferAlert.h"

#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr ButtonFrames kBuyAllFrames{"Common/buttonBg_7_1.png"};
constexpr float kBuyAllWidth = 891;
constexpr LabelStyle kTipStyle{.size = {60, {{lang::Cjk, 55}}}, .fitWidth = 730};
/// The frame that the anniversary gives, whatever frame the player wears.
constexpr int kAnniversaryFrame = 1005;
constexpr float kAvatarScale = 0.7f;
constexpr Spot kPortraitSpot{335, 970};

}  // namespace

bool FifthAnniversaryOfferAlert::createView() {
    HolidaySaleAlert_BuyAll::createView();
    const int avatar = static_cast<int>(DataManager::currentUser()->getProfileData()->getAvatarID());
    // In the room that the first card leaves between its coins and its goods, clear of its badge; where the badge grows
    // with its words, the portrait gives way with the goods.
    Node* portrait = place(profile_.show(util::Format("Profile/Avatar/Avatar_{0}.webp", avatar)), this, kPortraitSpot);
    portrait->setScale(kAvatarScale);
    portrait->setCascadeOpacity(true);
    place(profile_.show(util::Format("Profile/Frame/Frame_{0}.webp", kAnniversaryFrame)), portrait);
    for (SpecialSaleCell* cell : cells_) {
        if (cell->getIndex() == 1) cell->makeWayWith(portrait);
    }
    return true;
}

void FifthAnniversaryOfferAlert::createBuyAllMenuItem() {
    MenuItemSpriteExt* button = makeButton(kBuyAllFrames, kBuyAllWidth, makeGroup(), nullptr);
    SpriteExt* tip = place("FifthAnniversaryOfferAlert/buyAllTipBg.png", button, {kMid, 220});
    tip->setCascadeOpacity(true);
    place(makeLabel("SpecialOffer.BuyAll", kTipStyle), tip, {kMid, kMid + perLanguage(5, {{lang::Hi, -5}})});
    addBuyAllMenuItem(button);
}

}  // namespace plumvale
