/*
 * Checks the countdown, title and reminder of a menu button on their own, without a hub around
 * them. CountdownItem takes its remaining time from `end`, which showItem sets against the device
 * clock, and the button's time label asks for it as time passes. At the end the item gets
 * updateMenuItem and timeFinishedCallback, which `updates` and `finished_` count. The tests read
 * what is shown through textOf, since a countdown may be built from labels or from digit pictures.
 */
#include "app/DeviceTime.h"
#include "hub/buttons/MainMenuItem.h"
#include "hub/buttons/MapItemTimerLabel.h"
#include "hub/buttons/MessageMenuItem.h"
#include "support/UiTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// A feature that ends at a time of the test's choosing.
class CountdownItem : public MainMenuItem {
public:
    bool initMenuItem() override { return initWithImage("Common/icon_coins_1.png", nullptr); }
    // Whole seconds are shown, so 2.5 seconds left read as 2.
    int getRemainSeconds() const override { return wholeSeconds(end - deviceNow()); }
    void updateMenuItem() override { ++updates; }

    double end = 0;
    int updates = 0;
};

class MainMenuItemTest : public UiTest {
protected:
    // The end is set after the item is on show, so a test calls showTimeLabel on the result and
    // not before. The callback adds to the fixture's count, which is shared by all the items that
    // a test shows.
    CountdownItem* showItem(double secondsLeft) {
        auto* item = show(MainMenuItem::createItem<CountdownItem>());
        item->end = deviceNow() + secondsLeft;
        item->timeFinishedCallback = [this] { ++finished_; };
        return item;
    }

    /// The text or the digits that a countdown shows, joined.
    static std::string textOf(const Node* node) {
        std::string text;
        for (Node* child : node->getChildren()) {
            if (const auto* label = dynamic_cast<LabelExt*>(child)) text += label->getString();
            if (const auto* digits = dynamic_cast<VTLabelSpriteFrame*>(child)) text += digits->getString();
            // Does not go below a digit label, whose string already stands for everything under
            // it; other nodes are searched to the bottom. The node passed in is not read itself,
            // only what it holds.
            if (!dynamic_cast<VTLabelSpriteFrame*>(child)) text += textOf(child);
        }
        return text;
    }

    int finished_ = 0;
};

TEST_F(MainMenuItemTest, TheCountdownReportsItsEndOnce) {
    // 2.5 seconds read as 00:02, and after 1.1 more the remaining 1.4 read as 00:01.
    CountdownItem* item = showItem(2.5);
    item->showTimeLabel();
    EXPECT_EQ(textOf(item->getTimeLabel()), "00:02");
    player::wait(1.1);
    EXPECT_EQ(textOf(item->getTimeLabel()), "00:01");
    EXPECT_EQ(finished_, 0);
    player::wait(3);
    // The three seconds of waiting run well past the end, yet both counts stay at one.
    EXPECT_EQ(item->updates, 1);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(textOf(item->getTimeLabel()), gameText("Common.Finished"));
}

TEST_F(MainMenuItemTest, NothingIsLeftToCountAtZero) {
    CountdownItem* item = showItem(0);
    item->showTimeLabel();
    EXPECT_EQ(textOf(item->getTimeLabel()), gameText("Common.Finished"));
    player::wait(3);
    // A countdown that starts at its end shows the finished text but reports nothing, as it never
    // ran.
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(item->updates, 0);
}

TEST_F(MainMenuItemTest, CountdownsReadAsThePlayerExpects) {
    struct Case {
        int seconds;
        std::string text;
    };
    const std::string day = dateText("Day");
    const std::string days = dateText("Days");
    // The cases sit on the borders between the forms. 3599 is 59 minutes and 59 seconds, and one
    // second more brings in the hours. Exactly one day still reads as a clock, while a day and an
    // hour switch to short words for both. A day and 1800 seconds have no whole hour to name, so
    // the full word for the day stands alone.
    const Case cases[] = {
        {3599, "59:59"},
        {3600, "01:00:00"},
        {kSecondsPerDay, "24:00:00"},
        {kSecondsPerDay + kSecondsPerHour, "1" + dateText("Days.Short") + "1" + dateText("Hours.Short")},
        // Half an hour is no whole hour, and past a week only the days count.
        {kSecondsPerDay + 1800, "1" + day},
        {2 * kSecondsPerDay, "2" + days},
        {7 * kSecondsPerDay + kSecondsPerHour, "7" + days},
    };
    for (const Case& c : cases) {
        auto* label = show(MapItemTimerLabel::create());
        label->updateTimerLabel(c.seconds);
        EXPECT_EQ(textOf(label), c.text) << c.seconds;
    }
}

TEST_F(MainMenuItemTest, ALanguageChangeRemakesTheShownTitleOnly) {
    CountdownItem* item = showItem(100);
    item->showTitleLabel("Common.Free");
    // Holds on to the old label so that its memory is not reused. Otherwise a new label could land
    // at the same address and compare as equal.
    const Retained<LabelExt> english = item->getTitleLabel();
    setLanguage(VTLanguageType::German);
    ASSERT_NE(item->getTitleLabel(), nullptr);
    EXPECT_NE(item->getTitleLabel(), english.get());
    // The text is looked up after the change, so it is the German one that the new label has to
    // match.
    EXPECT_EQ(item->getTitleLabel()->getString(), gameText("Common.Free"));

    item->hiddenTitleLabel();
    setLanguage(VTLanguageType::English);
    // A hidden title is gone, and a change of language must not bring it back.
    EXPECT_EQ(item->getTitleLabel(), nullptr);
}

TEST_F(MainMenuItemTest, AMessageIsALetterInTheBoxOfAButton) {
    MessageMenuItem* message = show(MessageMenuItem::create());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getContentSize(), unitSize(285, 265));
    EXPECT_EQ(message->getTitleLabel(), nullptr);
    EXPECT_EQ(message->getTimeLabel(), nullptr);
    EXPECT_NE(player::find("MainMenuLayer/Button/button_message.png"), nullptr);
}

TEST_F(MainMenuItemTest, Looks) {
    shootAtEveryShape("menu-item", [this] {
        CountdownItem* timed = showItem(2 * kSecondsPerDay + 5 * kSecondsPerHour);
        // Moved 300 units to the side, as the third is the other way, so that the three buttons
        // stand in a row.
        timed->setPosition(timed->getPosition() - units(300, 0));
        timed->showTimeLabel();
        // Nothing is left to count on this one, but it shows only a title and the video reminder,
        // so no finished text appears.
        CountdownItem* titled = showItem(0);
        titled->showTitleLabel("Common.Free");
        titled->showVideoReminder();
        CountdownItem* clock = showItem(3 * kSecondsPerHour);
        clock->setPosition(clock->getPosition() + units(300, 0));
        clock->showTimeLabel();
    });
}

}  // namespace
}  // namespace plumvale
