#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class SpriteExt;

/// A button with an icon for on and one for off. It starts on; a tap does not switch it, its owner does.
class SwitchMenuItem : public MenuItemSpriteExt {
public:
    static SwitchMenuItem* create(const std::string& normalFrame, const std::string& selectedFrame,
                                  const std::string& onIconFrame, const std::string& offIconFrame,
                                  MenuCallback callback) {
        return build<SwitchMenuItem>(normalFrame, selectedFrame, onIconFrame, offIconFrame, std::move(callback));
    }
    bool init(const std::string& normalFrame, const std::string& selectedFrame, const std::string& onIconFrame,
              const std::string& offIconFrame, MenuCallback callback);

    void switchFlag(bool on);
    bool isOn() const { return isOn_; }

private:
    bool isOn_ = true;
    std::string onIconFrame_;
    std::string offIconFrame_;
    SpriteExt* icon_ = nullptr;
};

}  // namespace plumvale
