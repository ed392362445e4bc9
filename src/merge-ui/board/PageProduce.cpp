/*
 * Turns a tap or a freed tile into new items, and items into rewards. Taps enter through
 * didDoubleTouch and free tiles through checkProduceNewItem; both lead to produceNewItem, which
 * finds a tile, draws an item and hands it to bringNewItem. After producing, checkItemNode decides
 * what becomes of a source that has run empty, and it may take the node off the board. Page data
 * is reported as changed once a step is complete, and collected rewards are saved before their
 * animation starts.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/values/VTRandom.h"
#include "liveops/Reward.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"

// The second tap: producers make items for energy, boxes open and empty, currencies and whole tools are collected.
// Also automatic producers, empty producers, and bubbles whose time is up.

namespace plumvale {
namespace {

// Seconds between items of one automatic batch, which start at 0, 0.02, 0.04 and so on.
constexpr float kAutoProduceStep = 0.02f;
constexpr float kBubbleTurnDelay = 0.25f;

/// The eight neighbours that an automatic producer fills, in turn.
constexpr std::pair<int, int> kNeighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

/// What a bubble turns into when its time is up, by a roll from 1 to 100.
struct BubbleRemains {
    // Cumulative, so rows must ascend and the last must be 100, or a roll could match none. The
    // chances are 85, 5 and 2 percent for cash and 5, 2 and 1 percent for energy.
    int upToRoll;
    ItemID itemID;
    ItemLevel itemLevel;
};
constexpr BubbleRemains kBubbleRemains[] = {
    {85, item_id::kCash, 1},   {90, item_id::kCash, 2},   {92, item_id::kCash, 3},
    {97, item_id::kEnergy, 1}, {99, item_id::kEnergy, 2}, {100, item_id::kEnergy, 3},
};

/// The rise of a collected amount.
struct Float {
    RewardType type;
    Color text;
    Color outline;
};
// A reward type without a row here, such as PinataBat, shows no rising label.
constexpr Float kFloats[] = {
    {RewardType::MergeCash, {165, 255, 41}, {0, 122, 44}},
    {RewardType::MergeEnergy, {0, 252, 255}, {24, 101, 196}},
    {RewardType::Coins, {255, 252, 30}, {210, 81, 28}},
};
constexpr int kFloatZOrder = 4;

/// What a collected item pays, by its chain.
struct Collected {
    ItemID itemID;
    RewardType type;
};
// An item whose id has no row pays nothing in runCollectItemAction.
constexpr Collected kCollected[] = {
    {item_id::kCoin, RewardType::Coins},
    {item_id::kEnergy, RewardType::MergeEnergy},
    {item_id::kCash, RewardType::MergeCash},
    {item_id::kPinataStick, RewardType::PinataBat},
};

bool isAutomatic(const MergeItemNode* node) {
    return node && node->getItemData()->isItemProduce() &&
           node->getItemData()->getItemProduceType() == ProduceType::Automatic;
}

MergeEnergyBoostData* boost() {
    return DataManager::currentMergeData()->getEnergyBoostData();
}

/// Energy for one tap: 0 is free.
int tapCost(MergeItemData& item) {
    // The boost's price replaces the usual 1 and is not added to it.
    if (item.canEnergyBoost()) return boost()->getEnergyConsume();
    return item.isConsumeEnergy() ? 1 : 0;
}

}  // namespace

void MergeTilePageLayer::didDoubleTouch(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    const int row = node->getRow();
    const int col = node->getCol();
    if (item->isItemProduce()) {
        if (item->getCapacity() <= 0) {
            showTip(TipType::Recharging, row, col);
            return;
        }
        const int cost = tapCost(*item);
        MergeEnergyData* energy = DataManager::currentMergeData()->getEnergyData();
        // Checked before the tap is counted, so a tap that the player cannot afford changes
        // nothing and opens the energy store.
        if (cost >= 1 && energy->getNumReal() < cost) {
            tell(onShowEnergyStore);
            return;
        }
        // Plays the sound for free taps too, then takes the energy if there is a cost.
        const auto charge = [&] {
            SoundManager::playEffect(SoundEffect::MergeProduceItem);
            if (cost < 1) return;
            energy->use(cost);
            DataManager::notifyEnergyChanged();
        };
        const bool multiTap = item->isItemProduceMultiple();
        if (multiTap) {
            item->getProduceData()->addTaps();
            // Pays for a tap that does not yet yield an item. If three taps are needed at cost 1,
            // the first two are charged here and the third below, once its item is made.
            if (cost >= 1 && !item->canProduce()) charge();
        }
        if (item->canProduce()) {
            const bool made = produceNewItem(node, true, 0);
            // Charged only after success, so a full board or an empty draw costs no energy on this
            // tap.
            if (made) charge();
            checkItemNode(node);
            tilePageData_->dataChanged();
            // The tutorial counts only what was made: a full board or an empty draw is no step.
            if (made) tell(onDidProduceItem);
        }
        if (multiTap) node->updateNode();
        return;
    }
    if (item->isItemBox()) {
        MergeBoxData* box = item->getBoxData();
        if (!box->isLocked()) {
            // Emptying an open box takes no energy, unlike a producer.
            if (item->canProduce() && produceNewItem(node, true, 0)) {
                SoundManager::playEffect(SoundEffect::MergeProduceItem);
            }
            checkItemNode(node);
            tilePageData_->dataChanged();
        } else if (box->isUnlocking()) {
            showTip(TipType::Opening, row, col);
        } else if (!startBoxOpening(node)) {
            // startBoxOpening refuses while another box is opening, and then this one is reported
            // as locked.
            showTip(TipType::Locked, row, col);
        }
        return;
    }
    if (item->isCanCollected()) {
        if (collectItem(node)) tell(onHiddenItemTipPanel);
    } else if (item->isItemChoice()) {
        openChoiceAlert(node);
    }
}

// One box opens at a time: returns false and changes nothing when the page already has one under
// way.
bool MergeTilePageLayer::startBoxOpening(MergeItemNode* box) {
    if (tilePageData_->checkUnlockingBoxItem()) return false;
    tilePageData_->setUnlockingBoxItem(box->getItemData());
    box->getItemData()->getBoxData()->unlock();
    box->updateNode();
    tell(onReloadItemInfoPanel);
    tilePageData_->dataChanged();
    restartHint();
    checkItemTipPanel(box);
    return true;
}

bool MergeTilePageLayer::produceNewItem(MergeItemNode* producer, bool tapped, float delay) {
    MergeItemData* source = producer->getItemData();
    const int row = producer->getRow();
    const int col = producer->getCol();
    // A tap searches the whole board, while an automatic producer gets its eight neighbours. The
    // tile is found before the draw, so a full board uses up nothing.
    MergeTilePos* tile = MergeTileUtil::checkProductTilePos(tilePageData_, row, col, tapped);
    if (!tile) {
        if (tapped) showTip(TipType::BoardFull, row, col);
        return false;
    }
    const ItemDrop drop = source->produceNewItem(tilePageData_);
    // An empty draw ends here, before didProduce is called on the source.
    if (!drop || drop.itemLevel == 0) return false;
    ItemLevel level = drop.itemLevel;
    if (source->canEnergyBoost() && boost()->getEnergyBoost() != EnergyBoost::Off) {
        const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(drop.itemID);
        // Caps the boosted level at the chain's end: with a maximum of 10 and one extra level, 3
        // becomes 4 and 10 stays 10. Without a chain configuration the drawn level stands.
        level = std::min(level + boost()->getExtraItemLevel(), chain ? chain->getMaxLevel() : level);
    }
    auto* item = MergeItemData::create(drop.itemID, level);
    item->setPos(tile->getRow(), tile->getCol());
    source->didProduce();
    constexpr TipType kRarityTips[] = {TipType::None, TipType::Rare, TipType::SuperRare};
    // The range test guards the array: rarity 1 gives Rare, 2 gives SuperRare, and any other value
    // gives no tip.
    const TipType luck = drop.rarity >= 1 && drop.rarity <= 2 ? kRarityTips[drop.rarity] : TipType::None;
    MergeItemNode* node = bringNewItem(item, {.from = source->getTilePos(), .delay = delay, .otherTip = luck});
    if (node) itemDataDidChanged(item);
    return node != nullptr;
}

// Does nothing to a producer with capacity left. An emptied box or vanishing producer is
// destroyed, so callers should not expect the node to be on the board afterwards.
void MergeTilePageLayer::checkItemNode(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    if (item->isItemBox()) {
        if (item->getBoxData()->getCapacity() < 1) {
            destroyItemNode(node, true);
        } else {
            tell(onReloadItemInfoPanel);
        }
        return;
    }
    if (!item->isItemProduce() || item->getCapacity() > 0) return;
    const ProduceType type = item->getItemProduceType();
    if (type == ProduceType::Vanishing) {
        destroyItemNode(node, true);
        tell(onUpdateOrderStatus);
    } else if (levelsLostWhenEmpty(type) > 0) {
        rollbackItemNode(node);
        tell(onUpdateOrderStatus);
    } else if (type == ProduceType::Recharging || type == ProduceType::Automatic || tapsNeeded(type) > 0) {
        node->showClock();
        tell(onReloadItemInfoPanel);
    }
}

void MergeTilePageLayer::rollbackItemNode(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    // The count must be taken off before rollback changes the level and added after it. An item
    // that falls from level 5 to 3 moves one count from the first to the second.
    tilePageData_->removeItemCount(item->getItemID(), item->getItemLevel(), 1);
    item->rollback(levelsLostWhenEmpty(item->getItemProduceType()));
    tilePageData_->addItemCount(item->getItemID(), item->getItemLevel(), 1);
    tell(onReloadItemInfoPanel);
    stopHint();
    needCheckHint_ = true;
    startItemAction(node, node->runRollbackAction(), ItemStatus::InAction);
}

// An occupied tile matters only when it holds an automatic producer, which then tries to produce.
// An empty tile offers itself to the automatic producers around it.
void MergeTilePageLayer::checkProduceNewItem(int row, int col) {
    if (!MergeTilePageData::isTileActive(row, col)) return;
    if (!tilePageData_->isTileEmpty(row, col)) {
        if (MergeItemNode* node = itemLayer_->getItemNode(row, col); isAutomatic(node)) checkAutoProduceItemNode(node);
        return;
    }
    for (const auto& [rowStep, colStep] : kNeighbours) {
        if (MergeItemNode* node = itemLayer_->getItemNode(row + rowStep, col + colStep); isAutomatic(node)) {
            // The neighbours act in turn, so once one fills the tile, a later one needs another
            // free tile beside itself.
            checkAutoProduceItemNode(node);
        }
    }
}

void MergeTilePageLayer::checkAutoProduceItemNode(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    // A producer that is still moving or animating is skipped, as is one with nothing to give.
    if (!isAutomatic(node) || node->getStatus() != ItemStatus::AtRest || !item->canProduce()) return;
    if (!produceNewItem(node, false, 0)) return;
    // The first item was made without delay, so the loop starts one step later. It ends when the
    // producer is spent, its neighbours are full or a draw comes up empty.
    for (float delay = kAutoProduceStep;
         item->canProduce() &&
         MergeTileUtil::checkProductTilePos(tilePageData_, node->getRow(), node->getCol(), false) &&
         produceNewItem(node, false, delay);
         delay += kAutoProduceStep) {
    }
    checkItemNode(node);
    tilePageData_->dataChanged();
}

bool MergeTilePageLayer::collectItem(MergeItemNode* node) {
    MergeItemData* item = node->getItemData();
    if (!item->isCanCollected() || !allows(isCanCollectItem, item)) return false;
    if (item->isItemTool()) {
        MergeInventoryData* inventory = DataManager::currentMergeData()->getInventoryData();
        // A tool must fit into the inventory before it leaves the board; when it does not, it
        // stays where it is.
        if (!inventory || !inventory->pushItem(item)) return true;
        tell(onCollectMaxLevelToolItem, item->getItemID(), getTileWorldPosition(node->getRow(), node->getCol()), 0.0f);
    }
    // Holds the data through destroyItemNode, since its position and amount are still read for the
    // reward.
    const Retained<MergeItemData> collected = item;
    // Off the board before the reward is saved, so that a kill in between cannot pay twice.
    destroyItemNode(node, true);
    tilePageData_->dataChanged();
    // A tool is already stored at this point, so only currencies and sticks go on to a payout.
    if (collected->isItemCurrency() || collected->isItemPinataStick()) runCollectItemAction(collected);
    return true;
}

void MergeTilePageLayer::runCollectItemAction(MergeItemData* item) {
    const auto* kind = std::ranges::find(kCollected, item->getItemID(), &Collected::itemID);
    if (kind == std::end(kCollected)) return;
    const int count = item->getCurrency();
    auto* reward = Reward::create(kind->type, count);
    UserData* user = DataManager::currentUser();
    if (kind->type == RewardType::PinataBat) {
        // Bats are added to the party data directly and bypass the user's rewards.
        DataManager::currentMergeData()->getPinataPartyData()->addBatCount(count);
    } else {
        if (kind->type == RewardType::Coins) user->eventCoinsBonus(count, TACoinBonus::MergeItem);
        user->addReward(reward, true);
    }
    // Saved before the callback and the label, so the payout does not depend on their animation.
    DataManager::saveUserData();
    runCollectItemAction(item->getRow(), item->getCol(), reward);
}

void MergeTilePageLayer::runCollectItemAction(int row, int col, Reward* reward) {
    tell(onCollectItem, reward, getTileWorldPosition(row, col), 0.0f);
    const auto* look = std::ranges::find(kFloats, reward->getType(), &Float::type);
    if (look == std::end(kFloats)) return;
    const LabelStyle style{
        .size = 110, .typeface = Typeface::Latin, .color = look->text, .outline = {look->outline, 4}};
    auto* label = place(makeText(util::Format("+{0}", reward->getCount()), style), itemLayer_.get(),
                        Spot(MergeTileUtil::getTilePosition(row, col)), kFloatZOrder);
    // Starts invisible because the label fades in. Fade in, hold and fade out take 0.2 + 0.3 + 0.2
    // = 0.7 seconds, the same as the rise.
    label->setOpacity(0);
    label->run(act::sequence(
        act::group(act::moveBy(0.7f, {0, 0.9f * tileSize()}),
                   act::sequence(act::sineOut(act::fadeIn(0.2f)), act::delay(0.3f), act::sineIn(act::fadeOut(0.2f)))),
        act::removeSelf()));
}

void MergeTilePageLayer::checkItemBubbleDisappear(MergeItemNode* node) {
    MergeItemData* bubble = node->getItemData();
    // Makes the call harmless for ordinary items and for bubbles with time left.
    if (!bubble->isItemBubble() || bubble->getRemainSeconds() > 0) return;
    const int roll = VTRandom::randomIntBetween(1, 100);
    // Takes the first row that reaches the roll: 91 passes 85 and 90 and stops at 92, which is
    // cash of level 3.
    const auto* remains =
        std::ranges::find_if(kBubbleRemains, [roll](const auto& row) { return roll <= row.upToRoll; });
    // The bubble leaves the map before its replacement arrives on the same tile, but stays on
    // screen for its animation.
    takeItemNode(node);
    node->runBubbleDisappearAction();
    auto* item = MergeItemData::create(remains->itemID, remains->itemLevel);
    item->setPos(node->getRow(), node->getCol());
    // Without a start tile the item grows in place, a quarter of a second after the bubble begins
    // to vanish.
    bringNewItem(item, {.delay = kBubbleTurnDelay});
    tilePageData_->dataChanged();
}

}  // namespace plumvale
