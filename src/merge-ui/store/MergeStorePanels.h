#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "merge/ItemIds.h"
#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class MenuItemSpriteExt;
class MergeStoreAdRefreshItem;
class MergeStoreData;
class MergeStoreEnergyCell;
class MergeStoreItemCell;
class Reward;
class RewardedVideo;
class TimerLabel;

/// One of the merge store's panels: a titled plate with its offers. It reaches its dialog only through callbacks.
class MergeStorePanel : public Node {
public:
    /// Spends the coins, or opens the coin store for the scene and spends nothing.
    std::function<bool(int coins, TACoinConsume reason, TAPayScene scene)> payCallback;
    /// Shows what was bought, which has been credited already.
    std::function<void(Reward*)> claimCallback;
    /// Locks and unlocks the dialog around a video.
    std::function<void(bool)> lockCallback;

    MergeStorePanel();
    ~MergeStorePanel() override;

    /// Its menu goes while the dialog is locked.
    virtual void setEnabled(bool enabled);
    /// Shows on the video button whether a video can be watched.
    void updateVideoStatus();
    RewardedVideo* getVideo() const { return video_; }

protected:
    /// In units.
    bool initPanel(Size size, const std::string& title);
    /// The video of the placement, which pays through `paid`.
    RewardedVideo* attachVideo(VideoAdType placement, std::function<void()> paid);

    Retained<MergeStoreData> storeData_;
    VTScrollMenu* menu_ = nullptr;
    RewardedVideo* video_ = nullptr;
};

/// Six packs of energy: one for a video, five for coins.
class MergeStoreEnergyPanel : public MergeStorePanel {
public:
    static MergeStoreEnergyPanel* create();
    bool initPanel();

    void setEnabled(bool enabled) override;
    MergeStoreEnergyCell* getAdEnergyCell() const { return cells_.front(); }
    MergeStoreEnergyCell* getEnergyCell(int offer) const { return cells_.at(offer); }

private:
    void purchaseEnergy(int coins, int energy);
    /// Energy for the video: saved at once.
    void videoDidPay();

    std::vector<MergeStoreEnergyCell*> cells_;
};

/// The shelf of items, renewed every six hours, or at once for coins or a video.
class MergeStoreItemPanel : public MergeStorePanel {
public:
    std::function<void(ItemID, ItemLevel)> infoCallback;

    static MergeStoreItemPanel* create();
    bool initPanel();

    void setEnabled(bool enabled) override;
    void refreshItems(bool force);
    void reloadItemCells();
    void purchaseStoreItem(MergeStoreItemCell* cell);
    void showItemInfo(ItemID id, ItemLevel level);

    MergeStoreItemCell* getItemCell(int index) const { return cells_.at(index); }
    MenuItemSpriteExt* getRefreshItem() const { return refreshItem_; }
    MergeStoreAdRefreshItem* getVideoRefreshItem() const { return videoRefreshItem_; }

private:
    void createTimeBar();
    void createRefreshItems();
    void updateTime();
    void refreshAction();

    std::vector<MergeStoreItemCell*> cells_;
    TimerLabel* timerLabel_ = nullptr;
    MenuItemSpriteExt* refreshItem_ = nullptr;
    MergeStoreAdRefreshItem* videoRefreshItem_ = nullptr;
};

}  // namespace plumvale
