#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
class MenuItem;
class Skeleton;
}  // namespace engine

namespace plumvale {

class MenuItemSpriteExt;
class Scale9SpriteExt;
class SpriteExt;
class TipNode;

/// The bar across the top of the daily bonus that counts the month's claims, with the four monthly gifts on it: a
/// tap on one shows what it holds and how many claims are still needed. It only reads the daily bonus.
class DailyBonusProgress : public Node {
public:
    /// The bar's length in units, which the month's thirty claims fill.
    static constexpr int kFillWidth = 1270;

    static DailyBonusProgress* create() { return build<DailyBonusProgress>(); }
    bool init();

    void updateProgress(bool animated);
    void updateGiftState();
    void onGiftTouch(MenuItem* gift);
    void showRewardPreview(int giftDay);
    void hideRewardPreview();
    /// Whether the gifts answer a tap: not while the dialog is busy with a claim.
    void setGiftsEnabled(bool enabled);
    /// The gift's box, which takes the gift's place on the bar; null without its skeleton.
    Skeleton* getGiftAnimation(int giftDay);
    /// The end of the fill, in the parent's space.
    Vec2 getProgressPosition() const;

    /// In world space.
    bool isOnGift(Vec2 point) const;
    /// The open preview's gift day, 0 for none.
    int getPreviewGiftDay() const;
    /// In units.
    float getFillWidth() const;
    MenuItemSpriteExt* getGiftButton(int giftDay) const;
    SpriteExt* getCollectedMark(int giftDay) const;

private:
    float giftX(int giftDay) const;
    float targetFillWidth(int claims) const;

    Menu* menu_ = nullptr;
    std::map<int, MenuItemSpriteExt*> giftButtons_;
    std::map<int, SpriteExt*> collectedMarks_;
    TipNode* preview_ = nullptr;
    Scale9SpriteExt* fill_ = nullptr;
};

}  // namespace plumvale
