#pragma once

#include "ui/buttons/StretchedButton.h"

namespace plumvale {

class SpriteExt;

inline constexpr const char* kBlueVideoIcon = "Common/icon_video_1.png";
inline constexpr const char* kGreenVideoIcon = "Common/icon_video_2.png";
inline constexpr const char* kDisabledVideoIcon = "Common/icon_video_3.png";

/// Lengths are in units.
struct VideoItemOptions {
    ButtonFrames frames{};
    std::string iconFrameName{};
    std::string disableIconFrameName = kDisabledVideoIcon;
    float iconScale = 1;
    float iconPositionX = 0;
    /// Empty stands for "Free".
    std::string title{};
    float titleFontSize = 0;
    float titleOffsetX = 0;
    Color titleShadowColor = color::kBlack;
    Color titleOutlineColor = color::kBlack;
    /// The part of the width that the texts may not use.
    float titleReservedWidth = 200;
    float timeFontSize = 0;
    /// Inwards from the top right corner.
    Vec2 reminderOffset{};
    float width = 500;
};

/// A video button with three faces: its title, loading, and a cool-down clock. It shows none until it is told to,
/// which a `RewardedVideo` does. Widths are in units.
class CommonVideoItem : public StretchedButton {
public:
    static CommonVideoItem* create(MenuCallback callback, VideoItemOptions options) {
        return build<CommonVideoItem>(std::move(callback), std::move(options));
    }
    static CommonVideoItem* createGreenSmall(MenuCallback callback, float width);
    /// An empty title stands for "Free".
    static CommonVideoItem* createGreenBig(MenuCallback callback, float width, std::string title = {});
    static CommonVideoItem* createBlueSmall(MenuCallback callback, float width);
    static CommonVideoItem* createBlueBig(MenuCallback callback, float width);
    bool init(MenuCallback callback, VideoItemOptions options);

    void showTitle(bool enabled);
    void setTitleString(const std::string& title);
    void showLoading();
    void showCD();
    void updateTimeLabel(int seconds);
    void setEnabled(bool enabled) override;
    void onEnter() override;

protected:
    // In points.
    virtual Vec2 getTitlePosition() const;
    virtual Vec2 getTimePosition() const;
    virtual float getTitlePreferredWidth() const;
    Vec2 getReminderPosition() const override;

private:
    LabelExt* addCaption(const std::string& text);
    LabelExt* timeLabel();
    void showFace(LabelExt* label, const std::string& iconFrame, bool enabled);
    /// The face's text between the icon and the badge.
    void placeFace(LabelExt* label);

    VideoItemOptions options_;
    LabelExt* loadingLabel_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    LabelExt* timeLabel_ = nullptr;
    SpriteExt* iconSprite_ = nullptr;
};

}  // namespace plumvale
