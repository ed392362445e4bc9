/*
 * Builds a wide video button with its title on the left and a video icon on the right, and redraws
 * them as its state changes. `setEnabled` and `setLoading` are independent: the first changes the
 * ink and the icon, the second only the text. A caller that wants both changes makes both calls.
 */
#include "ui/video/VideoMenuItem.h"

#include "ui/Kit.h"
#include "ui/layout/IconGap.h"
#include "ui/video/CommonVideoItem.h"

namespace plumvale {
namespace {

constexpr PerLanguage kTitleSize{95, {{lang::Cjk | lang::Vi, 85}, {lang::Th, 105}}};
constexpr float kTitleWidth = 400;
constexpr PerLanguage kTitleLift{10, {{lang::Cjk | lang::Vi, 5}, {lang::Hi, 0}}};
constexpr LabelStyle kBlueInk{.outline = {kBlueItemTitleShadowColor, 4}, .shadow = {kBlueItemTitleOutlineColor, 0, -4}};

}  // namespace

bool VideoMenuItem::init(const std::string& title, MenuCallback callback, Scheme scheme) {
    title_ = title;
    // Settled before `frames()` is called below, which picks the blue or the green frames by it.
    isGreen_ = scheme == Scheme::Green;
    if (!initWithFrames(frames(), units(660), std::move(callback))) return false;
    videoIcon_ = place(getNormalVideoSpriteFrame(), this, {550, kMid});
    titleLabel_ = makeText(title, {.size = kTitleSize, .fitWidth = kTitleWidth, .lineSpacing = inUnits(-8)});
    place(titleLabel_, this, {270, kMid + kTitleLift.current()})->setPerfectHeight(units(180));
    keepOnOneLine(titleLabel_, width());
    keepClearOfIcons(titleLabel_, {videoIcon_}, units(kTitleWidth));
    // Comes last, since it inks the title and sets the icon's frame, and both must exist by then.
    setEnabled(true);
    return true;
}

const char* VideoMenuItem::getNormalVideoSpriteFrame() const {
    return isGreen_ ? kGreenVideoIcon : kBlueVideoIcon;
}

const char* VideoMenuItem::getDisbaleVideoSpriteFrame() const {
    return kDisabledVideoIcon;
}

void VideoMenuItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    inkTitle(titleLabel_, isGreen_ ? kGreenButtonStyle : kBlueInk, enabled);
    if (videoIcon_) videoIcon_->setSpriteFrame(enabled ? getNormalVideoSpriteFrame() : getDisbaleVideoSpriteFrame());
}

void VideoMenuItem::setLoading(bool loading) {
    // `title_` keeps the text, so that the end of loading can bring it back.
    if (titleLabel_) titleLabel_->setString(loading ? gameText("Common.Loading") : title_);
}

}  // namespace plumvale
