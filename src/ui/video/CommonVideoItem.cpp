/*
 * Runs a button that has an icon and one of three faces: a title, a loading notice or a countdown.
 * The labels are made when first needed and then kept. showFace leaves one of them visible,
 * changes the icon, and sets the enabled state and the reminder to suit. placeFace then fits the
 * label between icon and badge, and does so again when a visible title changes or the button
 * enters the scene.
 */
#include "ui/video/CommonVideoItem.h"

#include "ui/Kit.h"
#include "ui/layout/IconGap.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

// What differs between the small and the big buttons. The constants below fill the fields by
// position, so their order matters.
struct Build {
    float iconScale, iconX, titleSize, titleOffsetX, reservedWidth, timeSize;
    Vec2 reminderOffset;
};
constexpr Build kSmall{0.8f, 95, 100, 65, 200, 80, {25, 20}};
constexpr Build kBig{1, 120, 110, 80, 250, 95, {40, 20}};

struct Scheme {
    const char* icon;
    Color shadow, outline;
};
constexpr Scheme kGreen{kGreenVideoIcon, kGreenItemTitleShadowColor, kGreenItemTitleOutlineColor};
constexpr Scheme kBlue{kBlueVideoIcon, kBlueItemTitleShadowColor, kBlueItemTitleShadowColor};

constexpr float kSpinSeconds = 2;
/// The loading icon spins, and its corners sweep out as far as its diagonal: at this scale of the video icon's it keeps
/// about to the room that the video icon takes at rest.
constexpr float kSpinnerScale = 0.7f;

// Joins one colour scheme with one size. Fields not named here, such as the title and the disabled
// icon, keep their defaults.
VideoItemOptions optionsOf(const ButtonFrames& frames, const Scheme& scheme, const Build& build, float width) {
    return {.frames = frames,
            .iconFrameName = scheme.icon,
            .iconScale = build.iconScale,
            .iconPositionX = build.iconX,
            .titleFontSize = build.titleSize,
            .titleOffsetX = build.titleOffsetX,
            .titleShadowColor = scheme.shadow,
            .titleOutlineColor = scheme.outline,
            .titleReservedWidth = build.reservedWidth,
            .timeFontSize = build.timeSize,
            .reminderOffset = build.reminderOffset,
            .width = width};
}

}  // namespace

CommonVideoItem* CommonVideoItem::createGreenSmall(MenuCallback callback, float width) {
    return create(std::move(callback), optionsOf(button_frames::kGreenSmall, kGreen, kSmall, width));
}

CommonVideoItem* CommonVideoItem::createGreenBig(MenuCallback callback, float width, std::string title) {
    VideoItemOptions options = optionsOf(button_frames::kGreenBig, kGreen, kBig, width);
    options.title = std::move(title);
    return create(std::move(callback), std::move(options));
}

CommonVideoItem* CommonVideoItem::createBlueSmall(MenuCallback callback, float width) {
    return create(std::move(callback), optionsOf(button_frames::kBlueSmall, kBlue, kSmall, width));
}

CommonVideoItem* CommonVideoItem::createBlueBig(MenuCallback callback, float width) {
    return create(std::move(callback), optionsOf(button_frames::kBlueBig, kBlue, kBig, width));
}

bool CommonVideoItem::init(MenuCallback callback, VideoItemOptions options) {
    options_ = std::move(options);
    // Settled here, because showTitle makes its label from the stored title.
    if (options_.title.empty()) options_.title = gameText("Common.Free");
    if (!initWithFrames(options_.frames, units(options_.width), std::move(callback))) return false;
    // showFace uses the icon unchecked, so faces may be shown only after init has succeeded.
    iconSprite_ = place(options_.iconFrameName, this, {options_.iconPositionX, kMid});
    iconSprite_->setScale(options_.iconScale);
    return true;
}

// Faces

void CommonVideoItem::showTitle(bool enabled) {
    // The label comes with the disabled style and must exist before showFace, whose setEnabled
    // call inks it for its state.
    if (!titleLabel_) titleLabel_ = addCaption(options_.title);
    showFace(titleLabel_, enabled ? options_.iconFrameName : options_.disableIconFrameName, enabled);
}

void CommonVideoItem::setTitleString(const std::string& title) {
    if (title == options_.title) return;
    options_.title = title;
    // Before the first showTitle the stored text is enough, as the label will be made from it.
    if (!titleLabel_) return;
    titleLabel_->setString(title);
    // A hidden title waits: showFace fits it when it next comes up.
    if (titleLabel_->isVisible()) placeFace(titleLabel_);
}

void CommonVideoItem::showLoading() {
    if (!loadingLabel_) loadingLabel_ = addCaption(gameText("Common.Loading"));
    showFace(loadingLabel_, "Common/loading.png", false);
}

void CommonVideoItem::showCD() {
    showFace(timeLabel(), "Common/cd.png", false);
}

void CommonVideoItem::showFace(LabelExt* label, const std::string& iconFrame, bool enabled) {
    for (LabelExt* face : {titleLabel_, loadingLabel_, timeLabel_}) {
        if (face) face->setVisible(face == label);
    }

    iconSprite_->setSpriteFrame(iconFrame);
    const bool isLoading = label == loadingLabel_;
    // A small button's icon goes from 0.8 to 0.8 * 0.7 = 0.56 while it loads.
    iconSprite_->setScale(isLoading ? options_.iconScale * kSpinnerScale : options_.iconScale);
    if (!isLoading) {
        // The endless spin has to be stopped and the angle reset, or the next icon would turn too
        // or stand tilted.
        iconSprite_->stopAllActions();
        iconSprite_->setRotation(0);
    } else if (iconSprite_->runningActionCount() == 0) {
        // Started only when the icon runs no action, so repeated calls do not stack spins and
        // speed it up.
        iconSprite_->run(act::forever(act::rotateBy(kSpinSeconds, 360)));
    }

    // Comes before placeFace, which asks isEnabled whether the badge needs room.
    setEnabled(enabled);
    setRepeatBonuceAction(enabled);
    if (enabled) {
        showReminder();
    } else {
        hiddenReminder();
    }
    // Last, since the fit depends on the icon's frame and scale and on the reminder, all set
    // above.
    placeFace(label);
}

void CommonVideoItem::placeFace(LabelExt* label) {
    // The badge makes way at the corner for the accents of a long title before the title shrinks for it.
    moveReminder();
    // While it spins, the icon counts with all the room it sweeps, so the fit does not depend on
    // the angle of the moment.
    const Node& icon = label == loadingLabel_ ? *sweptBy(*iconSprite_) : *iconSprite_;
    keepBetweenIcons(label, icon, isEnabled() ? getReminderNode() : nullptr, {width(), height()}, getTitlePosition().x,
                     getTitlePreferredWidth());
}

void CommonVideoItem::onEnter() {
    StretchedButton::onEnter();
    // Shown at its size at last, the face's text may have grown back to the smallest size that reads.
    for (LabelExt* face : {titleLabel_, loadingLabel_, timeLabel_}) {
        if (face && face->isVisible()) placeFace(face);
    }
}

void CommonVideoItem::setEnabled(bool enabled) {
    MenuItemSpriteExt::setEnabled(enabled);
    // Only the title changes its look with the state; the other two faces are shown disabled and
    // keep the style they were made with.
    inkTitle(titleLabel_, {.outline = {options_.titleOutlineColor, 4}, .shadow = {options_.titleShadowColor, 0, -4}},
             enabled);
}

// Labels

LabelExt* CommonVideoItem::addCaption(const std::string& text) {
    LabelExt* label = makeText(text, kDisabledButtonStyle.sized(options_.titleFontSize).inFace(Typeface::Balanced));
    label->setPerfectWidth(getTitlePreferredWidth());
    return place(label, this, getTitlePosition());
}

LabelExt* CommonVideoItem::timeLabel() {
    if (!timeLabel_) {
        // The starting text, which showCD shows if no time has been set yet.
        timeLabel_ = makeText("00:00", kDisabledButtonStyle.sized(options_.timeFontSize).inFace(Typeface::Latin));
        place(timeLabel_, this, getTimePosition())->setPerfectWidth(getTitlePreferredWidth());
    }
    return timeLabel_;
}

void CommonVideoItem::updateTimeLabel(int seconds) {
    timeLabel()->setString(CommonUtil::secondsFormatting(seconds, true));
}

Vec2 CommonVideoItem::getTitlePosition() const {
    // Right of the middle by the build's offset, and raised by 10 units, or by 5 for the Cjk
    // languages and Vietnamese; Hindi is not raised.
    return center() + units(options_.titleOffsetX, perLanguage(10, {{lang::Cjk | lang::Vi, 5}, {lang::Hi, 0}}));
}

Vec2 CommonVideoItem::getTimePosition() const {
    return center() + units(options_.titleOffsetX, 10);
}

float CommonVideoItem::getTitlePreferredWidth() const {
    // A small button 600 units wide reserves 200 and leaves its text 400.
    return units(options_.width - options_.titleReservedWidth);
}

Vec2 CommonVideoItem::getReminderPosition() const {
    // Counted inwards from the top right corner: 25 left and 20 down on a small button.
    return Vec2(width(), height()) - units(options_.reminderOffset);
}

}  // namespace plumvale
