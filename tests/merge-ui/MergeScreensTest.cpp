/*
 * Checks the registry that makes a screen from a request: the type of the request picks the maker,
 * and the request itself is handed to it. The registry is static, so a maker added in one test can
 * still be there in the next.
 */
#include <gtest/gtest.h>

#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

TEST(MergeScreensTest, WhatNobodyAddedIsNull) {
    // Holds only while no maker for these requests has been added earlier in the same run; the
    // tests below register other requests.
    EXPECT_FALSE(MergeScreens::has<merge_screen::Store>());
    EXPECT_EQ(MergeScreens::make(merge_screen::Store{}), nullptr);
    EXPECT_EQ(MergeScreens::make(merge_screen::OrderBar{}), nullptr);
    EXPECT_EQ(MergeScreens::make(merge_screen::Guide{}), nullptr);
}

TEST(MergeScreensTest, MakesWithTheRequestsOwnArguments) {
    merge_screen::Inventory asked;
    MergeScreens::add<merge_screen::Inventory>([&](const merge_screen::Inventory& request) {
        // Copies the request out, so its fields can be checked after make() has returned.
        asked = request;
        return make<AlertBoard>();
    });
    AlertBoard* made = MergeScreens::make(merge_screen::Inventory{.guideID = MergeGuideID::ToolsInventory});
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(asked.guideID, MergeGuideID::ToolsInventory);
    // Each request has its own maker.
    EXPECT_EQ(MergeScreens::make(merge_screen::ItemCollection{}), nullptr);
}

TEST(MergeScreensTest, ALaterMakerReplacesTheFirst) {
    int first = 0, second = 0;
    MergeScreens::add<merge_screen::EnergyStore>([&](const merge_screen::EnergyStore&) {
        ++first;
        // The result does not matter here; the two counters tell which maker ran.
        return nullptr;
    });
    MergeScreens::add<merge_screen::EnergyStore>([&](const merge_screen::EnergyStore&) {
        ++second;
        return nullptr;
    });
    MergeScreens::make(merge_screen::EnergyStore{});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace plumvale
