// The hubs as a player without a network meets them: no purchases, adverts, remote configuration or server time. The
// missions, which need the server's time, show "--:--" in place of their countdown, a purchase says that the network
// is missing, and a video cannot be had; and then the network comes back while the missions are open, and their
// countdown takes the place of the dashes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "app/DataManager.h"
#include "app/TextTables.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "fit/DialogState.h"
#include "fit/Tour.h"
#include "host/driver/Driver.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "store/Purchase.h"
#include "ui/screen/AlertBoard.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

/// What a countdown shows without the server's time.
constexpr char kNoNetwork[] = "--:--";
/// The buttons of the map that open a dialog over it, which it shows offline too. The daily bonus's gives way to the
/// missions'.
constexpr const char* kMapButtons[] = {"WeekendSaleItem",       "StarChallengeItem", "SubmarineItem",
                                       "RaceChallengeMenuItem", "VaridAridMenuItem", "StarChestMenuItem",
                                       "PiggyBankMenuItem",     "HolidaySaleItem",   "LuckyCouponMenuItem"};
constexpr const char* kMissionsButton = "MissionItem";
constexpr const char* kWheelButton = "VideoSpinMenuItem";
/// The top bar's coins, which open the coin store.
constexpr const char* kCoinsPanel = "MainCoinPanel";
/// A dialog comes in, and the store answers, within this.
constexpr double kAnswerSeconds = 5;
/// The network back, the game asks the server's time again within this.
constexpr double kServerTimeSeconds = 30;
constexpr char kBackOnline[] =
    R"({"device": {"online": true}, "time": {"available": true}, "fetch": {"succeeds": true},)"
    R"( "adverts": {"available": true}})";

bool isUnder(const Node& node, const Node& holder) {
    for (const Node* up = &node; up; up = up->getParent()) {
        if (up == &holder) return true;
    }
    return false;
}

/// What the countdown of the frontmost node of that class reads: its visible labels' texts, in drawing order; empty
/// where it has none.
std::string countdownOf(const char* className) {
    const Node* holder = player::find(className);
    const auto timers = player::findAll<TimerLabel>();
    const auto timer =
        std::ranges::find_if(timers, [&](const TimerLabel* each) { return holder && isUnder(*each, *holder); });
    if (timer == timers.end()) return {};
    std::string text;
    for (const Label* label : player::findAll<Label>()) {
        if (isUnder(*label, **timer)) text += label->getString();
    }
    return text;
}

bool isCountdown(const std::string& text) {
    return text != kNoNetwork && std::ranges::any_of(text, [](char c) { return std::isdigit(c); });
}

void expectNoNetworkOn(const char* className, const std::string& place) {
    EXPECT_EQ(countdownOf(className), kNoNetwork) << place << ": the " << className << " has the server's time";
}

void expectInFront(const char* className, const std::string& place) {
    EXPECT_TRUE(player::waitUntil(
        [className] {
            const AlertBoard* front = player::find<AlertBoard>();
            return front && player::isA(*front, className) && front->isEnabled();
        },
        kAnswerSeconds))
        << place << ": no " << className << " came";
}

Node* findOrFail(const std::string& what, const std::string& place) {
    Node* found = player::find(what);
    EXPECT_NE(found, nullptr) << place << ": no " << what;
    return found;
}

/// The wheel's button offers no video, the player taps it all the same, and nothing plays.
void tapTheWheelsVideo(const std::string& place) {
    const std::string loading = gameText("Common.Loading");
    ASSERT_NE(findOrFail(loading, place), nullptr);
    AdData& adverts = *DataManager::currentUser()->getAdData();
    const int watched = adverts.getVideoAdData(VideoAdType::Spin)->getWatchCount();
    player::tap(*player::find(loading));
    player::wait(kAnswerSeconds);
    EXPECT_EQ(adverts.getVideoAdData(VideoAdType::Spin)->getWatchCount(), watched) << place << ": a video played";
    EXPECT_NE(player::find<VideoSpinAlert>(), nullptr) << place << ": the wheel went";
    EXPECT_NE(player::find(loading), nullptr) << place << ": the button offers a video";
}

/// The player taps the price of the store's first bundle, and the store says that the network is missing.
void buyTheFirstBundle(const std::string& place) {
    Node* price = findOrFail(priceOf(findProduct(IAPProductID::Bundle1)), place);
    ASSERT_NE(price, nullptr);
    player::tap(*price);
    expectInFront("NetworkErrorAlert", place);
}

std::vector<DialogState> offlineStates() {
    const std::string missions = "missions, offline, from the map";
    const std::string wheel = "wheel, its video tapped without one";
    const std::string store = "coin store, a purchase offline";
    std::vector<DialogState> states = {
        {missions, 0, kMissionsButton, nullptr, [missions] { expectNoNetworkOn("MissionAlert", missions); }},
        {wheel, 0, kWheelButton, nullptr, [wheel] { tapTheWheelsVideo(wheel); }},
        {store, 0, kCoinsPanel, nullptr, [store] { buyTheFirstBundle(store); }},
    };
    for (const char* button : kMapButtons)
        states.push_back({formatText("%s, offline, from the map", button), 0, button});
    return states;
}

}  // namespace

void Tour::visitOffline(const std::vector<VTLanguageType>& languages) {
    for (const VTLanguageType language : languages) {
        speak(language);
        visitScreen("MainMenuLayer");
        expectNoNetworkOn(kMissionsButton, "the map");
        visitScreen("TownLayer");
        for (const DialogState& state : offlineStates()) visitState(state);
    }
}

void Tour::visitNetworkComingBack() {
    const std::string place = "missions, the network back while they are open";
    const DialogState back = {
        place, 0, kMissionsButton, nullptr, [this, place] {
            expectNoNetworkOn("MissionAlert", place);
            ASSERT_TRUE(driver_->javaSide().configure(kBackOnline));
            EXPECT_TRUE(player::waitUntil([] { return isCountdown(countdownOf("MissionAlert")); }, kServerTimeSeconds))
                << place << ": the dialog still shows " << countdownOf("MissionAlert");
        }};
    visitState(back);
    enter("MainMenuLayer");
    EXPECT_TRUE(isCountdown(countdownOf(kMissionsButton)))
        << "the map's missions still show " << countdownOf(kMissionsButton);
}

}  // namespace plumvale
