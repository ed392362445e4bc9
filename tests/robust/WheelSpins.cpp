#include "robust/WheelSpins.h"

#include <gtest/gtest.h>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/View.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "host/driver/Monkey.h"
#include "host/java/JavaSide.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/VideoSpinMenuItem.h"
#include "liveops-ui/dailybonus/DailyBonusLayer.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "ui/Kit.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

/// Any number will do, so long as each spin draws from the same.
constexpr std::uint32_t kDraws = 5;
/// Longer than a day's videos take, each after its cool-down: the visit ends this long after it began.
constexpr double kVisitSeconds = 4 * kSecondsPerHour;
/// Enough for the notices before the wheel to be left: a season's many levels reached at once take half a minute. The
/// look after them comes this long after the visit began.
constexpr double kNoticesSeconds = 60;
/// Enough for the wheel to open, or for a video to load.
constexpr double kPatience = 30;
/// A spin turns for at most 7.7 s; the prize shows and its button comes within a second.
constexpr double kSpinSeconds = 10;
constexpr double kReaction = 0.2;
/// How often the player looks for what a search of the scene finds, which each step would pay for many times over.
constexpr double kLook = 0.2;

/// Whether what the scene shows comes within the time, looked for now and then.
bool comesWithin(double seconds, const std::function<bool()>& condition) {
    for (const double end = Clock::steady() + seconds; !condition(); player::wait(kLook)) {
        if (Clock::steady() > end) return false;
    }
    return true;
}

SpinVideoAdData& counter() {
    return *DataManager::currentUser()->getAdData()->getSpinVideoAdData();
}

/// The button that shows the text, within `within` where one is given, once a tap would reach it: it and its menu are
/// enabled.
const MenuItem* takingTaps(const std::string& text, const Node* within = nullptr) {
    const Node* node = player::find(text);
    while (node && !dynamic_cast<const MenuItem*>(node)) node = node->getParent();
    const auto* button = static_cast<const MenuItem*>(node);
    if (!button || !button->isEnabled()) return nullptr;
    bool isWithin = !within;
    const Menu* menu = nullptr;
    for (const Node* up = button->getParent(); up; up = up->getParent()) {
        if (!menu) menu = dynamic_cast<const Menu*>(up);
        isWithin = isWithin || up == within;
    }
    return isWithin && (!menu || menu->isEnabled()) ? button : nullptr;
}

/// Claims the day's gift where its dialog stands in front and the gift waits, as a player does on the way, once its
/// "Claim" takes taps: what it pays is what the saved cycle gives on the day that the saved claims reach.
bool claimsTheDaysGift(const AlertBoard* front) {
    if (!dynamic_cast<const DailyBonusLayer*>(front) ||
        !DataManager::currentUser()->getDailyBonusData()->checkDailyBonusAvailable())
        return false;
    if (const MenuItem* claim = takingTaps(gameText("Common.Claim"), front)) player::tap(*claim);
    player::wait(kReaction);
    return true;
}

/// Breaks the bank that a purchase bought where its dialog stands in front asking for that, as a player must before
/// its "Claim" shows: a tap on the pig, which counts once the dialog's entrance is over.
bool breaksTheBank(const AlertBoard* front) {
    if (!dynamic_cast<const PiggyBankOpenAlert*>(front) || !player::find(gameText("PiggyBank.info_7"))) return false;
    player::tap(View::center());
    player::wait(kReaction);
    return true;
}

/// Leaves what the hub's chain puts in front of it as a player who wants the wheel does, one thing at a time, until the
/// wheel comes or the chain has ended and the hub takes input: each notice, and a screen that the chain pushes over the
/// hub (the endless treasure's), by the back key, or, where that keeps a notice (a pending purchase's thanks, one still
/// coming in), by the notice's own "Claim" once that takes taps; the day's gift is claimed where it waits, and a bank
/// bought is broken. Nothing else is tapped meanwhile. The hub takes no tap while its chain runs, between two notices
/// and under a pushed screen as well, and a "Claim" that is not the front notice's own button (a star challenge's stage
/// reached before the challenge is bought, which shows a tip, a button of the hub under the shade) answers nothing: a
/// walk that taps either in place of the back key stands before a notice or a screen that no one leaves.
bool clearTheWay() {
    for (const double end = Clock::steady() + kNoticesSeconds; Clock::steady() < end;) {
        if (player::find<VideoSpinAlert>() || host::isHome()) return true;
        const Weak<AlertBoard> front(player::find<AlertBoard>());
        if (claimsTheDaysGift(front.get()) || breaksTheBank(front.get())) continue;
        player::pressBack();
        player::wait(kReaction);
        if (!front.get() || front.get() != player::find<AlertBoard>()) continue;
        if (const MenuItem* claim = takingTaps(gameText("Common.Claim"), front.get())) player::tap(*claim);
        player::wait(kReaction);
    }
    return false;
}

/// The wheel in front, as the chain of notices brings it or its button opens it; null where the hub offers none. The
/// look comes between the two, at the same moment of every visit, so that what time gives (lives, energy) is alike.
VideoSpinAlert* openWheel(const std::function<void()>& look) {
    const double start = Clock::wall();
    const bool isClear = clearTheWay();
    Clock::advance(std::max(0.0, start + kNoticesSeconds - Clock::wall()));
    look();
    if (!isClear || player::find<VideoSpinAlert>()) return player::find<VideoSpinAlert>();
    VideoSpinMenuItem* button = player::find<VideoSpinMenuItem>();
    if (!button) return nullptr;
    player::tap(*button);
    EXPECT_TRUE(comesWithin(kPatience, [] { return player::find<VideoSpinAlert>() != nullptr; }));
    return player::find<VideoSpinAlert>();
}

/// Taps the button that shows the text once it takes taps: false where it never does within the time.
bool tapOnceReady(const std::string& text, double seconds) {
    if (!comesWithin(seconds, [&] { return takingTaps(text) != nullptr; })) return false;
    player::tap(*takingTaps(text));
    player::wait(kReaction);
    return true;
}

/// Claims the prize on show, and the jackpot where it brings one.
void claim(const VideoSpinAlert& wheel) {
    const std::string title = gameText("Common.Claim");
    ASSERT_TRUE(tapOnceReady(title, kSpinSeconds)) << "no claim";
    if (!wheel.isJackpotPending()) return;
    ASSERT_TRUE(tapOnceReady(title, kSpinSeconds)) << "no jackpot";
}

/// One video watched to its end, its spin and its prize claimed.
void watchAndSpin(host::JavaSide& java, const VideoSpinAlert& wheel) {
    java.configure(R"({"adverts": {"videos": ["completed"]}})");
    // Drawn alike, whatever the screens before drew.
    engine::Random::shared().seed(kDraws);
    ASSERT_TRUE(tapOnceReady(gameText("Common.Watch"), kPatience)) << "no video to watch";
    ASSERT_TRUE(player::waitUntil([&] { return wheel.isRewardPending(); }, kSpinSeconds)) << "the wheel did not stop";
    claim(wheel);
}

}  // namespace

void spinTheWheel(host::JavaSide& java, const std::function<void()>& look) {
    const double end = Clock::wall() + kVisitSeconds;
    java.configure(R"({"adverts": {"available": true}})");
    const bool owes = counter().getOwedSegment().has_value();
    const bool isOffered = DataManager::currentUser()->getAdData()->isVideoActive(VideoAdType::Spin);
    VideoSpinAlert* wheel = openWheel(look);
    const AlertBoard* front = player::find<AlertBoard>();
    EXPECT_EQ(wheel != nullptr, isOffered)
        << "the wheel, as the hub offers it, with " << (front ? player::className(*front) : "no dialog") << " in front";
    if (wheel) {
        const Weak<VideoSpinAlert> open(wheel);
        // A prize that the wheel owes shows once the wheel has come in.
        if (owes) {
            EXPECT_TRUE(player::waitUntil([&] { return wheel->isRewardPending(); }, kPatience)) << "the prize owed";
            claim(*wheel);
        }
        while (open.get() && !testing::Test::HasFatalFailure()) {
            Clock::advance(counter().getVideoAdsRemainSeconds());
            if (!counter().canWatchVideoAd()) break;
            watchAndSpin(java, *wheel);
        }
        EXPECT_FALSE(counter().getOwedSegment()) << "a prize left unclaimed";
        EXPECT_FALSE(counter().canWatchVideoAd()) << "videos left unwatched";
        if (open.get()) player::tap(*player::find("VideoSpinAlert/button_close.png"));
        player::wait(kReaction);
    }
    EXPECT_LE(Clock::wall(), end) << "the wheel's visit ran past its time";
    Clock::advance(std::max(0.0, end - Clock::wall()));
}

}  // namespace plumvale
