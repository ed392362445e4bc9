#pragma once

#include <functional>

#include "engine/input/MenuItem.h"
#include "engine/scene/Node.h"
#include "platform/purchases/IAPProduct.h"
#include "store/promotion/AlertType.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/Listening.h"

namespace engine {
class Menu;
}

namespace plumvale {

class CommonIAPItem;
class DiscountNode;
struct PiggyBankOffer;
enum class RewardType;

enum class PlayOnProductType { SpecialOffer = 1, PiggyBank = 2, PlayOnOffer = 3 };

/// One page of the promotion strip: an offer as it was when the page was made, with its price kept current. The strip,
/// not the page, buys.
class ProductNode : public Listening<Node> {
public:
    /// The product is null when the store lacks it.
    std::function<void(IAPProduct*)> buyCallback;

    PlayOnProductType getPlayOnProductType() const { return type_; }
    MenuItem* getBuyButton() const;
    IAPProduct* getProduct() const { return product_; }
    void setEnabled(bool enabled);
    void onEnter() override;
    /// Its discount badge, where it has one, keeps within the page of the strip that clips it, a box in its points.
    void keepBadgeWithin(const Rect& page);

protected:
    /// The page takes the size of its background. The price of `originalProduct`, if any, is shown struck through.
    ProductNode(PlayOnProductType type, const std::string& background, IAPProduct* product,
                IAPProduct* originalProduct = nullptr);

    void addBuyMenuItem(CommonIAPItem* button, Spot spot);

    ScopedPictures pictures_;
    Retained<IAPProduct> product_;
    DiscountNode* badge_ = nullptr;

private:
    void buyMenuItemAction();
    void updatePriceLabel();
    void keepPriceClearOfBadge();

    PlayOnProductType type_;
    Retained<IAPProduct> originalProduct_;
    Menu* menu_;
    CommonIAPItem* buyMenuItem_ = nullptr;
};

/// The player's special offer. Under the play-on dialog it also promises five moves.
class PlayOnSpecialOfferNode : public ProductNode {
public:
    static PlayOnSpecialOfferNode* create(AlertType alertType) { return make<PlayOnSpecialOfferNode>(alertType); }
    explicit PlayOnSpecialOfferNode(AlertType alertType);

private:
    void addUnlimitedLives(bool isPlayOn);
    void addBoosters(bool isPlayOn);
};

/// The full piggy bank.
class PlayOnPiggyBankNode : public ProductNode {
public:
    /// Null when the store lacks the bank's product.
    static PlayOnPiggyBankNode* create();
    explicit PlayOnPiggyBankNode(const PiggyBankOffer& offer);
};

/// The bundle that is offered for a few minutes after the moves have run out.
class PlayOnOfferNode : public ProductNode {
public:
    static PlayOnOfferNode* create() { return make<PlayOnOfferNode>(); }
    PlayOnOfferNode();

    int getDiscount() const;

private:
    Node* createRewardItem(RewardType type) const;
    DiscountNode* createDiscount() const;
    /// The words above the badge rise out of its way, where it has moved up within its page, as far as the clock's
    /// plate above them leaves room.
    void makeWayForBadge();

    ScopedSheet sheet_{"Alert/PlayOnOfferNode/PlayOnOfferNode"};
    Node* info_ = nullptr;
    Vec2 infoPlace_;
    const Node* clockPlate_ = nullptr;
};

}  // namespace plumvale
