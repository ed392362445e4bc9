#include "app/records/AppInfo.h"
#include "app/save/FileConfig.h"
#include "app/user/AdData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/events/VTEventCenter.h"
#include "engine/system/Clock.h"
#include "liveops/Reward.h"
#include "platform/ads/AdManager.h"
#include "support/DamagedSave.h"
#include "support/FakeJava.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class AdCounters : public GameTest {
protected:
    static AdData* ads() { return user()->getAdData(); }

    /// Plays a video through the host as a screen does, which pays and counts only when it hears "completed".
    void watchFreeCoinsVideo(const std::string& outcome) {
        ASSERT_TRUE(java_->configure(R"({"adverts": {"videos": [")" + outcome + "\"]}}"));
        const EventCounter dismissals(kAdVideoCallbackEventDidDismiss);
        const Subscription reward = VTEventCenter::subscribe(kAdVideoCallbackEventCompleted, [] {
            ads()->videoDidCompleted(VideoAdType::FreeCoins);
            user()->addCoins(25, TACoinBonus::None, false);
        });
        AdManager::prepareAdVideo();
        ASSERT_TRUE(player::waitUntil([] { return AdManager::isAdVideoCached(); }));
        ASSERT_TRUE(AdManager::showAdVideo());
        ASSERT_TRUE(player::waitUntil([&] { return dismissals.count > 0; }));
    }
};

TEST_F(AdCounters, VideosOpenWithTheAdvertsAndThenByPlacement) {
    const std::tuple<int, bool, bool> levels[] = {
        {10, false, false}, {11, true, false}, {15, true, false}, {16, true, true}};
    for (const auto& [level, life, freeCoins] : levels) {
        reachLevel(level);
        EXPECT_EQ(ads()->canWatchVideoAd(VideoAdType::LifeStore), life) << level;
        EXPECT_EQ(ads()->canWatchVideoAd(VideoAdType::FreeCoins), freeCoins) << level;
        EXPECT_FALSE(ads()->canWatchVideoAd(VideoAdType::FreeBooster));
    }
}

TEST_F(AdCounters, OnlyACompletedVideoPaysCountsAndStartsTheCoolDown) {
    reachLevel(20);
    watchFreeCoinsVideo("skipped");
    EXPECT_EQ(user()->getCoinCount(), 0);
    EXPECT_TRUE(ads()->canWatchVideoAd(VideoAdType::FreeCoins));

    watchFreeCoinsVideo("completed");
    EXPECT_EQ(user()->getCoinCount(), 25);
    EXPECT_EQ(journal("videoAdCompleted"), std::vector<std::string>{"videoAdCompleted 10 1"});
    DataManager::saveUserData();
    relaunch(290);
    EXPECT_FALSE(ads()->canWatchVideoAd(VideoAdType::FreeCoins));
    skip(10);
    EXPECT_TRUE(ads()->canWatchVideoAd(VideoAdType::FreeCoins));
}

TEST_F(AdCounters, TheDailyLimitStartsAgainAtLocalMidnight) {
    Clock::setTimeZone("JST-9");
    reachLevel(20);
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(ads()->canWatchVideoAd(VideoAdType::DreamlandEnergy));
        ads()->videoDidCompleted(VideoAdType::DreamlandEnergy);
    }
    EXPECT_EQ(ads()->getVideoAdData(VideoAdType::DreamlandEnergy)->getVideoAdsResetRemainSeconds(),
              3 * kSecondsPerHour);
    skip(3 * kSecondsPerHour - 1);
    EXPECT_FALSE(ads()->canWatchVideoAd(VideoAdType::DreamlandEnergy));
    skip(1);
    EXPECT_TRUE(ads()->canWatchVideoAd(VideoAdType::DreamlandEnergy));
}

TEST_F(AdCounters, RemoteRulesReachCountersThatExistAlready) {
    const VideoAdData* life = ads()->getVideoAdData(VideoAdType::LifeStore);
    const VideoAdData* energy = ads()->getVideoAdData(VideoAdType::MergeEnergyStore);
    fetchRemoteConfig(
        R"({"video_ads_life_daily_count": 2, "video_ads_life_cd": 45, "video_ads_merge_energy_store": "7"})");
    EXPECT_EQ(std::pair(life->getWatchLimited(), life->getWatchCD()), std::pair(2, 45));
    EXPECT_EQ(std::pair(energy->getWatchLimited(), energy->getWatchCD()), std::pair(7, 300));
}

TEST_F(AdCounters, AJackpotRoundCanBeFinishedPastTheLimitAndKeepsItsPrize) {
    fetchRemoteConfig(R"({"video_ads_spin_limited": 7})");
    SpinVideoAdData* spin = ads()->getSpinVideoAdData();
    const int prizes = static_cast<int>(spin->getJackpotRewards().size());
    const int firstCount = spin->getJackpotRewards().front()->getCount();
    for (int video = 1; video <= 7; ++video) {
        ads()->videoDidCompleted(VideoAdType::Spin);
        if (video == kVideoSpinJackpotCount) spin->didClaimJackpotReward();
    }
    DataManager::saveUserData();

    relaunch();
    spin = ads()->getSpinVideoAdData();
    EXPECT_EQ(spin->getVideoAdsRemainCount(), 3);
    ASSERT_EQ(std::ssize(spin->getJackpotRewards()), prizes);
    EXPECT_EQ(spin->getJackpotRewards().front()->getCount(), firstCount);
    for (int video = 0; video < 3; ++video) ads()->videoDidCompleted(VideoAdType::Spin);
    spin->didClaimJackpotReward();
    EXPECT_EQ(spin->getVideoAdsRemainCount(), 0);
}

// Each would read as none watched today, and give the day's spins again.
TEST_F(AdCounters, ACounterThatDoesNotReadInEitherCopySpendsTheDayUntilMidnight) {
    reachLevel(20);
    for (int video = 0; video < 3; ++video) ads()->videoDidCompleted(VideoAdType::Spin);
    ads()->getSpinVideoAdData()->oweSegment(1);
    const SavedFiles saved({FileConfig::kDataFileName_VideoAdData});
    const std::pair<std::vector<std::string>, std::string> damage[] = {
        {{"c", "5", "3"}, R"("x")"}, {{"c", "5", "3"}, "1.5"}, {{"c", "5", "2"}, "1e300"},
        {{"c", "5", "o"}, "1.5"},    {{"c", "5"}, R"("x")"},   {{"c"}, "[]"},
    };
    for (const auto& [keys, value] : damage) {
        SCOPED_TRACE(keys.back() + " as " + value);
        saved.restore();
        relaunchWithSavedValue(FileConfig::kDataFileName_VideoAdData, keys, value, Backup::DamagedToo);
        skip(ads()->getSpinVideoAdData()->getWatchCD());
        EXPECT_FALSE(ads()->canWatchVideoAd(VideoAdType::Spin));
        // A prize whose slot does not read is none that a video won.
        if (keys.back() == "o") {
            EXPECT_EQ(ads()->getSpinVideoAdData()->getOwedSegment(), std::nullopt);
        }
        skip(ads()->getVideoAdData(VideoAdType::Spin)->getVideoAdsResetRemainSeconds());
        EXPECT_TRUE(ads()->canWatchVideoAd(VideoAdType::Spin)) << "the next day";
    }
    // Beside a whole backup, the backup serves.
    saved.restore();
    relaunchWithSavedValue(FileConfig::kDataFileName_VideoAdData, {"c", "5", "3"}, R"("x")", Backup::Whole);
    EXPECT_EQ(ads()->getSpinVideoAdData()->getWatchCount(), 3);
    EXPECT_EQ(ads()->getSpinVideoAdData()->getOwedSegment(), 1);
}

TEST_F(AdCounters, ACounterFirstAskedForAfterASaveReachesTheFileWithTheNext) {
    DataManager::saveUserData();
    ads()->getVideoAdData(VideoAdType::MergeUnlockBubble);
    DataManager::saveUserData();
    const std::string saved = VTKeyedArchiver::unarchiveStringWithFile(
        FileConfig::getDataFilePath(FileConfig::kDataFileName_VideoAdData), kGameEncryptKey);
    EXPECT_NE(saved.find(R"("17":)"), std::string::npos) << saved;
}

TEST_F(AdCounters, APlayOnChainCountsAsOneVideo) {
    using enum TAVideoAdScene;
    for (const auto scene : {PlayOnFirst, PlayOnSecond, PlayOnThird})
        ads()->getPlayOnVideoAdData()->videoWatchCompleted(scene);
    DataManager::saveUserData();
    relaunch();
    ads()->getPlayOnVideoAdData()->videoWatchCompleted(PlayOnSecond);
    EXPECT_EQ(ads()->getPlayOnVideoAdData()->getWatchCount(), 1);
    EXPECT_EQ(journal("videoAdCompleted").back(), "videoAdCompleted 22 2");
}

TEST_F(AdCounters, InterstitialsFollowEverySecondLevelFrom31UntilAPurchase) {
    FakeJava java;
    java.answers["staticShowInterstitial"] = true;
    const auto playFourLevels = [] {
        std::string shown;
        for (const bool win : {true, false, true, true}) {
            ads()->addInterstitialValue(win);
            shown += ads()->showInterstitialAds() ? 'A' : '-';
        }
        return shown;
    };
    reachLevel(30);
    EXPECT_EQ(playFourLevels(), "----");
    reachLevel(31);
    EXPECT_EQ(playFourLevels(), "-A-A");
    EXPECT_EQ(std::ranges::count(java.calls, "staticPrepareInterstitial", &JavaCall::method), 1);
    DataManager::sharedAppInfo()->setIsAdRemoved(true);
    EXPECT_EQ(playFourLevels(), "----");
}

}  // namespace
}  // namespace plumvale
