#pragma once

#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "support/GameTest.h"

namespace plumvale {

/// The game with a small merge configuration in place of the shipped one, so that the rules can be tested with round
/// numbers. The board starts empty.
class MergeTest : public GameTest {
protected:
    /// Eight levels, of difficulty 5, 20, 50, 90, 190, 300, 600 and 900, for which orders pay 15 cash a level.
    static constexpr ItemID kFruit = 12;
    /// Three levels, all of difficulty 50.
    static constexpr ItemID kEggs = 15;
    /// Nine levels. Level 3 makes three fruit in 600 s; level 4 makes eggs too.
    static constexpr ItemID kTree = 501;
    /// Level 1 needs four taps; level 2 never recharges.
    static constexpr ItemID kRock = 20;
    /// Holds two fruit and takes an hour to open.
    static constexpr ItemID kCrate = 30;
    /// A chain whose type is missing.
    static constexpr ItemID kUntyped = 40;

    void SetUp() override;

    static MergeConfig* config() { return MergeConfig::shareInstance(); }
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeTilePageData* page() { return merge()->getTilePageData(); }
    static MergeOrderManager* orders() { return merge()->getOrderManager(); }

    static MergeItemData* item(std::string_view text) { return MergeItemData::create(text); }
    static MergeItemData* put(std::string_view text, int row, int col);
    /// Saves everything, and launches the game again.
    static void restart(double secondsLater = 0);

    static VTDictionary* dictionary(std::string_view json);
    static VTCoder* encoded(VTCoding* record);
};

}  // namespace plumvale
