#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class LabelExt;
class SpriteExt;

/// The success screen's video button: a coin, the amount that the video pays and a film. It is grey while disabled.
class SuccessVideoMenuItem : public MenuItemSpriteExt {
public:
    static SuccessVideoMenuItem* create(const std::string& title, MenuCallback callback) {
        return build<SuccessVideoMenuItem>(title, std::move(callback));
    }
    bool init(const std::string& title, MenuCallback callback);

    void updateTitle(const std::string& title);
    void setEnabled(bool enabled) override;

private:
    LabelExt* titleLabel_ = nullptr;
    SpriteExt* videoIcon_ = nullptr;
    SpriteExt* coinIcon_ = nullptr;
};

}  // namespace plumvale
