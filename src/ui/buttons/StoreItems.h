#pragma once

#include "ui/buttons/StretchedButton.h"

// The buttons of the selling screens. They know nothing of purchases, and all their widths are in units.

namespace plumvale {

class SpriteExt;

struct IAPItemOptions {
    ButtonFrames frames = button_frames::kGreenSmall;
    float width = 0;
    float textScale = 1;
};

/// The purchase button: a price and, for an offer, the full price struck through above it.
class CommonIAPItem : public StretchedButton {
public:
    static CommonIAPItem* create(MenuCallback callback, const IAPItemOptions& options) {
        return build<CommonIAPItem>(std::move(callback), options);
    }
    static CommonIAPItem* create(MenuCallback callback, float width) { return createSmall(std::move(callback), width); }
    static CommonIAPItem* createSmall(MenuCallback callback, float width);
    static CommonIAPItem* createMedium(MenuCallback callback, float width);
    static CommonIAPItem* createBig(MenuCallback callback, float width);
    bool init(MenuCallback callback, const IAPItemOptions& options);

    void updatePrice(const std::string& price, const std::string& fullPrice = {});
    void setPricePerfectWidth(float width);
    /// The price, from the button's middle, keeps clear of a badge set at the button's right, as it grows.
    void keepPriceClearOf(const Node& badge);

private:
    void createFullPrice();

    float textScale_ = 1;
    float pricePerfectWidth_ = -1;
    LabelExt* priceLabel_ = nullptr;
    LabelExt* fullPriceLabel_ = nullptr;
    SpriteExt* strikeLine_ = nullptr;
};

/// The button of a free gift in a sale, which can show a lock.
class StoreFreeItem : public StretchedButton {
public:
    static StoreFreeItem* create(MenuCallback callback, float width) {
        return build<StoreFreeItem>(std::move(callback), width);
    }
    bool init(MenuCallback callback, float width);

    void setLocked();
    void setUnlocked();
    /// Until the next lock or unlock, which fit the text to the room that they leave.
    void setLabelPerfectWidth(float width);
    void onEnter() override;

private:
    LabelExt* freeLabel_ = nullptr;
    SpriteExt* lockSprite_ = nullptr;
};

/// A price beside a lock, for what cannot be bought yet.
class StoreLockedIAPItem : public StretchedButton {
public:
    static StoreLockedIAPItem* create(MenuCallback callback, float width) {
        return build<StoreLockedIAPItem>(std::move(callback), width);
    }
    bool init(MenuCallback callback, float width);

    void updatePrice(const std::string& price);

private:
    LabelExt* priceLabel_ = nullptr;
    SpriteExt* lockSprite_ = nullptr;
};

}  // namespace plumvale
