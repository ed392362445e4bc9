#include <optional>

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
#include "support/LogCapture.h"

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

/// A player at level 20 who has turned the wheel for three videos today and watched two for free coins, the wheel
/// opened by the hub, and whose counters' file and its backup hold it; then one of its times is set, and the game
/// launched on it.
class CounterTimes : public AdCounters {
protected:
    static constexpr int kSpins = 3;
    static constexpr int kFreeCoins = 2;

    void SetUp() override {
        AdCounters::SetUp();
        reachLevel(20);
        watchToday();
        saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_VideoAdData});
    }

    static void watchToday() {
        for (int video = 0; video < kSpins; ++video) ads()->videoDidCompleted(VideoAdType::Spin);
        for (int video = 0; video < kFreeCoins; ++video) ads()->videoDidCompleted(VideoAdType::FreeCoins);
        ads()->getSpinVideoAdData()->didAutoPop();
    }

    /// The videos that each counter holds for today once it has looked at the day.
    static std::pair<int, int> countedToday() {
        VideoAdData* spins = ads()->getVideoAdData(VideoAdType::Spin);
        VideoAdData* freeCoins = ads()->getVideoAdData(VideoAdType::FreeCoins);
        spins->checkResetVideoAdsCount();
        freeCoins->checkResetVideoAdsCount();
        return {spins->getWatchCount(), freeCoins->getWatchCount()};
    }

    /// Launches with `saved` where the keys lead in the counters' file, and gives what the launch logged.
    std::vector<std::string> launchWith(const std::vector<std::string>& keys, const std::string& saved, Backup backup) {
        saved_->restore();
        const LogCapture log;
        relaunchWithSavedValue(FileConfig::kDataFileName_VideoAdData, keys, saved, backup);
        countedToday();
        return log.errors;
    }

    static std::string secondsFromNow(double seconds) {
        return std::to_string(static_cast<long long>(Clock::wall() + seconds));
    }

    std::optional<SavedFiles> saved_;
};

constexpr const char* kAheadOfAnySetBack = "is further ahead than any clock set back reaches";
constexpr const char* kBeforeAnyPhone = "is from before any phone that runs the game";

// Each would give the day's videos again, or open the wheel again at once, though the copies of the file are written
// together and only one of them was damaged.
TEST_F(CounterTimes, ATimeThatOnlyAWrongClockWritesBesideAWholeBackupMarksTheDamagedCopy) {
    const struct {
        std::vector<std::string> keys;
        std::string saved;
        const char* damage;
    } cases[] = {
        {{"c", "5", "2"}, "2147483648", kAheadOfAnySetBack},
        {{"c", "5", "2"}, secondsFromNow(367.0 * kSecondsPerDay), kAheadOfAnySetBack},
        {{"c", "5", "2"}, "1.5", kBeforeAnyPhone},
        {{"c", "5", "2"}, "999999999", kBeforeAnyPhone},
        {{"c", "11", "2"}, "2147483648", kAheadOfAnySetBack},
        {{"c", "11", "2"}, "1.5", kBeforeAnyPhone},
        {{"c", "5", "a"}, "1.5", kBeforeAnyPhone},
    };
    for (const auto& [keys, saved, damage] : cases) {
        const std::string place = "\"c\".\"" + keys[1] + "\".\"" + keys[2] + "\"";
        SCOPED_TRACE(place + " as " + saved);
        const std::vector<std::string> said = launchWith(keys, saved, Backup::Whole);
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
        EXPECT_TRUE(
            said[0].ends_with("(" + place + " " + damage + ", and its backup's is not); restored from its backup"))
            << said[0];
        EXPECT_EQ(countedToday(), std::pair(kSpins, kFreeCoins));
        EXPECT_EQ(ads()->getVideoAdData(VideoAdType::Spin)->getVideoAdsRemainCount(),
                  ads()->getVideoAdData(VideoAdType::Spin)->getWatchLimited() - kSpins);
        EXPECT_FALSE(ads()->getSpinVideoAdData()->checkAutoPop()) << "the wheel, opened a moment ago";
    }
}

// Where both copies hold it, the clock was wrong when the game wrote it: one that ran ahead leaves the day's count to
// start again, and one on an earlier day is an earlier day's. A later day within what a set-back reaches beside the
// backup's today is one copy damaged, but nothing tells which: the main copy serves, and its day still counts.
TEST_F(CounterTimes, ATimeOfAWrongClockInBothCopiesKeepsTheClocksRules) {
    for (const std::string& saved : {std::string("2147483648"), std::string("1.5")}) {
        SCOPED_TRACE(saved);
        EXPECT_EQ(launchWith({"c", "5", "2"}, saved, Backup::DamagedToo), std::vector<std::string>{});
        EXPECT_EQ(countedToday(), std::pair(0, kFreeCoins));
    }
    const std::string laterDay = secondsFromNow(365.0 * kSecondsPerDay);
    EXPECT_EQ(launchWith({"c", "5", "2"}, laterDay, Backup::Whole), std::vector<std::string>{});
    EXPECT_EQ(countedToday(), std::pair(kSpins, kFreeCoins));
}

// A phone whose clock was reset to 1970 writes 1970 in both copies, and there a time of the right year is the one that
// only a wrong clock writes.
TEST_F(CounterTimes, APhoneClockResetTo1970CountsItsOwnDay) {
    const double today = Clock::wall();
    Clock::shiftWall(kSecondsPerDay / 2.0 - today);
    ASSERT_EQ(countedToday(), std::pair(0, 0)) << "the last videos lie far ahead";
    watchToday();
    saved_.emplace(std::vector<std::string>{FileConfig::kDataFileName_VideoAdData});
    relaunch();
    EXPECT_EQ(countedToday(), std::pair(kSpins, kFreeCoins));

    EXPECT_EQ(launchWith({"c", "5", "2"}, "1.5", Backup::Whole), std::vector<std::string>{});
    EXPECT_EQ(countedToday(), std::pair(kSpins, kFreeCoins));
    const std::vector<std::string> said =
        launchWith({"c", "5", "2"}, std::to_string(static_cast<long long>(today)), Backup::Whole);
    ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
    EXPECT_NE(said[0].find(kAheadOfAnySetBack), std::string::npos) << said[0];
    EXPECT_EQ(countedToday(), std::pair(kSpins, kFreeCoins));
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
