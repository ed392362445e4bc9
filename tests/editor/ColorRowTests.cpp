#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/canvas/ColorRowSync.h"
#include "support/StageTest.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

class ColorRows : public StageTest {};

// The current item is set only if its tag is among those given.
VTRadioMenu* rowOf(std::initializer_list<int> tags, int current) {
    VTRadioMenu* row = VTRadioMenu::create();
    for (int tag : tags) {
        MenuItem* item = MenuItem::create({10, 10}, nullptr);
        item->setTag(tag);
        row->addChild(item);
        if (tag == current) row->setCurrentMenuItem(item);
    }
    return row;
}

TEST_F(ColorRows, ALostColourGreysItsEntryAndMovesTheSelectionToWhatIsLeft) {
    Retained<EditerLevelCfg> level = documentFromRows({"? ?"}, R"({"8": "2,4"})");
    struct Case {
        ColorRowRule rule;
        int selected;
        int after;
    };
    // Makes a predicate that holds for one tag, for the two tests that the first rule takes.
    const auto is = [](int value) { return [value](int tag) { return tag == value; }; };
    for (const Case& c : {Case{{is(0), is(0), 0}, 1, 0},                 // "random" stands in
                          Case{{nullptr, nullptr, std::nullopt}, 1, 2},  // the first colour left
                          Case{{nullptr, nullptr, std::nullopt}, 4, 4}}) {
        Retained<VTRadioMenu> row = rowOf({0, 1, 2, 3, 4}, c.selected);
        int selection = c.selected;
        syncColorRow(row, selection, c.rule, *level);
        EXPECT_EQ(selection, c.after);
        EXPECT_EQ(row->getCurrentMenuItem()->getTag(), c.after);
        for (Node* child : row->getChildren()) {
            const auto* item = static_cast<MenuItem*>(child);
            // Tag 0 is no colour, and the rules here treat it differently, so its state is not
            // compared.
            if (item->getTag() == 0) continue;
            EXPECT_EQ(item->isEnabled(), item->getTag() == 2 || item->getTag() == 4) << item->getTag();
        }
    }
}

TEST_F(ColorRows, WithEveryColourGoneTheSelectionStaysAndNothingMissingIsChosen) {
    // The level has only colour 6, which the row does not offer, so there is no entry to move to.
    Retained<EditerLevelCfg> level = documentFromRows({"? ?"}, R"({"8": "6"})");
    Retained<VTRadioMenu> row = rowOf({1, 2, 3}, 2);
    MenuItem* current = row->getCurrentMenuItem();
    int selection = 2;
    syncColorRow(row, selection, {nullptr, nullptr, std::nullopt}, *level);
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(row->getCurrentMenuItem(), current);
}

}  // namespace
}  // namespace plumvale
