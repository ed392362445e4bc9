#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "host/player/Player.h"
#include "merge/MergeData.h"
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui-lib/time/VTTimerUtil.h"
#include "ui/Widgets.h"
#include "ui/counters/LifeStoreMenuItem.h"
#include "ui/counters/MainPanels.h"
#include "ui/layout/Fitting.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/time/CountdownLabel.h"
#include "ui/time/TimerPanel.h"

namespace plumvale {
namespace {

using TimeTest = UiTest;
using Case = std::pair<int, const char*>;

TEST_F(TimeTest, ATimerPicksItsFormatByTheTimeLeft) {
    TimerLabel* timer = TimerLabel::create();
    for (const auto& [seconds, text] : {Case{-5, "Finished"},
                                        {1, "00:01"},
                                        {3599, "59:59"},
                                        {3600, "01:00:00"},
                                        {86400, "24:00:00"},
                                        {86401, "1 Day"},
                                        {90000, "1 d 1 h"},
                                        {93600, "1 d 2 h"},
                                        {174600, "2 Days"},
                                        {604799, "6 d 23 h"},
                                        {604800, "7 Days"},
                                        {608400, "7 Days"},
                                        {0, "Finished"}}) {
        timer->showNoNetwork();
        EXPECT_EQ(textOf(timer), "--:--");
        timer->updateTimerLabel(seconds);
        EXPECT_EQ(textOf(timer), text) << seconds;
    }
}

/// Chinese and Japanese write "1日2時間", as their duration texts do; the others set each number apart from its unit.
TEST_F(TimeTest, ANumberStandsApartFromItsUnitOnlyInALanguageThatWritesSpaces) {
    for (const auto& [language, isApart] :
         {std::pair(VTLanguageType::English, true), {VTLanguageType::Japanese, false}}) {
        setLanguage(language);
        showBareScreen();
        TimerLabel* timer = show(TimerLabel::create());
        timer->updateTimerLabel(93600);
        const std::vector<LabelExt*> pieces = player::findAll<LabelExt>();
        ASSERT_EQ(pieces.size(), 4u);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            const float gap = pieces[i + 1]->getBoundingBox().left() - pieces[i]->getBoundingBox().right();
            EXPECT_EQ(gap > 0.5f, isApart) << textOf(timer) << ": " << gap;
        }
    }
}

/// Set where its last unit has no room, a duration breaks between its two numbers, each with its unit: neither inside
/// the unit ("11小|时") nor between the number and its unit ("11 |ชั่วโมง").
TEST_F(TimeTest, ADurationTooWideForItsLineKeepsEachNumberWithItsUnit) {
    for (const VTLanguageType language : {VTLanguageType::English, VTLanguageType::SimpleChinese,
                                          VTLanguageType::Japanese, VTLanguageType::Thai, VTLanguageType::Korean}) {
        setLanguage(language);
        const std::u32string duration = engine::toUtf32(VTTimerUtil::localizedDaysHours(1, 11));
        const std::u32string cut = duration.substr(0, duration.size() - 1);
        LabelExt* label = makeText(engine::toUtf8(duration), {.size = {60}});
        label->setMaxLineWidth(makeText(engine::toUtf8(cut), {.size = {60}})->width());
        const std::vector<engine::Label::TextLine> lines = label->lines();
        ASSERT_EQ(lines.size(), 2u) << textOf(label);
        const std::u32string text = engine::toUtf32(label->getString());
        const std::string second = engine::toUtf8(text.substr(static_cast<std::size_t>(lines[1].firstLetter)));
        EXPECT_EQ(engine::withoutWordJoiners(second), engine::withoutWordJoiners(VTTimerUtil::localizedHours(11, 0)))
            << textOf(label);
    }
}

TEST_F(TimeTest, ACountdownLabelShowsTheTwoLargestUnitsThatSaySomething) {
    CountdownLabel* label = CountdownLabel::create();
    label->setPerfectWidth(units(150));
    for (const auto& [seconds, text] : {Case{90000, "1 d 1 h"},
                                        {86460, "1 d 1 m"},
                                        {86400, "1 d 0 s"},
                                        {3660, "1 h 1 m"},
                                        {3600, "1 h 0 s"},
                                        {60, "1 m 0 s"},
                                        {59, "59 s"},
                                        {0, "0 s"}}) {
        label->updateLabel(seconds);
        EXPECT_EQ(textOf(label), text) << seconds;
        EXPECT_LE(label->getBoundingBox().size.width, units(150.1f));
    }
    EXPECT_EQ(label->getScale(), 1);
}

/// Too narrow for them at the smallest size that reads, a clock, the row of a timer's days and hours, and a countdown
/// keep that size, as the dialog that holds them shows them, and run over.
TEST_F(TimeTest, ClocksAndCountdownsInATooNarrowWidthKeepTheSmallestSizeThatReads) {
    Node* dialog = show(makeGroup(1620, 1200));
    dialog->setScale(0.9f);
    TimerLabel* timer = place(TimerLabel::create({.perfectWidth = units(60)}), dialog);
    CountdownLabel* countdown = place(CountdownLabel::create(), dialog, {kMid, 300});
    countdown->setPerfectWidth(units(60));
    for (const int seconds : {604799, 3599}) {
        timer->updateTimerLabel(seconds);
        countdown->updateLabel(seconds);
        for (const LabelExt* piece : player::findAll<LabelExt>()) {
            const float shown = piece->getFontSize() * piece->toWorldTransform().yAxis.length();
            EXPECT_GE(shown, kSmallestTextSize - 0.01) << textOf(timer) << ", " << textOf(countdown);
        }
    }
}

/// A button's wobble stretches it up for a moment: a row of days and hours made then keeps the size that reads once
/// the button is back at its resting scale.
TEST_F(TimeTest, ARowMadeWhileItsButtonWobblesReadsWhenTheButtonRests) {
    auto* button = show(MenuItemSpriteExt::create("Common/tick.png", nullptr));
    button->setOriginalScale(0.9f);
    TimerLabel* timer = place(TimerLabel::create({.perfectWidth = units(60)}), button);
    button->setRepeatRemindAction(true);
    constexpr double kStep = 0.05;
    constexpr int kWobbleSteps = 80;
    for (int step = 0; step < kWobbleSteps; ++step) {
        player::wait(kStep);
        // Another text each time, so that the row is made anew at every phase of the wobble.
        timer->updateTimerLabel(step % 2 == 0 ? 604799 : 518399);
        const float rest = button->getOriginalScale() / button->getScaleY();
        for (const LabelExt* piece : player::findAll<LabelExt>()) {
            const float shown = piece->getFontSize() * piece->toWorldTransform().yAxis.length() * rest;
            EXPECT_GE(shown, kSmallestTextSize - 0.01) << textOf(timer) << " at " << step * kStep << " s";
        }
    }
}

TEST_F(TimeTest, ACountdownFollowsTheClockAcrossAGapAndFinishesOnce) {
    const double end = deviceNow() + 600.5;
    int finishes = 0;
    auto* panel = show(makeCountdownPanel([end] { return wholeSeconds(end - deviceNow()); }, [&] { ++finishes; }));
    EXPECT_EQ(textOf(panel), "10:00");
    skip(590);
    player::wait(1.1);
    EXPECT_EQ(textOf(panel), "00:09");
    player::wait(20);
    EXPECT_EQ(textOf(panel), "Finished");
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(player::find<UISpineAnimation>()->getCurrentAnimation(), "Stop");
}

/// A panel fed by its owner widens its plate about its middle for a word of an ended countdown that is too long for
/// its face, as Russian's at a dialog's scale, and narrows it back when the owner counts again.
TEST_F(TimeTest, ATimerPanelsPlateWidensForItsEndedWordAndNarrowsWhenItCountsAgain) {
    /// Under the scale of a sale's dialog on a phone, where the word at its smallest size that reads needs more room.
    constexpr float kDialogScale = 0.6f;
    setLanguage(VTLanguageType::Russian);
    auto* panel = show(TimerPanel::create());
    panel->setScale(kDialogScale);
    const Node* plate = player::find("Common/timerBg.png");
    ASSERT_TRUE(plate);
    const float own = plate->getContentSize().width;
    const float middle = plate->toWorld(Rect({}, plate->getContentSize()).center()).x;
    panel->updateTimerLabel(0);
    EXPECT_EQ(textOf(panel), gameText("Common.Finished"));
    EXPECT_GT(plate->getContentSize().width, own);
    EXPECT_NEAR(plate->toWorld(Rect({}, plate->getContentSize()).center()).x, middle, 0.1f);
    panel->updateTimerLabel(59);
    EXPECT_EQ(textOf(panel), "00:59");
    EXPECT_FLOAT_EQ(plate->getContentSize().width, own);
}

TEST_F(TimeTest, LivesFlyToTheHeartOfTheLifeCounter) {
    LifeStoreMenuItem* counter = show(LifeStoreMenuItem::create());
    counter->setPosition(120, 300);
    const Vec2 inItem = counter->getLifeIconPosition(false);
    EXPECT_TRUE(Rect({}, counter->getContentSize()).contains(inItem));
    EXPECT_EQ(counter->getLifeIconPosition(true), counter->toWorld(inItem));
    EXPECT_NE(counter->getLifeIconPosition(true), inItem);
}

TEST_F(TimeTest, LifeCountersCountDownToTheNextLifeAndRefillByThemselves) {
    const auto counters = {static_cast<Node*>(show(MainLifePanel::create(units(420)))),
                           static_cast<Node*>(show(LifeStoreMenuItem::create()))};
    const auto expectAll = [&](const char* start) {
        for (const Node* counter : counters)
            EXPECT_TRUE(textOf(counter).starts_with(start)) << textOf(counter) << " for " << start;
    };
    expectAll("5 Full");

    user()->costLife(2, true);
    skip(598);
    player::wait(1.1);
    expectAll("3 20:0");
    skip(3000);
    player::wait(2.1);
    expectAll("5 Full");

    user()->addUnlimitedLife(90, true);
    player::wait(2.1);
    expectAll("01:29:5");
}

TEST_F(TimeTest, TheEnergyPanelIsOfflineUntilTheServerGivesTheTime) {
    java_->configure(R"({"time": {"available": false}})");
    DataManager::currentMergeData()->getEnergyData()->use(10);
    auto* panel = show(MainEnergyPanel::create(units(420)));
    player::wait(2);
    EXPECT_TRUE(textOf(panel).starts_with("--:--")) << textOf(panel);
    EXPECT_NE(player::find("MergeCommon/Offline.png"), nullptr);
    EXPECT_EQ(player::find("MergeCommon/add.png"), nullptr);

    java_->configure(R"({"time": {"available": true}})");
    fetchServerTime();
    player::wait(2);
    EXPECT_TRUE(textOf(panel).starts_with("0")) << textOf(panel);
    EXPECT_EQ(player::find("MergeCommon/Offline.png"), nullptr);
    EXPECT_NE(player::find("MergeCommon/add.png"), nullptr);

    skip(kSecondsPerDay);
    player::wait(3);
    EXPECT_EQ(textOf(panel), std::to_string(MergeEnergyData::getMaxNum()));
}

}  // namespace

}  // namespace plumvale
