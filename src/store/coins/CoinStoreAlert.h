#pragma once

#include <vector>

#include "store/IAPAlert.h"
#include "store/coins/CoinStoreRows.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

class AnimateLabel;
class CoinStoreTableCell;
class Level;
class RewardedVideo;

/// The full-screen list of everything that brings coins. It closes after a purchase, and shows the goods on its
/// parent unless the opener has set `purchaseCompletedCallback`.
class CoinStoreAlert : public IAPAlert, public VTTableLayerDataSource {
public:
    /// `level` is the one being played, for analytics.
    static CoinStoreAlert* create(TAPayScene payScene, Level* level = nullptr);
    CoinStoreAlert(TAPayScene payScene, Level* level);
    ~CoinStoreAlert() override;

    bool createView() override;
    /// The title's button, scrolling and the rows, too.
    void setEnabled(bool enabled) override;
    float alertContainerScale() const override { return 1; }

    int tableLayerNumberOfRows(VTTableLayer*) override { return static_cast<int>(cellTypes_.size()); }
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;
    float tableLayerHeightForRow(VTTableLayer* table, int row) override;

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;
    void showActionDone() override;

    bool isCanHandleProduct(IAPProductCfg* cfg) override;
    void didPurchaseCompleted() override;
    void didPendingPurchaseCompleted(IAPTransaction* transaction) override;

private:
    void createTitle();
    void createTable();
    CoinStoreTableCell* createCell(CoinStoreCellType type);
    IAPProduct* productFor(CoinStoreCellType type) const;
    std::vector<CoinStoreTableCell*> visibleCells() const;
    Vec2 titlePosition(bool shown) const;

    void onDidClickBuyMenuItem(IAPProduct* product);
    void onDidClickMoreOffersMenuItem();
    void onAdVideoDidCompleted();
    void flyCoinsToCounter();

    ScopedSheet sheet_{"Alert/CoinStoreLayer/CoinStoreLayer"};
    ScopedPictures pictures_;
    TAPayScene payScene_;
    Retained<Level> level_;
    CoinStoreStock stock_ = CoinStoreStock::current();
    std::vector<CoinStoreCellType> cellTypes_;
    bool isShowMoreOffers_ = false;

    Node* titleStrip_ = nullptr;
    Menu* titleMenu_ = nullptr;
    AnimateLabel* coinsLabel_ = nullptr;
    VTTableLayer* tableLayer_ = nullptr;
    /// Here and not in its row, which may scroll off stage before the video has paid.
    RewardedVideo* freeCoinsVideo_ = nullptr;
};

}  // namespace plumvale
