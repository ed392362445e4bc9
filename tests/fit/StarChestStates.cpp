// The star chest's dialogs as its button on the map opens them: short of stars, and full; opened, once every card has
// turned over and the buttons under them have come; after the video, with its card of coins; opened again with the
// coins of that video owed; and, after a claim, the next chest's.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/DataManager.h"
#include "app/TextTables.h"
#include "app/user/UserData.h"
#include "engine/input/Menu.h"
#include "fit/DialogState.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/StarChestAlert.h"
#include "liveops-ui/StarChestClaimAlert.h"
#include "liveops-ui/StarChestReward.h"
#include "liveops/bonuses/StarChestData.h"

namespace plumvale {
namespace {

constexpr const char* kChestButton = "StarChestMenuItem";
constexpr const char* kVideoButton = "VideoMenuItem";
/// A level won with the chest nearly full fills it past its count.
constexpr int kSurplusStars = 2;
/// The chest bursts, the cards come one after another and the buttons after them, within this.
constexpr double kCardsSeconds = 10;
/// The claimed rewards fly off and the dialog goes, and the map's button opens the next chest, within this.
constexpr double kClaimSeconds = 10;

StarChestData& chest() {
    return *DataManager::currentUser()->getStarChestData();
}

/// The chest holds that many stars more than it needs, or fewer for a negative count.
std::function<void()> fillBy(int surplus) {
    return [surplus] { chest().addNewStars(chest().getChestNeedStars() + surplus - chest().getStars()); };
}

/// Its menu takes touches.
bool isTappable(const Node& button) {
    for (const Node* up = &button; up; up = up->getParent()) {
        if (const auto* menu = dynamic_cast<const Menu*>(up)) return menu->isEnabled();
    }
    return false;
}

/// The button with that text or class once it shows and takes touches; null where it does not within the time.
Node* awaitButton(const std::string& what, double seconds) {
    Node* button = nullptr;
    const bool ready = player::waitUntil(
        [&] {
            button = player::find(what);
            return button && isTappable(*button);
        },
        seconds);
    return ready ? button : nullptr;
}

void tapWhenReady(const std::string& place, const std::string& what, double seconds) {
    Node* button = awaitButton(what, seconds);
    ASSERT_NE(button, nullptr) << place << ": no " << what << " to tap";
    player::tap(*button);
}

/// Until a card for each of the chest's rewards, and one for the coins that a video has won it, has turned over and
/// come to rest, and Claim can be tapped under them.
void awaitCards(const std::string& place) {
    const StarChestClaimAlert* alert = player::find<StarChestClaimAlert>();
    ASSERT_NE(alert, nullptr) << place << ": the chest's claim dialog is not in front";
    const std::size_t cards = chest().getChestReward().size() + (chest().getVideoCoins() > 0 ? 1 : 0);
    const auto turned = [] {
        return std::ranges::count_if(player::findAll<StarChestReward>(), [](const StarChestReward* card) {
            return card->isFaceUp() && card->runningActionCount() == 0;
        });
    };
    EXPECT_TRUE(player::waitUntil([&] { return std::cmp_equal(turned(), cards); }, kCardsSeconds))
        << place << ": " << turned() << " of " << cards << " cards came and turned over";
    EXPECT_EQ(alert->getRewards().size(), cards) << place;
    EXPECT_NE(awaitButton(gameText("Common.Claim"), kCardsSeconds), nullptr) << place << ": Claim never came";
}

/// The player taps Open and waits for the cards.
std::function<void()> opened(const std::string& place) {
    return [place] {
        tapWhenReady(place, gameText("Common.Open"), kCardsSeconds);
        awaitCards(place);
    };
}

/// The player opens the chest and watches its video, which the host's adverts let run to its end.
std::function<void()> videoWatched(const std::string& place) {
    return [place] {
        opened(place)();
        tapWhenReady(place, kVideoButton, kCardsSeconds);
        EXPECT_TRUE(player::waitUntil([] { return chest().getVideoCoins() > 0; }, kCardsSeconds))
            << place << ": the video won nothing";
        awaitCards(place);
        EXPECT_FALSE(player::find(kVideoButton)) << place << ": the video is still offered";
    };
}

/// The player opens the chest, claims it, and taps the map's button again.
std::function<void()> claimedAndReopened(const std::string& place) {
    return [place] {
        const int next = chest().getChestID() + 1;
        opened(place)();
        tapWhenReady(place, gameText("Common.Claim"), kCardsSeconds);
        ASSERT_TRUE(player::waitUntil([] { return !player::find<StarChestClaimAlert>(); }, kClaimSeconds))
            << place << ": the claim dialog stayed";
        EXPECT_EQ(chest().getChestID(), next) << place;
        tapWhenReady(place, kChestButton, kClaimSeconds);
        EXPECT_TRUE(player::waitUntil([] { return player::find<StarChestAlert>(); }, kClaimSeconds))
            << place << ": the next chest's dialog never came";
    };
}

}  // namespace

std::vector<DialogState> starChestStates() {
    const std::string full = "star chest, full";
    const std::string cards = "star chest, its cards";
    const std::string video = "star chest, after the video";
    const std::string owed = "star chest, the video's coins owed";
    const std::string claimed = "star chest, claimed";
    return {
        {"star chest, short of stars", 0, kChestButton, fillBy(-1)},
        {full, 0, kChestButton, fillBy(kSurplusStars),
         [full] { EXPECT_NE(awaitButton(gameText("Common.Open"), kCardsSeconds), nullptr) << full << ": no Open"; }},
        {cards, 0, kChestButton, fillBy(kSurplusStars), opened(cards)},
        // Left before the claim, so that the next look finds the coins owed.
        {video, 0, kChestButton, fillBy(kSurplusStars), videoWatched(video)},
        {owed, 0, kChestButton, fillBy(kSurplusStars), opened(owed)},
        {claimed, 0, kChestButton, fillBy(kSurplusStars), claimedAndReopened(claimed)},
    };
}

}  // namespace plumvale
