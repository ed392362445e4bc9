#include "host/driver/Monkey.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/success/SuccessVideoMenuItem.h"
#include "game/scene/GameLayer.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "host/player/TutorialPlay.h"
#include "hub/MainLayerBoard.h"
#include "settings/QuitGameAlert.h"
#include "store/piggy/PiggyBankBuyItem.h"
#include "ui/buttons/AlertMenuItem.h"
#include "ui/buttons/StoreItems.h"
#include "ui/counters/CoinStoreMenuItem.h"
#include "ui/counters/MainBasePanel.h"
#include "ui/screen/AlertBoard.h"
#include "ui/video/VideoMenuItem.h"

using namespace engine;
using namespace plumvale;

namespace host {
namespace {

Vec2 anyPoint(Random& random) {
    return View::size().at({random.unit(), random.unit()});
}

void tapAnywhere(Random& random) {
    player::tap(anyPoint(random));
}

/// Blind taps alone would rarely get past the first dialog.
void tapAButton(Random& random) {
    const auto buttons = player::findAll<MenuItem>();
    buttons.empty() ? tapAnywhere(random) : player::tap(*buttons[random.index(buttons.size())]);
}

void swipe(Random& random) {
    constexpr float kAboutATile = 50;
    const Vec2 from = anyPoint(random);
    player::drag(from, from + Vec2::fromAngle(static_cast<float>(random.index(4)) * kPi / 2) * kAboutATile, 0.1);
}

void fling(Random& random) {
    const Vec2 from = anyPoint(random);
    player::drag(from, anyPoint(random));
}

void pinch(Random& random) {
    const Vec2 center = anyPoint(random);
    player::pinch(center, 100, random.floatBetween(40, 250));
}

void typeOrGoBack(Random& random) {
    // What the back key opens has time to show, so that a second press does not quit the game unseen.
    constexpr double kDialogShows = 1;
    if (Input::textFocus()) return Input::typeText(std::to_string(random.next()));
    player::pressBack();
    player::wait(kDialogShows);
}

/// As a player who answers a call, or puts the phone away for the night. The paused game sees only the date move on,
/// and the monkey's time is spent on play.
void leaveForAWhile(Random& random) {
    constexpr float kShortAbsence = 60;
    constexpr float kLongestAbsence = 12 * 3600;
    Application::enterBackground();
    Clock::shiftWall(random.index(2) == 0 ? random.floatBetween(1, kShortAbsence)
                                          : random.floatBetween(kShortAbsence, kLongestAbsence));
    Application::enterForeground();
}

/// As a player who sets the device's date to win lives, and back.
void jumpTheClock(Random& random) {
    constexpr float kLongestJump = 3 * 24 * 3600;
    Clock::shiftWall(random.floatBetween(-kLongestJump, kLongestJump));
}

/// Blind touches would seldom do what a tutorial's step asks, and the screens past it would go unseen.
void followATutorial(Random& random) {
    if (!player::playTutorialStep(player::TutorialWay::Follow)) tapAButton(random);
}

/// A gesture stands here as often as it should come up.
constexpr void (*kGestures[])(Random&) = {tapAButton, tapAButton,   tapAButton,   tapAButton,      tapAButton,
                                          tapAButton, tapAnywhere,  tapAnywhere,  tapAnywhere,     swipe,
                                          swipe,      swipe,        swipe,        swipe,           swipe,
                                          swipe,      fling,        fling,        followATutorial, followATutorial,
                                          pinch,      typeOrGoBack, typeOrGoBack, leaveForAWhile,  jumpTheClock};

// The ways out of a screen: each gives the button to tap, if that way has one.

Node* pressBack() {
    player::pressBack();
    return nullptr;
}

/// The frontmost picture of a close button.
Node* closeButton() {
    const auto isClose = [](const Node* node) {
        std::string caption = node->caption();
        std::ranges::transform(caption, caption.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return caption.find("close") != std::string::npos;
    };
    const auto nodes = player::visibleNodes();
    const auto found = std::ranges::find_if(nodes.rbegin(), nodes.rend(), isClose);
    return found == nodes.rend() ? nullptr : *found;
}

bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node != nullptr;
}

std::vector<MenuItem*> buttonsIn(const Node& dialog) {
    std::vector<MenuItem*> buttons;
    for (MenuItem* button : player::findAll<MenuItem>())
        if (isWithin(button, dialog)) buttons.push_back(button);
    return buttons;
}

/// The "Play On" of an open dialog of that class, if there is one.
template <class Dialog>
Node* playOnIn() {
    const Dialog* dialog = player::find<Dialog>();
    if (!dialog) return nullptr;
    const auto buttons = buttonsIn(*dialog);
    const auto stay = std::ranges::find_if(
        buttons, [](MenuItem* button) { return dynamic_cast<PositiveAlertMenuItem*>(button) != nullptr; });
    return stay == buttons.end() ? nullptr : *stay;
}

/// Quitting would end the run before its time: the quit dialog is always answered with "Play On".
Node* stayInTheGame() {
    return playOnIn<QuitGameAlert>();
}

/// The button that says no, as "Cancel" or "Later". On the quit dialogs that is "Quit", which is never pressed: the
/// way home neither ends the run nor loses a level.
Node* negativeButton() {
    if (player::find<QuitGameAlert>()) return stayInTheGame();
    if (player::find<QuitLevelAlert>()) return playOnIn<QuitLevelAlert>();
    return player::find<NegativeAlertMenuItem>();
}

/// Whether a button answers its dialog, as the counters at its top or in its corner, which open the store, a video
/// offer and a price do not: a bundle on sale under the play-on dialog stands beside the one way on that its videos
/// have earned.
bool answers(const MenuItem* button) {
    return !dynamic_cast<const MainBasePanel*>(button) && !dynamic_cast<const CoinStoreMenuItem*>(button) &&
           !dynamic_cast<const VideoMenuItem*>(button) && !dynamic_cast<const SuccessVideoMenuItem*>(button) &&
           !dynamic_cast<const CommonIAPItem*>(button) && !dynamic_cast<const StoreLockedIAPItem*>(button) &&
           !dynamic_cast<const PiggyBankBuyItem*>(button);
}

/// Whether a tap would reach the button: a dialog that waits for one answer, as a wheel's "Claim" over its spent
/// "Watch", locks its other buttons, whose pictures still show.
bool takesTaps(const MenuItem* button) {
    if (!button->isEnabled()) return false;
    for (const Node* node = button->getParent(); node; node = node->getParent())
        if (const auto* menu = dynamic_cast<const Menu*>(node)) return menu->isEnabled();
    return true;
}

/// The button of a dialog that has one alone to tap, as "Claim", "OK" or "Next level".
Node* loneButton() {
    const AlertBoard* dialog = player::find<AlertBoard>();
    if (!dialog) return nullptr;
    auto buttons = buttonsIn(*dialog);
    std::erase_if(buttons, [](const MenuItem* button) { return !answers(button) || !takesTaps(button); });
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

/// A dialog without buttons goes on at a tap, as a gift that says "Tap to continue" or a piggy bank that breaks open.
Node* tapToContinue() {
    const AlertBoard* dialog = player::find<AlertBoard>();
    if (!dialog || !buttonsIn(*dialog).empty()) return nullptr;
    player::tap(View::size().at({0.5f, 0.5f}));
    return nullptr;
}

/// A tutorial's step is gone through where it is: a tap on where it waits for any, else what it shows.
Node* throughTheTutorial() {
    player::playTutorialStep(player::TutorialWay::GoOn);
    return nullptr;
}

}  // namespace

void playLikeAMonkey(double seconds) {
    Random random(Random::shared().next());
    for (const double end = Clock::steady() + seconds; Clock::steady() < end && !Stage::hasEnded();) {
        if (Node* stay = stayInTheGame())
            player::tap(*stay);
        else
            kGestures[random.index(std::size(kGestures))](random);
        player::wait(random.floatBetween(0, 0.5f));
    }
}

bool isHome() {
    if (player::find<AlertBoard>() || player::isInTutorial()) return false;
    if (const auto* hub = player::find<MainLayerBoard>()) return hub->isLayerEnabled() && !hub->hasAlert();
    const GameLayer* level = player::find<GameLayer>();
    return level && level->isWaitingForPlayer() && !level->hasAlert();
}

namespace {

/// How long a player looks at what a tap has done before the next.
constexpr double kReaction = 1;

/// The dialog in front when a way out was taken. It is held weakly: a dialog that has gone may leave its memory to
/// the next, which is not the same dialog.
class FrontDialog {
public:
    FrontDialog() : dialog_(player::find<AlertBoard>()), shown_(dialog_.get()) {}

    /// Whether a dialog was in front and has gone, or another has come before it.
    bool hasGone() const {
        const AlertBoard* dialog = dialog_.get();
        return shown_ && (!dialog || player::find<AlertBoard>() != dialog);
    }

private:
    Weak<const AlertBoard> dialog_;
    bool shown_;
};

/// Takes the ways out of the frontmost screen in turn, until `arrived`, so that a dialog that ignores the back key, or
/// has no close button, is still left. False when that has not happened within the time.
template <class Arrived>
bool leaveUntil(double seconds, Arrived arrived) {
    constexpr Node* (*kWaysOut[])() = {pressBack,  closeButton,        negativeButton,
                                       loneButton, throughTheTutorial, tapToContinue};
    for (const double end = Clock::steady() + seconds; !arrived();) {
        if (Clock::steady() > end || Stage::hasEnded()) return false;
        for (auto* wayOut : kWaysOut) {
            const FrontDialog front;
            if (Node* button = wayOut()) player::tap(*button);
            player::wait(kReaction);
            if (arrived()) return true;
            // Once the dialog has gone, the next may well go at the back key too. A dialog that the back key itself
            // opened, as the one that asks whether to quit, is answered by the ways after it.
            if (front.hasGone()) break;
        }
    }
    return true;
}

}  // namespace

bool goHome(double seconds) {
    return leaveUntil(seconds, isHome);
}

bool makeWayTo(std::string_view what, double seconds) {
    const auto isInFront = [what] {
        const Node* wanted = player::find(what);
        const AlertBoard* front = player::find<AlertBoard>();
        return wanted && (front ? isWithin(wanted, *front) : isHome());
    };
    const auto isClear = [&] { return isInFront() || !player::find<AlertBoard>(); };
    // A dialog that stands in front of it is left; one that is still to come, or a screen that takes no input yet, is
    // waited for.
    constexpr double kLook = 0.1;
    for (const double end = Clock::steady() + seconds; !isInFront(); player::wait(kLook)) {
        if (Clock::steady() > end || Stage::hasEnded()) return false;
        if (!leaveUntil(end - Clock::steady(), isClear)) return false;
    }
    return true;
}

}  // namespace host
