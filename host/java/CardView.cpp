/*
 * Builds a card as a tree of nodes laid over the whole stage: a dark shade, a column of buttons,
 * time bar, message and title, and a rounded sheet of paper behind them. The constructor stacks
 * the column upwards and keeps a running height, which at the end gives the size of the paper and
 * the shift that centres the card. Presses and the back key go straight to the callback with a
 * button's index; closing the card is left to whoever supplied it.
 */
#include "host/java/CardView.h"

#include "engine/graphics/ShapeNode.h"
#include "engine/input/Menu.h"
#include "engine/text/Label.h"
#include "ui-lib/text/Typesetting.h"

using namespace engine;

namespace host {
namespace {

constexpr Color kShade{10, 8, 24, 200};
constexpr Color kPaper{250, 248, 253};
constexpr Color kInk{45, 38, 60};
constexpr Color kAccent{112, 58, 170};
constexpr Color kQuiet{230, 222, 242};

constexpr float kCardWidth = 380;
constexpr float kMargin = 24;
constexpr float kGap = 12;
constexpr Size kButtonSize{kCardWidth - 2 * kMargin, 46};

// Walks counterclockwise from the right side, one quarter circle per corner: corner 0 is the top
// right and covers 0 to 90 degrees, corner 3 the bottom right up to 360. The straight edges come
// from joining the 36 points. Both sides must be at least twice the radius, 32, or the pivots
// would cross.
Node* roundedBox(Size size, Color color) {
    constexpr float kRadius = 16;
    constexpr int kStepsPerCorner = 8;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pivot{corner == 0 || corner == 3 ? size.width - kRadius : kRadius,
                         corner < 2 ? size.height - kRadius : kRadius};
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            outline.push_back(pivot +
                              Vec2::fromAngle(toRadians(90.f * (corner + 1.f * step / kStepsPerCorner))) * kRadius);
        }
    }
    auto* box = ShapeNode::create();
    box->addPolygon(outline, color);
    box->setContentSize(size);
    return box;
}

// Titles and messages share the width limit of a button, 380 - 2 * 24 = 332, so long texts wrap
// inside the card's margins.
Label* text(const std::string& words, float size, Color color) {
    auto* label = Label::create("", "Arial", size);
    label->setMaxLineWidth(kButtonSize.width);
    // Korean breaks only between its words, as the game's own texts do.
    label->setWrap(vantor2d::currentTypesetting().wrap);
    label->setAlignment(HAlign::Center);
    label->setTextColor(color);
    label->setString(words);
    return label;
}

Node* button(const std::string& title, bool isFirstChoice, MenuCallback press) {
    auto* item =
        MenuItemSprite::create(roundedBox(kButtonSize, isFirstChoice ? kAccent : kQuiet), nullptr, nullptr, press);
    Label* label = text(title, 18, isFirstChoice ? color::kWhite : kAccent);
    label->setPosition(item->center());
    item->addChild(label);
    return item;
}

}  // namespace

CardView::CardView(const Card& card, std::function<void(int)> onButton) : ColorLayer(kShade) {
    // Stacked from the bottom up.
    auto* column = Menu::create();
    // The height at which the next node's bottom edge goes. With one button it runs from 24 to 24
    // + 46 + 12 = 82, and after the title it is the height of the whole card.
    float top = kMargin;
    const auto stack = [&](Node* node, float gap) {
        // The position must mean the middle of the bottom edge for every kind of node, or the
        // running height would not fit.
        node->setIgnoreAnchorForPosition(false);
        node->setAnchorPoint(anchor::kBottom);
        node->setPosition(kCardWidth / 2, top);
        column->addChild(node);
        top += node->height() + gap;
    };

    const int last = static_cast<int>(card.buttons.size()) - 1;
    // Counts down because the first node stacked is the lowest: of two buttons, button 1 sits at
    // 24 and button 0 above it at 82. A card with a countdown gets no accented button.
    for (int i = last; i >= 0; --i) {
        stack(button(card.buttons[i], i == 0 && card.seconds <= 0, [onButton, i] { onButton(i); }), kGap);
    }
    // Without a countdown the bar has no height, but it still exists, so showTimeLeft() can rely
    // on it.
    timeBar_ = ColorLayer::create(kAccent, {kButtonSize.width, card.seconds > 0 ? 6 : 0});
    stack(timeBar_, kGap);
    stack(text(card.message, 16, kInk), kGap);
    stack(text(card.title, 23, kInk), kMargin);

    // The paper can only be made now that the height is known; -1 puts it behind what was added
    // before.
    column->addChild(roundedBox({kCardWidth, top}, kPaper), -1);
    column->setPosition(center() - Size(kCardWidth, top).center());
    addChild(column);
    // Without buttons there is no back key listener, since it would report -1, which means that
    // the time is up.
    if (last >= 0) addBackKeyListener([onButton, last] { onButton(last); });
}

}  // namespace host
