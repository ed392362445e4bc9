#include "engine/input/MenuItem.h"

namespace engine {

void MenuCallback::operator()(MenuItem* sender) const {
    if (withSender_) withSender_(sender);
    if (plain_) plain_();
}

MenuItem* MenuItem::create(Size size, MenuCallback callback) {
    auto* item = make<MenuItem>();
    item->setContentSize(size);
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint(anchor::kCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may remove the item or give it another callback.
    const Retained<MenuItem> alive = this;
    const MenuCallback callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return build<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImageOfState();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImageOfState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImageOfState();
}

void MenuItemSprite::replaceImage(Retained<Node>& slot, Node* image) {
    if (slot == image) return;
    removeChild(slot);
    slot = image;
    if (image) image->setAnchorPoint(anchor::kBottomLeft);
    addChild(image);
    showImageOfState();
}

void MenuItemSprite::showImageOfState() {
    Node* shown = !isEnabled() ? disabledImage_ : isSelected() ? selectedImage_ : normalImage_;
    if (!shown) shown = normalImage_;
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

MenuItemToggle* MenuItemToggle::create(std::vector<Retained<MenuItem>> options, MenuCallback callback) {
    return build<MenuItemToggle>(std::move(options), std::move(callback));
}

bool MenuItemToggle::init(std::vector<Retained<MenuItem>> options, MenuCallback callback) {
    options_ = std::move(options);
    if (options_.empty()) return false;
    setCallback(std::move(callback));
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(options_)) return;
    removeChild(getSelectedOption(), Cleanup::No);
    index_ = index;
    MenuItem* option = getSelectedOption();
    setContentSize(option->getContentSize());
    option->setPosition(center());
    addChild(option);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const auto& option : options_) option->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedOption()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedOption()->unselected();
}

void MenuItemToggle::activate() {
    if (isEnabled()) setSelectedIndex((index_ + 1) % static_cast<int>(options_.size()));
    MenuItem::activate();
}

}  // namespace engine
