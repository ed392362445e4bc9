#include "hub/buttons/MainMenuItem.h"

#include <algorithm>

#include "hub/buttons/MapItemTimerLabel.h"
#include "ui/Kit.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PictureFaces.h"
#include "ui/layout/PlateFit.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

constexpr std::string_view kTickKey = "countdown";
constexpr float kVideoCheckSeconds = 5;
constexpr float kRestingScale = 0.9f;
/// In units.
constexpr float kLabelWidth = 220;
constexpr float kTitleY = 72;
/// Drawn as the plate that the buttons' pictures paint under their titles, and no smaller.
constexpr std::string_view kTextPlatePicture = "MainMenuLayer/Button/button_titleBg.png";

constexpr LabelStyle kButtonTitleStyle{.size = {65, {{lang::Cjk | lang::Hi, 60}, {lang::Th, 70}}},
                                       .color = kHubBrick,
                                       .fitWidth = kLabelWidth,
                                       .letterSpacing = -0.5f};

}  // namespace

MainMenuItem::MainMenuItem() : VideoReminderItem(kVideoCheckSeconds) {
    setOriginalScale(kRestingScale);
    listen(kCustomEvent_UpdatedLanguage, [this] { listenUpdatedLanguage(); });
}

Vec2 MainMenuItem::getTitleLabelPosition() const {
    return {width() / 2, units(kTitleY)};
}

// The title

void MainMenuItem::showTitleLabel(const std::string& key) {
    if (!titleLabel_) {
        prepareTextPlate(getTitleLabelPosition());
        // In points, as the label's own raise is.
        const float lift =
            perLanguage(1.f, {{lang::Zh, 0.5f}, {lang::Zht | lang::Ja | lang::Vi | lang::Th, 0}, {lang::Hi, -2}});
        titleLabel_ = place(makeText({}, kButtonTitleStyle), this, getTitleLabelPosition() + Vec2(0, lift));
        letTitleRunAcrossRoom();
    }
    titleLabel_->setVisible(true);
    titleKey_ = key;
    titleLabel_->setString(gameText(key));
    fitTextPlate();
}

void MainMenuItem::hiddenTitleLabel() {
    if (titleLabel_) titleLabel_->setVisible(false);
    fitTextPlate();
}

// The countdown

void MainMenuItem::initTimerLabel() {
    if (timeLabel_) return timeLabel_->setVisible(true);
    timeLabel_ = place(MapItemTimerLabel::create(), this, getTitleLabelPosition());
    timeLabel_->setPerfectWidth(units(kLabelWidth));
}

void MainMenuItem::showTimeLabel() {
    if (!timeLabel_) prepareTextPlate(getTitleLabelPosition());
    initTimerLabel();
    const int seconds = getRemainSeconds();
    timeLabel_->updateTimerLabel(seconds);
    fitTextPlate();
    if (seconds >= 1) startTicking();
}

void MainMenuItem::hiddenTimeLabel() {
    if (timeLabel_) timeLabel_->setVisible(false);
    stopTicking();
    fitTextPlate();
}

bool MainMenuItem::showsFinished() const {
    return timeLabel_ && timeLabel_->isVisible() && timeLabel_->showsFinished();
}

void MainMenuItem::startTicking() {
    // A new schedule replaces the running one.
    schedule(kTickKey, 1, [this] { updateTime(1); });
}

void MainMenuItem::stopTicking() {
    unschedule(kTickKey);
}

void MainMenuItem::updateTime(float) {
    const int seconds = getRemainSeconds();
    if (timeLabel_) timeLabel_->updateTimerLabel(seconds);
    fitTextPlate();
    if (seconds > 0) return;
    stopTicking();
    updateMenuItem();
    if (timeFinishedCallback) timeFinishedCallback();
}

void MainMenuItem::listenUpdatedLanguage() {
    // Labels keep the font that they were made with, so they are made anew.
    if (titleLabel_ && !titleKey_.empty()) {
        const bool wasShown = titleLabel_->isVisible();
        removeChild(std::exchange(titleLabel_, nullptr));
        if (wasShown) showTitleLabel(titleKey_);
    }
    if (timeLabel_) {
        const bool wasShown = timeLabel_->isVisible();
        removeChild(std::exchange(timeLabel_, nullptr));
        if (wasShown) {
            stopTicking();
            showTimeLabel();
        }
    }
}

// The plate under the texts

namespace {

/// Whether the button's picture, which it may hold in a group of the size that it is touched in, paints a plate there.
bool paintsPlateAt(const Node* image, Vec2 at) {
    if (!image) return false;
    const Vec2 inImage = image->toParentTransform().inverse().apply(at);
    if (faceUnder(*image, inImage)) return true;
    const NodeList& held = image->ownChildren();
    return std::any_of(held.begin(), held.end(), [inImage](const Retained<Node>& picture) {
        return faceUnder(*picture, picture->toParentTransform().inverse().apply(inImage)).has_value();
    });
}

/// What a pill centred on a text must hold of it: its box, and its glyphs' ink, outline and the marks above and below
/// its line included, on either side of its middle, as a thick outline or the tail of a g reaches past the box.
Size plateRoomFor(const Node& text) {
    Size room(text.width() * text.getScale(), text.height() * text.getScale());
    if (const std::optional<Rect> ink = inkOf(text)) {
        const Vec2 middle = text.getPosition();
        room.width = std::max(room.width, 2 * std::max(ink->right() - middle.x, middle.x - ink->left()));
        room.height = std::max(room.height, 2 * std::max(ink->top() - middle.y, middle.y - ink->bottom()));
    }
    return room;
}

}  // namespace

void MainMenuItem::prepareTextPlate(Vec2 at) {
    if (paintsPlateAt(getNormalImage(), at)) layTextPlate(at);
}

void MainMenuItem::standTextsOnPlate() {
    layTextPlate(getTitleLabelPosition());
}

void MainMenuItem::layTextPlate(Vec2 at) {
    if (!textPlate_) textPlate_ = place(Scale9SpriteExt::createStretched(kTextPlatePicture, {}), this, at);
}

void MainMenuItem::onEnter() {
    VideoReminderItem::onEnter();
    fitTextPlate();
}

void MainMenuItem::keepTextsWithin(float left, float right) {
    room_ = Room{left, right};
    letTitleRunAcrossRoom();
    fitTextPlate();
}

void MainMenuItem::letTitleRunAcrossRoom() {
    if (!titleLabel_ || !room_) return;
    // In the button's points, at the scale at which it rests, as the room is measured.
    titleLabel_->setWidestLineAtTheFloor((room_->right - room_->left) / getOriginalScale());
}

Node* MainMenuItem::shownText() const {
    Node* shown = nullptr;
    for (Node* text : {static_cast<Node*>(titleLabel_), static_cast<Node*>(timeLabel_)}) {
        if (text && text->isVisible()) shown = text;
    }
    return shown;
}

void MainMenuItem::fitTextPlate() {
    Node* shown = shownText();
    if (textPlate_) textPlate_->setVisible(shown != nullptr);
    if (!shown) return;
    // A plate whose picture is missing keeps the size that it was made with.
    if (textPlate_ && textPlate_->getFrame()) {
        textPlate_->setPreferredSize(plateSizeFor(*textPlate_, textPlate_->getFrame()->size(), plateRoomFor(*shown)));
    }
    // The texts keep to the faces that they were set on, which move with them.
    const float middle = textMiddleFor(*shown);
    if (shown == titleLabel_) titleLabel_->moveAcross(middle);
    if (shown == timeLabel_) timeLabel_->moveAcross(middle);
    if (textPlate_) textPlate_->setPosition(middle, shown->getPosition().y);
}

float MainMenuItem::textMiddleFor(const Node& text) const {
    // A text without a pill keeps to the button's own picture.
    const float middle = width() / 2;
    if (!room_ || !textPlate_) return middle;
    const float halfWidth =
        std::max(text.width() * text.getScaleX(), textPlate_->width() * textPlate_->getScaleX()) / 2;
    // In the parent's points, at the scale at which the button rests: its breathing and wobble pass.
    const float scale = getOriginalScale();
    const float atRest = getPosition().x + (middle - getAnchorPoint().x * width()) * scale;
    const float reach = halfWidth * scale;
    const float leastShift = room_->left + reach - atRest;
    const float mostShift = room_->right - reach - atRest;
    // Where the room is narrower than the pill, the pill keeps to its left side.
    return middle + std::max(leastShift, std::min(0.f, mostShift)) / scale;
}

// The video badge

void MainMenuItem::drawVideoReminder(bool shown) {
    VideoReminderItem::drawVideoReminder(shown);
    setRepeatRemindAction(shown);
}

void MainMenuItem::showClaimsWaiting(int waiting) {
    if (waiting >= 1) {
        showReminder(waiting);
    } else {
        hiddenReminder();
    }
    setRepeatRemindAction(waiting > 0);
    showTimeLabel();
}

}  // namespace plumvale
