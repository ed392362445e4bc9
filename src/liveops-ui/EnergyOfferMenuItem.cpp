/*
 * Builds the wide buttons that offer one point of energy, either for coins or for a video. A
 * shared `init` lays out the parts from a mode and a look, and `paint` colours them for the
 * enabled or disabled state. The two subclasses differ only in the look that they pass in.
 */
#include "liveops-ui/EnergyOfferMenuItem.h"

#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kWidth = 1210;
constexpr Color kRed{164, 12, 12}, kGrey{116, 116, 116}, kGreen{58, 152, 6}, kBlue{45, 101, 245};
constexpr float kIconX = 170, kIconY = 140, kRowY = 145, kCaptionX = 300, kPriceX = 910;

// The closing 0 is the price, which differs by mode and is filled in by the refill button's
// `init`.
constexpr EnergyOfferMenuItem::Look kRefillLook{
    "Common/buttonBg_5_1.png", "Common/buttonBg_5_2.png", "Common.Buy", kGreen,
    "icon_coin_1.png",         "icon_coin_2.png",         820,          0};
constexpr EnergyOfferMenuItem::Look kVideoLook{
    "Common/buttonBg_6_1.png", "Common/buttonBg_6_2.png", "Common.Free", kBlue,
    "icon_video_1.png",        "icon_video_2.png",        1000,          0};

// Takes the style by value, so the shared constants below stay without ink and can be inked anew
// at each repaint.
LabelStyle inked(LabelStyle style, Color ink, float width) {
    return style.outlined(ink, width).shadowed(ink, 0, -4);
}

constexpr LabelStyle kPlusStyle{.size = 90, .typeface = Typeface::Latin};
// The caption starts at x 300 and is fitted to 480, so it ends by 780, ahead of the nearest price
// icon at 820.
constexpr LabelStyle kCaptionStyle{
    .size = {110, {{Ru, 85}, {Pt, 95}, {Es | Vi | Tr | Hi | Id, 100}, {De | Fr | It, 90}, {Th, 130}}},
    .fitWidth = 480,
    .align = HAlign::Left};
constexpr LabelStyle kPriceStyle{.size = 120, .typeface = Typeface::Latin, .align = HAlign::Left};

}  // namespace

// Only pointers to the mode and the look are kept, so both must outlive the button.
bool EnergyOfferMenuItem::init(const EnergyMode& mode, const Look& look) {
    mode_ = &mode;
    look_ = &look;
    if (!initWithScale9Sprite(look.normal, look.pressed, "Common/buttonBg_9.png", units(kWidth), nullptr)) return false;
    const std::string frames = mode.alertFrames;
    energyIcon_ = place(frames + "energy_2.png", this, {kIconX, kIconY}, 1);
    plusLabel_ = place(makeText("+1", kPlusStyle), this, {kIconX, kIconY}, 2);
    const float captionY = perLanguage(kRowY, {{Hi, 130}});
    captionLabel_ = place(makeText({}, kCaptionStyle), this, {kCaptionX, captionY}, {anchor::kLeft, 2});
    priceIcon_ = place(frames + look.priceIcon, this, {look.priceIconX, kRowY}, 1);
    // A look with price 0 gets no price label, and `priceLabel_` stays unset.
    if (look.price > 0) {
        priceLabel_ =
            place(makeText(std::to_string(look.price), kPriceStyle), this, {kPriceX, kRowY}, {anchor::kLeft, 2});
    }
    setCaption(look.captionKey);
    // Does the first paint, which gives the labels their ink; it must follow the creation of all
    // the parts.
    setEnabled(true);
    return true;
}

// Needs the label that `init` creates. The colours are unaffected, so no repaint follows.
void EnergyOfferMenuItem::setCaption(const std::string& key) {
    captionLabel_->setString(gameText(key));
}

void EnergyOfferMenuItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    // Without a look there is nothing to paint yet.
    if (look_) paint();
}

// Sets every part from the current state, so it can be repeated in any order of enabling and
// disabling.
void EnergyOfferMenuItem::paint() {
    const bool enabled = isEnabled();
    const std::string frames = mode_->alertFrames;
    plusLabel_->setStyle(inked(kPlusStyle, enabled ? kRed : kGrey, 6));
    energyIcon_->setSpriteFrame(frames + (enabled ? "energy_2.png" : "energy_3.png"));
    captionLabel_->setStyle(inked(kCaptionStyle, enabled ? look_->ink : kGrey, 8));
    priceIcon_->setSpriteFrame(frames + (enabled ? look_->priceIcon : look_->disabledPriceIcon));
    if (priceLabel_) priceLabel_->setStyle(inked(kPriceStyle, enabled ? look_->ink : kGrey, 8));
}

// The look is copied into a member because the price must be changed and the base keeps a pointer
// to it; a local copy would be gone after this call.
bool EnergyRefillMenuItem::init(const EnergyMode& mode) {
    look_ = kRefillLook;
    look_.price = mode.price;
    return EnergyOfferMenuItem::init(mode, look_);
}

bool EnergyVideoMenuItem::init(const EnergyMode& mode) {
    // The constant can be passed directly, as it lives for the whole run and its price of 0 is
    // right for a free offer.
    return EnergyOfferMenuItem::init(mode, kVideoLook);
}

}  // namespace plumvale
