/*
 * Checks when the game may prompt the player: to rate it, to update it, or to reconsider a
 * rejected consent. Each test drives the records kept by DataManager through launches, remote
 * settings or skipped days, and reports every prompt back to its record, since the next answer
 * depends on it.
 */
#include "app/records/AppInfo.h"
#include "app/records/RateData.h"
#include "support/FakeJava.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class Prompts : public GameTest {
protected:
    /// Launches again and does all that a rating prompt asks of one launch.
    static bool isAskedToRateAfter(double seconds) {
        // Saved first so that the launch and event counts carry over. The record is fetched again
        // after the relaunch, not kept from before it.
        DataManager::saveAppData();
        relaunch(seconds);
        RateData* rating = DataManager::sharedRateData();
        rating->incrementEventCount();
        rating->incrementLevelCount(30);
        return rating->shouldPromptForRating();
    }
};

// The fixture's start is launch 1, so the first loop covers launches 2 to 4. Prompts then fall on
// launches 5, 7 and 9; the launch one day after each is too early, and after the third even ten
// days bring no more.
TEST_F(Prompts, ARatingIsAskedFromTheFifthLaunchAndThreeTimesAtMost) {
    for (int launch = 2; launch < 5; ++launch) EXPECT_FALSE(isAskedToRateAfter(kSecondsPerDay));
    for (int prompt = 0; prompt < 3; ++prompt) {
        EXPECT_TRUE(isAskedToRateAfter(kSecondsPerDay + 1));
        DataManager::sharedRateData()->didPrompted();
        DataManager::sharedRateData()->remindLater();
        EXPECT_FALSE(isAskedToRateAfter(kSecondsPerDay));
    }
    EXPECT_FALSE(isAskedToRateAfter(10 * kSecondsPerDay));
}

TEST_F(Prompts, RemoteRatingRulesAreTakenOnce) {
    fetchRemoteConfig(R"({"Rating_Launchs": 1, "Rating_Events": 0, "Rating_InstallDays": 0, "Rating_Levels": 0})");
    // The first rules stay in force, so this attempt to switch rating off has no effect.
    fetchRemoteConfig(R"({"Rating_Enable": false})");
    EXPECT_TRUE(DataManager::sharedRateData()->shouldPromptForRating());
    DataManager::sharedRateData()->decline();
    EXPECT_FALSE(DataManager::sharedRateData()->shouldPromptForRating());
}

TEST_F(Prompts, EachNewReleaseStartsOneRoundOfReminders) {
    AppInfo* info = DataManager::sharedAppInfo();
    const std::pair<std::string, bool> announcements[] = {
        {info->currentAppVersionStr() + ".9", false}, {"7.2", true}, {"7.2.5", false}, {"7.3", true}};
    // A version that only adds a number to the one already known, as 7.2.5 does to 7.2, starts no
    // new round.
    for (const auto& [version, reminded] : announcements) {
        fetchRemoteConfig(R"({"latest_client_version2": ")" + version + "\"}");
        EXPECT_EQ(info->remindNewVersion(), reminded) << version;
        EXPECT_EQ(info->autoPopNewVersion(), reminded) << version;
        info->didRemindNewVersion();
        info->didAutoPopNewVersion();
    }
}

TEST_F(Prompts, ARejectedConsentIsAskedAgainAfterADayThenEveryThreeDaysFourTimesInAll) {
    FakeJava java;
    java.answers["staticIsConsentRejectedAndReadyAgain"] = true;
    AppInfo* info = DataManager::sharedAppInfo();
    info->didUMPConsentObtain(UMPStatus{2});

    std::vector<int> days;
    // The extra second carries each pass beyond a whole number of days, so a one-day wait ends on
    // day 1 and three-day waits on 4, 7 and 10. Days 11 to 19 show that no fifth request follows.
    for (int day = 0; day < 20; ++day, skip(kSecondsPerDay + 1)) {
        if (!info->shouldAutoPopupUMPConsent()) continue;
        days.push_back(day);
        info->addAutoPopupUMPConsentTimes();
    }
    EXPECT_EQ(days, (std::vector{1, 4, 7, 10}));
}

}  // namespace
}  // namespace plumvale
