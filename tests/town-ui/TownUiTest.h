#pragma once

#include "app/DataManager.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeCashData.h"
#include "merge/storage/MergeInventoryData.h"
#include "support/UiTest.h"
#include "town-ui/TownBuildingLayer.h"
#include "town/TownData.h"

namespace plumvale {

/// A fresh game with the merge game open and the shipped town, on a bare screen.
class TownUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reachLevel(kOpenLevel);
    }

    static TownData* town() { return DataManager::currentTownData(); }
    static TownBuildingData* building(int id) { return town()->getBuildingData(id); }
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static int cash() { return merge()->getCashData()->getNumReal(); }
    static void earn(int amount) { merge()->getCashData()->reward(amount, false); }

    /// The town map on the screen, at zoom 1.
    TownBuildingLayer* showMap() {
        map_ = TownBuildingLayer::create(1);
        screen_->addChild(map_);
        player::wait(0.1);
        return map_;
    }

    /// Where the middle of a node of the map is on screen.
    static Vec2 onScreen(const Node& node) { return node.toWorld(node.getContentSize().center()); }

    static constexpr int kOpenLevel = 11;
    /// The first building, open from the start, and one that opens at town level 3.
    static constexpr int kBakery = 1, kHenhouse = 2;
    Retained<TownBuildingLayer> map_;
};

}  // namespace plumvale
