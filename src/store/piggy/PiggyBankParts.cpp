/*
 * Gives the dialogs and adverts their shared pieces, each built anew per call and handed back or
 * placed in the caller's parent. Pictures and skins are chosen by putting the bank's tier or ID
 * into a name.
 */
#include "store/piggy/PiggyBankParts.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/piggy/PiggyBankOffer.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {

// Looked up through the current user on each call, so nothing here holds on to one user's bank.
PiggyBankData* piggyBank() {
    return DataManager::currentUser()->getPiggyBankData();
}

std::string piggyPictureFile(int tier) {
    return util::Format("Alert/PiggyBank/PiggyBank_{0}.webp", tier);
}

UISpineAnimation* makePig(UISpineFileID file, std::string_view clip) {
    UISpineAnimation* pig = UISpineLoader::sharedInstance()->getAnimation(file);
    if (!pig) return nullptr;
    // A running bank with ID 3 wears `Piggy_3`. Without a running bank the ID is not used and the
    // pig wears `Piggy_1`.
    pig->setSkin(util::Format("Piggy_{0}", piggyBank()->isActive() ? piggyBank()->getPiggyID() : 1));
    pig->setAnimation(clip, false);
    return pig;
}

Node* makeCoinsBubble(int coins) {
    Node* bubble = SpriteExt::create("Common/coinsBg.png");
    // Lets the coin and the number fade together with the bubble.
    bubble->setCascadeOpacity(true);
    GridNode* amount = GridNode::create(units(5), SpriteExt::create("Common/CoinsNumber/coins.png"),
                                        makeText(std::to_string(coins), kPiggyCoinsStyle));
    place(amount, bubble, {kMid, 140})->setPerfectWidth(units(440));
    return bubble;
}

// Shows the numbers in `offer`, not the live bank. The caller supplies `pictures`, through which
// the pig's picture is shown, and `layout.badge` matters only during a discount.
void addPiggyBankAdvert(const PiggyBankOffer& offer, Node* parent, ScopedPictures& pictures,
                        const PiggyBankAdvertLayout& layout) {
    place(pictures.show(util::Format("Alert/PiggyBank/PiggyBankProduct_{0}.webp", offer.tier)), parent, layout.pig);
    place(makeCoinsAmountWithIcon(offer.savedCoins), parent, layout.coins);
    place(AlertInfoLabel::create(gameText("PiggyBank.info_9")), parent, layout.info)->setPerfectWidth(units(600));
    if (offer.isDiscount) place(DiscountNode::create(discountOf(offer.product)), parent, layout.badge);
}

}  // namespace plumvale
