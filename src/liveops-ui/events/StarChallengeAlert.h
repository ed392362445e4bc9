#pragma once

#include <vector>

#include "store/IAPAlert.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

class CommonIAPItem;
class IAPProduct;
class LabelExt;
class StarChallengeData;
class TimerLabel;
class TipNode;

/// The star challenge: a ladder of stages that the stars of won levels climb, each worth coins, all unlocked by one
/// purchase. Before it a reached stage explains itself in a bubble; after it each reached stage pays once.
class StarChallengeAlert : public OfferAlert, public VTTableLayerDataSource {
public:
    static StarChallengeAlert* create() { return buildAlert<StarChallengeAlert>(); }
    StarChallengeAlert();

    bool createView() override;

    int tableLayerNumberOfRows(VTTableLayer* table) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;
    float tableLayerHeightForRow(VTTableLayer* table, int row) override;

    /// Optionally rebuilds the rows, then scrolls to the first stage still to claim.
    void updateCellItems(bool reload, bool animated);
    void reloadTabelLayer();
    void clickCellAction(int row, int stage);
    void claimRewardAction(int row, int stage);
    void showTipNode(int row);
    TipNode* hiddenTipNode();
    void buyMenuItemAction();

    /// For each row: 0 for the header, a stage, and the last stage + 1 for the footer.
    const std::vector<int>& getCellItems() const { return cellItems_; }
    VTTableLayer* getTableLayer() const { return tableLayer_; }
    TipNode* getTipNode() const { return tipNode_; }
    int getTipRow() const { return tipRow_; }
    CommonIAPItem* getBuyMenuItem() const { return buyMenuItem_; }

protected:
    Node* createBackgroundNode() override;
    bool isCanHandleProduct(IAPProductCfg* cfg) override;
    void updateProductPrice() override;
    void didPurchaseCompleted() override;

private:
    void createTitle();
    void createDiscount();
    void createInfo();
    void createTimer();
    void showInfo(bool bought);
    void onTableDidScroll();
    void purchaseAlertDidDismiss();

    ScopedSheet sheet_{"Alert/StarChallengeAlert/StarChallengeAlert"};
    ScopedPictures pictures_;
    TimerLabel* timerLabel_ = nullptr;
    CommonIAPItem* buyMenuItem_ = nullptr;
    Retained<IAPProduct> product_;
    LabelExt* infoLabel_ = nullptr;
    TipNode* tipNode_ = nullptr;
    int tipRow_ = -1;
    VTTableLayer* tableLayer_ = nullptr;
    Vec2 dragBeganOffset_;
    std::vector<int> cellItems_;
    Retained<StarChallengeData> challengeData_;
};

}  // namespace plumvale
