#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

/// A tab or a toggle with an off and an on image. A tap does not switch it; its owner does.
class RadioMenuItem : public MenuItemSpriteExt {
public:
    static RadioMenuItem* create(Face off, Face on, MenuCallback callback) {
        return build<RadioMenuItem>(off, on, std::move(callback));
    }
    /// The item has the size of the off image, and starts off.
    bool init(Face off, Face on, MenuCallback callback);

    virtual void switchMenuItem(bool on);
    bool isOn() const { return isOn_; }

protected:
    Node* offNode_ = nullptr;
    Node* onNode_ = nullptr;

private:
    bool isOn_ = false;
};

}  // namespace plumvale
