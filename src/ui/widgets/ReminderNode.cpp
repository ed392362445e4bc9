/*
 * Draws a badge as either a dot or a disc with text, building each face when it is first shown and
 * hiding the other. Style and number changes redraw through displayDotSprite or displayNumSprite,
 * which also stop or start the looping hint. The hint moves the disc and the text, while a
 * number's pop scales the holder between them, so both can run at once.
 */
#include "ui/widgets/ReminderNode.h"

#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kHintActionTag = 101;
constexpr float kPopSeconds = 0.167f;
constexpr float kMaxTextWidth = units(62);
/// Between two rounds of the hint, each of which moves for a second.
constexpr float kRestSeconds = 1.5f;

Action* bob() {
    return act::sequence(act::sineInOut(act::moveBy(0.5f, units(0, 10))),
                         act::sineIn(act::moveBy(0.5f, units(0, -10))));
}

// 0.23 + 0.13 + 0.5 + 0.14 is one second, as in bob and wiggle, so the disc and its text stay in
// step.
Action* swell() {
    return act::sequence(act::delay(0.23f), act::sineInOut(act::scaleTo(0.13f, 1.1f)), act::delay(0.5f),
                         act::sineInOut(act::scaleTo(0.14f, 1)));
}

Action* wiggle() {
    float degrees = 3;
    act::List turns{act::sineInOut(act::rotateTo(0.23f, degrees))};
    for (const float seconds : {0.13f, 0.1f, 0.04f, 0.06f, 0.1f, 0.1f, 0.1f}) {
        degrees = -degrees;
        turns.push_back(act::rotateTo(seconds, degrees));
    }
    turns.push_back(act::rotateTo(0.14f, 0));
    return act::sequence(std::move(turns));
}

void repeatHint(Node* node, Action* round) {
    node->run(act::forever(act::sequence(round, act::delay(kRestSeconds))), kHintActionTag);
}

}  // namespace

bool ReminderNode::init(Style style, int number) {
    ResourceManager::loadTextureForKey(kCommonSheet);
    setCascadeOpacity(true);
    style_ = style;
    number_ = number;
    // Drawn directly, since setStyle does nothing when the style is unchanged.
    updateDisplay(false);
    return true;
}

void ReminderNode::setNum(int number, bool animated) {
    // The style goes first: displayNumSprite reads it, and would write "!" for a badge still set
    // to Dot.
    setStyle(Style::Number);
    if (std::exchange(number_, number) != number) displayNumSprite(animated);
}

void ReminderNode::setStyle(Style style) {
    if (std::exchange(style_, style) != style) updateDisplay(false);
}

void ReminderNode::updateDisplay(bool animated) {
    if (style_ == Style::Dot) {
        displayDotSprite();
    } else {
        displayNumSprite(animated);
    }
}

void ReminderNode::displayDotSprite() {
    stopHintAnimation();
    if (!dot_) dot_ = place("Common/Reminder/dot.png", this);
    showOnly(dot_);
}

void ReminderNode::displayNumSprite(bool animated) {
    const std::string text = style_ == Style::Number ? std::to_string(number_) : "!";
    if (!disc_) {
        disc_ = place("Common/Reminder/bg.png", this);
        holder_ = place(makeGroup(), disc_);
        text_ = VTLabelSpriteFrame::create(text, "Common/Reminder/Number/");
        text_->setCharacterOffset(units(-3, 0));
        // It wiggles about its feet.
        place(text_, holder_, Vec2(0, -text_->height() / 2), anchor::kBottom);
    }
    showOnly(disc_);

    // Drops an unfinished pop, whose callback would bring back its older text.
    holder_->stopAllActions();
    if (animated) {
        holder_->run(act::sequence(act::sineInOut(act::scaleBy(kPopSeconds, 1.2f)),
                                   act::call([this, text] { displayToString(text, true); })));
    } else {
        displayToString(text, false);
    }
    if (wantsHint_) startHintAnimation();
}

void ReminderNode::displayToString(const std::string& text, bool animated) {
    text_->setString(text);
    // Text within kMaxTextWidth keeps scale 1, and text twice as wide gets 0.5.
    const float scale = kMaxTextWidth / std::max(text_->width(), kMaxTextWidth);
    if (animated) {
        holder_->run(act::sineInOut(act::scaleTo(kPopSeconds, scale)));
    } else {
        holder_->setScale(scale);
    }
}

void ReminderNode::showOnly(Node* face) {
    for (Node* each : {dot_, disc_}) {
        if (each) each->setVisible(each == face);
    }
    setContentSize(face->getContentSize());
    // A bobbing disc keeps its place, since its moves are relative to it.
    if (!isHinting_) face->setPosition(center());
}

// The hint

void ReminderNode::setHintAnimation(bool on) {
    wantsHint_ = on;
    if (on) {
        startHintAnimation();
    } else {
        stopHintAnimation();
    }
}

void ReminderNode::startHintAnimation() {
    // Testing for the dot first keeps isHinting_ false there, so a set flag means that disc_ and
    // text_ exist.
    if (style_ == Style::Dot || std::exchange(isHinting_, true)) return;
    repeatHint(disc_, bob());
    repeatHint(text_, act::group(swell(), wiggle()));
}

void ReminderNode::stopHintAnimation() {
    if (!std::exchange(isHinting_, false)) return;
    // A round cut short leaves the disc off centre and the text tilted, so both are reset.
    // wantsHint_ stays as it was, so the next displayNumSprite can start the hint again.
    disc_->stopActionByTag(kHintActionTag);
    disc_->setPosition(center());
    text_->stopActionByTag(kHintActionTag);
    text_->setScale(1);
    text_->setRotation(0);
}

}  // namespace plumvale
