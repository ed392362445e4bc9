#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"
#include "merge-ui/TipType.h"
#include "merge/items/MergeItemData.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class MergeItemNode;
class Reward;

/// All that the merge board tells its owners: the scene, the orders bar and the tutorial. Any may be left empty; an
/// empty question of the tutorial allows what it asks about.
struct MergeBoardCallbacks {
    /// The selection changed; null when nothing is selected.
    std::function<void(MergeItemNode*)> onUpdateItemInfoPanel;
    /// The selected item's state changed.
    std::function<void()> onReloadItemInfoPanel;
    /// A reward was collected at a point of the screen, to fly after the delay.
    std::function<void(Reward*, Vec2, float)> onCollectItem;
    std::function<void(ItemID, Vec2, float)> onCollectMaxLevelToolItem;
    /// Ordinary items came or went.
    std::function<void()> onUpdateOrderStatus;
    std::function<void(TipType, Vec2)> onShowTip;
    /// The inventory button, on the screen.
    std::function<Rect()> onGetInventoryRect;
    std::function<void()> onPushItemToInventory;
    std::function<void()> onShowInventoryHint;
    std::function<void()> onHiddenInventoryHint;
    std::function<void()> onUpdateTempInventory;
    std::function<void()> onShowInventoryItemHint;
    std::function<void()> onHiddenInventoryItemHint;
    std::function<void(TAPayScene)> onShowCoinStore;
    std::function<void()> onShowEnergyStore;

    // The tutorial.
    std::function<bool(int row, int col)> canTouchBeganAt;
    std::function<bool(int row, int col)> canTouchEndedAt;
    std::function<bool()> canTouchEndedAtInventory;
    std::function<void()> onDidMergeItem;
    std::function<void()> onDidProduceItem;
    std::function<bool()> isGuiding;
    std::function<void()> onGuideToolsItem;
    std::function<bool(MergeItemData*)> isCanCollectItem;

    // The orders bar.
    /// Three or more of a chain's top item are held.
    std::function<void(ItemID, int count)> onCreateMaxLevelItem;
    /// A main producer's chain reached the board for the first time.
    std::function<void(ItemID)> onUnlockProduceItem;

    std::function<void(MergeItemNode*)> onShowItemTipPanel;
    std::function<void()> onHiddenItemTipPanel;
};

template <class... Parameters, class... Arguments>
void tell(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// True for an empty question.
template <class... Parameters, class... Arguments>
bool allows(const std::function<bool(Parameters...)>& question, Arguments&&... arguments) {
    return !question || question(std::forward<Arguments>(arguments)...);
}

}  // namespace plumvale
