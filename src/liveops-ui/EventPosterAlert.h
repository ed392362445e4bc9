#pragma once

#include <functional>

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// One kind of an event's poster: what it says, its one button and whether it can be closed without that button.
struct PosterRow {
    const char* titleKey;
    const char* posterFile;
    const char* textKey;
    /// Fills the text's placeholder; 0 for none.
    int textNumber;
    const char* buttonKey;
    bool buttonEnabled;
    /// The close button and the back key; a poster without them is left only by its button.
    bool closable;
    const char* backgroundFile = "AlertBg/AlertBg_9.webp";
};

/// An event's poster: its picture, a line and one button. The button runs `buttonCallback`, which in most rows leaves
/// the screen, so the poster then stays, disabled, until the scene goes.
class EventPosterAlert : public AlertBoard {
public:
    static EventPosterAlert* create(const PosterRow& row) { return buildAlert<EventPosterAlert>(row); }
    explicit EventPosterAlert(const PosterRow& row);

    std::function<void()> buttonCallback;

    void load() override;
    bool createView() override;
    void unload() override;
    void onKeyBackClicked() override;
    MenuItemSpriteExt* getButton() const { return button_; }
    /// Whether it was left through its button, for the opener once it has gone.
    bool isDidClickOpenMenuItem() const { return buttonTapped_; }

protected:
    bool isShowCloseMenuItem() const override { return row_.closable; }

private:
    void menuItemAction();

    const PosterRow& row_;
    MenuItemSpriteExt* button_ = nullptr;
    bool buttonTapped_ = false;
};

}  // namespace plumvale
