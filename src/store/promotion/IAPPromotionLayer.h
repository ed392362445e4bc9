#pragma once

#include <functional>
#include <vector>

#include "engine/input/MenuItem.h"
#include "engine/scene/Node.h"
#include "platform/analytics/TAIds.h"
#include "store/promotion/AlertType.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/Listening.h"

namespace vantor2d {
class VTScrollPageLayer;
}

namespace plumvale {

class IAPProduct;
class Level;
class ProductNode;
class SpriteExt;

/// The band of running offers under a dialog, one to a page. It starts purchases, and its host, an `IAPAlert`, takes
/// them. Hang it with `place(strip, this, {kMid, 0}, anchor::kTop)`; it is disabled at first.
class IAPPromotionLayer : public Node {
public:
    /// Given each page's button and product as the page is made: the host's `IAPAlert::sells`, or none.
    using Sells = std::function<void(MenuItem* button, IAPProduct* product)>;

    /// `containerScale` is the host's, which the strip makes up for so that it spans the screen.
    static IAPPromotionLayer* create(AlertType alertType, Level* level, float containerScale, Sells sells);
    IAPPromotionLayer(AlertType alertType, Level* level, float containerScale, Sells sells);
    ~IAPPromotionLayer() override;

    /// Builds the pages anew from the offers that run now.
    void createPageLayer();
    /// The buttons, and the turning of the pages.
    void setEnabled(bool enabled);

    void addIAPPurchaseListener() { purchaseEvents_.setActive(true); }
    void removeIAPPurchaseListener() { purchaseEvents_.setActive(false); }

    int getPageCount() const { return static_cast<int>(productNodes_.size()); }
    int getCurrentPage() const { return currentPage_; }

    void onEnter() override;
    void onExit() override;

private:
    void addProductNode(ProductNode* node, int page);
    void createPagePoints();
    void updatePagePoints(int page);
    void startAutoScroll();
    void stopAutoScroll();
    void moveToNextPage();
    void onDidClickBuyMenuItem(IAPProduct* product, TAPayScene scene);

    ScopedSheet sheet_{"Alert/IAPPromotionLayer"};
    AlertType alertType_;
    Retained<Level> level_;
    Sells sells_;
    SubscriptionGroup purchaseEvents_;

    VTScrollPageLayer* pageLayer_ = nullptr;
    std::vector<ProductNode*> productNodes_;
    std::vector<SpriteExt*> pagePoints_;
    int currentPage_ = 0;
    bool isEnabled_ = false;
    bool isPurchasing_ = false;
};

}  // namespace plumvale
