/*
 * Checks the controls that the developer screens' base layer builds: a dropdown, an edit box and a
 * toggle. Presetting a control must not look like a choice by the user.
 */
#include <gtest/gtest.h>

#include "editor/developer/TestLayerBase.h"
#include "engine/text/EditBox.h"
#include "support/UiTest.h"
#include "ui/lists/DropdownNode.h"

namespace plumvale {
namespace {

class DeveloperScreen : public UiTest {};

TEST_F(DeveloperScreen, TheBuildersMakeTheToolsControlsAndReportOnlyWhatTheUserPicks) {
    auto* layer = build<TestLayerBase>();
    ASSERT_TRUE(layer);
    std::vector<int> picked;
    DropdownNode* list = layer->createDropdownNode(
        {{4, "甲"}, {7, "乙"}, {9, "丙"}},
        [&picked](int, const DropdownOption& option) { picked.push_back(option.tag); }, 2);
    // The preset is an index, not a tag: index 2 is the option with tag 9.
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_TRUE(picked.empty()) << "filling and presetting a list reports nothing";
    // The second argument asks for a report, and the callback gets the option's tag, 7.
    list->setSelectedIndex(1, true);
    EXPECT_EQ(picked, std::vector{7});

    EditBox* box = layer->createEditBox("数量", 42, 100, 5);
    EXPECT_EQ(box->getString(), "42");
    EXPECT_EQ(box->getTag(), 5);
    EXPECT_EQ(box->getContentSize(), (Size{100, 25}));

    MenuItemToggle* toggle = layer->createToggleMenuItem({{3, "三"}, {1, "一"}}, nullptr);
    EXPECT_EQ(toggle->getSelectedOption()->getTag(), 1) << "in the order of the tags";
    // Steps on from tag 1 to tag 3, the next in order.
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedOption()->getTag(), 3);
}

}  // namespace
}  // namespace plumvale
