/*
 * Runs the game against host::JavaSide, the desktop's answer to the game's Java calls, and checks
 * what comes back: paid orders, advert events, journal lines and cards on the screen. A test
 * chooses the outcomes by the JSON that it gives to configure, or restarts the host with a player
 * attending and presses the buttons of its cards. Answers arrive as frames pass, so a test waits
 * before it looks. The order tests also read the Orders folder and the recorded disk steps, with
 * faults set through FileFaults.
 */
#include <algorithm>

#include "app/records/AppPurchase.h"
#include "core/events/VTEventCenter.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/system/Application.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "host/player/FitCheck.h"
#include "host/player/SceneSearch.h"
#include "platform/ads/AdManager.h"
#include "platform/purchases/IAPManager.h"
#include "support/EveryJavaCall.h"
#include "support/GameTest.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

class JavaSideTest : public GameTest {
protected:
    // The old host is dropped first. In a single assignment the new one would start while the old
    // one still lived, because the right side is evaluated before java_ lets go of its value.
    void restartHost(host::Attendance attendance) {
        java_ = nullptr;
        java_ = host::JavaSide::start(attendance);
    }

    // The short wait lets an immediate answer arrive, while a pending payment is still out when it
    // ends.
    static void buy() {
        IAPManager::sharedInstance()->purchaseProduct(IAPProductID::Coins1, nullptr);
        player::wait(0.2);
    }

    // A running total over the test, so a purchase that pays nothing shows as an unchanged count.
    static int paidOrders() { return DataManager::sharedAppPurchase()->getPendingTransactions()->count(); }

    // A failed assertion leaves this helper and not the test, which goes on with the failure
    // recorded. The assertion also keeps a missing label from being dereferenced.
    static void press(std::string_view button) {
        const Node* label = player::find(button);
        ASSERT_NE(label, nullptr) << button;
        player::tap(*label);
        player::wait(0.2);
    }
};

TEST_F(JavaSideTest, HasEveryMethodThatTheGameCalls) {
    ASSERT_TRUE(java_->configure(R"({"device": {"safeInsets": [1, 2, 3, 4]}})"));
    std::string errors;
    // The sink writes into a local string by reference, so it has to be taken out again before the
    // test returns.
    Log::setSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line.find("Java") != line.npos) errors += std::string(line) + "\n";
    });
    makeEveryJavaCall();
    // Errors that are logged in the second after the calls count as well, as the sink is still in
    // place.
    player::wait(1);
    Log::setSink(nullptr);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(journal("event"), (std::vector<std::string>{"event plain", "event detailed [key] [value]"}));
    EXPECT_TRUE(Stage::hasEnded());
}

TEST_F(JavaSideTest, RefusesSettingsThatItDoesNotKnow) {
    // In turn: text that is not JSON, an unknown section, an unknown key in a known section, a
    // number where a list belongs, and an unknown outcome for a video.
    for (const char* json : {"[", R"({"shop": {}})", R"({"store": {"purchase": []}})", R"({"store": {"purchases": 1}})",
                             R"({"adverts": {"videos": ["watched"]}})"}) {
        EXPECT_FALSE(java_->configure(json)) << json;
    }
}

TEST_F(JavaSideTest, ScriptedPurchasesPayOnceOrNotAtAll) {
    ASSERT_TRUE(java_->configure(R"({"store": {"purchases": ["cancelled", "failed", "redelivered", "pending"]}})"));
    // The totals after each purchase: cancelled and failed leave 0, the redelivered one makes 1
    // however often it comes, and the pending one has not arrived yet.
    for (int paid : {0, 0, 1, 1}) {
        buy();
        EXPECT_EQ(paidOrders(), paid);
    }
    // Long enough for the pending payment to arrive, which makes the total 2.
    player::wait(20);
    EXPECT_EQ(paidOrders(), 2);
}

TEST_F(JavaSideTest, APaymentThatWasPendingAtAKillArrivesAfterTheRestartUnderItsOwnId) {
    ASSERT_TRUE(java_->configure(R"({"store": {"purchases": ["pending"]}})"));
    buy();
    // The host goes down with the payment still pending, so what is delivered later must come from
    // what was kept on disk.
    restartHost(host::Attendance::Nobody);
    relaunch();
    IAPManager::sharedInstance()->init();
    buy();
    // One is the payment from before the restart, the other the purchase just made, which the new
    // host completes without a script.
    EXPECT_EQ(paidOrders(), 2);
}

TEST_F(JavaSideTest, AnOrderIsMadeOnlyOnceItsNumberIsOnDisk) {
    using engine::FileFaults;
    // The preferences are written beside the frames, as in the window, on a disk slow enough that an order made
    // before its number is on disk would show.
    engine::Preferences::setPace(engine::Preferences::Pace::Free);
    FileFaults::slowDown(std::chrono::milliseconds(100));
    ASSERT_TRUE(java_->configure(R"({"store": {"purchases": ["completed", "completed"]}})"));
    for (int order = 0; order < 2; ++order) {
        buy();
        // The order waits for its number to be written, so the test waits for the disk first and
        // then gives the game frames in which the order is made and paid.
        ASSERT_TRUE(engine::Preferences::flush(10));
        player::wait(0.2);
    }
    FileFaults::slowDown({});
    EXPECT_EQ(paidOrders(), 2);

    const std::string preferences = engine::Files::writableFolder() + "Preferences.plist";
    std::vector<std::string> changes;
    for (const FileFaults::Step& step : FileFaults::steps()) {
        const bool isOrder = step.path.find("/Orders/") != std::string::npos;
        // The rename is what puts the new preferences under their own name. Until then the number
        // is not in the file that a launch would read.
        if (step.change == FileFaults::Change::Rename && step.path == preferences) changes.emplace_back("number");
        if (step.change == FileFaults::Change::Write && isOrder) changes.emplace_back("order");
    }
    // The whole sequence is compared, so an order ahead of its number fails, and so does a second
    // number without an order between.
    EXPECT_EQ(changes, (std::vector<std::string>{"number", "order", "number", "order"}));
}

TEST_F(JavaSideTest, AnOrderThatTheDiskCannotKeepIsRefusedAndTheNextIsTaken) {
    using engine::FileFaults;
    const std::string orders = engine::Files::writableFolder() + "Orders";
    // Each entry switches its fault on with true and off with false. The first fails the very next
    // disk step: with 12 steps recorded so far, failAt gets 13, and 0 ends it.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> failures = {
        // The count's write fails, and the order's would not.
        {"the order's number", [](bool failing) { FileFaults::failAt(failing ? FileFaults::steps().size() + 1 : 0); }},
        // The order's file cannot be written.
        {"the order",
         [](bool failing) {
             FileFaults::failWhen(failing ? std::function([](const FileFaults::Step& step) {
                 return step.change == FileFaults::Change::Write && step.path.find("/Orders/") != std::string::npos;
             })
                                          : nullptr);
         }},
        {"both", [](bool failing) { FileFaults::fillDisk(failing); }},
    };
    ASSERT_TRUE(java_->configure(R"({"store": {"purchases": ["completed", "completed", "completed", "completed"]}})"));
    int paid = 0;
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(std::string("failing: ") + what);
        fail(true);
        buy();
        // The fault covers the purchase and its wait, and is lifted before the folder is read and
        // the next order is made.
        fail(false);
        EXPECT_EQ(paidOrders(), paid);
        // Nothing kept to be delivered again, and what was delivered the game has finished.
        EXPECT_EQ(engine::Files::list(orders), std::vector<std::string>{});
        buy();
        // The total rises by one for each kind of failure, to 1, 2 and 3, since the refused
        // purchase before it added nothing.
        EXPECT_EQ(paidOrders(), ++paid);
    }
    // None was delivered that was refused.
    EXPECT_EQ(journal("staticFinishOrder").size(), std::size_t(paid));
}

TEST_F(JavaSideTest, AnOrderHalfWrittenAtAKillIsClearedAtTheLaunchAndNotDelivered) {
    ASSERT_TRUE(java_->configure(R"({"store": {"purchases": ["pending"]}})"));
    buy();
    const std::string orders = engine::Files::writableFolder() + "Orders/";
    const std::vector<std::string> kept = engine::Files::list(orders);
    ASSERT_EQ(kept.size(), 1u);
    // A draft left beside the real order, as a kill in the middle of a write would leave it.
    const std::string draft = orders + "desktop.1.9.order" + engine::Files::kDraftSuffix;
    ASSERT_TRUE(engine::Files::writeDraft(draft, "plumv"));

    restartHost(host::Attendance::Nobody);
    relaunch();
    IAPManager::sharedInstance()->init();
    player::wait(0.2);
    // The draft is cleared away, and the kept order is delivered and finished, so neither file
    // remains. The count of 1 below is the real order's.
    EXPECT_EQ(engine::Files::list(orders), std::vector<std::string>{});
    EXPECT_EQ(paidOrders(), 1);
}

TEST_F(JavaSideTest, APlayerConfirmsOrCancelsAPurchaseOnACard) {
    restartHost(host::Attendance::Player);
    buy();
    // Back on the card cancels the purchase, and the next one can still be bought.
    player::pressBack();
    player::wait(0.2);
    EXPECT_EQ(paidOrders(), 0);
    buy();
    press("Buy");
    EXPECT_EQ(paidOrders(), 1);
    EXPECT_EQ(Stage::overlay(), nullptr);
}

TEST_F(JavaSideTest, AVideoCoversTheGameWhileItsTimeStandsStill) {
    restartHost(host::Attendance::Player);
    AdManager::init();
    player::wait(0.2);
    press("Do not consent");
    EXPECT_TRUE(AdManager::isUMPConsentObtainedAndRejected());

    std::string story;
    std::vector<Subscription> subscriptions;
    for (const auto& [event, word] : {std::pair<std::string_view, const char*>{kAdVideoCallbackEventDidShow, "shown "},
                                      {kAdVideoCallbackEventCompleted, "completed "},
                                      {kAdVideoCallbackEventDidDismiss, "dismissed "},
                                      {kAdVideoCallbackEventDidCache, "cached "}}) {
        // The word is copied into the handler, which is called long after this turn of the loop
        // has ended.
        subscriptions.push_back(VTEventCenter::subscribe(event, [&story, word = word] { story += word; }));
    }
    // Due after one second of the scene's time. It still comes after the whole video, which shows
    // that the scene stood still beneath it.
    scene_->run(act::after(1, [&] { story += "tick "; }));
    ASSERT_TRUE(AdManager::showAdVideo(true));
    player::wait(5);
    // The exchange empties the story, so that the second video is judged by its own events.
    EXPECT_EQ(std::exchange(story, {}), "shown completed dismissed cached tick ");

    ASSERT_TRUE(AdManager::showAdVideo(true));
    player::wait(1);
    press("Skip, without the reward");
    // Time enough for a completion to show up if the skipped video still reported one.
    player::wait(5);
    EXPECT_EQ(story, "shown dismissed cached ");
}

/// The cards that stand in for a phone's adverts, its consent and the pages that it would open.
TEST_F(JavaSideTest, TheDesktopsCardsSpeakThePlayersLanguage) {
    restartHost(host::Attendance::Player);
    VTLanguageManager* languages = VTLanguageManager::sharedInstance();
    languages->setSupportLanguage({VTLanguageType::English, VTLanguageType::German});
    // Chosen before AdManager::init, which brings up the consent card that is checked first.
    languages->setCurrentGameLanguage(VTLanguageType::German);
    AdManager::init();
    player::wait(0.2);
    EXPECT_TRUE(player::find("Personalisierte Werbung"));
    press("Nicht einwilligen");
    ASSERT_TRUE(AdManager::showAdVideo(true));
    player::wait(1);
    EXPECT_TRUE(player::find("Auf einem Handy liefe hier ein Video. Warte einen Moment auf deine Belohnung."));
    press("Überspringen, ohne Belohnung");
    Application::openUrl("https://plumvale.example/help");
    player::wait(0.2);
    EXPECT_TRUE(player::find("Nicht auf dem Computer"));
    EXPECT_TRUE(player::find("Auf einem Handy würde sich hier https://plumvale.example/help öffnen."));
}

/// The contact card, whose Korean once broke between the syllables of a word ("이메 | 일이"), sets its lines as the
/// game's own texts are set, and the layout check judges them as it judges the game's: set by the Unicode rules alone,
/// as it once was, the card is found.
TEST_F(JavaSideTest, TheContactCardBreaksKoreanOnlyBetweenWordsAsTheLayoutCheckSees) {
    restartHost(host::Attendance::Player);
    VTLanguageManager* languages = VTLanguageManager::sharedInstance();
    languages->setSupportLanguage({VTLanguageType::English, VTLanguageType::Korean});
    languages->setCurrentGameLanguage(VTLanguageType::Korean);
    VTAppHelper::showContactEmail();
    player::wait(0.2);
    const std::vector<engine::Label*> labels = player::findAll<engine::Label>();
    const auto message = std::ranges::find_if(
        labels, [](const engine::Label* label) { return label->getString().starts_with("휴대폰에서는 여기서"); });
    ASSERT_NE(message, labels.end());
    // The second setting proves the check itself: with KeepAll no break inside a word may be
    // found, and with Words at least one must be.
    for (const engine::Wrap wrap : {engine::Wrap::KeepAll, engine::Wrap::Words}) {
        (*message)->setWrap(wrap);
        // On a single line nothing breaks, and the check would have nothing to judge.
        ASSERT_GT((*message)->lineCount(), 1);
        std::vector<std::string> found;
        for (const player::Misplacement& misfit : player::findMisfits(player::Rules::AllButContrast)) {
            if (misfit.kind == player::Misfit::BreaksInsideWord) found.push_back(misfit.detail);
        }
        EXPECT_EQ(found.empty(), wrap == engine::Wrap::KeepAll) << ::testing::PrintToString(found);
    }
}

}  // namespace
}  // namespace plumvale
