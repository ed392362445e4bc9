#pragma once

#include <string_view>
#include <vector>

#include "liveops/sales/EndlessSaleData.h"
#include "store/IAPAlert.h"
#include "store/sales/EndlessSaleCell.h"
#include "ui/layout/Place.h"

namespace plumvale {

class LabelExt;
class TimerLabel;
class UISpineAnimation;

/// The endless sale: a window onto its chain of cells, of which only the current one opens. Claiming it pays the
/// cell, and the window slides on to the next, until it shows the end of the chain. A paid cell is claimed as soon as
/// its purchase has been shown. The dialog stays open through all of it, and still sells when time is up.
class EndlessSaleBaseAlert : public IAPAlert {
public:
    /// How many cells the window shows.
    enum class Layout { SixCells = 1, ThreeCells = 2 };

    void load() override;
    bool createView() override;
    void setEnabled(bool enabled) override;

    int getCellCount() const { return layoutType_ == Layout::SixCells ? 6 : 3; }
    /// In window order: the lowest index first.
    const std::vector<EndlessSaleCell*>& getCells() const { return cells_; }

protected:
    EndlessSaleBaseAlert(AlertOptions options, TAPayScene payScene, Layout layout);

    virtual void createTitle() {}
    /// Sets `timerAnimation_` and `timerLabel_`, if it makes them.
    virtual void createTimer() {}
    /// Null leaves its slot empty.
    virtual EndlessSaleCell* createCell(EndlessSaleReward*) { return nullptr; }
    /// The centre of the window's slot, from 0.
    virtual Spot getCellPosition(int) const { return {0, 0}; }
    virtual int getRemainSeconds() { return endlessSaleData_->getRemainSeconds(); }

    bool isCanHandleProduct(IAPProductCfg* cfg) override { return cfg->isEndlessSale(); }
    void updateProductPrice() override;
    void showActionDone() override;
    /// Shows the purchase over the dialog, and claims its cell once that closes.
    void didPurchaseCompleted() override;
    void didPendingPurchaseCompleted(IAPTransaction* transaction) override;

    void showLockedInfo(std::string_view textKey);
    void claimCellReward(EndlessSaleCell* cell);

    Retained<EndlessSaleData> endlessSaleData_;
    UISpineAnimation* timerAnimation_ = nullptr;
    /// Where the clock stands while its countdown leaves it room.
    float clockHomeX_ = 0;
    TimerLabel* timerLabel_ = nullptr;

private:
    void createCells();
    /// Places a new cell at the window's slot and answers its taps.
    EndlessSaleCell* addCell(EndlessSaleReward* reward, int slot);
    void updateTimeLabel(int seconds);
    void runClaimRewardsAnimation(EndlessSaleCell* cell);
    /// After a claim: the next cell opens, in place or by sliding the window on.
    void updateCells();
    void slideCells();
    void unlockCell(EndlessSaleCell* cell);
    /// In points, in the dialog.
    Vec2 slotPoint(int slot) const;
    EndlessSaleCell* findCell(int index) const;

    TAPayScene payScene_;
    Layout layoutType_;
    std::vector<EndlessSaleCell*> cells_;
    LabelExt* lockedInfoLabel_ = nullptr;
};

}  // namespace plumvale
