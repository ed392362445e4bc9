#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/video/VideoReminderItem.h"

namespace plumvale {

/// The size, in units, of the countdowns on the feature buttons: the least that still reads at the buttons' resting
/// scale, in every script.
inline constexpr float kButtonTimerSize = 64;
/// The colour of the buttons' captions and countdowns on their light pills.
inline constexpr Color kHubBrick{185, 80, 49};
/// The size of their Thai words, a little larger than the numbers: at the fifth larger that Thai texts are elsewhere,
/// the widest countdown, "6 วัน 23 ชม.", runs past a button's sides.
inline constexpr float kButtonTimerThaiWordSize = 68;

class LabelExt;
class Scale9SpriteExt;
class TimerLabel;

/// The base of every feature's button on a hub: a picture with a title or a countdown beneath it, which reports when
/// it runs out, and a badge while the feature's video can be watched. Each feature says how to draw it, how long is
/// left and whether a video may be watched.
class MainMenuItem : public VideoReminderItem {
public:
    /// Called once when the countdown has run out; the hub hides the button with it.
    std::function<void()> timeFinishedCallback;

    /// The body of a feature button's `create`: null when its `initMenuItem` fails.
    template <class Item>
    static Item* createItem() {
        Item* item = make<Item>();
        return item->initMenuItem() ? item : nullptr;
    }

    MainMenuItem();

    virtual void listenUpdatedLanguage();
    /// Refreshes it from the feature's data.
    virtual void updateMenuItem() {}
    virtual bool initMenuItem() { return true; }
    /// In points.
    virtual Vec2 getTitleLabelPosition() const;
    virtual int getRemainSeconds() const { return 0; }
    virtual void initTimerLabel();
    virtual void updateTime(float dt);
    /// The texts are fitted again once the button is on the screen, and so is the plate under them.
    void onEnter() override;
    /// The part of its parent's width, in the parent's points, that the pill under its caption or countdown keeps
    /// within, the text with it: the screen's, less a margin, where its column rests. They stand in the middle of the
    /// button and move in from a side that they would come closer to.
    void keepTextsWithin(float left, float right);

    /// A key of the game's texts.
    void showTitleLabel(const std::string& key);
    void hiddenTitleLabel();
    void showTimeLabel();
    void hiddenTimeLabel();
    /// Whether its countdown has run out and reads "Finished".
    bool showsFinished() const;
    LabelExt* getTitleLabel() const { return titleLabel_; }
    TimerLabel* getTimeLabel() const { return timeLabel_; }

protected:
    /// A badge with the rewards that wait to be claimed, and a wobble while there are any, over the countdown.
    void showClaimsWaiting(int waiting);
    /// The badge also swings the button.
    void drawVideoReminder(bool shown) override;
    /// The one-second update, started anew: its next tick is a full second away.
    void startTicking();
    void stopTicking();
    /// Stretches the pill under the title or the countdown until its face holds whichever is shown.
    void fitTextPlate();
    /// A plate of the button's own under its countdown, which grows with it in place of the common one.
    void setTextPlate(Scale9SpriteExt* plate) { textPlate_ = plate; }
    /// The common pill under its texts though its picture paints none there, as an animated picture's, so that they
    /// stand on a plate as its neighbours' do rather than on whatever the hub shows behind the button.
    void standTextsOnPlate();

    TimerLabel* timeLabel_ = nullptr;

private:
    /// Where the button's picture paints a plate for its title, a pill of the same look is laid over it, under the
    /// texts, so that it can grow with a text that the painted one cannot hold.
    void prepareTextPlate(Vec2 at);
    void layTextPlate(Vec2 at);
    /// A title that its width would shrink under the size that reads keeps one line at that size, as a countdown does,
    /// as far as the room reaches, and its pill grows with it: two lines would run onto the button under it.
    void letTitleRunAcrossRoom();
    Node* shownText() const;
    /// Where the shown text and its plate stand across the button: in its middle, or as far in from a side of the
    /// room as the plate must be.
    float textMiddleFor(const Node& text) const;

    LabelExt* titleLabel_ = nullptr;
    Scale9SpriteExt* textPlate_ = nullptr;
    std::string titleKey_;
    struct Room {
        float left;
        float right;
    };
    std::optional<Room> room_;
};

}  // namespace plumvale
