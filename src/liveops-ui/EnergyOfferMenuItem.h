#pragma once

#include "liveops-ui/EnergyMode.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {

class LabelExt;
class SpriteExt;

/// A wide button of the energy dialog that offers one point: "+1" on an energy icon, a caption, and what it costs. It
/// greys every part of itself while disabled.
class EnergyOfferMenuItem : public MenuItemSpriteExt {
public:
    /// The look of one kind of offer. Colours are of the outlines and shadows.
    struct Look {
        const char* normal;
        const char* pressed;
        const char* captionKey;
        Color ink;
        const char* priceIcon;
        const char* disabledPriceIcon;
        float priceIconX;
        /// The price as a number beside its icon; 0 for none.
        int price;
    };

    bool init(const EnergyMode& mode, const Look& look);
    void setEnabled(bool enabled) override;
    void setCaption(const std::string& key);

private:
    void paint();

    const EnergyMode* mode_ = nullptr;
    const Look* look_ = nullptr;
    LabelExt* plusLabel_ = nullptr;
    SpriteExt* energyIcon_ = nullptr;
    LabelExt* captionLabel_ = nullptr;
    SpriteExt* priceIcon_ = nullptr;
    LabelExt* priceLabel_ = nullptr;
};

/// One point for the mode's price in coins.
class EnergyRefillMenuItem : public EnergyOfferMenuItem {
public:
    static EnergyRefillMenuItem* create(const EnergyMode& mode) { return build<EnergyRefillMenuItem>(mode); }
    bool init(const EnergyMode& mode);

private:
    Look look_{};
};

/// One point for a video; its caption says while one is being fetched.
class EnergyVideoMenuItem : public EnergyOfferMenuItem {
public:
    static EnergyVideoMenuItem* create(const EnergyMode& mode) { return build<EnergyVideoMenuItem>(mode); }
    bool init(const EnergyMode& mode);
    void setLoading(bool loading) { setCaption(loading ? "Common.Loading" : "Common.Free"); }
};

}  // namespace plumvale
