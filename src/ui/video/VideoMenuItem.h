#pragma once

#include "ui/buttons/StretchedButton.h"

namespace plumvale {

class SpriteExt;

/// A dialog's wide button for a rewarded video, in blue or green. A `RewardedVideo` keeps its state current.
class VideoMenuItem : public StretchedButton {
public:
    /// The title is shown as it stands.
    static VideoMenuItem* create(const std::string& title, MenuCallback callback) {
        return build<VideoMenuItem>(title, std::move(callback), Scheme::Blue);
    }
    static VideoMenuItem* createGreen(const std::string& title, MenuCallback callback) {
        return build<VideoMenuItem>(title, std::move(callback), Scheme::Green);
    }

    enum class Scheme { Blue, Green };
    bool init(const std::string& title, MenuCallback callback, Scheme scheme);

    void setEnabled(bool enabled) override;
    /// Shows "Loading" in place of the title.
    void setLoading(bool loading);

    const char* getNormalSpriteFrame() const { return frames().normal; }
    const char* getSelectedSpriteFrame() const { return frames().selected; }
    const char* getDisableSpriteFrame() const { return frames().disabled; }
    const char* getNormalVideoSpriteFrame() const;
    const char* getDisbaleVideoSpriteFrame() const;

private:
    const ButtonFrames& frames() const { return isGreen_ ? button_frames::kGreenDialog : button_frames::kBlueDialog; }

    std::string title_;
    LabelExt* titleLabel_ = nullptr;
    SpriteExt* videoIcon_ = nullptr;
    bool isGreen_ = false;
};

}  // namespace plumvale
