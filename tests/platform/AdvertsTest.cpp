/*
 * Checks the choice of advert network, the record of a reported freeze, the banner's conditions
 * and height, and the list of video listeners. The start and banner tests put a FakeJava in place,
 * set its answers by method name and judge by the calls it records or the value that comes back.
 * In the start test, the freezes and the remote config come before the FakeJava, and init() comes
 * last because it reads what they left.
 */
#include <jni.h>

#include <thread>

#include "app/records/AppInfo.h"
#include "core/MakeRetained.h"
#include "engine/scene/View.h"
#include "engine/system/Clock.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdCallbacks.h"
#include "platform/ads/AdManager.h"
#include "platform/remote/FirebaseConfig.h"
#include "support/FakeJava.h"
#include "support/GameTest.h"

// Declared by hand so that a test can call the entry point with no Java running. The parameters
// have to match the definition: C linkage carries no types, so a mismatch would still link.
extern "C" void Java_Ads_AdManager_jniAdANRRateDetected(JNIEnv*, jclass, jint rate);

namespace plumvale {
namespace {

using enum AdMediation;

// freeze() tests for exactly this value, so a row with 0 hours would still report a freeze.
constexpr int kNever = -1;

struct StartCase {
    // Becomes the end of the test's name, so it has to be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    const char* remote;
    /// Hours since each network was found to freeze the app.
    int admobFroze;
    int ironSourceFroze;
    /// A Java query that answers false.
    const char* unsupported;
    // None expects that no network is initialised at all.
    AdMediation started;
    bool showsVideos;
};

// The hours lie on either side of the limit after which a freeze no longer rules a network out: 10
// hours after its freeze Admob gives way to IronSource, after 80 it starts again, though videos
// stay off. The last three rows show ad_mediation_anr overruling the hours: 1 keeps Admob after
// 10, 2 switches even after 80, and 3 starts nothing.
const StartCase kStartCases[] = {
    {"UnknownNetwork", R"({"ad_mediation": 7})", kNever, kNever, "", Admob, true},
    {"RemoteChoice", R"({"ad_mediation": 2})", kNever, kNever, "", IronSource, true},
    {"NoConsentForm", "{}", kNever, kNever, "staticIsSupportAdConsent", IronSource, true},
    {"NoAdmob", "{}", kNever, kNever, "staticIsSupportAdmobMediation", IronSource, true},
    {"NoAdmobAndTheOtherFroze", "{}", kNever, 10, "staticIsSupportAdmobMediation", None, false},
    {"FrozeRecently", "{}", 10, kNever, "", IronSource, true},
    {"FrozeLongAgo", "{}", 80, kNever, "", Admob, false},
    {"BothFroze", "{}", 10, 20, "", None, false},
    {"ToldToKeep", R"({"ad_mediation_anr": 1})", 10, kNever, "", Admob, true},
    {"ToldToSwitch", R"({"ad_mediation_anr": 2})", 80, kNever, "", IronSource, true},
    {"ToldToStop", R"({"ad_mediation_anr": 3})", 80, kNever, "", None, false},
};

class AdvertStart : public GameTest, public ::testing::WithParamInterface<StartCase> {
protected:
    // Dates the report by moving the wall clock: for 10 hours it goes back 10, reports, and goes
    // forward 10. The net shift is zero, so a second network's freeze is measured from the same
    // present.
    static void freeze(int hoursAgo, void (*report)(AdUserANRRate)) {
        if (hoursAgo == kNever) return;
        Clock::shiftWall(-hoursAgo * kSecondsPerHour);
        report(AdUserANRRate::High);
        Clock::shiftWall(hoursAgo * kSecondsPerHour);
    }
};

TEST_P(AdvertStart, ChoosesANetworkThatDoesNotFreezeTheApp) {
    const StartCase& start = GetParam();
    freeze(start.admobFroze, AdManager::adANRRateDetected);
    freeze(start.ironSourceFroze, AdManager::adANRRateDetectedIronSource);
    fetchRemoteConfig(start.remote);
    // Read while the host still answers; the values stay cached.
    FirebaseConfig::getAdMediation();
    FirebaseConfig::getAdMediationANR();
    FirebaseConfig::getAdANRUserCoolTimeHours();

    FakeJava java;
    java.answers = {
        {"staticIsSupportAdConsent", true}, {"staticIsSupportAdmobMediation", true}, {"staticShowAdVideo", true}};
    java.answers.erase(start.unsupported);
    EXPECT_EQ(AdManager::showAdVideo(), start.showsVideos);
    AdManager::init();

    // Drops the queries that showAdVideo() and init() made on the way, so that the count below is
    // of started networks alone.
    std::erase_if(java.calls, [](const JavaCall& call) { return call.method != "staticInit"; });
    ASSERT_EQ(java.calls.size(), start.started == None ? 0u : 1u);
    if (start.started == None) return;
    EXPECT_EQ(java.calls[0].signature(), "(IIIZZZZ)V");
    EXPECT_EQ(static_cast<AdMediation>(java.calls[0].argument<int>(0)), start.started);
}

INSTANTIATE_TEST_SUITE_P(, AdvertStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return info.param.name; });

using Adverts = GameTest;

TEST_F(Adverts, AFreezeReportedOnAnotherThreadIsHandledOnTheEnginesAndSavedAtOnce) {
    std::thread([] {
        for (int report = 0; report < 2; ++report) Java_Ads_AdManager_jniAdANRRateDetected(nullptr, nullptr, 4);
    }).join();
    // The thread has ended, yet nothing is recorded: the report waits until the engine's own
    // thread runs, which it does in the wait below.
    EXPECT_FALSE(DataManager::sharedAppInfo()->isANRUser());

    player::wait(0.1);
    relaunch();
    EXPECT_TRUE(DataManager::sharedAppInfo()->isANRUser());
    // Two reports of the same rate leave one entry.
    EXPECT_EQ(journal("setUserPropertyInt"), std::vector<std::string>{"setUserPropertyInt mk_anr_admob 4"});
}

TEST_F(Adverts, TheBannerWaitsForItsLevelAndEndsWithAPurchase) {
    FakeJava java;
    java.answers = {{"getBoolForKey", true}, {"getLongForKey", std::int64_t{15}}};
    const auto isRequested = [&] {
        // Forgets earlier requests, so that the answer is about this showBanner() alone.
        java.calls.clear();
        AdBanner::showBanner();
        return std::ranges::count(java.calls, "staticShowBanner", &JavaCall::method) > 0;
    };
    FirebaseConfig::callbackUpdateCompleted(true);
    reachLevel(14);
    EXPECT_FALSE(isRequested());
    reachLevel(15);
    EXPECT_TRUE(isRequested());
    DataManager::sharedAppInfo()->setIsAdRemoved(true);
    EXPECT_FALSE(isRequested());
}

TEST_F(Adverts, TheBannerTakesOnlyTheRoomThatLiesOverTheGame) {
    FakeJava java;
    // Two pixels to the point, and a bar of 40 pixels below the game.
    View::setFrameSize({960, 1680});
    View::setDesignSize({480, 800});
    // At two pixels to the point, the 140 pixels lose the 40 that lie over the bar, and the
    // remaining 100 make 50 points. The height of 0 that follows must not replace the 140.
    AdBannerCallback::adBannerDidGetHeight(140);
    AdBannerCallback::adBannerDidGetHeight(0);
    EXPECT_EQ(AdBanner::getAdHeight(), 0);
    java.answers["staticIsBannerDisplaying"] = true;
    EXPECT_EQ(AdBanner::getAdHeight(), 50);
}

TEST(AdVideoListeners, TheLatestIsTheLastAddedThatIsStillThere) {
    const Retained<Object> first = makeRetained<Object>();
    const Retained<Object> second = makeRetained<Object>();
    EXPECT_FALSE(AdVideoCallback::isLatestListener(first));
    AdVideoCallback::addListener(nullptr);
    AdVideoCallback::addListener(first);
    AdVideoCallback::addListener(second);
    AdVideoCallback::addListener(first);
    // The list now ends in first, second, first, so the repeated entry makes first the latest
    // again.
    EXPECT_TRUE(AdVideoCallback::isLatestListener(first));
    EXPECT_FALSE(AdVideoCallback::isLatestListener(second));
    EXPECT_FALSE(AdVideoCallback::isLatestListener(nullptr));

    // Every entry of a listener goes with it.
    AdVideoCallback::removeListener(first);
    EXPECT_TRUE(AdVideoCallback::isLatestListener(second));
    AdVideoCallback::removeListener(second);
    EXPECT_FALSE(AdVideoCallback::isLatestListener(second));

    {
        // Dies without being removed. A new object may be given the same address, so a list that
        // compared bare addresses could take it for this one.
        const Retained<Object> gone = makeRetained<Object>();
        AdVideoCallback::addListener(gone);
    }
    const Retained<Object> next = makeRetained<Object>();
    EXPECT_FALSE(AdVideoCallback::isLatestListener(next));
}

}  // namespace
}  // namespace plumvale
