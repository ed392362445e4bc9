#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

/// What an item does when it is activated: any callable, with or without the item as its argument.
class MenuCallback {
public:
    MenuCallback() = default;
    MenuCallback(std::nullptr_t) {}
    template <class Function>
    requires std::is_invocable_v<Function&, MenuItem*> &&
        (!std::is_same_v<Function, MenuCallback>)MenuCallback(Function function)
        : withSender_(std::move(function)) {}
    template <class Function>
    requires std::is_invocable_v<Function&> &&
        (!std::is_invocable_v<Function&, MenuItem*>)MenuCallback(Function function)
        : plain_(std::move(function)) {}

    explicit operator bool() const { return withSender_ || plain_; }
    void operator()(MenuItem* sender) const;

private:
    std::function<void(MenuItem*)> withSender_;
    std::function<void()> plain_;
};

/// A child of a `Menu` that can be pressed. It is hit by its content size and anchored at its centre.
class MenuItem : public Node {
public:
    static MenuItem* create(Size size, MenuCallback callback);
    MenuItem();

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// A finger has come onto the item, or left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    /// Runs the callback if the item is enabled.
    virtual void activate();

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item that shows one of three nodes, by its state, and takes its size from the normal one.
/// The normal node stands in for a missing selected or disabled one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
    void setDisabledImage(Node* image) { replaceImage(disabledImage_, image); }
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Retained<Node>& slot, Node* image);
    void showImageOfState();

    Retained<Node> normalImage_;
    Retained<Node> selectedImage_;
    Retained<Node> disabledImage_;
};

/// An item that shows one of several items, and goes on to the next before each run of its callback.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(std::vector<Retained<MenuItem>> options, MenuCallback callback);
    bool init(std::vector<Retained<MenuItem>> options, MenuCallback callback);

    /// An index without an option is ignored.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return index_; }
    MenuItem* getSelectedOption() const { return options_[index_]; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<Retained<MenuItem>> options_;
    int index_ = 0;
};

}  // namespace engine
