#include "core/BuildSettings.h"
#include "core/events/EventNames.h"
#include "platform/PromoteManager.h"
#include "platform/analytics/TAEventLevel.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/analytics/TAManager.h"
#include "platform/notifications/GameNotifications.h"
#include "platform/remote/FirebaseConfig.h"
#include "support/FakeJava.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using Services = GameTest;

TEST_F(Services, RemoteDefaultsHoldUntilAFetchCompletesEvenAFailedOne) {
    const FakeJava emptyService;
    // Reads all four settings anew at each call, so the same expression can be compared before and
    // after the callback.
    const auto values = [] {
        return std::tuple(FirebaseConfig::isIAPSpecialOfferEnable(), FirebaseConfig::getAdANRUserCoolTimeHours(),
                          FirebaseConfig::getPlayOnVideoType(), FirebaseConfig::didUpdateAdMediationConfig());
    };
    EXPECT_EQ(values(), std::tuple(true, 72, PlayOnVideoType::Chain, false));
    FirebaseConfig::callbackUpdateCompleted(false);
    // The callback ends the use of defaults even when it reports failure. The service has no
    // answers prepared, so the readings drop to false, 0 and None, while the update flag turns
    // true.
    EXPECT_EQ(values(), std::tuple(false, 0, PlayOnVideoType::None, true));
}

TEST_F(Services, ARemoteValueCrossesFromJavaOncePerFetch) {
    FakeJava java;
    java.answers["getLongForKey"] = std::int64_t{5};
    EXPECT_EQ(FirebaseConfig::getIntForKey("key"), 5);
    java.answers["getLongForKey"] = std::int64_t{6};
    // The answer is already 6, but the 5 read before is still kept.
    EXPECT_EQ(FirebaseConfig::getIntForKey("key"), 5);
    FirebaseConfig::callbackUpdateCompleted(true);
    EXPECT_EQ(FirebaseConfig::getIntForKey("key"), 6);
}

TEST_F(Services, RemotePairsAreSortedAndFilledUp) {
    // The readers sort the pair, so "300_120" gives 120 and 300. A single number is filled up
    // differently by each: 150 is joined by 201, while 20 is used for both ends.
    const std::tuple<const char*, void (*)(int&, int&), std::pair<int, int>> cases[] = {
        {"300_120", FirebaseConfig::getInAppReviewLevels, {120, 300}},
        {"150", FirebaseConfig::getInAppReviewLevels, {150, 201}},
        {"", FirebaseConfig::getInAppReviewLevels, {71, 201}},
        {"40,10", FirebaseConfig::getInterstitialAdLevels, {10, 40}},
        {"20", FirebaseConfig::getInterstitialAdLevels, {20, 20}},
        {"", FirebaseConfig::getInterstitialAdLevels, {1, 2}},
    };
    FakeJava java;
    for (const auto& [text, read, expected] : cases) {
        java.answers["getStringForKey"] = std::string(text);
        // Makes the reader take this row's text, not one kept from the row before.
        FirebaseConfig::callbackUpdateCompleted(true);
        // Known start values show whether the reader wrote to its arguments: the last row expects
        // 1 and 2 back untouched.
        std::pair values{1, 2};
        read(values.first, values.second);
        EXPECT_EQ(values, expected) << text;
    }
}

// The Java methods are found by signature, which follows from the C++ types: a changed type would go unheard.
TEST_F(Services, AnalyticsCallTheSignaturesThatTheJavaSideHas) {
    const FakeJava java;
    TAManager::appLaunch(true, VTLanguageType::English, 1, 1, 0);
    TAManager::pay(TAEventPay::create());
    TAManager::levelEnd(TAEventLevel::create(TALevelType::Main, 1, 1), 0, 1);
    TAManager::luckyCoupon(TAEventLuckyCoupon::create(LuckyCouponType::Plus50, 1, 0));
    // Without parameters the call still carries both string arrays, as its signature below shows.
    TAManager::event(ta_event::kRate, {});
    // None of these is sent.
    TAManager::coinsChanged(TAEventCoins::create(TACoinBonus::Race, 0, 0));
    TAManager::abTest1(ABTestTag::Undecided);
    TAManager::setUserPropertyInt("", 1);

    std::vector<std::string> sent;
    for (const JavaCall& call : java.calls) sent.push_back(call.method + call.signature());
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "appLaunch(ZLjava/lang/String;III)V",
                        "pay(Ljava/lang/String;Ljava/lang/String;ZFIIIIIIILjava/lang/String;)V",
                        "levelEnd(IIIZIIIIIIIIIIIIIIIIIIIIIIII)V",
                        "luckyCoupon(IIF)V",
                        "event(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
                    }));
}

TEST_F(Services, EveryNotificationHasItsTextsAndALaunchFromOneIsReported) {
    const LogCapture log;
    for (int number = 1; number <= 6; ++number) {
        const auto id = static_cast<NotificationID>(number);
        const bool isRace = id == NotificationID::BoatRaceStart || id == NotificationID::BalloonRaceStart;
        EXPECT_FALSE(GameNotifications::getNotificationMessage(id).empty());
        // Compares two booleans: the title must be empty for the four other notifications and
        // present for the two race starts.
        EXPECT_EQ(GameNotifications::getNotificationTitle(id).empty(), !isRace);
    }
    EXPECT_TRUE(log.errors.empty());

    const EventCounter launches(kCustomEvent_LaunchWithNotification);
    NotificationCallback::didLaunchAppWithNotification(NotificationID::BoatRaceStart);
    EXPECT_EQ(launches.count, 1);
    // The parameter is the number of the notification, so BoatRaceStart is 4 and has to keep that
    // number for this line to hold.
    EXPECT_EQ(journal("event"), std::vector<std::string>{"event mk_notification_launch [notification_id] [4]"});
}

TEST(MoreGames, ListsTheOtherGamesAndSurvivesABadFile) {
    const TemporaryFolder folder;
    // Of the four entries, the bare 5 and the game's own ID are passed over. The entry without a
    // MarketID stays, and the order of the file is kept.
    const PromoteManager games(folder.write(
        "games.json",
        std::string(R"([{"AppID": "b", "MarketID": "m"}, 5, {"AppID": ")") + kAppID + R"("}, {"AppID": "a"}])"));
    // Stops the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(games.getItems().size(), 2u);
    EXPECT_EQ(games.getItems()[0]->getMarketID(), "m");
    EXPECT_EQ(games.getItems()[1]->getAppID(), "a");
    // An object in place of the array gives an empty list, as does a file that does not exist.
    EXPECT_TRUE(PromoteManager(folder.write("object.json", "{}")).getItems().empty());
    EXPECT_TRUE(PromoteManager(folder.path("absent.json")).getItems().empty());
}

}  // namespace
}  // namespace plumvale
