/*
 * Drives the settings and the dialogs around them as a player does, by taps on texts and pictures
 * found on the screen, and checks the saved records and the journal of what the host was asked to
 * do. A test opens a dialog, presses its buttons and, where saving matters, calls relaunch()
 * before it reads the values, so that they come from the disk and not from memory. Answers from
 * outside, such as the advert consent, are scripted before the step that asks for them. The slow
 * disk is a setting of the whole process, so the test that turns it on turns it off again before
 * it relaunches.
 */
#include <chrono>

#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "app/records/RateData.h"
#include "app/save/SaveWriter.h"
#include "app/user/ProfileData.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "platform/ads/AdManager.h"
#include "settings/AboutAlert.h"
#include "settings/LanguagesAlert.h"
#include "settings/NetworkErrorAlert.h"
#include "settings/QuitGameAlert.h"
#include "settings/SettingsAlert.h"
#include "settings/consent/ATTPersonalizedAdsAlert.h"
#include "settings/consent/PersonalizedAdsAlert.h"
#include "settings/consent/PrivacyConsentAlert.h"
#include "settings/profile/EditProfileAlert.h"
#include "settings/rating/GoogleFeedbackAlert.h"
#include "settings/rating/GoogleRateAlert.h"
#include "settings/rating/RateAlert.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using Lines = std::vector<std::string>;

class SettingsTest : public UiTest {
protected:
    // Names a button by the key of its text, so that a change of wording breaks no test.
    static void press(std::string_view key) { tap(gameText(key)); }
    // Asked of the user at each call and not held, so that a check after relaunch() does not go
    // through a pointer from before it.
    static ProfileData* profile() { return user()->getProfileData(); }
};

TEST_F(SettingsTest, MusicNameAvatarAndLanguageSurviveARestart) {
    // Music has to play first, or the check that the tap stops it would pass for nothing.
    SoundManager::playMapBackground();
    open(SettingsAlert::create());
    tap("SettingsAlert/icon_music_1.png");
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_TRUE(player::find(gameText("Settings.musicOff")));

    press("Settings.profile");
    tap("EditBox");
    // A name holds at most 15 characters here, so 15 backspaces empty the field whatever name it
    // had.
    for (int i = 0; i < 15; ++i) Input::editKey(EditKey::Backspace);
    // Of these 21 characters the first 15 stay: "Mirabelle" is 9, "de" with its two spaces brings
    // it to 13, and "Lo" fills it.
    Input::typeText("Mirabelle de Lorraine");
    tap("Profile/Avatar/Avatar_7.webp");
    EXPECT_EQ(profile()->getUserName(), "Mirabelle de Lo") << "that tap only ends the editing";
    tap("Profile/Avatar/Avatar_7.webp");
    press("EditProfile.confirm");
    EXPECT_TRUE(player::find("Profile/Avatar/Avatar_7.webp")) << "on the settings' own row";

    press("Settings.language");
    tap("Deutsch");
    // The language changes at the tap; the check after the relaunch is for the stored choice.
    EXPECT_EQ(VTLanguageManager::currentGameLanguage(), VTLanguageType::German);

    showBareScreen();
    DataManager::saveDataManager();
    relaunch();
    EXPECT_FALSE(DataManager::sharedAppSettings()->getIsBackgroundSoundOn());
    EXPECT_EQ(DataManager::sharedAppSettings()->getLanguageSetting(), VTLanguageType::German);
    EXPECT_EQ(profile()->getUserName(), "Mirabelle de Lo");
    EXPECT_EQ(profile()->getAvatarID(), 7);
}

TEST_F(SettingsTest, ALockedFrameCannotBeConfirmedButANewlyUnlockedOneCan) {
    // One frame of each kind: 1002 is unlocked and new, 1001 stays locked.
    profile()->unlockFrame(1002);
    open(EditProfileAlert::create(EditProfileAlert::ProfileType::Frame));
    tap("Profile/Frame/LockedFrame_1001.webp");
    EXPECT_TRUE(player::find(gameText("FrameUnlock.Valentine")));
    press("EditProfile.confirm");
    // An assertion, because the taps that follow need the dialog still open.
    ASSERT_TRUE(screen_->hasAlert());

    tap("Profile/Frame/Frame_1002.webp");
    // Choosing the new frame takes away its reminder, before it is confirmed.
    EXPECT_FALSE(player::find("ReminderNode"));
    press("EditProfile.confirm");
    EXPECT_FALSE(screen_->hasAlert());
    EXPECT_EQ(profile()->getFrameID(), 1002);
}

TEST_F(SettingsTest, AnotherGameLeadsToItsPageInTheStore) {
    dataFolder_.write("Promotion-GooglePlay.json", R"([{"AppID": "com.plumvale.pears", "image": "pears"}])");
    // Any readable picture will do for the advertised game, so one of the game's own is copied
    // under the name that the list gives.
    dataFolder_.write("Alert/Promote/pears.webp", *Files::readText("Alert/RateAlertCellBg_2.webp"));
    shootAtEveryShape("more-games", [this] {
        // A new window sets the paths anew.
        auto searchPaths = Files::searchPaths();
        searchPaths.push_back(dataFolder_.path());
        Files::setSearchPaths(searchPaths);
        open(SettingsAlert::create());
        press("Settings.MoreGames");
    });
    // The dialog is still open from the last shape that was shot.
    press("Common.PlayNow");
    EXPECT_EQ(journal("open"), Lines{"open the store's page of com.plumvale.pears"});
    EXPECT_EQ(journal("event"), Lines{"event mk_more_games [install] [pears]"});
}

TEST_F(SettingsTest, ThreeStarsLeadToTheQuestionnaire) {
    open(GoogleRateAlert::create(GoogleRateSource::Map));
    press("GoogleRate.rate_1");
    EXPECT_EQ(journal("event"), Lines{}) << "the button waits for a star";
    tap("5");
    // Index 2 is the third star. It replaces the five tapped just before, so the event carries a
    // rating of 3.
    player::tap(*player::findAll<MenuItemToggle>()[2]);
    press("GoogleRate.rate_1");
    // Question 4 is pressed twice and so ends up unchosen. Questions 2 and 5 remain, and the event
    // reports two answers.
    for (int question : {2, 4, 5, 4}) press(formatText("GoogleFeedback.question_%d", question));
    press("GoogleFeedback.submit");

    EXPECT_EQ(journal("event"),
              (Lines{"event mk_google_rate [prompted_count,rating,rating_source,user_level] [0,3,Map,1]",
                     "event mk_google_feedback [ads,others] [1,1]"}));
    // Three stars must not open the store's page.
    EXPECT_EQ(journal("open"), Lines{});
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(SettingsTest, APlayerWhoLikesTheGameIsLedToTheStore) {
    // With false the dialog starts by asking whether the player likes the game; with true, as in
    // the table of dialogs below, it is shot as "rate".
    open(RateAlert::create(RateAlertSource::Auto, false));
    press("Rate.good");
    press("Rate.rate");
    EXPECT_EQ(journal("event"),
              (Lines{"event mk_rate [button,user_level] [Good,1]", "event mk_rate [button,user_level] [Rate,1]"}));
    EXPECT_EQ(journal("open").size(), 1u);
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(SettingsTest, AdvertConsentIsAskedStoredAndCanBeChanged) {
    // One answer for each time consent is asked, in order: the first goes to init(), the other two
    // to the two presses of the update button.
    ASSERT_TRUE(java_->configure(R"({"adverts": {"consent": ["rejected", "rejected", "accepted"]}})"));
    AdManager::init();
    player::wait(0.1);
    const UMPStatus rejected = DataManager::sharedAppInfo()->getUMPStatus();
    EXPECT_NE(rejected, UMPStatus::Unknown);

    open(AboutAlert::create());
    press("AboutUs.PersonalizedAds");
    press("AboutUs.UpdateConsents2");
    // The second answer is a rejection again, which leaves the dialog open; the acceptance after
    // it closes it.
    EXPECT_TRUE(player::find<PersonalizedAdsAlert>());
    press("AboutUs.UpdateConsents2");
    EXPECT_FALSE(player::find<PersonalizedAdsAlert>());
    EXPECT_NE(DataManager::sharedAppInfo()->getUMPStatus(), rejected);
}

TEST_F(SettingsTest, ThePrivacyConsentClosesOnlyByAcceptingWhichIsSavedAtOnce) {
    open(PrivacyConsentAlert::create());
    player::pressBack();
    // This press also shows that the back key left the dialog open, since its link can still be
    // tapped.
    press("GDPRConsent.TermsofUse");
    EXPECT_EQ(journal("open").size(), 1u);
    press("GDPRConsent.Accept");
    // Nothing is saved by hand before this, so the consent is there afterwards only if accepting
    // wrote it.
    relaunch();
    EXPECT_TRUE(DataManager::sharedAppInfo()->isAcceptConsentGDPR());
}

TEST_F(SettingsTest, QuittingSavesAndEndsTheGame) {
    // Changed in memory only: the quit has to write it.
    profile()->setAvatarID(3);
    open(QuitGameAlert::create());
    press("Common.Quit");
    EXPECT_TRUE(Stage::hasEnded());
    relaunch();
    EXPECT_EQ(profile()->getAvatarID(), 3);
}

TEST_F(SettingsTest, QuittingOnASlowDiskWaitsOnceForTheWholeWayOut) {
    using RealClock = std::chrono::steady_clock;
    SaveWriter::setPace(SaveWriter::Pace::Free);
    // Each sync as slow as a commit of a few files on a worn card: the quit's commit cannot be written in time.
    engine::FileFaults::slowDown(std::chrono::seconds(3));
    profile()->setAvatarID(3);
    open(QuitGameAlert::create());

    // Real time, since what is measured is how long the thread is held up by the disk.
    const RealClock::time_point start = RealClock::now();
    press("Common.Quit");
    // What the host does once the game has ended: the background saves, and the game's end waits again.
    DataManager::saveBeforeLeaving();
    // The third wait gets only what the first two left of the one allowance, and reports that the
    // save is still not written.
    EXPECT_FALSE(DataManager::waitUntilWritten(SaveWriter::leavingSecondsLeft()));
    const double waited = std::chrono::duration<double>(RealClock::now() - start).count();
    EXPECT_TRUE(Stage::hasEnded());
    // Not 12 s, as when each of the three waits had a time of its own.
    EXPECT_GT(waited, SaveWriter::kLeavingSeconds - 0.1);
    // The 2 s allow for a busy machine and still tell one shared allowance from three.
    EXPECT_LT(waited, SaveWriter::kLeavingSeconds + 2);

    // With the disk fast again the unfinished save must still get through: running out of time
    // ends the wait, not the write.
    engine::FileFaults::slowDown({});
    ASSERT_TRUE(SaveWriter::flush(60));
    relaunch();
    EXPECT_EQ(profile()->getAvatarID(), 3);
}

TEST_F(SettingsTest, EveryDialogHasItsPicturesAndClosesOnTheBackKey) {
    using Type = PersonalizedAdsAlert::PersonalizedAdsType;
    // Functions and not dialogs, because each shape of window needs a newly made one. The privacy
    // consent is left out, as the back key does not close it.
    const std::pair<const char*, std::function<AlertBoard*()>> dialogs[] = {
        {"settings", SettingsAlert::create},
        {"languages", LanguagesAlert::create},
        {"about", AboutAlert::create},
        {"avatars", [] { return EditProfileAlert::create(EditProfileAlert::ProfileType::Avatar); }},
        {"frames", [] { return EditProfileAlert::create(EditProfileAlert::ProfileType::Frame); }},
        {"quit-game", QuitGameAlert::create},
        {"network", NetworkErrorAlert::create},
        {"adverts", [] { return PersonalizedAdsAlert::create(Type::Explanation); }},
        {"tracking", [] { return ATTPersonalizedAdsAlert::create(ATTDisplayScene::Hub); }},
        {"like", [] { return RateAlert::create(RateAlertSource::Map, false); }},
        {"rate", [] { return RateAlert::create(RateAlertSource::Map, true); }},
        {"stars", [] { return GoogleRateAlert::create(GoogleRateSource::Map); }},
        {"feedback", [] { return GoogleFeedbackAlert::create(GoogleFeedbackSource::Map); }},
    };
    for (const auto& [name, create] : dialogs) {
        // The init-capture gives the lambda a name of its own for the structured binding, which
        // not every compiler lets a lambda capture by default.
        shootAtEveryShape(name, [&, &create = create] { open(create()); });
        player::pressBack();
        // Time for the dialog to close before the screen is checked.
        player::wait(1);
        EXPECT_FALSE(screen_->hasAlert()) << name;
    }
    shootAtEveryShape("privacy", [this] { open(PrivacyConsentAlert::create()); });
}

}  // namespace
}  // namespace plumvale
