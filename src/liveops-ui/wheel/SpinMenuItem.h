#pragma once

#include "app/TextTables.h"
#include "ui/buttons/AlertMenuItem.h"

namespace plumvale {

/// The lucky wheel's big button: a video to watch, the cool-down that the wheel writes into its title, or a video
/// that is loading.
class SpinMenuItem : public AlertMenuItem {
public:
    static SpinMenuItem* create(MenuCallback callback) {
        return createAs<SpinMenuItem>(gameText("Common.Watch"), {}, std::move(callback));
    }

    SpriteExt* getIconSprite() const { return icon_; }

    /// Enabled, it bounces for attention.
    void showVideoStatus(bool enabled);
    /// Disabled; the title, in the clock's font, is the wheel's to write.
    void showCDStatus();
    /// Disabled, with the icon turning.
    void showLoadingStatus();

protected:
    Node* getNormalSprite() override;
    Node* getSelectedSprite() override;
    void createTitleLabel() override;
    void setTitleEnabled(bool enabled) override;

private:
    void showIcon(const std::string& frame);

    SpriteExt* icon_ = nullptr;
    /// In the language's font; else the clock's.
    bool localizedTitle_ = true;
};

}  // namespace plumvale
