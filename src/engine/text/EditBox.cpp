/*
 * Lets the player edit one line of text, shown by a label and a caret inside a clipped field. Taps
 * call beginEditing, which takes the text focus; typed letters and keys then arrive through onText
 * and onEditKey, and both store their result with setString. Ending goes through the focus as
 * well: endEditing gives it up, and onFocusLost clears the state, stops the blinking and reports.
 * Whatever changes the text or the state calls refresh, which lays out label and caret afresh.
 */
#include "engine/text/EditBox.h"

#include "engine/base/Utf8.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/NineSlice.h"
#include "engine/input/Listener.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr const char* kFont = "Arial";
constexpr float kMargin = 3;
constexpr float kCaretWidth = 1.5f;
constexpr int kPlaceholderOpacity = 110;
constexpr std::string_view kBlinkTimer = "blink";
constexpr float kBlinkInterval = 0.5f;

}  // namespace

EditBox* EditBox::create(Size size, float fontSize, const std::string& backgroundFile) {
    return build<EditBox>(size, fontSize, backgroundFile);
}

EditBox::~EditBox() {
    // The flag is cleared first, so that an onFocusLost arriving during destruction returns at
    // once and neither refreshes nor calls back.
    if (std::exchange(editing_, false)) Input::setTextFocus(nullptr);
}

bool EditBox::init(Size size, float fontSize, const std::string& backgroundFile) {
    label_ = Label::create("", kFont, fontSize);
    if (!label_) return false;
    setContentSize(size);
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);

    if (NineSlice* background = backgroundFile.empty() ? nullptr : NineSlice::createWithFile(backgroundFile)) {
        background->setContentSize(size);
        background->setPosition(center());
        addChild(background);
    }
    field_ = ScissorClip::create({kMargin, 0, size.width - 2 * kMargin, size.height});
    field_->setCascadeOpacity(true);
    addChild(field_);

    label_->setAnchorPoint(anchor::kLeft);
    field_->addChild(label_);
    caret_ = ColorLayer::create(color::kWhite, {kCaretWidth, fontSize});
    field_->addChild(caret_);

    listenForTouches();
    refresh();
    return true;
}

void EditBox::listenForTouches() {
    TouchListener* tap = addTouchListener();
    tap->swallows = true;
    // Refusing the touch while disabled is what lets it pass through. An accepted one must also
    // end on the box to start editing.
    tap->onBegan = [this](Touch& touch) { return enabled_ && isHitBy(touch.location()); };
    tap->onEnded = [this](Touch& touch) {
        if (isHitBy(touch.location())) beginEditing();
    };

    // Ahead of the scene, so that a button acts on the finished text and cannot swallow the touch first.
    TouchListener* elsewhere = addTouchListener();
    elsewhere->priority = -1;
    elsewhere->onBegan = [this](Touch& touch) {
        if (editing_ && !isHitBy(touch.location())) endEditing();
        return false;
    };
}

void EditBox::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setTextColor(Color color) {
    label_->setTextColor(color);
    caret_->setColor(color);
}

void EditBox::setEnabled(bool enabled) {
    // Comes before the flag changes, so onEditingEnded still sees the box as enabled.
    if (!enabled) endEditing();
    enabled_ = enabled;
    refresh();
}

void EditBox::beginEditing() {
    // A second call while editing changes nothing, so the callback runs once per session.
    if (std::exchange(editing_, true)) return;
    Input::setTextFocus(this);
    refresh();
    report(onEditingBegan);
}

void EditBox::endEditing() {
    // The flag is left to onFocusLost, so that losing the focus for another reason takes the same
    // path.
    if (editing_) Input::setTextFocus(nullptr);
}

void EditBox::onExit() {
    endEditing();
    Node::onExit();
}

void EditBox::onText(std::string_view utf8) {
    std::u32string letters = toUtf32(text_);
    for (char32_t letter : toUtf32(utf8)) {
        // The length is taken anew for each letter, so a long paste is cut at the limit: with a
        // limit of 5, "abc" plus "defg" gives "abcde".
        if (canAppend(letter, letters.size())) letters += letter;
    }
    setString(toUtf8(letters));
}

void EditBox::onEditKey(EditKey key) {
    if (key != EditKey::Backspace) return endEditing();
    // Worked on as code points, because dropping the last byte could leave a broken UTF-8
    // sequence.
    std::u32string letters = toUtf32(text_);
    if (!letters.empty()) letters.pop_back();
    setString(toUtf8(letters));
}

void EditBox::onFocusLost() {
    if (!std::exchange(editing_, false)) return;
    unschedule(kBlinkTimer);
    refresh();
    report(onEditingEnded);
}

bool EditBox::canAppend(char32_t letter, std::size_t length) const {
    if (maxLength_ > 0 && static_cast<int>(length) >= maxLength_) return false;
    if (accepts_ == Accepts::Number) return (letter >= U'0' && letter <= U'9') || (letter == U'-' && length == 0);
    // Drops control characters such as tabs and line breaks.
    return letter >= U' ';
}

void EditBox::refresh() {
    label_->setString(text_.empty() ? placeholder_ : text_);
    label_->setOpacity(text_.empty() || !enabled_ ? kPlaceholderOpacity : kOpaque);
    // The label may be showing the placeholder, whose width must not push the caret away from the
    // start.
    const float textWidth = text_.empty() ? 0 : label_->textEnd();

    // A long text slides left while it is edited, to keep its end in view.
    const float room = width() - 2 * kMargin - kCaretWidth;
    // In a box 100 wide, the room is 92.5. A text of 120 starts at 3 - 27.5 = -24.5, which puts
    // the caret at 95.5 and its right edge at 97, just inside the margin.
    const float left = kMargin + (editing_ ? std::min(0.f, room - textWidth) : 0);
    label_->setPosition(left, height() / 2);
    caret_->setPosition(left + textWidth, (height() - caret_->height()) / 2);
    caret_->setVisible(editing_);
    if (editing_) schedule(kBlinkTimer, kBlinkInterval, [this] { blink(); });
}

void EditBox::blink() {
    caret_->setVisible(!caret_->isVisible());
    // This timer is how editing ends when the box gets hidden, so it can take up to one interval.
    if (!isShown()) endEditing();
}

void EditBox::report(std::function<void(EditBox*)> callback) {
    // The callback is a copy and the box is held, because it may clear the one and remove the other.
    ReleasePool::hold(this);
    if (callback) callback(this);
}

}  // namespace engine
