#pragma once

#include "app/TextTables.h"
#include "merge/ItemIds.h"

namespace plumvale {

// The board.
constexpr int kMergeMaxTileWidth = 7;
constexpr int kMergeMaxTileHeight = 9;
/// No reward gives more of an item at once than the board has tiles.
constexpr int kMostItemsOfAReward = kMergeMaxTileWidth * kMergeMaxTileHeight;

// Energy.
constexpr int kEnergyMaxNum = 100;
/// Seconds for one point to come back.
constexpr int kEnergyChargeCD = 120;

// Prices and pay, in coins.
/// One step of the price of finishing a timer at once.
constexpr int kMergeCoinsUnit = 50;
constexpr int kStoreRefreshCoins = 500;
constexpr int kMergeItemCollectionCoins = 5;

/// Seconds for which the store keeps a shelf.
constexpr int kStoreRefreshInterval = 21600;

// Bubbles.
/// In seconds.
constexpr int kMergeBubbleDuration = 60;
/// In percent.
constexpr int kBubbleItemMaxRate = 30;
constexpr int kBubbleItemMaxCount = 5;
/// The price of a bubble as a share of the store's.
constexpr float kBubbleItemCoinsDiscount = 0.8f;

// Orders.
constexpr float kMergeOrderItemScale = 0.9f;
constexpr float kMergeOrderItemScaleExt = 0.75f;
constexpr float kMergeOrderSubmitDuration = 0.5f;
/// Main orders have ids below this; the others are numbered on from it.
constexpr int kMergeRandomOrderID = 10000;
/// No random order is added while so many orders, or so many random ones, are open.
constexpr int kMergeOrderLimited = 6;
constexpr int kMergeRandomOrderLimited = 4;

// The most that the items of a random order may add up to.
constexpr int kMergeOrderDifficultyEasy = 100;
constexpr int kMergeOrderDifficultyNormal = 400;
constexpr int kMergeOrderDifficultyHard = 1500;

// The difficulty of the items of each class. Both ends count, so a value on an edge is in two classes.
constexpr int kMergeItemDifficultyEasyMin = 5;
constexpr int kMergeItemDifficultyEasyMax = 50;
constexpr int kMergeItemDifficultyNormalMin = 50;
constexpr int kMergeItemDifficultyNormalMax = 190;
constexpr int kMergeItemDifficultyHardMin = 190;
constexpr int kMergeItemDifficultyHardMax = 1500;

/// The merge game opens when this main level has been passed.
constexpr int kMergeUnlockLevel = 10;

namespace MergeConstant {

// The difficulty of what the three choice items offer.
constexpr int kBasicChoiceItemDifficulty = 100;
constexpr int kAdvancedChoiceItemDifficulty = 200;
constexpr int kLuxuryChoiceItemDifficulty = 400;

// Town levels.
constexpr int kCashItemUnlockLevel = 3;
constexpr int kItemCollectionUnlockLevel = 4;
constexpr int kInventoryUnlockLevel = 5;
constexpr int kStoreItemUnlockLevel = 6;
constexpr int kBubbleItemUnlockLevel = 9;
constexpr int kRandomOrderUnlockLevel = 9;
constexpr int kPinataPartyUnlockLevel = 9;
constexpr int kEnergyBoostUnlockLevel = 10;
constexpr int kProduceInventoryUnlockLevel = 30;

}  // namespace MergeConstant

/// The chains that the code knows. Every other chain is what its configuration makes it.
namespace item_id {

constexpr ItemID kCoin = 1;
constexpr ItemID kEnergy = 2;
constexpr ItemID kCash = 3;
/// The four materials of the town's buildings.
constexpr ItemID kFirstTool = 101;
constexpr ItemID kLastTool = 104;
constexpr ItemID kToolsBox = 201;
constexpr ItemID kLargeToolsBox = 202;
constexpr ItemID kEnergyBox = 203;
constexpr ItemID kFirstMainProducer = 501;
constexpr ItemID kLastMainProducer = 1000;
constexpr ItemID kRainbow = 2001;
constexpr ItemID kScissors = 2002;
constexpr ItemID kBasicChoice = 2003;
constexpr ItemID kAdvancedChoice = 2004;
constexpr ItemID kLuxuryChoice = 2005;
constexpr ItemID kFirstChest = 2006;
constexpr ItemID kLastChest = 2008;
constexpr ItemID kPinataStick = 3001;

constexpr bool isTool(ItemID id) {
    return id >= kFirstTool && id <= kLastTool;
}

constexpr bool isToolsBox(ItemID id) {
    return id == kToolsBox || id == kLargeToolsBox;
}

}  // namespace item_id

}  // namespace plumvale
