#pragma once

#include <vector>

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class MergeEnergyStoreAdCell;
class MergeEnergyStoreBaseCell;
class MergeEnergyStoreCoinCell;

/// Refills merge energy: a little for a video, more for coins. It credits and saves at once, then shows what it gave;
/// the opener's `collectRewardCallback` flies that to its counter.
class MergeEnergyStoreAlert : public AlertBoard {
public:
    static MergeEnergyStoreAlert* create() { return buildAlert<MergeEnergyStoreAlert>(); }
    MergeEnergyStoreAlert();

    bool createView() override;
    void setEnabled(bool enabled) override;

    void onRefillEnergy(Vec2 from, int amount);
    /// With too few coins, the coin store instead.
    void onCoinsRefillEnergy(Vec2 from, int amount, int coins);
    void onShowClaimReward(Reward* reward);
    /// The whole dialog, around a video.
    void onEnableMenuForVideoAd();
    void onDisableMenuForVideoAd();

    MergeEnergyStoreAdCell* getVideoCell() const { return videoCell_; }
    /// The dearer deal second.
    MergeEnergyStoreCoinCell* getCoinCell(int index) const { return coinCells_.at(index); }

private:
    void createTitle();
    void createCells();

    ScopedSheet sheet_{"MergeLayer/Alert/MergeEnergyStoreAlert"};
    ScopedPictures pictures_;
    MergeEnergyStoreAdCell* videoCell_ = nullptr;
    std::vector<MergeEnergyStoreCoinCell*> coinCells_;
    std::vector<MergeEnergyStoreBaseCell*> cells_;
};

}  // namespace plumvale
