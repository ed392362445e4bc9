/*
 * Builds buttons from images, titles and a badge, and animates them by their scale. The `create`
 * forms end in one of three init methods, which hand the images to `MenuItemSprite`. Press,
 * breathing and wobble all write the same scale, each under its own tag, so a press stops the
 * others and the end of the spring starts them again if they are switched on. Changes of state
 * also choose which title is visible.
 */
#include "ui/menus/MenuItemSpriteExt.h"

#include "engine/action/Actions.h"
#include "platform/sound/SoundManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

constexpr int kReminderZOrder = 100;
constexpr float kPressSeconds = 0.1f;
constexpr float kRemindPauseSeconds = 2;

// One leg of a motion: how long it takes, and where it ends as an offset from the original scale,
// not from the leg before. Both tables end at 0, which leaves the button at its original scale.
struct Swing {
    float seconds;
    float amount;
};
/// In multiples of the press's depth.
constexpr Swing kSpringBack[] = {{0.1f, 1.5f}, {0.08f, -0.75f}, {0.06f, 0.35f}, {0.04f, 0}};
/// How much wider and lower the button gets.
constexpr Swing kWobble[] = {{0.2f, -0.15f},   {0.175f, 0.125f}, {0.15f, -0.1f}, {0.15f, 0.075f},
                             {0.125f, -0.05f}, {0.125f, 0.025f}, {0.1f, 0}};

// Width and height change by opposite shares: at scale 1, an amount of -0.15 gives 0.85 wide and
// 1.15 high.
Action* squash(float seconds, float scale, float amount) {
    return act::scaleTo(seconds, scale * (1 + amount), scale * (1 - amount));
}

}  // namespace

// The result owns the callback and calls it without a check, so it has to be given one that can be
// called.
MenuCallback withClick(MenuCallback callback) {
    return [callback = std::move(callback)](MenuItem* sender) {
        SoundManager::playEffect(SoundEffect::ButtonClick);
        callback(sender);
    };
}

// Building

MenuItemSpriteExt::Face::Face(const std::string& frameName)
    : node(frameName.empty() ? nullptr : SpriteExt::create(frameName)) {}

MenuItemSpriteExt::MenuItemSpriteExt() = default;

MenuItemSpriteExt* MenuItemSpriteExt::create(Face image, MenuCallback callback, Size minimumSize) {
    auto* button = make<MenuItemSpriteExt>();
    button->initWithImage(image, std::move(callback), minimumSize);
    return button;
}

MenuItemSpriteExt* MenuItemSpriteExt::create(Face normal, Face selected, MenuCallback callback) {
    return create(normal, selected, {}, std::move(callback));
}

// A button without titles is a titled one whose title faces are empty, so both kinds share one way
// of being built.
MenuItemSpriteExt* MenuItemSpriteExt::create(Face normal, Face selected, Face disabled, MenuCallback callback) {
    return createWithTitle(normal, selected, disabled, {}, {}, {}, std::move(callback));
}

MenuItemSpriteExt* MenuItemSpriteExt::createWithTitle(Face normal, Face title, MenuCallback callback) {
    return createWithTitle(normal, {}, {}, title, {}, {}, std::move(callback));
}

MenuItemSpriteExt* MenuItemSpriteExt::createWithTitle(Face normal, Face selected, Face normalTitle, Face selectedTitle,
                                                      MenuCallback callback) {
    return createWithTitle(normal, selected, {}, normalTitle, selectedTitle, {}, std::move(callback));
}

MenuItemSpriteExt* MenuItemSpriteExt::createWithTitle(Face normal, Face selected, Face disabled, Face normalTitle,
                                                      Face selectedTitle, Face disabledTitle, MenuCallback callback) {
    auto* button = make<MenuItemSpriteExt>();
    button->initWithTitle(normal, selected, disabled, normalTitle, selectedTitle, disabledTitle, std::move(callback));
    return button;
}

MenuItemSpriteExt* MenuItemSpriteExt::createWithScale9Sprite(const std::string& normal, const std::string& selected,
                                                             const std::string& disabled, float width,
                                                             MenuCallback callback) {
    auto* button = make<MenuItemSpriteExt>();
    button->initWithScale9Sprite(normal, selected, disabled, width, std::move(callback));
    return button;
}

bool MenuItemSpriteExt::initWithImage(Face image, MenuCallback callback, Size minimumSize) {
    // Without an image the touch area is the minimum size alone.
    const Size own = image.node ? image.node->getContentSize() : Size();
    Node* touchArea = makeGroup();
    // Each side is chosen by itself: an image of 40 by 30 with a minimum of 60 by 20 gives 60 by
    // 30. The group, not the image, becomes the button's normal image.
    touchArea->setContentSize({std::max(minimumSize.width, own.width), std::max(minimumSize.height, own.height)});
    place(image.node, touchArea);
    return MenuItemSprite::init(touchArea, nullptr, nullptr, std::move(callback));
}

bool MenuItemSpriteExt::initWithTitle(Face normal, Face selected, Face disabled, Face normalTitle, Face selectedTitle,
                                      Face disabledTitle, MenuCallback callback) {
    // The images go first, because the titles are placed about the button's centre.
    MenuItemSprite::init(normal.node, selected.node, disabled.node, std::move(callback));
    setNormalTitle(normalTitle.node);
    setSelectedTitle(selectedTitle.node);
    setDisabledTitle(disabledTitle.node);
    return true;
}

bool MenuItemSpriteExt::initWithScale9Sprite(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, float width, MenuCallback callback) {
    const auto stretched = [width](const std::string& frameName) -> Node* {
        if (frameName.empty()) return nullptr;
        auto* image = Scale9SpriteExt::createStretched(frameName, {width, 0});
        // A frame that cannot be found counts as an image left out, just like an empty name.
        return image->getFrame() ? image : nullptr;
    };
    return MenuItemSprite::init(stretched(normal), stretched(selected), stretched(disabled), std::move(callback));
}

// Titles

void MenuItemSpriteExt::replaceTitle(Retained<Node>& slot, Node* title) {
    // Setting the title that is already there must not take it out and add it again.
    if (slot == title) return;
    removeChild(slot);
    // A null title passes through `place` and leaves the slot empty, which is how a title is
    // removed.
    slot = place(title, this, center() + titlePositionOffset_);
    updateTitlesVisibility();
}

void MenuItemSpriteExt::setTitlePositionOffset(Vec2 offset) {
    titlePositionOffset_ = offset;
    // Hidden titles are moved too, so they stand right when a change of state shows them.
    for (Node* title : {normalTitle_, selectedTitle_, disabledTitle_}) {
        if (title) title->setPosition(center() + offset);
    }
}

void MenuItemSpriteExt::updateTitlesVisibility() {
    // With neither a title for the state nor a normal one, this stays null and every title is
    // hidden.
    Node* shown = !isEnabled() ? disabledTitle_ : isSelected() ? selectedTitle_ : normalTitle_;
    if (!shown) shown = normalTitle_;
    for (Node* title : {normalTitle_, selectedTitle_, disabledTitle_}) {
        if (title) title->setVisible(title == shown);
    }
}

// States

void MenuItemSpriteExt::selected() {
    MenuItemSprite::selected();
    updateTitlesVisibility();
    // With the zoom off, a press leaves breathing and wobble running, so there is nothing to start
    // again on release.
    if (!zoomActionEnable_) return;
    stopMotion();
    // With the default depth of 0.08 and an original scale of 1, the button shrinks to 0.92.
    run(act::scaleTo(kPressSeconds, originalScale_ * (1 - selectedScaleOffset_)), kMenuItemZoomActionTag);
}

void MenuItemSpriteExt::unselected() {
    MenuItemSprite::unselected();
    updateTitlesVisibility();
    if (!zoomActionEnable_) return;
    stopMotion();
    act::List spring;
    // At the default depth the scale goes to 1.12, 0.94, 1.028 and back to 1, in 0.28 seconds
    // altogether.
    for (const auto [seconds, amount] : kSpringBack) {
        spring.emplace_back(act::scaleTo(seconds, originalScale_ * (1 + amount * selectedScaleOffset_)));
    }
    // The press has stopped both motions. They start only now, since they would pull at the scale
    // during the spring; each checks its own switch.
    spring.emplace_back(act::call([this] {
        runBounceAction();
        runRemindAction();
    }));
    run(act::sequence(std::move(spring)), kMenuItemZoomActionTag);
}

void MenuItemSpriteExt::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItemSprite::setEnabled(enabled);
    updateTitlesVisibility();
}

void MenuItemSpriteExt::onEnter() {
    MenuItemSprite::onEnter();
    // Breathing may have been switched on before the button was on show. If it is running already,
    // this does nothing.
    runBounceAction();
}

// Motion

void MenuItemSpriteExt::stopMotion() {
    for (const int tag : {kMenuItemBounceActionTag, kMenuItemRemindActionTag, kMenuItemZoomActionTag}) {
        stopActionByTag(tag);
    }
}

void MenuItemSpriteExt::setOriginalScale(float scale) {
    originalScale_ = scale;
    setScale(scale);
    // Breathing that has started would pull the button back to its old scale.
    stopActionByTag(kMenuItemBounceActionTag);
    // Starts nothing while an action with the breathing tag exists, so the old one has to be
    // stopped first.
    runBounceAction();
}

void MenuItemSpriteExt::resetScale() {
    stopActionByTag(kMenuItemZoomActionTag);
    setScale(originalScale_);
}

void MenuItemSpriteExt::setRepeatBonuceAction(bool on) {
    repeatBonuceAction_ = on;
    if (on) return runBounceAction();
    stopActionByTag(kMenuItemBounceActionTag);
    // Breathing may have been stopped halfway, with the button still out of shape.
    setScale(originalScale_);
}

// Does nothing if breathing is off, the button is pressed or breathing already runs, so it can be
// called at any time. Scale, depth and time are read once at the start; a new depth or time shows
// only when breathing starts again.
void MenuItemSpriteExt::runBounceAction() {
    if (!repeatBonuceAction_ || isSelected() || getActionByTag(kMenuItemBounceActionTag)) return;
    // By default the button goes to 0.98 wide and 1.02 high, then the reverse, in 0.8 seconds each
    // way.
    run(act::forever(act::sequence(act::sineInOut(squash(bounceActionTime_, originalScale_, -bounceActionOffset_)),
                                   act::sineInOut(squash(bounceActionTime_, originalScale_, bounceActionOffset_)))),
        kMenuItemBounceActionTag);
}

void MenuItemSpriteExt::setRepeatRemindAction(bool on) {
    // `std::exchange` gives back the old value, so a repeated call leaves a running wobble
    // undisturbed.
    if (std::exchange(repeatRemindAction_, on) == on) return;
    stopActionByTag(kMenuItemRemindActionTag);
    setScale(originalScale_);
    runRemindAction();
}

void MenuItemSpriteExt::runRemindAction() {
    if (!repeatRemindAction_ || isSelected() || getActionByTag(kMenuItemRemindActionTag)) return;
    // The pause comes first in each round, so a wobble starts 2 seconds after the call. The legs
    // take 1.025 seconds, which makes a round of about 3.
    act::List wobble{act::delay(kRemindPauseSeconds)};
    for (const auto [seconds, amount] : kWobble) wobble.emplace_back(squash(seconds, originalScale_, amount));
    run(act::forever(act::sequence(std::move(wobble))), kMenuItemRemindActionTag);
}

// The badge

void MenuItemSpriteExt::showReminder(int count) {
    // One badge node serves all three forms: it is made at the first showing and kept from then
    // on.
    if (!reminderNode_) attachReminder(ReminderNode::create(count));
    reminderNode_->setNum(count, false);
    reminderNode_->setVisible(true);
}

void MenuItemSpriteExt::showReminder() {
    if (!reminderNode_) attachReminder(ReminderNode::createDefault());
    // The badge may have been made as a count or a dot, so the style is set even when it exists
    // already.
    reminderNode_->setStyle(ReminderNode::Style::Default);
    reminderNode_->setVisible(true);
}

void MenuItemSpriteExt::showDotReminder() {
    if (!reminderNode_) attachReminder(ReminderNode::createDot());
    reminderNode_->setStyle(ReminderNode::Style::Dot);
    reminderNode_->setVisible(true);
}

void MenuItemSpriteExt::hiddenReminder() {
    if (reminderNode_) reminderNode_->setVisible(false);
}

void MenuItemSpriteExt::setReminderOffset(Vec2 offset) {
    reminderOffset_ = offset;
    moveReminder();
}

void MenuItemSpriteExt::moveReminder() {
    // Without a badge the offset is only remembered, and `attachReminder` applies it later.
    if (reminderNode_) reminderNode_->setPosition(getReminderPosition() + reminderOffset_);
}

void MenuItemSpriteExt::attachReminder(ReminderNode* reminder) {
    // The badge's centre goes onto this point, by default the button's top right corner. The scale
    // is read only here, while `moveReminder` can renew the position.
    reminderNode_ = place(reminder, this, getReminderPosition() + reminderOffset_, kReminderZOrder);
    reminderNode_->setScale(getReminderScale());
}

}  // namespace plumvale
