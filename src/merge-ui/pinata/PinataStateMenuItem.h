#pragma once

#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class PinataPartyData;
class SpriteExt;

/// One pinata of the party's strip: still ahead, the current one, or broken with a tick.
class PinataStateMenuItem : public MenuItemSpriteExt {
public:
    static PinataStateMenuItem* create(int index, MenuCallback callback) {
        return build<PinataStateMenuItem>(index, std::move(callback));
    }
    PinataStateMenuItem();
    ~PinataStateMenuItem() override;
    virtual bool init(int index, MenuCallback callback);

    virtual int getIndex() const { return index_; }
    void updateMenuItem();
    bool isMarked() const;

private:
    void updateBgSprite();
    void showMark();
    void hideMark();

    Retained<PinataPartyData> party_;
    int index_ = 0;
    SpriteExt* bgSprite_ = nullptr;
    SpriteExt* pinataSprite_ = nullptr;
    SpriteExt* markSprite_ = nullptr;
};

}  // namespace plumvale
