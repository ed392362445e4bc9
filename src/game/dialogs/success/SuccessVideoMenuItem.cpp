/*
 * Draws the button that offers coins for a video, with a video icon, a coin icon and the amount
 * over its background. It switches all three between two looks as it is enabled or disabled, and
 * updateTitle changes the amount without touching the look.
 */
#include "game/dialogs/success/SuccessVideoMenuItem.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

// What has to change together when the button changes state.
struct Look {
    const char* videoFrame;
    const char* coinFrame;
    LabelStyle title;
};

constexpr LabelStyle kAmountStyle{.size = 120, .typeface = Typeface::Latin, .fitWidth = 350};
constexpr Look kEnabledLook{
    "Common/icon_video_1.png", "Common/icon_coins_1.png",
    kAmountStyle.outlined(kBlueItemTitleShadowColor, 4).shadowed(kBlueItemTitleOutlineColor, 0, -4)};
constexpr Look kDisabledLook{
    "Common/icon_video_3.png", "Common/icon_coins_3.png",
    kAmountStyle.outlined(kDisableTitleOutlineColor, 4).shadowed(kDisableTitleShadowColor, 0, -4)};

}  // namespace

bool SuccessVideoMenuItem::init(const std::string& title, MenuCallback callback) {
    if (!initWithTitle("GameSuccessLayer/buttonBg_2.png", nullptr, "GameSuccessLayer/buttonBg_3.png", nullptr, nullptr,
                       nullptr, std::move(callback))) {
        return false;
    }
    // The lip along the button's lower edge puts the middle of its face a little higher.
    constexpr Coordinate kFace = kMid + 10;
    videoIcon_ = place(kEnabledLook.videoFrame, this, {670, kFace}, 1);
    videoIcon_->setScale(1.1f);
    coinIcon_ = place(kEnabledLook.coinFrame, this, {130, kFace}, 1);
    coinIcon_->setScale(0.75f);
    // Made last on purpose: setEnabled takes this label as the sign that both icons exist too.
    titleLabel_ = place(makeText(title, kEnabledLook.title), this, {415, kFace}, 1);
    return true;
}

void SuccessVideoMenuItem::updateTitle(const std::string& title) {
    titleLabel_->setString(title);
}

void SuccessVideoMenuItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    // The base class may be enabled or disabled before init has added the contents, and then there
    // is nothing to restyle yet.
    if (!titleLabel_) return;
    const Look& look = enabled ? kEnabledLook : kDisabledLook;
    titleLabel_->setStyle(look.title);
    videoIcon_->setSpriteFrame(look.videoFrame);
    coinIcon_->setSpriteFrame(look.coinFrame);
}

}  // namespace plumvale
