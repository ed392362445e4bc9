/*
 * Shows the running offers as pages that turn by themselves, and starts a purchase from the page
 * that was tapped. `createPageLayer` collects the offers, builds a scroll layer over them and ends
 * in `setEnabled`, which starts or stops the turning. A timer action on the scroll layer calls
 * `moveToNextPage`; dragging stops it and a page coming to rest starts it again. `currentPage_`
 * links these parts, and `productNodes_`, `pagePoints_` and `pageLayer_` are plain pointers to
 * nodes in the tree that are replaced together.
 */
#include "store/promotion/IAPPromotionLayer.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "store/Purchase.h"
#include "store/offers/SpecialOffer.h"
#include "store/piggy/PiggyBankOffer.h"
#include "store/promotion/ProductNode.h"
#include "ui-lib/scroll/VTScrollPageLayer.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr float kStripHeight = units(580);
constexpr float kPageSeconds = 5;
constexpr int kAutoScrollActionTag = 1001;

const char* pointFrame(bool marked) {
    return marked ? "IAPPromotionLayer/point_1.png" : "IAPPromotionLayer/point_0.png";
}

// The same offer is reported differently by host: a piggy bank page gives `PlayOnPiggyBank` under
// the play-on dialog and `LifeStorePiggyBank` under the life store. The default needs no such
// split, because `makePages` adds the play-on offer for the play-on host alone.
TAPayScene paySceneOf(PlayOnProductType page, AlertType host) {
    const bool isPlayOn = host == AlertType::PlayOn;
    switch (page) {
        case PlayOnProductType::SpecialOffer:
            return isPlayOn ? TAPayScene::PlayOnSpecialOffer : TAPayScene::LifeStoreSpecialOffer;
        case PlayOnProductType::PiggyBank:
            return isPlayOn ? TAPayScene::PlayOnPiggyBank : TAPayScene::LifeStorePiggyBank;
        default: return TAPayScene::PlayOnOffer;
    }
}

// The order of the tests is the order of the pages.
std::vector<ProductNode*> makePages(AlertType host) {
    std::vector<ProductNode*> pages;
    if (host == AlertType::PlayOn && DataManager::currentUser()->getPurchaseData()->getPlayOnOfferData()->isActive()) {
        pages.push_back(PlayOnOfferNode::create());
    }
    if (runningSpecialOffer() != IAPProductID::None) pages.push_back(PlayOnSpecialOfferNode::create(host));
    if (PiggyBankOffer::isAdvertised()) pages.push_back(PlayOnPiggyBankNode::create());
    // A page that could not be made is dropped here, so the loops over the pages need no null test
    // and the page count is right.
    std::erase(pages, nullptr);
    return pages;
}

}  // namespace

// The pages are built in a second step, once the constructor has set the size they are laid out
// by.
IAPPromotionLayer* IAPPromotionLayer::create(AlertType alertType, Level* level, float containerScale, Sells sells) {
    auto* strip = make<IAPPromotionLayer>(alertType, level, containerScale, std::move(sells));
    strip->createPageLayer();
    return strip;
}

IAPPromotionLayer::IAPPromotionLayer(AlertType alertType, Level* level, float containerScale, Sells sells)
    : alertType_(alertType), level_(level), sells_(std::move(sells)) {
    // Dividing undoes the host's scale: on a screen 1000 wide under a host scaled to 0.8, the
    // strip is 1250 wide and appears as 1000.
    setContentSize({View::size().width / containerScale, kStripHeight});
    setCascadeOpacity(true);
    for (std::string_view event : {kIAPCallbackEventPurchaseFailed, kIAPCallbackEventPurchaseCompleted}) {
        // Success and failure both end the purchase. This only allows the turning again;
        // `startAutoScroll` has to be called for it to resume.
        purchaseEvents_.add(event, [this] { isPurchasing_ = false; });
    }
}

IAPPromotionLayer::~IAPPromotionLayer() = default;

void IAPPromotionLayer::onEnter() {
    Node::onEnter();
    addIAPPurchaseListener();
}

void IAPPromotionLayer::onExit() {
    removeIAPPurchaseListener();
    Node::onExit();
}

// The pages

void IAPPromotionLayer::createPageLayer() {
    // This removes the old pages and points from the tree, so the pointers to them are reset or
    // replaced before anything uses them.
    removeAllChildren();
    pageLayer_ = nullptr;
    pagePoints_.clear();
    productNodes_ = makePages(alertType_);
    // The page survives a rebuild if it still exists. On page 2 of three, a rebuild that leaves
    // two pages goes back to page 0.
    if (currentPage_ >= getPageCount()) currentPage_ = 0;
    if (productNodes_.empty()) return;

    pageLayer_ = place(VTScrollPageLayer::create(getContentSize(), getContentSize(), getPageCount()), this);
    pageLayer_->setScrollEnabled(getPageCount() > 1);
    pageLayer_->setCascadeOpacity(true);
    for (int page = 0; page < getPageCount(); ++page) addProductNode(productNodes_[page], page);
    // Done before the callbacks are set, so restoring the page does not reach them.
    pageLayer_->setCurrentPage(currentPage_);

    pageLayer_->willBeginDraggingCallback = [this](auto*) { stopAutoScroll(); };
    pageLayer_->willScrollToPageCallback = [this](auto*, int page) { updatePagePoints(page); };
    pageLayer_->didScrollToPageCallback = [this](auto*, int page) {
        currentPage_ = page;
        updatePagePoints(page);
        startAutoScroll();
    };
    createPagePoints();
    // New pages know nothing of the strip's state, so it is applied to them again; this also
    // starts the turning if the strip is enabled.
    setEnabled(isEnabled_);
}

void IAPPromotionLayer::addProductNode(ProductNode* node, int page) {
    // Pages lie side by side with their nodes in the middle: page 1 is centred at 1.5 widths.
    place(node, pageLayer_, Vec2(width() * (page + 0.5f), height() / 2));
    // The strip clips its pages, and is as wide as the screen: a badge grown past its page would be cut flat.
    const Rect pageBox(width() * static_cast<float>(page), 0, width(), height());
    // The page's box is turned into the node's own coordinates. That needs the node's final
    // position, so it must come after `place`.
    node->keepBadgeWithin(node->toParentTransform().inverse().applyToRect(pageBox));
    node->buyCallback = [this, scene = paySceneOf(node->getPlayOnProductType(), alertType_)](IAPProduct* product) {
        onDidClickBuyMenuItem(product, scene);
    };
    if (sells_) sells_(node->getBuyButton(), node->getProduct());
}

void IAPPromotionLayer::createPagePoints() {
    // A single page gets no points, and `updatePagePoints` then has nothing to loop over.
    if (getPageCount() < 2) return;
    for (int page = 0; page < getPageCount(); ++page) {
        pagePoints_.push_back(SpriteExt::create(pointFrame(page == currentPage_)));
    }
    place(GridNode::createWithNodes(units(35), {pagePoints_.begin(), pagePoints_.end()}), this, {kMid, -30});
}

void IAPPromotionLayer::updatePagePoints(int page) {
    for (int i = 0; i < std::ssize(pagePoints_); ++i) pagePoints_[i]->setSpriteFrame(pointFrame(i == page));
}

// The state is remembered even when there are no pages, so a later rebuild can pick it up.
void IAPPromotionLayer::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    for (ProductNode* node : productNodes_) node->setEnabled(enabled);
    if (enabled) {
        startAutoScroll();
    } else {
        stopAutoScroll();
    }
}

void IAPPromotionLayer::onDidClickBuyMenuItem(IAPProduct* product, TAPayScene scene) {
    if (!product) return;
    // Set before the purchase starts: if it failed at once, the event would clear the flag, and
    // setting it afterwards would leave it on.
    isPurchasing_ = true;
    startPurchase(product, scene, level_);
}

// Turning them

void IAPPromotionLayer::startAutoScroll() {
    // The page count is tested before `pageLayer_` is used, because with no pages there is no
    // layer. The tag keeps a second timer from joining a running one, as when a page comes to rest
    // after an automatic turn.
    if (!isEnabled_ || isPurchasing_ || getPageCount() < 2 || pageLayer_->getActionByTag(kAutoScrollActionTag)) return;
    pageLayer_->run(act::forever(act::after(kPageSeconds, [this] { moveToNextPage(); })), kAutoScrollActionTag);
}

void IAPPromotionLayer::stopAutoScroll() {
    // The strip can be disabled while it has no pages, and so no layer.
    if (pageLayer_) pageLayer_->stopActionByTag(kAutoScrollActionTag);
}

void IAPPromotionLayer::moveToNextPage() {
    // After the last page comes the first: with three pages, 2 becomes 0. The count cannot be zero
    // here, since the timer starts only with two pages or more.
    currentPage_ = (currentPage_ + 1) % getPageCount();
    pageLayer_->scrollToPage(currentPage_, true);
}

}  // namespace plumvale
