/*
 * Drives the developer combo box as a user would: tap to open, drag to scroll, tap to choose. The
 * fixture collects the tags that the box reports, so that choices made by tapping can be told from
 * those made in code. Expected lengths are given in design units and scaled by fitted before they
 * are compared with nodes on screen.
 */
#include <gtest/gtest.h>

#include "editor/developer/TestComboBoxNode.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "support/UiTest.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

class ComboBox : public UiTest {
protected:
    TestComboBoxNode* showBox(const TestOptions& options) {
        // The callback adds to chosen_, so the reports of a test add up in order.
        TestComboBoxNode* box = show(TestComboBoxNode::create(options, [this](int tag) { chosen_.push_back(tag); }));
        box->setPosition(View::center() + Vec2(0, 200));
        return box;
    }

    /// Its open list, or null.
    static Node* listOf(const TestComboBoxNode& box) {
        // Recognises the list by its height: a child taller than the box itself. Null therefore
        // means that the list is closed.
        for (Node* child : box.getChildren()) {
            if (child->getContentSize().height > box.height()) return child;
        }
        return nullptr;
    }

    static std::string titleOf(const TestComboBoxNode& box) {
        for (const Node* child : box.getChildren()) {
            if (const auto* label = dynamic_cast<const LabelExt*>(child)) return label->getString();
        }
        return "";
    }

    // Converts a design length in the way the box does, so that the expectations hold at the
    // resolution the test runs at.
    static float fitted(float design) { return VTResNumber::createFloatValue(design, kResolution1620x2880); }

    std::vector<int> chosen_;
};

TEST_F(ComboBox, IsAsWideAsItsLongestOptionAndItsListAsTallAsItsOptionsUpToAMost) {
    const struct {
        TestOptions options;
        float width, view, content;
    } cases[] = {
        // 1 and 8 bytes: the longer takes 8 / 4 + 1 steps of 70.
        {{{2, "a"}, {5, "甲乙ab"}}, 210, 180, 180},
        {{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}, 70, 350, 450},
    };
    for (const auto& [options, width, view, content] : cases) {
        TestComboBoxNode* box = showBox(options);
        EXPECT_NEAR(box->width(), fitted(width), 0.01) << options.size();
        player::tap(*box);
        Node* list = listOf(*box);
        ASSERT_TRUE(list);
        EXPECT_NEAR(list->height(), fitted(view), 0.01);
        const Rect opened = list->getBoundingBox();
        EXPECT_NEAR(opened.origin.y + opened.size.height, -fitted(20), 0.01) << "it opens below the box";
        EXPECT_NEAR(opened.origin.x + opened.size.width / 2, box->width() / 2, 0.01);
        const auto* scroll = player::find<VTScrollLayer>();
        ASSERT_TRUE(scroll);
        EXPECT_NEAR(scroll->getScrollSize().height, fitted(content), 0.01);
        // The offset is measured from the bottom: 350 - 450 = -100 puts the top of the content at
        // the top of the view.
        EXPECT_NEAR(scroll->getContentOffset().y, fitted(view - content), 0.01) << "the first options show";
        // Otherwise the next round could find the scroll layer of this one.
        box->removeFromParent();
    }
}

TEST_F(ComboBox, ATapOnAnOptionChoosesItReportsItAndClosesTheList) {
    TestComboBoxNode* box = showBox({{7, "七"}, {3, "三"}, {9, "九"}, {4, "四"}, {8, "八"}});
    // The options are ordered by tag, so the box starts with the lowest, 3, and 9 comes last.
    EXPECT_EQ(box->getSelectTag(), 3);
    EXPECT_EQ(titleOf(*box), "三");

    player::tap(*box);
    ASSERT_TRUE(box->isListShown());
    // Five rows do not fit: the last lies below the view until the list is dragged up.
    const Node* last = player::find("九");
    ASSERT_TRUE(last);
    const Vec2 bottom = listOf(*box)->toWorld({box->width() / 2, 0});
    EXPECT_LT(last->toWorld(last->getContentSize().center()).y, bottom.y);
    // The drag starts just inside the lower edge of the list and goes up; the wait lets the
    // scrolling come to rest before the tap.
    player::drag(bottom + Vec2(0, 20), bottom + Vec2(0, 150), 0.5, 0.3);
    player::wait(1);
    player::tap(*last);
    EXPECT_EQ(chosen_, std::vector{9});
    EXPECT_EQ(box->getSelectTag(), 9);
    EXPECT_EQ(titleOf(*box), "九");
    EXPECT_FALSE(box->isListShown());
    EXPECT_NEAR(box->width(), fitted(70), 0.01) << "it keeps its width";

    player::tap(*box);
    // The chosen option is white in the reopened list, and the others are grey.
    for (const auto& [text, color] : {std::pair{"九", color::kWhite}, std::pair{"三", Color{166, 166, 166, 255}}}) {
        const auto* label = dynamic_cast<const LabelExt*>(player::find(text));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getTextColor(), color) << text;
    }
    // A tap on the box while the list is open closes it without choosing.
    player::tap(*box);
    EXPECT_FALSE(box->isListShown());

    box->setSelectTag(5);
    EXPECT_EQ(box->getSelectTag(), 9) << "no option has that tag";
    box->setSelectTag(4);
    EXPECT_EQ(titleOf(*box), "四");
    EXPECT_EQ(chosen_, std::vector{9}) << "only a tap reports";
    // Without options there is nothing to select, so no box is made.
    EXPECT_EQ(TestComboBoxNode::create({}, nullptr), nullptr);
}

TEST_F(ComboBox, Looks) {
    auto* screen = build<TestLayerBase>();
    ASSERT_TRUE(screen);
    screen_->addChild(screen);
    auto* menu = Menu::create();
    // Puts the menu's origin at the screen's, so that the box's position is that on the screen.
    menu->setPosition({});
    screen->addChild(menu);
    auto* box =
        TestComboBoxNode::create({{1, "简体中文"}, {2, "英语"}, {3, "德语"}, {4, "日语"}, {5, "韩语"}}, nullptr);
    box->setPosition(View::center() + Vec2(0, 200));
    menu->addChild(box);
    player::wait(0.1);
    player::tap(*box);
    shoot("developer-combo-box");
}

}  // namespace
}  // namespace plumvale
